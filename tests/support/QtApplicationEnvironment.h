#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

// One Qt application object of the kind a test program needs (QGuiApplication for fonts and
// pictures, QApplication for widgets) for the whole run, named as the program.
template <typename TApplication> class TQtApplicationEnvironment : public ::testing::Environment {
public:
    explicit TQtApplicationEnvironment(std::string ProgramName) : Name(std::move(ProgramName)) {}
    void SetUp() override { App = std::make_unique<TApplication>(Argc, Argv); }
    void TearDown() override { App.reset(); }

private:
    std::string Name;
    int Argc = 1;
    char* Argv[2] = {Name.data(), nullptr};
    std::unique_ptr<TApplication> App;
};

// Registers the application object with GoogleTest; call it once, at namespace scope.
template <typename TApplication>
::testing::Environment* AddQtApplicationEnvironment(const char* ProgramName) {
    return ::testing::AddGlobalTestEnvironment(
        new TQtApplicationEnvironment<TApplication>(ProgramName));
}
