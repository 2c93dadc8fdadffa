#include "report/MotorTableLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Metrics that tell the fonts apart: a line is ten units per point (bold one more), a
// character five units per point.
class TFakeMetrics : public TTextMetrics {
public:
    int TextHeight(const TPrintFont& Font) const override {
        return static_cast<int>(Font.PointSize * 10) + (Font.Bold ? 1 : 0);
    }
    qreal TextWidth(const TPrintFont& Font, const QString& Text) const override {
        return static_cast<qreal>(Text.size()) * Font.PointSize * 5;
    }
};

const TFakeMetrics Metrics;
const int H8 = Metrics.TextHeight(PageNumberFont);
const int H16 = Metrics.TextHeight(TitleFont);
const int H10 = Metrics.TextHeight(HeadingFont);
const int H11 = Metrics.TextHeight(RowFont);
// Where the first row of every page stands.
const int FirstRowY = 2 * H8 + 3 * H16 + 2 * H10 + H10 / 2;

TMotorDataCells Row(const QString& model, const QString& speed) {
    TMotorDataCells cells;
    cells[0] = model;
    cells[1] = speed;
    return cells;
}

TMotorTableInput Input(const QList<TMotorDataCells>& variants, int pageHeight = 7000) {
    TMotorTableInput input;
    TMotorDataCells titles;
    TMotorDataCells units;
    for (int column = 0; column < MotorDataColumnCount; ++column) {
        titles[column] = QStringLiteral("T%1").arg(column);
        units[column] = QStringLiteral("U%1").arg(column);
    }
    input.Grid = {titles, units};
    input.Grid += variants;
    input.PageWidth = 4961;
    input.PageHeight = pageHeight;
    input.Title = QStringLiteral("VHM Motor Data");
    input.VersionLine = QStringLiteral("Version 2.03   (2026-12-10)");
    return input;
}

// The texts placed in a font, in placing order.
QList<TPlacedText> InFont(const TMotorTablePage& page, const TPrintFont& font) {
    QList<TPlacedText> texts;
    std::copy_if(page.Texts.cbegin(), page.Texts.cend(), std::back_inserter(texts),
                 [&](const TPlacedText& text) { return text.Font == font; });
    return texts;
}

// Headings "T0"... and "U0"... are 2 characters of the bold 10-point heading font, 100 units.
constexpr int HeadingWidth = 100;

TEST(MotorTableColumns, EachColumnIsItsWidestTextWideAndTheGapFollowsIt) {
    // Column 0 is widest in a row, column 1 in its heading; the others keep their headings'.
    TMotorDataCells wide = Row("KVHM 200-1500", "1500");
    wide[2] = "0,05";
    const TMotorTableColumns columns = MeasureMotorTableColumns(Input({wide}), Metrics);
    ASSERT_EQ(columns.Count(), MotorDataColumnCount);
    EXPECT_EQ(columns.HeadingFont(), HeadingFont);
    EXPECT_EQ(columns.RowFont(), RowFont);
    const qreal model = 13 * 55;
    EXPECT_EQ(columns.TextWidth(0), model);
    EXPECT_EQ(columns.TextWidth(1), 4 * 55);
    EXPECT_EQ(columns.TextWidth(2), 4 * 55);
    EXPECT_EQ(columns.TextWidth(3), HeadingWidth);
    std::array<int, MotorDataColumnCount> expected{250, 250 + 715 + 60, 1025 + 220 + 60,
                                                   1305 + 220 + 60};
    for (int column = 4; column < MotorDataColumnCount; ++column)
        expected[column] = expected[column - 1] + HeadingWidth + MotorTableColumnGap;
    for (int column = 0; column < MotorDataColumnCount; ++column)
        EXPECT_EQ(columns.X(column), expected[column]) << column;
}

TEST(MotorTableColumns, GapAndMarginKeepTheirLengthOnPaperAtAnyResolution) {
    TMotorTableInput input = Input({});
    input.DotsPerInch = 1200;
    const TMotorTableColumns columns = MeasureMotorTableColumns(input, Metrics);
    EXPECT_EQ(columns.X(0), 2 * MotorTableLeftTab);
    EXPECT_EQ(columns.X(1), 2 * MotorTableLeftTab + HeadingWidth + 2 * MotorTableColumnGap);
}

