// The motor table's columns measured in the real fonts on a PDF page at printer resolutions:
// for every variant of either edition's motor data, on either paper, no two texts of a printed
// line touch and every text ends before the right margin.

#include "report/MotorTablePainting.h"

#include "engine/MotorVariants.h"
#include "pages/dimensions/MotorDataTable.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <map>

namespace {

struct TMeasuredCase {
    const char* Name;
    const char* DataFile; // the edition's motor variants, as installed
    bool USEdition;
    QPageSize::PageSizeId Paper;
    int DotsPerInch;
    QChar DecimalSeparator;
    // A cooler type longer than any shipped, which must make the table smaller to fit.
    bool LongModel = false;
};

std::ostream& operator<<(std::ostream& os, const TMeasuredCase& c) {
    return os << c.Name;
}

class MotorTableMeasured : public testing::TestWithParam<TMeasuredCase> {
protected:
    MotorTableMeasured() {
        const TMeasuredCase& c = GetParam();
        Pdf.open(QIODevice::WriteOnly);
        Writer.setResolution(c.DotsPerInch);
        Writer.setPageLayout(QPageLayout(QPageSize(c.Paper), QPageLayout::Portrait, QMarginsF()));
        const TMotorVariants read = ReadMotorVariants(
            QStringLiteral(AIRCOOLER_SHIPPED_DATA_DIR "/motordata/") + c.DataFile);
        EXPECT_TRUE(read.Fault.isEmpty()) << read.Fault.toStdString();
        QList<TMotorDataCells> variants = read.Variants;
        if (c.LongModel)
            variants[0][0] = QStringLiteral("KVHM 200-1500 with a cooler type name far longer "
                                            "than any the catalogue has ever had");
        Input.Grid = MotorDataGridRows(variants, c.USEdition);
        Input.PageWidth = Writer.width();
        Input.PageHeight = Writer.height();
        Input.DotsPerInch = Writer.logicalDpiX();
        Input.Title = MotorDataCaption;
        Input.VersionLine = QStringLiteral("Version 2.03   (12/10/2026)");
        Input.DecimalSeparator = c.DecimalSeparator;
    }

    // The width of a text as the page draws it.
    qreal Width(const TPlacedText& Text) const {
        return QFontMetricsF(DeviceFont(Text.Font, Writer), &Writer).horizontalAdvance(Text.Text);
    }

    QBuffer Pdf;
    QPdfWriter Writer{&Pdf};
    TMotorTableInput Input;
};

TEST_P(MotorTableMeasured, EveryTextEndsBeforeTheNextColumnAndTheRightMargin) {
    const TMotorTableColumns columns = MeasureMotorTableColumns(Input, TDeviceTextMetrics(Writer));
    ASSERT_EQ(columns.Count(), MotorDataColumnCount);
    const int right =
        Input.PageWidth - MotorTableLeftTab * Input.DotsPerInch / MotorTableResolution;
    for (int column = 0; column + 1 < MotorDataColumnCount; ++column)
        EXPECT_GT(columns.X(column + 1) - (columns.X(column) + columns.TextWidth(column)), 0)
            << column;
    EXPECT_LT(columns.X(7) + columns.TextWidth(7), right);
    // The shipped variants fit either paper in the table's own fonts.
    if (GetParam().LongModel) {
        EXPECT_LT(columns.RowFont().PointSize, RowFont.PointSize);
    } else {
        EXPECT_EQ(columns.RowFont(), RowFont);
        EXPECT_EQ(columns.HeadingFont(), HeadingFont);
    }

    const QList<TMotorTablePage> pages = LayOutMotorTable(Input, TDeviceTextMetrics(Writer));
    qsizetype variantTexts = 0;
    for (int page = 0; page < pages.size(); ++page) {
        // The table's lines: the texts in the table's fonts, by their top, left to right.
        std::map<int, std::map<int, TPlacedText>> lines;
        for (const TPlacedText& text : pages[page].Texts) {
            if (text.Font == columns.HeadingFont() || text.Font == columns.RowFont())
                lines[text.Y].emplace(text.X, text);
            if (text.Font == columns.RowFont())
                ++variantTexts;
        }
        for (const auto& [y, line] : lines) {
            const TPlacedText* left = nullptr;
            for (const auto& [x, text] : line) {
                // Each text stands at its column and within the column's measured width.
                int column = 0;
                while (column < MotorDataColumnCount && columns.X(column) != x)
                    ++column;
                ASSERT_LT(column, MotorDataColumnCount) << text.Text.toStdString();
                EXPECT_LE(Width(text), columns.TextWidth(column)) << text.Text.toStdString();
                if (left) {
                    EXPECT_GT(x - (left->X + Width(*left)), 0)
                        << "page " << page + 1 << ": \"" << left->Text.toStdString()
                        << "\" runs into \"" << text.Text.toStdString() << '"';
                }
                left = &text;
            }
            EXPECT_LT(left->X + Width(*left), right) << left->Text.toStdString();
        }
    }
    // Every cell of every variant was printed and checked.
    qsizetype cells = 0;
    for (qsizetype row = MotorDataHeadingRows; row < Input.Grid.size(); ++row)
        for (const QString& cell : Input.Grid[row])
            cells += cell.isEmpty() ? 0 : 1;
    EXPECT_GE(variantTexts, cells);
}

INSTANTIATE_TEST_SUITE_P(
    EditionsPapersAndResolutions, MotorTableMeasured,
    testing::Values(
        TMeasuredCase{"USOnLetter", "VDM_MD-US.INI", true, QPageSize::Letter, 600, '.'},
        TMeasuredCase{"EuropeanOnA4", "VDM_MD-EU.INI", false, QPageSize::A4, 600, ','},
        TMeasuredCase{"USOnA4", "VDM_MD-US.INI", true, QPageSize::A4, 600, '.'},
        TMeasuredCase{"EuropeanOnLetter", "VDM_MD-EU.INI", false, QPageSize::Letter, 600, ','},
        TMeasuredCase{"USOnLetterAt300", "VDM_MD-US.INI", true, QPageSize::Letter, 300, '.'},
        TMeasuredCase{"EuropeanOnA4At300", "VDM_MD-EU.INI", false, QPageSize::A4, 300, ','},
        TMeasuredCase{"USOnLetterAt1200", "VDM_MD-US.INI", true, QPageSize::Letter, 1200, '.'},
        TMeasuredCase{"EuropeanOnA4At1200", "VDM_MD-EU.INI", false, QPageSize::A4, 1200, ','},
        TMeasuredCase{"EuropeanOnA4At72", "VDM_MD-EU.INI", false, QPageSize::A4, 72, ','},
        TMeasuredCase{"LongModelOnA4", "VDM_MD-EU.INI", false, QPageSize::A4, 600, ',', true},
        TMeasuredCase{"LongModelOnLetter", "VDM_MD-US.INI", true, QPageSize::Letter, 600, '.',
                      true}),
    [](const testing::TestParamInfo<TMeasuredCase>& info) { return info.param.Name; });

} // namespace
