/*
 * Writes the motor table to real PDF files and reads them back with the pdftotext and pdfinfo
 * programs to check what was printed. The fixture builds a two-heading-row grid with 100 variant
 * rows under two models, and ExpectedPages lays the same input out on an A4 probe writer at the
 * table's resolution, so the tests can compare the file's text layer and page count with that
 * layout. Further tests cover the model name repeated after the page break, a device page range
 * that prints only page 2, and failed writes that must leave an older file untouched.
 */
#include "report/MotorTablePainting.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/ProgramRun.h"

#include <QDir>
#include <QFileInfo>
#include <QPageRanges>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A non-zero exit code records a test failure with the program's error output, but the output is
// still returned, so the caller's own checks run and report too.
QString RunTool(const QString& program, const QStringList& arguments) {
    const TProgramRun run = RunProgram(program, arguments);
    EXPECT_EQ(run.Code, 0) << program.toStdString() << ": " << run.Err.toStdString();
    return run.Out;
}

// A word of the PDF's text layer with its box in points.
struct TWord {
    // Zero-based page index, counted from the page elements that came before the word.
    int Page;
    // Left edge of the word's box, in points.
    double XMin;
    // Top edge of the word's box, in points; it is compared with the layout's top of the text.
    double YMin;
    QString Text;
};

// One regular expression matches either a page start or a word element, in document order. Each
// page start raises the page counter, so a word after the second page element gets page 1. A word
// seen before any page element would keep page -1.
QList<TWord> Words(const QString& pdf) {
    const QString html = RunTool("pdftotext", {"-bbox", pdf, "-"});
    QList<TWord> words;
    int page = -1;
    // Static, so the expression is compiled once for all calls.
    static const QRegularExpression element(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
    for (auto match = element.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (m.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        words.append(
            TWord{page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    }
    return words;
}

class MotorTablePdf : public testing::Test {
protected:
    // Two models, the second running over the first page break.
    MotorTablePdf() {
        // The first two grid rows are the heading lines: the column names, then the units, with an
        // empty unit cell under the cooler type.
        Input.Grid = {TMotorDataCells{"Cooler type", "Speed", "Fan power", "Motor size", "Pressure",
                                      "Flow", "Connection", "Drain"},
                      TMotorDataCells{"", "[rpm]", "[kW]", "[cm³/rev]", "[bar]", "[l/min]",
                                      "IN/OUT", "connection"}};
        // Only rows 0 and 40 name a model. Each other row leaves the first cell empty and belongs
        // to the model above it. The speed 1000 + row makes every row's text different.
        for (int row = 0; row < 100; ++row)
            Input.Grid.append(TMotorDataCells{row == 0    ? "KVHM-ALPHA"
                                              : row == 40 ? "KVHM-BRAVO"
                                                          : "",
                                              QString::number(1000 + row), "1,25", "8,0", "120",
                                              "12,0", "G 1/2\"", "G 1/4\""});
        Input.Title = QStringLiteral("VHM Motor Data");
        Input.VersionLine = QStringLiteral("Version 2.03   (2026-12-10)");
        Input.DecimalSeparator = QLatin1Char('.');
        File = Dir.filePath("motor-table.pdf");
    }

    // The layout the writer draws, worked out on a writer of the same page.
    QList<TMotorTablePage> ExpectedPages() {
        // The layout needs a device for its text metrics, so the probe writes its own file in the
        // temporary folder. Its resolution and page layout must match what WriteMotorTablePdf
        // uses, or the expected positions will not be the printed ones.
        QPdfWriter probe(Dir.filePath("probe.pdf"));
        probe.setResolution(MotorTableResolution);
        probe.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        // Only the copy gets the page size; the fixture's Input goes to the writing functions
        // without one.
        TMotorTableInput input = Input;
        input.PageWidth = probe.width();
        input.PageHeight = probe.height();
        return LayOutMotorTable(input, TDeviceTextMetrics(probe));
    }

    // Converts device units at the table's resolution to PDF points. MotorTableResolution device
    // units make 72 points, one inch.
    static double Points(int deviceUnits) { return deviceUnits * 72.0 / MotorTableResolution; }

    QTemporaryDir Dir;
    TMotorTableInput Input;
    QString File;
};

TEST_F(MotorTablePdf, PagesCarryTheLaidOutTextsWhereTheLayoutPutThem) {
    QString error;
    ASSERT_TRUE(WriteMotorTablePdf(File, Input, QPageSize(QPageSize::A4), error))
        << error.toStdString();
    const QList<TMotorTablePage> pages = ExpectedPages();
    // With fewer than two pages, the page-break behaviour checked here and in the other tests
    // would not be exercised.
    ASSERT_GE(pages.size(), 2);
    // pdfinfo's page count must equal the number of pages the layout made.
    EXPECT_TRUE(
        RunTool("pdfinfo", {File})
            .contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages.size()))));

    const QList<TWord> words = Words(File);
    for (int page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE(page);
        // Every placed text is in the text layer, starting where the layout put it: within a
        // point of its x (glyphs sit a little inside their advance) and below its top.
        for (const TPlacedText& placed : pages[page].Texts) {
            // pdftotext splits the text layer into words at blanks, so only the first word is
            // looked for; its box starts where the placed text starts.
            const QString first = placed.Text.section(QLatin1Char(' '), 0, 0);
            const auto found = std::find_if(words.cbegin(), words.cend(), [&](const TWord& word) {
                // Texts such as "1,25" recur on many rows. Matching the page and both coordinates
                // picks out the one instance that belongs to this placed text.
                return word.Page == page && word.Text == first &&
                       std::abs(word.XMin - Points(placed.X)) < 1.0 &&
                       word.YMin >= Points(placed.Y) - 0.5 && word.YMin < Points(placed.Y) + 4.0;
            });
            EXPECT_NE(found, words.cend())
                << placed.Text.toStdString() << " at " << placed.X << "," << placed.Y;
        }
    }
}

TEST_F(MotorTablePdf, SecondPageNamesTheModelItsFirstRowContinues) {
    QString error;
    ASSERT_TRUE(WriteMotorTablePdf(File, Input, QPageSize(QPageSize::A4), error))
        << error.toStdString();
    // With -layout, each page comes out as lines in reading order, and a form feed separates the
    // pages.
    const QStringList pages = RunTool("pdftotext", {"-layout", File, "-"}).split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2);
    const QStringList secondPage = pages[1].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The first variant row is found by its fan power, which every variant row carries. Either
    // decimal separator is accepted, so the test holds whichever one the painting prints.
    const auto firstRow =
        std::find_if(secondPage.cbegin(), secondPage.cend(), [](const QString& line) {
            return line.contains(QLatin1String("1,25")) || line.contains(QLatin1String("1.25"));
        });
    ASSERT_NE(firstRow, secondPage.cend());
    EXPECT_TRUE(firstRow->trimmed().startsWith("KVHM-BRAVO")) << firstRow->toStdString();
    // The continued model is named once on the second page, at its first row, and not on every
    // row.
    EXPECT_EQ(pages[1].count("KVHM-BRAVO"), 1);
    EXPECT_EQ(pages[0].count("KVHM-ALPHA"), 1);
    EXPECT_TRUE(pages[0].contains("VHM Motor Data"));
    // The text layer keeps the words of the version line, not its run of blanks.
    EXPECT_TRUE(pages[0].contains(QRegularExpression("Version 2.03 +\\(2026-12-10\\)")));
}

