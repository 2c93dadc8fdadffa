#pragma once

#include "engine/MotorVariants.h"
#include "report/MotorTableColumns.h"
#include "report/TextMetrics.h"

#include <QChar>
#include <QList>
#include <QString>

#include <array>

// The printed hydraulic-motor table laid out page by page, as a pure function of the grid, the
// page size and the font metrics. All coordinates are device units of the page; a text is
// placed by its top-left corner. The printer and the PDF writer only draw what this returns.

inline const TPrintFont PageNumberFont{QStringLiteral("Arial"), 8, false};
inline const TPrintFont TitleFont{QStringLiteral("Arial"), 16, true};
inline const TPrintFont VersionFont{QStringLiteral("Arial"), 7, false};
// The nominal fonts of the table; a table too wide for its page is printed smaller.
inline const TPrintFont HeadingFont{QStringLiteral("Arial"), 10, true};
inline const TPrintFont RowFont{QStringLiteral("Times New Roman"), 11, false};

// The printers' resolution, at which the lengths below are given in device units.
constexpr int MotorTableResolution = 600;
// The left margin of the table and its first column, about 10.6 mm.
constexpr int MotorTableLeftTab = 250;
// The room between the widest text of a column and the next column, about 2.5 mm.
constexpr int MotorTableColumnGap = 60;

struct TPlacedText {
    TPrintFont Font;
    int X = 0;
    int Y = 0; // top of the text
    QString Text;
    bool operator==(const TPlacedText&) const = default;
};

struct TMotorTablePage {
    QList<TPlacedText> Texts;
};

struct TMotorTableInput {
    // The grid as the window shows it: the two heading rows, then the variants, the model name
    // on the first row of each group only.
    QList<TMotorDataCells> Grid;
    int PageWidth = 0;
    int PageHeight = 0;
    QString Title;
    // The version and the date, printed small under the title.
    QString VersionLine;
    QChar DecimalSeparator = QLatin1Char('.');
    // The resolution of the page; the margins and the gap between columns keep their length
    // on paper at any.
    int DotsPerInch = MotorTableResolution;
};

// The columns of the table on the page, measured in its fonts (TMotorTableColumns), between
// margins as wide as the left one.
TMotorTableColumns MeasureMotorTableColumns(const TMotorTableInput& Input,
                                            const TTextMetrics& Metrics);

// The pages: each with its number, the title and version line, the headings and as many rows
// as fit. A model whose variants run over a page break is named again on the next page's
// first row. A grid without variants gives one page without rows.
QList<TMotorTablePage> LayOutMotorTable(const TMotorTableInput& Input, const TTextMetrics& Metrics);
