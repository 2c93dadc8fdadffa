/*
 * Tests the report command at three levels. ParseReportArguments is tested on its own,
 * RunReportCommand runs in-process with a diagram painter that the test supplies, and the
 * installed program writes real .odt and .pdf files that the Poppler tools check. A global test
 * environment gives the in-process runs a graphical application. Program runs get an environment
 * without a display and a HOME inside a temporary folder, so a test can check that no settings
 * folder appears there.
 */
#include "app/cli/ReportCommand.h"
#include "app/cli/ReportArguments.h"
#include "tests/support/CommandRun.h"
#include "tests/support/OperatingPoints.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/QtApplicationEnvironment.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The report written in-process lays out its text with the fonts of a graphical application.
[[maybe_unused]] ::testing::Environment* const Application =
    AddQtApplicationEnvironment<QGuiApplication>("cli_tests");

// An empty Error means the arguments must be read; otherwise parsing must fail with exactly that
// message.
struct ArgumentCase {
    const char* Name;
    QStringList Arguments;
    QString Error; // empty: read
};

class ReportArguments : public ::testing::TestWithParam<ArgumentCase> {};

// VamPoint supplies a complete operating point, so only the report's own options vary. The return
// value must match whether an error is expected, and the error must be empty on success.
TEST_P(ReportArguments, ReadOrRefusedWithTheReason) {
    const ArgumentCase& c = GetParam();
    TReportRequest request;
    QString error;
    EXPECT_EQ(ParseReportArguments(VamPoint + c.Arguments, request, error), c.Error.isEmpty());
    EXPECT_EQ(error, c.Error);
}

// The value after --your-ref is taken as is even when it starts with "--". --oil is already in
// VamPoint, so selection options are checked for duplicates too. The tab counts as one character
// and is shown escaped, giving 1 + 1 + 50 = 52.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportArguments,
    ::testing::Values(
        ArgumentCase{"Odt", {"--out", "a.odt"}, ""},
        ArgumentCase{"PdfInCapitals", {"--out=A.PDF", "--report-language", "spanish"}, ""},
        ArgumentCase{
            "ReferenceThatLooksLikeAnOption", {"--your-ref", "--out", "--out", "a.odt"}, ""},
        ArgumentCase{"OutMissing", {}, "--out is required: the .odt or .pdf file to write."},
        ArgumentCase{"OtherFormat",
                     {"--out", "a.docx"},
                     "--out names \"a.docx\": the file must end in .odt or .pdf."},
        ArgumentCase{"Json",
                     {"--out", "a.odt", "--json"},
                     "--json is no argument of report: the report is a document."},
        ArgumentCase{"UnknownLanguage",
                     {"--out", "a.odt", "--report-language", "Klingon"},
                     "Unknown report language \"Klingon\": use one of ENGLISH, US_ENGLISH, "
                     "AUS_ENGLISH, GERMAN, DUTCH, FRANCE, POLISH, SWEDISH, SPANISH, DANISH, "
                     "ITALIAN, NORWEGIAN."},
        ArgumentCase{"LanguageWithoutTexts",
                     {"--out", "a.odt", "--report-language", "FINNISH"},
                     "Unknown report language \"FINNISH\": use one of ENGLISH, US_ENGLISH, "
                     "AUS_ENGLISH, GERMAN, DUTCH, FRANCE, POLISH, SWEDISH, SPANISH, DANISH, "
                     "ITALIAN, NORWEGIAN."},
        ArgumentCase{"LongReference",
                     {"--out", "a.odt", "--our-ref", QString(51, QLatin1Char('r'))},
                     "--our-ref takes at most 50 characters; \"" + QString(51, QLatin1Char('r')) +
                         "\" has 51."},
        // Characters, not UTF-16 units, are counted; a control character is quoted escaped.
        ArgumentCase{
            "EmojiReferenceOfFiftyOne",
            {"--out", "a.odt", "--your-ref", QString::fromUtf8("\xF0\x9F\x98\x80").repeated(51)},
            "--your-ref takes at most 50 characters; \"" +
                QString::fromUtf8("\xF0\x9F\x98\x80").repeated(51) + "\" has 51."},
        ArgumentCase{"ReferenceWithATab",
                     {"--out", "a.odt", "--your-ref", "A\t" + QString(50, QLatin1Char('r'))},
                     "--your-ref takes at most 50 characters; \"A\\x09" +
                         QString(50, QLatin1Char('r')) + "\" has 52."},
        ArgumentCase{"TwiceGiven", {"--out", "a.odt", "--out", "b.odt"}, "--out is given twice."},
        ArgumentCase{"SelectionStillChecked",
                     {"--out", "a.odt", "--oil", "water"},
                     "--oil is given twice."}),
    [](const auto& info) { return info.param.Name; });