// A table wider than the page between its margins is set smaller, headings and rows alike,
// until every text ends before the right margin, the gaps kept whole.
TEST(MotorTableColumns, TableTooWideForItsPageIsSetInSmallerFonts) {
    // In the nominal fonts the texts take 3300 + 220 + 220 + 165 + 165 + 220 + 330 + 330 units
    // and the gaps 420, past the right margin at 4711.
    const TMotorDataCells wide{QString(60, 'M'), "1500",    "0,05",   "1,0", "273",
                               "0,40",           "G 1/4\"", "G 1/8\""};
    TMotorTableInput input = Input({wide});
    const TMotorTableColumns columns = MeasureMotorTableColumns(input, Metrics);
    EXPECT_EQ(columns.Count(), MotorDataColumnCount);
    EXPECT_LT(columns.RowFont().PointSize, RowFont.PointSize);
    EXPECT_GE(columns.RowFont().PointSize, RowFont.PointSize * TMotorTableColumns::SmallestScale);
    EXPECT_DOUBLE_EQ(columns.HeadingFont().PointSize / HeadingFont.PointSize,
                     columns.RowFont().PointSize / RowFont.PointSize);
    EXPECT_EQ(columns.RowFont().Family, RowFont.Family);
    EXPECT_EQ(columns.HeadingFont().Bold, true);
    EXPECT_EQ(columns.TextWidth(0), 60 * 5 * columns.RowFont().PointSize);
    for (int column = 1; column < MotorDataColumnCount; ++column)
        EXPECT_GE(columns.X(column) - columns.X(column - 1) - columns.TextWidth(column - 1),
                  MotorTableColumnGap)
            << column;
    EXPECT_LT(columns.X(7) + columns.TextWidth(7), input.PageWidth - MotorTableLeftTab);

    // The rows and headings are printed in those fonts.
    const TMotorTablePage page = LayOutMotorTable(input, Metrics)[0];
    EXPECT_EQ(InFont(page, columns.RowFont()).size(), MotorDataColumnCount);
    EXPECT_EQ(InFont(page, columns.HeadingFont()).size(), 2 * MotorDataColumnCount);
}

// Rather than run into each other, columns that do not fit even in the smallest fonts are left
// out, from the last.
TEST(MotorTableColumns, ColumnsThatDoNotFitEvenInTheSmallestFontsAreLeftOut) {
    // In the smallest fonts the first column takes 4125 units and a gap, the second 110 and a
    // gap, the third 50: the fourth would start at 4715, past the right margin at 4711.
    TMotorTableInput input = Input({Row(QString(150, 'M'), "1500")});
    const TMotorTableColumns columns = MeasureMotorTableColumns(input, Metrics);
    EXPECT_EQ(columns.RowFont().PointSize, RowFont.PointSize * TMotorTableColumns::SmallestScale);
    ASSERT_EQ(columns.Count(), 3);
    const int last = columns.Count() - 1;
    EXPECT_LT(columns.X(last) + columns.TextWidth(last), input.PageWidth - MotorTableLeftTab);

    const TMotorTablePage page = LayOutMotorTable(input, Metrics)[0];
    EXPECT_EQ(InFont(page, columns.HeadingFont()).size(), 2 * columns.Count());
    for (const TPlacedText& text : InFont(page, columns.RowFont()))
        EXPECT_LE(text.X, columns.X(last)) << text.Text.toStdString();

    input.PageWidth = 2 * MotorTableLeftTab;
    EXPECT_EQ(MeasureMotorTableColumns(input, Metrics).Count(), 0);
    EXPECT_TRUE(InFont(LayOutMotorTable(input, Metrics)[0], HeadingFont).isEmpty());
}

