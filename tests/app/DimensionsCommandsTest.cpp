// aircooler-cli models and motor-table as the installed program runs them, on the data the
// build lays out beside it.

#include "tests/support/PdfColumnGaps.h"
#include "tests/support/ProgramRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the built program with a fixed locale, so its numbers and texts are the same on every
// machine the tests run on.
TProgramRun Cli(const QStringList& arguments) {
    TProgramStart start;
    // The program's own regional settings come from the locale; the tests fix it.
    start.Environment.insert("LC_ALL", "C.UTF-8");
    // Keeps a platform plugin chosen for the test process from reaching the program, so it starts
    // as it would outside the tests.
    start.Environment.remove("QT_QPA_PLATFORM");
    return RunProgram(AIRCOOLER_CLI, arguments, start);
}

// Data folder the build lays out beside the program; the trailing slash lets a file name be
// appended directly.
const QString DataDir = QStringLiteral(AIRCOOLER_BUILD_DATA_DIR "/IniFiles/");

// The edition the program was built as, which fixes the units of its results and headings.
bool USEdition() {
    // The edition is read from the version text; each call starts the program once more.
    return Cli({"--version"}).Out.contains("(US edition)");
}

// The text of the program's edition.
const char* InEdition(const char* us, const char* european) {
    // Picks the expected text for the edition the program reports, so one assertion serves both
    // builds.
    return USEdition() ? us : european;
}

TEST(ModelsCommand, ListsEveryModelWithSectionLinesAndAnExistingDrawing) {
    const TProgramRun run = Cli({"models", "--series", "VHM", "--json"});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    const QJsonObject document = QJsonDocument::fromJson(run.Out.toUtf8()).object();
    const QJsonArray models = document["models"].toArray();
    // The size is asserted, not expected, so that models[0], models[8] and models[9] below cannot
    // index past the array.
    ASSERT_EQ(models.size(), 18);
    const QJsonObject first = models[0].toObject();
    EXPECT_EQ(first["name"].toString(), "KVHM 200-1500 rpm");
    EXPECT_EQ(first["section"].toString(), "VHM2_200_1500");
    const QJsonArray lines = first["lines"].toArray();
    ASSERT_EQ(lines.size(), 4);
    // The US edition gives the fan power in horsepower.
    EXPECT_EQ(lines[0].toString(),
              InEdition("Fan power required  0.054 HP", "Fan power required  0.040 kW"));
    EXPECT_EQ(lines[1].toString(), InEdition("Weight  31 lb", "Weight  14 kg"));
    for (const QJsonValue& model : models) {
        const QString drawing = model.toObject()["drawing"].toString();
        EXPECT_TRUE(QFile::exists(drawing)) << drawing.toStdString();
    }
    // Entries 8 and 9 share one drawing file, so a drawing path is not unique per model.
    EXPECT_EQ(models[8].toObject()["drawing"], models[9].toObject()["drawing"]);
    // The key sheet is a PDF beside the drawings, named after the series, and it must exist on
    // disk.
    EXPECT_TRUE(document["keySheet"].toString().endsWith("/VHM_key.pdf"));
    EXPECT_TRUE(QFile::exists(document["keySheet"].toString()));
}

TEST(ModelsCommand, TextNamesEachModelWithItsSectionAndLines) {
    // The series is given in lowercase here, so the name is matched without regard to case.
    const TProgramRun run = Cli({"models", "--series", "vdm", "--language", "spanish"});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
    // Each of the 8 models prints a block of 6 non-empty lines, starting with its name and section
    // and ending with its drawing path, and one last line names the key sheet: 8 * 6 + 1 = 49.
    ASSERT_EQ(lines.size(), 8 * 6 + 1);
    EXPECT_EQ(lines[0], "KVDM 100  [VDM_100]");
    EXPECT_TRUE(lines[5].endsWith("/VDM_100.pdf")) << lines[5].toStdString();
    EXPECT_TRUE(lines.last().endsWith("/VDM_key.pdf"));
}

// One refused command line: Name becomes the generated test's name, Arguments go to the program
// unchanged, and Says must appear somewhere in standard error.
struct TBadArguments {
    const char* Name;
    QStringList Arguments;
    const char* Says;
};

class DimensionsCommandArguments : public testing::TestWithParam<TBadArguments> {};

// Exit code 2 marks arguments the program refuses before doing any work, which is why standard
// output must stay empty.
TEST_P(DimensionsCommandArguments, AreRefusedWithExitTwo) {
    const TProgramRun run = Cli(GetParam().Arguments);
    EXPECT_EQ(run.Code, 2);
    EXPECT_TRUE(run.Err.contains(GetParam().Says)) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.isEmpty());
}

