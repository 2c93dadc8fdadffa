/*
 * Tests the heat-load command in three ways: in-process through RunHeatLoadCommand with captured
 * streams, through ParseHeatLoadArguments directly, and once as the installed program. A result
 * goes to standard output as one line or as JSON. A value outside its range goes to standard error
 * with exit code 1, and arguments that cannot be read exit with 2. The fixture fixes the decimal
 * point for each in-process test, so printed numbers such as "6.17" do not depend on the machine's
 * regional settings.
 */
#include "app/cli/HeatLoadCommand.h"
#include "app/cli/HeatLoadArguments.h"
#include "core/RegionalSettings.h"
#include "tests/support/CommandRun.h"
#include "tests/support/ProgramRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Gives each test the exit code and the text of both streams for one command run.
TCommandRun HeatLoad(const QStringList& arguments) {
    return RunCommand([&](QTextStream& out, QTextStream& err) {
        return RunHeatLoadCommand(arguments, out, err);
    });
}

// 200 litres warming from 20 °C to 50 °C in 30 minutes.
const QStringList Example{"--volume",   "200", "--start-temp", "20",
                          "--end-temp", "50",  "--time",       "30"};

class HeatLoadCommand : public testing::Test {
protected:
    // Fixes '.' as the decimal separator for the life of each test of the fixture.
    TScopedRegionalSettings Point{QLatin1Char('.')};
};

