// The data sheets of each edition, drawn from the shipped catalogue as the generator draws them,
// read back as a user's PDF reader and printer see them: the paper, the units of every quantity,
// and every label clear of the others.

#include "tools/datasheets/DataSheets.h"
#include "tests/support/QtApplicationEnvironment.h"
#include "tests/tools/datasheets/PdfReading.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Fonts and the PDF writer need the Gui application, offscreen.
[[maybe_unused]] const auto* const Environment =
    AddQtApplicationEnvironment<QGuiApplication>("datasheets_tests");

const QString CatalogueDir = QStringLiteral(AIRCOOLER_SHIPPED_DATA_DIR "/IniFiles/");

// The sheets of an edition, written once for every test into a folder of their own.
QDir SheetsOf(TEdition Edition) {
    static std::map<TEdition, std::unique_ptr<QTemporaryDir>> written;
    std::unique_ptr<QTemporaryDir>& folder = written[Edition];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        QString error;
        EXPECT_TRUE(WriteDataSheets(Edition, CatalogueDir, QDir(folder->path()), error))
            << error.toStdString();
    }
    return QDir(folder->path());
}

QStringList SheetFiles(const QDir& Folder) {
    return Folder.entryList({"*.pdf"}, QDir::Files, QDir::Name);
}

struct TEditionCase {
    TEdition Edition;
    const char* Name;
    const char* LandscapePaper;
    const char* PortraitPaper;
    // On the drawing of the KVAM 350-B and in its line of the series' ordering key.
    QStringList Drawing;
    QStringList KeyLine;
};

void PrintTo(const TEditionCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class EditionSheets : public testing::TestWithParam<TEditionCase> {
protected:
    QDir Sheets = SheetsOf(GetParam().Edition);
};

TEST_P(EditionSheets, EverySheetIsOnePageOfTheEditionsPaper) {
    const QStringList files = SheetFiles(Sheets);
    ASSERT_GT(files.size(), 40);
    for (const QString& file : files) {
        const bool key = file.endsWith("_key.pdf");
        EXPECT_EQ(PdfPageSize(Sheets.filePath(file)),
                  key ? GetParam().PortraitPaper : GetParam().LandscapePaper)
            << file.toStdString();
    }
}

TEST_P(EditionSheets, DrawingGivesTheModelsDimensionsWeightAndPowerInTheEditionsUnits) {
    const QString text = PdfText(Sheets.filePath("VAM_350_4_B.pdf")).simplified();
    for (const QString& expected : GetParam().Drawing)
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
}

TEST_P(EditionSheets, OrderingKeyListsEachModelsWeightAndPowerInTheEditionsUnits) {
    const QStringList lines = PdfText(Sheets.filePath("VAM_key.pdf")).split('\n');
    const auto line = std::find_if(lines.begin(), lines.end(), [](const QString& l) {
        return l.trimmed().startsWith("KVAM 350-B ");
    });
    ASSERT_NE(line, lines.end());
    EXPECT_EQ(line->simplified(), GetParam().KeyLine.join(' '));
}

// Every word of every sheet stands clear of every other and inside the frame drawn 10 mm from
// the paper's edges: the longer labels of an edition still fit their places.
TEST_P(EditionSheets, NoLabelRunsIntoAnotherOrOutOfTheFrame) {
    constexpr double Frame = 10 * 72 / 25.4; // points
    constexpr double Clearance = 1.0;
    for (const QString& file : SheetFiles(Sheets)) {
        const TPdfPage page = PdfWords(Sheets.filePath(file));
        ASSERT_FALSE(page.Words.isEmpty()) << file.toStdString();
        const QRectF inside(Frame, Frame, page.Size.width() - 2 * Frame,
                            page.Size.height() - 2 * Frame);
        for (qsizetype i = 0; i < page.Words.size(); ++i) {
            const TPdfWord& word = page.Words[i];
            EXPECT_TRUE(inside.contains(word.Box))
                << file.toStdString() << ": " << word.Text.toStdString();
            for (qsizetype j = i + 1; j < page.Words.size(); ++j) {
                // Words keep at least the space of a word space at the smallest size between
                // them.
                const QRectF common =
                    word.Box.adjusted(-Clearance, -Clearance, Clearance, Clearance)
                        .intersected(page.Words[j].Box);
                EXPECT_TRUE(common.isEmpty())
                    << file.toStdString() << ": \"" << word.Text.toStdString() << "\" and \""
                    << page.Words[j].Text.toStdString() << '"';
            }
        }
    }
}

// The European edition writes metric units only.
TEST(EuropeanSheets, NoSheetWritesAnImperialUnit) {
    const QDir sheets = SheetsOf(TEdition::European);
    for (const QString& file : SheetFiles(sheets)) {
        const QString text = PdfText(sheets.filePath(file));
        for (const char* imperial : {"[", " lb", " HP"})
            EXPECT_FALSE(text.contains(imperial)) << file.toStdString() << ": " << imperial;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Editions, EditionSheets,
    testing::Values(
        TEditionCase{TEdition::US,
                     "US",
                     "792 x 612 pts (letter)",
                     "612 x 792 pts (letter)",
                     {"750 [29.5]", "640 [25.2]", "475 [18.7]", "695 [27.4] (4x Ø11 [0.4])",
                      "Motor Air m³/s LpA dB(A) Weight Oil l",
                      "KVAM 350-B 1.1 kW [1.5 HP] 2.56 79 47 kg [104 lb] 3.28",
                      "Fan diameter 560 mm [22.0 in]", "Dimensions in mm [in]"},
                     {"KVAM 350-B", "VAM_350_4_B", "VAM_350_4_B.pdf", "1.1 kW [1.5 HP]",
                      "47 kg [104 lb]", "2.56"}},
        TEditionCase{TEdition::European,
                     "European",
                     "842 x 595 pts (A4)",
                     "595 x 842 pts (A4)",
                     {"750", "640", "475", "695 (4x Ø11)",
                      "Motor kW Air m³/s LpA dB(A) Weight kg Oil l",
                      "KVAM 350-B 1.10 2.56 79 47 3.28", "Fan diameter 560 mm", "Dimensions in mm"},
                     {"KVAM 350-B", "VAM_350_4_B", "VAM_350_4_B.pdf", "1.10", "47", "2.56"}}),
    [](const testing::TestParamInfo<TEditionCase>& info) { return info.param.Name; });

} // namespace