TEST(ReportArguments, TheValuesReachTheRequest) {
    TReportRequest request;
    QString error;
    ASSERT_TRUE(ParseReportArguments(VamPoint + QStringList{"--your-ref", "Press 4",
                                                            "--our-ref=Q-1", "--report-language",
                                                            "SPANISH", "--out", "r.pdf"},
                                     request, error));
    EXPECT_EQ(request.YourRef, "Press 4");
    EXPECT_EQ(request.OurRef, "Q-1");
    // An upper-case language name maps to the enumerator, and a ".pdf" ending chooses the PDF
    // format.
    EXPECT_EQ(request.ReportLanguage, SPANISH);
    EXPECT_EQ(request.OutFile, "r.pdf");
    EXPECT_EQ(request.Format, TReportFormat::Pdf);
    // The series comes from the operating point in VamPoint, not from any report option.
    EXPECT_EQ(request.Selection.Series, AcMotorSeries);

    // Fifty characters are fifty, however many UTF-16 units they take.
    const QString emojis = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(50);
    // The request is reused: 50 characters that take 100 UTF-16 units are still within the limit.
    ASSERT_TRUE(ParseReportArguments(VamPoint + QStringList{"--your-ref", emojis, "--out", "r.pdf"},
                                     request, error))
        << error.toStdString();
    EXPECT_EQ(request.YourRef, emojis);
}

// The installed program, as a user runs it: no display, no settings of its own.
class ReportProgram : public ::testing::Test {
protected:
    // HOME inside Dir means any settings file the program made would show up under the test's
    // temporary folder.
    TProgramRun Run(const QStringList& arguments) {
        TProgramStart start;
        start.Environment = WithoutDisplay();
        start.Environment.insert("HOME", Dir.filePath("home"));
        return RunProgram(AIRCOOLER_CLI, QStringList{"report"} + arguments, start);
    }

    static QString PdfText(const QString& pdf) {
        const TProgramRun reader = RunProgram("pdftotext", {"-layout", pdf, "-"});
        // A failing pdftotext fails the test without stopping it, and the text is still returned.
        EXPECT_EQ(reader.Code, 0);
        return reader.Out;
    }

    // Gives empty bytes for a file that cannot be opened, so a comparison fails rather than the
    // test crashing.
    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir Dir;
};

TEST_F(ReportProgram, WritesTheReportAsPdfInTheReportLanguage) {
    const QString pdf = Dir.filePath("report.pdf");
    const TProgramRun run = Run(VamPoint + QStringList{"--your-ref", "Press 4", "--report-language",
                                                       "SPANISH", "--out", pdf});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, "Report written to \"" + pdf + "\".\n");
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains("Air Cooled Heat Exchanger Software Version 2.03"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("KVAM 350-B"));
    EXPECT_TRUE(text.contains("Su referencia: Press 4"));
    EXPECT_TRUE(text.contains("Datos de entrada:"));
    EXPECT_TRUE(text.contains("100 l/min"));
    // The logo and the selection diagram the page shows after "New".
    const QString list = RunProgram("pdfimages", {"-list", pdf}).Out;
    // Only the diagram's size is matched: a listed image of 900 by 560 pixels.
    EXPECT_TRUE(QRegularExpression("\\simage\\s+900\\s+560\\s").match(list).hasMatch())
        << list.toStdString();
    // Data, diagram and notes on one page, as the word processor lays out the same document.
    EXPECT_TRUE(
        QRegularExpression("\\nPages:\\s+1\\n").match(RunProgram("pdfinfo", {pdf}).Out).hasMatch());
    // The window's settings are neither read nor made.
    EXPECT_FALSE(QDir(Dir.filePath("home/.config")).exists());
}