TEST_F(HeatLoadCommand, PrintsTheResultAsThePageShowsIt) {
    const struct {
        const char* Name;
        QStringList Extra;
        const char* Printed;
    } cases[] = {
        {"Defaults", {}, "Required cooling capacity: 6.17 kW\n"},
        {"Watts", {"--result-unit", "W"}, "Required cooling capacity: 6171 W\n"},
        {"BtuTypedPlainly", {"--result-unit", "btu/h"}, "Required cooling capacity: 21054 BTU/h\n"},
        {"UnitsOfTheLists",
         {"--volume-unit",        "US gal",   "--volume",        "52,84",
          "--density-unit",       "lb/ft3",   "--density",       "55.56",
          "--heat-capacity-unit", "Btu/lb°F", "--heat-capacity", "0.5",
          "--start-temp-unit",    "F",        "--start-temp",    "68",
          "--end-temp-unit",      "°F",       "--end-temp",      "122"},
         "Required cooling capacity: 6.17 kW\n"},
        {"Spanish", {"--language", "spanish"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Later options would be given twice; the extra ones replace the example's.
        QStringList arguments = c.Extra;
        // Example holds name/value pairs, hence the step of 2. In "UnitsOfTheLists", Extra already
        // holds --volume, --start-temp and --end-temp, so only "--time 30" is appended.
        for (qsizetype i = 0; i < Example.size(); i += 2) {
            if (!arguments.contains(Example[i]))
                arguments << Example[i] << Example[i + 1];
        }
        const TCommandRun run = HeatLoad(arguments);
        EXPECT_EQ(run.Code, 0);
        EXPECT_EQ(run.Err, "");
        // A null Printed means the heading text depends on the language. Only the result after the
        // colon is checked, and that the heading is not the English one.
        if (c.Printed) {
            EXPECT_EQ(run.Out, QString::fromUtf8(c.Printed));
        } else {
            EXPECT_TRUE(run.Out.endsWith(": 6.17 kW\n") && !run.Out.startsWith("Required"))
                << run.Out.toStdString();
        }
    }
}

TEST_F(HeatLoadCommand, JsonCarriesTheShownTextAndTheCalculatedNumber) {
    const TCommandRun run = HeatLoad(QStringList(Example) << "--json");
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    const QJsonObject document = QJsonDocument::fromJson(run.Out.toUtf8()).object();
    // "result" is the text as displayed, rounded to two decimals, while "kW" carries the unrounded
    // number.
    EXPECT_EQ(document["result"].toString(), "6.17");
    EXPECT_EQ(document["unit"].toString(), "kW");
    // The calculated value as single precision holds it, in its shortest form.
    EXPECT_TRUE(run.Out.contains("\"kW\": 6.170666,")) << run.Out.toStdString();
    EXPECT_EQ(document["messages"].toArray(), QJsonArray());
}

TEST_F(HeatLoadCommand, ValueOutOfRangeGivesThePagesMessageAndNoResult) {
    QStringList arguments = Example;
    // The value follows its option name. A final temperature of 10, below the start of 20, is out
    // of range.
    arguments[arguments.indexOf("--end-temp") + 1] = "10";
    const TCommandRun text = HeatLoad(arguments);
    EXPECT_EQ(text.Code, 1);
    EXPECT_EQ(text.Out, "");
    EXPECT_EQ(text.Err, "Final oil temperature Outside the range! (10 - 20)\n");

    // This appends "--json" to arguments in place, so the JSON run repeats the same out-of-range
    // input.
    const TCommandRun json = HeatLoad(arguments << "--json");
    EXPECT_EQ(json.Code, 1);
    const QJsonObject document = QJsonDocument::fromJson(json.Out.toUtf8()).object();
    // On failure the document holds only the messages and no result or unit.
    EXPECT_EQ(document.keys(), QStringList{"messages"});
    EXPECT_EQ(document["messages"].toArray(),
              QJsonArray{"Final oil temperature Outside the range! (10 - 20)"});
}

TEST_F(HeatLoadCommand, UnreadableArgumentsExitWithTwo) {
    const struct {
        const char* Name;
        QStringList Arguments;
        const char* Error; // the first line written to the standard error
    } cases[] = {
        {"MissingVolume",
         {"--start-temp", "20", "--end-temp", "50", "--time", "30"},
         "--volume is required."},
        {"UnknownUnit",
         QStringList(Example) << "--volume-unit"
                              << "barrel",
         "Unknown unit \"barrel\" for --volume-unit: use one of \"liter\", \"m³\", \"quarts\", "
         "\"in³\", \"US gal\"."},
        {"NoTimeUnitToChoose",
         QStringList(Example) << "--time-unit"
                              << "min",
         "Unknown argument \"--time-unit\"."},
        {"UnreadableNumber",
         {"--volume", "2OO", "--start-temp", "20", "--end-temp", "50", "--time", "30"},
         "--volume: 2OO ?"},
        {"NumberBeyondSinglePrecision",
         {"--volume", "200", "--start-temp", "20", "--end-temp", "50", "--time", "1e39"},
         "--time: 1e39 ?"},
        {"UnknownLanguage",
         QStringList(Example) << "--language"
                              << "Klingon",
         nullptr},
        {"ValueMissing", QStringList(Example) << "--density", "--density needs a value."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TCommandRun run = HeatLoad(c.Arguments);
        EXPECT_EQ(run.Code, 2);
        EXPECT_EQ(run.Out, "");
        EXPECT_FALSE(run.Err.isEmpty());
        if (c.Error) {
            // Only the first line is compared, because more text may follow it on standard error.
            // Cases with a null Error check only that something was written. "2OO" has letters O
            // for zeros, and 1e39 lies beyond the largest single-precision value.
            EXPECT_EQ(run.Err.section('\n', 0, 0), QString::fromUtf8(c.Error));
        }
    }
}

TEST(HeatLoadArguments, SecondMentionOfAnOptionIsRefused) {
    THeatLoadRequest request;
    QString error;
    // "--time=40" counts as the same option as the "--time" already in Example, so it is a second
    // mention.
    EXPECT_FALSE(ParseHeatLoadArguments(QStringList(Example) << "--time=40", request, error));
    EXPECT_EQ(error, "--time is given twice.");
}

TEST(HeatLoadProgram, RunsFromTheCommandLine) {
    const TProgramRun run =
        RunProgram(AIRCOOLER_CLI, QStringList{"heatload"} << Example << "--json");
    EXPECT_EQ(run.Code, 0) << run.Err.toStdString();
    const QJsonObject document = QJsonDocument::fromJson(run.Out.toUtf8()).object();
    // The printed number is the shortest form of the single-precision value, so reading it as a
    // double gives exactly 6.170666.
    EXPECT_DOUBLE_EQ(document["kW"].toDouble(), 6.170666);

    // The program's help must list the heatload subcommand.
    EXPECT_TRUE(RunProgram(AIRCOOLER_CLI, {"--help"}).Out.contains("heatload"));
}

} // namespace