// The lambda turns each Name into the test's name, so every Name must be unique and must be a
// valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Commands, DimensionsCommandArguments,
    testing::Values(TBadArguments{"NoSeries", {"models"}, "--series is required"},
                    TBadArguments{"UnknownSeries", {"models", "--series", "VXM"}, "Unknown series"},
                    TBadArguments{"UnknownUnit",
                                  {"models", "--series", "VAM", "--energy-unit", "PS"},
                                  "Unknown energy unit"},
                    TBadArguments{"UnknownLanguage",
                                  {"models", "--series", "VAM", "--language", "X"},
                                  "Unknown language"},
                    TBadArguments{
                        "PdfWithoutFile", {"motor-table", "--pdf"}, "--pdf needs a value"},
                    TBadArguments{"UnknownOption", {"motor-table", "--csv"}, "Unknown argument"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(MotorTableCommand, TextStartsWithTheHeadingRowsAndAlignsItsColumns) {
    const TProgramRun run = Cli({"motor-table"});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Cooler type")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].trimmed().startsWith("[rpm]")) << lines[1].toStdString();
    // The "[rpm]" unit heading starts at the same column as the "Speed" heading, and so does the
    // first data row's speed value.
    const qsizetype speedColumn = lines[0].indexOf("Speed");
    EXPECT_EQ(lines[1].indexOf("[rpm]"), speedColumn);
    // The trailing space makes sure the value is 1500 itself and not a longer number that starts
    // with those digits.
    EXPECT_TRUE(lines[2].mid(speedColumn).startsWith("1500 ")) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].startsWith("KVHM 200-1500"));
    EXPECT_TRUE(lines[3].startsWith(" ")); // the same model's next variant
}

// The first two rows are headings. In row 1, cell 2 is the power unit, and heading rows have the
// same 8 cells as data rows.
TEST(MotorTableCommand, JsonRowsAreTheGridsRows) {
    const TProgramRun run = Cli({"motor-table", "--json"});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    const QJsonObject document = QJsonDocument::fromJson(run.Out.toUtf8()).object();
    EXPECT_EQ(document["caption"].toString(), "VHM Motor Data");
    const QJsonArray rows = document["rows"].toArray();
    ASSERT_GT(rows.size(), 2);
    EXPECT_EQ(rows[1].toArray()[2].toString(), InEdition("[HP]", "[kW]"));
    for (const QJsonValue& row : rows)
        EXPECT_EQ(row.toArray().size(), 8);
}

TEST(MotorTableCommand, PdfHoldsThePrintedTable) {
    QTemporaryDir dir;
    const QString file = dir.filePath("motors.pdf");
    const TProgramRun run = Cli({"motor-table", "--pdf", file});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    // With -layout, pdftotext keeps horizontal spacing, so two cells only run together in the text
    // if they nearly touch on the page.
    const QString printed = RunProgram("pdftotext", {"-layout", file, "-"}).Out;
    EXPECT_TRUE(printed.contains("VHM Motor Data"));
    EXPECT_TRUE(printed.contains("KVHM 800-1200"));
    EXPECT_TRUE(printed.contains(InEdition("[psi]", "[bar]")));
    // Every variant's texts stand a column's gap apart on paper (7.2 points; a space between
    // the words of a cell is 2.75), the first cooler type not as "KVHM 200-15001500".
    EXPECT_FALSE(printed.contains("KVHM 200-15001500"));
    // Printed words with their positions are compared with the cell texts that a second run gives
    // as JSON.
    const QList<QList<TPdfWord>> lines = PdfLines(file);
    const QJsonArray rows =
        QJsonDocument::fromJson(Cli({"motor-table", "--json"}).Out.toUtf8())["rows"].toArray();
    ASSERT_GT(rows.size(), 2);
    // Starting at 2 skips the two heading rows.
    for (qsizetype row = 2; row < rows.size(); ++row) {
        QStringList shown;
        for (const QJsonValue& cell : rows[row].toArray()) {
            // Empty cells, such as the blank cooler type of a later variant, print no word, so
            // they are left out of the sequence searched for.
            if (!cell.toString().isEmpty())
                shown.append(cell.toString());
        }
        // An empty result means the row's words were not found on any printed line. The 5.0 point
        // bound lies between a word space (2.75) and the column gap (7.2).
        const std::optional<QList<double>> gaps = ColumnGaps(lines, shown);
        ASSERT_TRUE(gaps) << "row " << row << " not found: " << shown.join('|').toStdString();
        for (const double gap : *gaps)
            EXPECT_GE(gap, 5.0) << "row " << row << ": " << shown.join('|').toStdString();
    }
}

// Letter in the US edition, A4 in the European one, as the printer prints the table.
TEST(MotorTableCommand, PdfIsOnTheEditionsPaper) {
    QTemporaryDir dir;
    const QString file = dir.filePath("motors.pdf");
    const TProgramRun run = Cli({"motor-table", "--pdf", file});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    const QString info = RunProgram("pdfinfo", {file}).Out;
    // Letter is exactly 612 x 792 points. For A4, decimals are allowed and the height may be 841
    // or 842, because A4 is not a whole number of points.
    EXPECT_TRUE(info.contains(
        QRegularExpression(InEdition("Page size: +612 x 792 pts \\(letter\\)",
                                     "Page size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
        << info.toStdString();
}

TEST(MotorTableCommand, PdfThatCannotBeWrittenEndsWithExitOne) {
    QTemporaryDir dir;
    // A file inside a missing folder cannot be created. This gives exit code 1, a failure while
    // working, unlike the 2 for refused arguments.
    const TProgramRun run = Cli({"motor-table", "--pdf", dir.filePath("no/such/folder.pdf")});
    EXPECT_EQ(run.Code, 1);
    EXPECT_TRUE(run.Err.contains("could not be written: No such file or directory."))
        << run.Err.toStdString();
}

} // namespace
