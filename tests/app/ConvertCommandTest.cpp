/*
 * Checks the convert command in two ways. The first calls RunConvertCommand in process through
 * RunCommand, which captures its two streams and its exit code. The second runs the built
 * aircooler-cli binary through RunProgram, so the program's own exit status and its split between
 * standard output and standard error are checked too. Every in-process expectation is an exact
 * string, so the decimals and the unit spelling written for each target are fixed here.
 */
#include "app/cli/ConvertCommand.h"
#include "core/RegionalSettings.h"
#include "tests/support/CommandRun.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

namespace {

// The lambda writes into the streams that RunCommand supplies; the returned run carries what
// reached each stream and the code.
TCommandRun Convert(const QStringList& arguments) {
    return RunCommand(
        [&](QTextStream& out, QTextStream& err) { return RunConvertCommand(arguments, out, err); });
}

TEST(ConvertCommand, ConvertsThroughTheBaseUnitWithTheTargetDecimals) {
    // A point as the regional decimal sign makes every expected string below use "." in what is
    // written. Input such as "98,6" is still read as a decimal, since a comma not followed by
    // exactly three digits is not a thousands separator.
    TScopedRegionalSettings regional(QLatin1Char('.'));
    const struct {
        QStringList Arguments;
        const char* Expected;
    } cases[] = {
        {{"flow", "10", "US gpm", "l/min"}, "37.8 l/min\n"},
        {{"flow", "1", "l/min", "m³/h"}, "0.060 m³/h\n"},
        {{"flow", "1", "l/min", "m3/h"}, "0.060 m³/h\n"}, // typed without the superscript
        {{"temperature", "0", "C", "F"}, "32 °F\n"},
        {{"temperature", "98,6", "°F", "°C"}, "37 °C\n"},
        {{"heat", "5000", "W", "kW"}, "5.00 kW\n"},
        {{"heat", "1", "kW", "BTU/h"}, "3412 Btu/hr\n"}, // heat-load page spelling accepted
        {{"capacity", "1", "Btu/lb°F", "KJ/Kg°K"}, "4.16 KJ/Kg°K\n"},
        {{"length", "4000", "m", "ft"}, "13123 ft\n"},
        {{"volume", "1", "US gal", "liter"}, "3.8 liter\n"},
        {{"density", "0.89", "kg/dm³", "lb/in³"}, "0.032 lb/in³\n"},
        {{"weight", "10", "kg", "lb"}, "22 lb\n"},
        {{"temperature", "-273.15", "C", "F"}, "-459.7 °F\n"}, // absolute zero itself
    };
    // Worked checks: 0 °C gives 32 °F, (98.6 − 32) × 5/9 gives exactly 37 °C, and −273.15 °C gives
    // −459.67 °F, written −459.7.
    for (const auto& c : cases) {
        const TCommandRun r = Convert(c.Arguments);
        EXPECT_EQ(r.Code, 0) << c.Arguments.join(' ').toStdString();
        EXPECT_EQ(r.Out, QString::fromUtf8(c.Expected)) << c.Arguments.join(' ').toStdString();
        EXPECT_TRUE(r.Err.isEmpty());
    }
}

// The same value and unit written under a comma as the regional decimal sign; only the separator
// in the output changes.
TEST(ConvertCommand, WritesTheRegionalSeparator) {
    TScopedRegionalSettings regional(QLatin1Char(','));
    EXPECT_EQ(Convert({"flow", "2.5", "l/min", "l/min"}).Out, "2,50 l/min\n");
}

// Every refusal must exit with 2 and leave standard output empty; only a fragment of the error is
// matched.
TEST(ConvertCommand, RefusesWhatItCannotRead) {
    const struct {
        QStringList Arguments;
        const char* ErrorContains;
    } cases[] = {
        {{"flow", "12;5", "US gpm", "l/min"}, "flow: 12;5 ?"},
        {{"pressure", "1", "bar", "psi"}, "Valid quantities: temperature, flow, heat"},
        {{"flow", "1", "gal/h", "l/min"}, "Valid units: \"m³/h\", \"l/min\""},
        {{"flow", "1", "l/min"}, "Usage: aircooler-cli convert"},
        // Results that no number can hold, and temperatures that do not exist.
        {{"flow", "1e38", "US gpm", "l/min"},
         "flow: 1e38 US gpm is too large to be written in l/min.\n"},
        {{"density", "3.4e38", "lb/in³", "lb/in³"},
         "density: 3.4e38 lb/in³ is too large to be written in lb/in³.\n"},
        {{"weight", "3e38", "kg", "lb"}, "weight: 3e38 kg is too large to be written in lb.\n"},
        {{"temperature", "-500", "C", "F"},
         "temperature: -500 °C is below absolute zero (-273.15 °C).\n"},
        {{"temperature", "-460", "F", "C"},
         "temperature: -460 °F is below absolute zero (-273.15 °C).\n"},
    };
    // The −460 °F case is refused because absolute zero is −459.67 °F. The 3.4e38 lb/in³ case is
    // refused even into the same unit because the value passes through the base unit.
    for (const auto& c : cases) {
        const TCommandRun r = Convert(c.Arguments);
        EXPECT_EQ(r.Code, 2);
        EXPECT_TRUE(r.Out.isEmpty());
        EXPECT_TRUE(r.Err.contains(QString::fromUtf8(c.ErrorContains))) << r.Err.toStdString();
    }
}

// Runs the real binary. A good conversion goes to standard output with code 0, and a value it
// cannot read goes to standard error alone with code 2.
TEST(CommandLineTool, ExitCodesAndStreamsOfTheProgram) {
    const TProgramRun ok = RunProgram(AIRCOOLER_CLI, {"convert", "flow", "10", "US gpm", "l/min"});
    EXPECT_EQ(ok.Code, 0);
    // Only the ending is checked, so the digits of the result are left to the in-process test.
    EXPECT_TRUE(ok.Out.endsWith(" l/min\n"));

    const TProgramRun bad = RunProgram(AIRCOOLER_CLI, {"convert", "temperature", "warm", "C", "F"});
    EXPECT_EQ(bad.Code, 2);
    EXPECT_EQ(bad.Err, "temperature: warm ?\n");
    EXPECT_TRUE(bad.Out.isEmpty());

    const TProgramRun help = RunProgram(AIRCOOLER_CLI, {"--help"});
    EXPECT_EQ(help.Code, 0);
    EXPECT_TRUE(help.Out.contains("convert QUANTITY VALUE FROM TO"));
}

} // namespace