// A reference and a file name reach the report as typed, whatever characters they hold.
// The report's diagram speaks the report's language, not the language the page was sized in.
TEST(ReportCommand, TheDiagramIsCaptionedInTheReportsLanguage) {
    QTemporaryDir dir;
    const struct {
        const char* Language;
        QString Flow;
        QString Dissipation;
    } cases[] = {
        {"ENGLISH", "Oil flow", "Sp. heat dissipation"},
        {"SPANISH", "Caudal de aceite", "Disipación específica"},
        {"GERMAN", "Ölvolumenstrom", "Spez. Kühlleistung"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        // Stays empty if the painter is never called, and the assertion below catches that.
        std::optional<TSelectionDiagram> drawn;
        const QStringList arguments =
            VamPoint + QStringList{"--report-language", c.Language, "--out",
                                   dir.filePath(QString::fromLatin1(c.Language) + ".odt")};
        const TCommandRun run = RunCommand([&](QTextStream& out, QTextStream& err) {
            return RunReportCommand(arguments, AIRCOOLER_BUILD_DATA_DIR "/IniFiles/", out, err,
                                    [&](const TSelectionDiagram& diagram) {
                                        drawn = diagram;
                                        // The painter records the diagram's description and
                                        // returns a small blank image, so no real drawing is done
                                        // in the test.
                                        return QImage(8, 8, QImage::Format_RGB32);
                                    });
        });
        ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
        ASSERT_TRUE(drawn.has_value());
        EXPECT_EQ(drawn->FlowCaption, c.Flow);
        EXPECT_EQ(drawn->DissipationCaption, c.Dissipation);
    }
}

TEST_F(ReportProgram, ArgumentsReachTheReportUnchanged) {
    // A tab in the file name and in the reference must reach the report as typed.
    const QString pdf = Dir.filePath("tab\tname.pdf");
    const TProgramRun run = Run(VamPoint + QStringList{"--your-ref", "A\tB", "--out", pdf});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{"tab\tname.pdf"});
    const QString text = PdfText(pdf);
    EXPECT_TRUE(QRegularExpression("Your reference: A\\s+B").match(text).hasMatch())
        << text.toStdString();
    // The tab is not shown escaped in the report, unlike the argument error that quotes it as
    // "\x09".
    EXPECT_FALSE(text.contains("\\x09"));
}

TEST_F(ReportProgram, ReplacesAnOdtFileAsAWhole) {
    const QString odt = Dir.filePath("report.odt");
    QFile old(odt);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older report");
    old.close();
    const TProgramRun run = Run(VamPoint + QStringList{"--out", odt});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    // In an ODT archive the first entry is the stored "mimetype" file. Its name starts after the
    // 30-byte local header and is followed directly by its content, so 8 + 39 = 47 bytes.
    EXPECT_EQ(Bytes(odt).mid(30, 47), "mimetypeapplication/vnd.oasis.opendocument.text");
    // Only the report is left in the folder, with no temporary file beside it.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{"report.odt"});
}

TEST_F(ReportProgram, ExitStatusesAsSelect) {
    const struct {
        const char* Name;
        QStringList Arguments;
        int Code;
        QString Err;
    } cases[] = {
        {"NoCooler",
         With(VamPoint, "--heat", "700") << "--out"
                                         << "x.odt",
         1, "No cooler can be selected! Please contact your local Brenvik office.\n"},
        {"Unwritable", VamPoint + QStringList{"--out", "/proc/aircooler/report.odt"}, 1,
         "The report could not be saved as \"/proc/aircooler/report.odt\": No such file or "
         "directory.\n"},
        {"Unreadable", VamPoint + QStringList{"--out", "x.txt"}, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TProgramRun run = Run(c.Arguments);
        EXPECT_EQ(run.Code, c.Code) << run.Err.toStdString();
        if (!c.Err.isEmpty()) {
            EXPECT_EQ(run.Err, c.Err);
        }
        // Every failure writes something to standard error, even where its exact text is not
        // checked.
        EXPECT_FALSE(run.Err.isEmpty());
        EXPECT_EQ(run.Out, "");
    }
    EXPECT_TRUE(QDir(Dir.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