TEST(MotorTableLayout, PageNumberTitleVersionAndHeadingsStandWhereTheirFontsPutThem) {
    const QList<TMotorTablePage> pages = LayOutMotorTable(Input({}), Metrics);
    ASSERT_EQ(pages.size(), 1);
    const TMotorTablePage& page = pages[0];

    const QList<TPlacedText> number = InFont(page, PageNumberFont);
    ASSERT_EQ(number.size(), 1);
    EXPECT_EQ(number[0], (TPlacedText{PageNumberFont, 4961 - 5 * 40, H8, "1"}));

    const int titleX = (4961 - 14 * 80) / 2;
    EXPECT_EQ(InFont(page, TitleFont),
              (QList<TPlacedText>{{TitleFont, titleX, 2 * H8, "VHM Motor Data"}}));
    EXPECT_EQ(InFont(page, VersionFont), (QList<TPlacedText>{{VersionFont, titleX, 2 * H8 + H16,
                                                              "Version 2.03   (2026-12-10)"}}));

    const QList<TPlacedText> headings = InFont(page, HeadingFont);
    ASSERT_EQ(headings.size(), 2 * MotorDataColumnCount);
    const int headingY = 2 * H8 + 3 * H16;
    for (int column = 0; column < MotorDataColumnCount; ++column) {
        const int x = MotorTableLeftTab + column * (HeadingWidth + MotorTableColumnGap);
        EXPECT_EQ(headings[2 * column],
                  (TPlacedText{HeadingFont, x, headingY, QStringLiteral("T%1").arg(column)}));
        EXPECT_EQ(headings[2 * column + 1],
                  (TPlacedText{HeadingFont, x, headingY + H10, QStringLiteral("U%1").arg(column)}));
    }
    EXPECT_TRUE(InFont(page, RowFont).isEmpty());
}

TEST(MotorTableLayout, RowsFollowEachOtherAtTheRowFontsHeight) {
    const QList<TMotorTablePage> pages =
        LayOutMotorTable(Input({Row("A", "1200"), Row("", "1500")}), Metrics);
    ASSERT_EQ(pages.size(), 1);
    // The first column is as wide as its heading, the row's "A" being narrower.
    const int second = MotorTableLeftTab + HeadingWidth + MotorTableColumnGap;
    EXPECT_EQ(InFont(pages[0], RowFont),
              (QList<TPlacedText>{{RowFont, second, FirstRowY, "1200"},
                                  {RowFont, MotorTableLeftTab, FirstRowY, "A"},
                                  {RowFont, second, FirstRowY + H11, "1500"}}));
}

TEST(MotorTableLayout, PageBreakInsideAGroupNamesTheModelAgain) {
    // Room for exactly three rows: the page ends once a row reaches the page height less two
    // rows.
    const int height = FirstRowY + 3 * H11 + 2 * H11;
    QList<TMotorDataCells> variants{Row("A", "1"), Row("", "2"),  Row("B", "3"), Row("", "4"),
                                    Row("", "5"),  Row("C", "6"), Row("", "7")};
    const QList<TMotorTablePage> pages = LayOutMotorTable(Input(variants, height), Metrics);
    ASSERT_EQ(pages.size(), 3);

    const auto models = [](const TMotorTablePage& page) {
        QStringList shown;
        for (const TPlacedText& text : InFont(page, RowFont))
            if (text.X == MotorTableLeftTab)
                shown.append(text.Text + QLatin1Char('@') +
                             QString::number((text.Y - FirstRowY) / H11));
        return shown;
    };
    EXPECT_EQ(models(pages[0]), (QStringList{"A@0", "B@2"}));
    EXPECT_EQ(models(pages[1]), (QStringList{"B@0", "C@2"}));
    EXPECT_EQ(models(pages[2]), (QStringList{"C@0"}));
    for (int page = 0; page < pages.size(); ++page) {
        EXPECT_EQ(InFont(pages[page], PageNumberFont)[0].Text, QString::number(page + 1));
        EXPECT_EQ(InFont(pages[page], TitleFont).size(), 1);
        EXPECT_EQ(InFont(pages[page], HeadingFont).size(), 2 * MotorDataColumnCount);
    }
}

TEST(MotorTableLayout, AtLeastOneRowOnAPageTooShortForAny) {
    const QList<TMotorTablePage> pages =
        LayOutMotorTable(Input({Row("A", "1"), Row("", "2")}, 10), Metrics);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(InFont(pages[1], RowFont).first().Text, "2");
}

TEST(MotorTableLayout, DecimalSignsArePrintedRegional) {
    TMotorTableInput input = Input({Row("A", "1,5")});
    input.DecimalSeparator = QLatin1Char('.');
    EXPECT_EQ(InFont(LayOutMotorTable(input, Metrics)[0], RowFont)[0].Text, "1.5");
}

} // namespace