// The print dialog's page range reaches the painting through the device.
TEST_F(MotorTablePdf, OnlyThePagesOfTheDevicesRangeArePrinted) {
    ASSERT_GE(ExpectedPages().size(), 2);
    {
        QPdfWriter writer(File);
        writer.setResolution(MotorTableResolution);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPageRanges second;
        // QPageRanges counts pages from 1, so this selects the second page of the table.
        second.addPage(2);
        writer.setPageRanges(second);
        ASSERT_TRUE(PaintMotorTable(writer, Input));
    }
    EXPECT_TRUE(RunTool("pdfinfo", {File}).contains(QRegularExpression("Pages:\\s+1\\n")));
    const QString printed = RunTool("pdftotext", {"-layout", File, "-"});
    // The second page begins inside KVHM-BRAVO's rows, which is why its name is there and
    // KVHM-ALPHA's is not.
    EXPECT_TRUE(printed.contains("KVHM-BRAVO")) << printed.toStdString();
    EXPECT_FALSE(printed.contains("KVHM-ALPHA")) << printed.toStdString();
}

// The pages are made whole before the file is written: a failed write keeps the table that was
// there and says why in the system's words.
TEST_F(MotorTablePdf, FileThatCannotBeWrittenIsReportedWithTheReasonAndLeavesTheOldOne) {
    // The existing file's known contents show afterwards whether a failed write touched it.
    QFile old(File);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older table");
    old.close();
    const struct {
        const char* Name;
        QString File;
        rlim_t Limit;
        const char* Reason;
    } cases[] = {
        {"MissingFolder", Dir.filePath("missing-folder/table.pdf"), RLIM_INFINITY,
         "No such file or directory"},
        {"FileTooLarge", File, 1024, "File too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QString error;
        {
            const TScopedFileSizeLimit limit(c.Limit);
            EXPECT_FALSE(WriteMotorTablePdf(c.File, Input, QPageSize(QPageSize::A4), error));
        }
        // The error must be exactly the system's reason text, with nothing added to it.
        EXPECT_EQ(error, c.Reason);
        EXPECT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "an older table");
        old.close();
        // The folder must hold only the old file: no temporary or partly written file may be left
        // beside it.
        EXPECT_EQ(
            QDir(Dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList{QFileInfo(File).fileName()});
    }
}

} // namespace
