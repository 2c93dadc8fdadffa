/*
 * Builds the window fixture: each test gets a temporary directory with a machine-wide settings
 * file filled from this edition's shipped template, and a per-user path with no file behind it.
 * Windows it makes always get those roots, whatever path and edition they ask for, and report
 * messages to the recorder. The input helpers mimic a user by setting a value and then sending the
 * event or signal the window reacts to.
 */
#include "tests/support/WindowTestSupport.h"

#include "settings/Edition.h"
#include "settings/ProgramStoreKey.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsTree.h"
#include "tests/support/QtApplicationEnvironment.h"
#include "ui/SelectionPageLogic.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

namespace {

// Widgets need one application object for the whole test program.
[[maybe_unused]] const auto* const Environment =
    AddQtApplicationEnvironment<QApplication>("ui_tests");

// The installation's machine-wide copy of this edition, pointing at the shipped data.
QByteArray InstalledMachineSettings() {
    const QString edition = BuildIsUSEdition() ? QStringLiteral("US") : QStringLiteral("EU");
    QFile source(QStringLiteral(AIRCOOLER_SHIPPED_DATA_DIR "/settings/MachineSettings-%1.ini.in")
                     .arg(edition));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << source.fileName().toStdString();
    QByteArray text = source.readAll();
    // The template's placeholders are filled as an installation fills them, so its data paths
    // resolve to the shipped data directory.
    text.replace("@AIRCOOLER_FILE_PATH@", AIRCOOLER_SHIPPED_DATA_DIR "/");
    text.replace("@AIRCOOLER_INSTALL_TIME@", "2026-12-01 08:00:00 UTC");
    return text;
}

} // namespace

// Roots is built from Dir, so Dir must stay declared before Roots in the class or its path would
// not exist yet when this runs.
WindowTest::WindowTest()
    : Roots{Dir.filePath(QStringLiteral("user/settings.ini")),
            Dir.filePath(QStringLiteral("machine/settings.ini")), BuildEdition()} {
    // QFile does not create missing folders, so the machine folder is made before the file is
    // opened.
    EXPECT_TRUE(QDir().mkpath(QFileInfo(Roots.MachineFile).absolutePath()));
    QFile machine(Roots.MachineFile);
    EXPECT_TRUE(machine.open(QIODevice::WriteOnly));
    machine.write(InstalledMachineSettings());
}

WindowTest::~WindowTest() = default;

std::unique_ptr<TMainWindow> WindowTest::NewWindow() {
    return std::make_unique<TMainWindow>(Recorded,
                                         [this](const QString&, TEdition) { return Roots; });
}

std::unique_ptr<TMainWindow>
WindowTest::StartWindow(const std::function<void(TMainWindow&)>& BeforeStartUp) {
    std::unique_ptr<TMainWindow> window = NewWindow();
    if (BeforeStartUp)
        BeforeStartUp(*window);
    window->StartUp();
    window->show();
    return window;
}

std::unique_ptr<TMainWindow> WindowTest::StartOnSelectionPage(TSelectionPageLogic*& Logic) {
    std::unique_ptr<TMainWindow> window = StartWindow([&Logic](TMainWindow& w) {
        auto logic = std::make_unique<TSelectionPageLogic>(w);
        Logic = logic.get();
        w.SetSelectionPageHooks(std::move(logic));
    });
    // Focus moves, and with it the leaving of entries, only within the active window.
    QApplication::setActiveWindow(window.get());
    window->PageTabs->setCurrentIndex(SelectionPageIndex);
    return window;
}

std::unique_ptr<TMainWindow> WindowTest::RestartWindow(std::unique_ptr<TMainWindow>& Running) {
    // The running window is destroyed first, so only the new one exists while it starts up from
    // the same settings files.
    Running.reset();
    return StartWindow();
}

void WindowTest::Type(QLineEdit* Entry, const QString& Text) {
    Entry->setText(Text);
    // A focus-out event follows the text, as when the user tabs away from the entry.
    Leave(Entry);
}

void WindowTest::Leave(QLineEdit* Entry) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(Entry, &out);
}

void WindowTest::Pick(QComboBox* List, int Index) {
    // setCurrentIndex emits currentIndexChanged but not activated, which Qt sends only for user
    // choices, so activated is emitted by hand; it fires even when the index was already current.
    List->setCurrentIndex(Index);
    emit List->activated(Index);
}

QString KeyPath(const QString& EndPath) {
    return NormalKeyPath(ProgramStoreKey(BuildEdition()) + EndPath);
}

void WindowTest::EditSettings(const QString& File,
                              const std::function<void(TSettingsTree&)>& Change) {
    // The callback always returns true; if Update still returns false, ASSERT_TRUE fails the test
    // and returns from this function.
    ASSERT_TRUE(TSettingsFile(File).Update([&](TSettingsTree& tree) {
        Change(tree);
        return true;
    }));
}

QStringList Captions(const QMenu* Menu) {
    QStringList captions;
    for (const QAction* item : Menu->actions())
        captions.append(item->isSeparator() ? QStringLiteral("-") : item->text());
    return captions;
}

QStringList TopLevelCaptions(const TMainWindow& Window) {
    return {Window.FileMenu->menuAction()->text(), Window.HelpMenu->menuAction()->text()};
}

QStringList TabCaptions(const TMainWindow& Window) {
    QStringList captions;
    for (int page = 0; page < Window.PageTabs->count(); ++page)
        captions.append(Window.PageTabs->tabText(page));
    return captions;
}
