#pragma once

#include "engine/MotorVariants.h"
#include "report/TextMetrics.h"

#include <QList>

#include <array>

// The columns of the printed motor table, measured in the fonts they are printed in: each
// column is as wide as its widest text (a heading in the heading font, a cell in the row font)
// and a fixed gap follows it, so that no two columns touch whatever fonts and resolution the
// printer has. A table wider than the room between the page's margins is set in smaller fonts,
// headings and rows in the same proportion, until it fits. A column that does not fit even in
// the smallest fonts is left out rather than printed over its neighbour.
class TMotorTableColumns {
public:
    // The smallest fonts are this share of the nominal ones.
    static constexpr qreal SmallestScale = 0.5;

    // `Headings` are printed in `HeadingFont`, `Rows` in `RowFont`, both as given; the table
    // starts at `Left` and every text must end before `Right`; `Gap` follows each column.
    TMotorTableColumns(const QList<TMotorDataCells>& Headings, const QList<TMotorDataCells>& Rows,
                       const TPrintFont& HeadingFont, const TPrintFont& RowFont, int Left,
                       int Right, int Gap, const TTextMetrics& Metrics);

    // The columns placed, from the first: all of them unless the page is too narrow even for
    // the smallest fonts.
    int Count() const { return Placed; }
    // Where a placed column starts.
    int X(int Column) const { return Xs[Column]; }
    // The width of a column's widest text in the fonts chosen.
    qreal TextWidth(int Column) const { return Widest[Column]; }
    // The fonts the table is printed in: the nominal ones, or smaller ones to fit the page.
    const TPrintFont& HeadingFont() const { return Heading; }
    const TPrintFont& RowFont() const { return Row; }

private:
    void Measure(const QList<TMotorDataCells>& Headings, const QList<TMotorDataCells>& Rows,
                 const TTextMetrics& Metrics);
    void Place(int Left, int Gap);
    qreal RightEdge() const;

    TPrintFont Heading;
    TPrintFont Row;
    std::array<qreal, MotorDataColumnCount> Widest{};
    std::array<int, MotorDataColumnCount> Xs{};
    int Placed = MotorDataColumnCount;
};
