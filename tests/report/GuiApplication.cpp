// The motor table's tests measure fonts and draw pages, which need the Gui application,
// offscreen: one for the whole program.

#include "tests/support/QtApplicationEnvironment.h"

#include <QGuiApplication>

namespace {

[[maybe_unused]] const auto* const Environment =
    AddQtApplicationEnvironment<QGuiApplication>("report_motor_table");

} // namespace
