/*
 * Turns the motor grid into pages of placed texts. MeasureMotorTableColumns fits the columns
 * between equal margins. LayOutMotorTable then fills pages in turn: page number, title and
 * version, the two heading rows, then data rows until the bottom band is reached, continuing on a
 * new page. The last named model is repeated on the first row of each continued page. Columns that
 * did not fit are never placed.
 */
#include "report/MotorTableLayout.h"

#include <cmath>

namespace {

QString WithDecimalSeparator(QString text, QChar separator) {
    // Both '.' and ',' become the separator, so either sign in the grid prints as the regional
    // one.
    for (QChar& c : text) {
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            c = separator;
    }
    return text;
}

// The variants' rows as they are printed: with the regional decimal sign.
QList<TMotorDataCells> PrintedRows(const TMotorTableInput& Input) {
    QList<TMotorDataCells> rows;
    // Skips the heading rows; a grid with no more rows than that gives no rows.
    for (qsizetype row = MotorDataHeadingRows; row < Input.Grid.size(); ++row) {
        TMotorDataCells cells;
        for (int column = 0; column < MotorDataColumnCount; ++column)
            cells[column] = WithDecimalSeparator(Input.Grid[row][column], Input.DecimalSeparator);
        rows.append(cells);
    }
    return rows;
}

// A length given at the printers' resolution, in the page's device units.
int Dots(const TMotorTableInput& Input, int Length) {
    // Integer division truncates: 250 at 300 dpi gives 125, and 60 at 96 dpi gives 9, not 9.6.
    return Length * Input.DotsPerInch / MotorTableResolution;
}

// A position in whole device units, taken towards the page's left.
int Whole(qreal Position) {
    return static_cast<int>(std::floor(Position));
}

// Places texts on one page, leaving out empty ones.
class TPageBuilder {
public:
    explicit TPageBuilder(TMotorTablePage& Page) : Page(Page) {}
    void Place(const TPrintFont& Font, int X, int Y, const QString& Text) {
        if (!Text.isEmpty())
            Page.Texts.append({Font, X, Y, Text});
    }

private:
    TMotorTablePage& Page;
};

} // namespace

TMotorTableColumns MeasureMotorTableColumns(const TMotorTableInput& Input,
                                            const TTextMetrics& Metrics) {
    const QList<TMotorDataCells> headings = Input.Grid.mid(0, MotorDataHeadingRows);
    // The same margin is kept on the right, so every text must end before PageWidth minus it.
    const int margin = Dots(Input, MotorTableLeftTab);
    return TMotorTableColumns(headings, PrintedRows(Input), HeadingFont, RowFont, margin,
                              Input.PageWidth - margin, Dots(Input, MotorTableColumnGap), Metrics);
}

QList<TMotorTablePage> LayOutMotorTable(const TMotorTableInput& Input,
                                        const TTextMetrics& Metrics) {
    const TMotorTableColumns columns = MeasureMotorTableColumns(Input, Metrics);
    const TPrintFont& headingFont = columns.HeadingFont();
    const TPrintFont& rowFont = columns.RowFont();
    const QList<TMotorDataCells>& grid = Input.Grid;
    const QList<TMotorDataCells> rows = PrintedRows(Input);
    const TMotorDataCells noCells;
    // A grid with fewer than two rows prints empty headings instead of reading past its end.
    const TMotorDataCells& titles = grid.size() > 0 ? grid[0] : noCells;
    const TMotorDataCells& units = grid.size() > 1 ? grid[1] : noCells;

    QList<TMotorTablePage> pages;
    qsizetype printed = 0;
    QString carriedModel;
    // A do-while, so a grid without variants still yields one page with its headings.
    do {
        TPageBuilder page(pages.emplace_back());
        const auto column = [&](int index, const TPrintFont& font, int y, const QString& text) {
            if (index < columns.Count())
                page.Place(font, columns.X(index), y, text);
        };

        int h = Metrics.TextHeight(PageNumberFont);
        const QString number = QString::number(pages.size());
        page.Place(PageNumberFont,
                   Input.PageWidth - Whole(5 * Metrics.TextWidth(PageNumberFont, number)), h,
                   number);
        // y is the top of the next text; each block below advances it by its own heights.
        int y = 2 * h;

        const int h16 = Metrics.TextHeight(TitleFont);
        const int titleX = Whole((Input.PageWidth - Metrics.TextWidth(TitleFont, Input.Title)) / 2);
        page.Place(TitleFont, titleX, y, Input.Title);
        page.Place(VersionFont, titleX, y + h16, Input.VersionLine);
        y += 3 * h16;

        h = Metrics.TextHeight(headingFont);
        for (int index = 0; index < MotorDataColumnCount; ++index) {
            column(index, headingFont, y, titles[index]);
            column(index, headingFont, y + h, units[index]);
        }
        // Half a heading line separates the headings from the rows.
        y += 2 * h + h / 2;

        h = Metrics.TextHeight(rowFont);
        // The first row of a page names its model even when it continues a group.
        QString comparison = carriedModel;
        while (printed < rows.size()) {
            const TMotorDataCells& row = rows[printed++];
            for (int index = 1; index < MotorDataColumnCount; ++index)
                column(index, rowFont, y, row[index]);
            // Column 0 is placed last. An empty model cell takes comparison, which holds the
            // carried model only on the page's first row.
            column(0, rowFont, y, row[0].isEmpty() ? comparison : row[0]);
            if (!row[0].isEmpty())
                carriedModel = row[0];
            // Cleared after the first row, so later empty model cells stay empty.
            comparison.clear();
            y += h;
            // The page ends once fewer than two row heights remain. The row just placed stays on
            // this page, and the next page resumes at printed.
            if (y >= Input.PageHeight - 2 * h)
                break;
        }
    } while (printed < rows.size());
    return pages;
}
