/*
 * Fits the motor table's columns to the page by measuring, placing and shrinking in turns. Each
 * try measures every column's widest text in the current fonts and places the columns from the
 * left. It stops when the last text ends before Right or the fonts have reached SmallestScale;
 * otherwise both fonts are scaled down from the nominal ones. Afterwards only the leading columns
 * that end before Right count as placed.
 */
#include "report/MotorTableColumns.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Each try sets the table at least this much smaller than the one before: hinted text widths
// do not shrink quite in proportion to the font.
constexpr qreal LeastShrink = 0.97;
// Bounds the number of measure-and-place rounds, whatever the metrics return.
constexpr int MostTries = 40;

TPrintFont Scaled(TPrintFont Font, qreal Scale) {
    Font.PointSize *= Scale;
    return Font;
}

} // namespace

TMotorTableColumns::TMotorTableColumns(const QList<TMotorDataCells>& Headings,
                                       const QList<TMotorDataCells>& Rows,
                                       const TPrintFont& HeadingFont, const TPrintFont& RowFont,
                                       int Left, int Right, int Gap, const TTextMetrics& Metrics)
    : Heading(HeadingFont), Row(RowFont) {
    qreal scale = 1;
    for (int attempt = 0; attempt < MostTries; ++attempt) {
        Measure(Headings, Rows, Metrics);
        Place(Left, Gap);
        if (RightEdge() < Right || scale <= SmallestScale)
            break;
        const qreal texts = std::accumulate(Widest.cbegin(), Widest.cend(), qreal(0));
        // The trailing 1 keeps texts ending strictly before Right.
        const qreal room = Right - Left - (MotorDataColumnCount - 1) * Gap - 1;
        // The shrink is the room divided by the summed text widths, but at least 3 percent; room
        // 3000 over texts 3300 gives about 0.909. With no text width or no room the shrink is 0,
        // so the scale drops straight to SmallestScale.
        const qreal shrink = texts > 0 && room > 0 ? std::min(LeastShrink, room / texts) : 0;
        scale = std::max(scale * shrink, SmallestScale);
        // Scaled from the nominal fonts each time, not from the previous try's fonts.
        Heading = Scaled(HeadingFont, scale);
        Row = Scaled(RowFont, scale);
    }
    // Counts columns from the first until one would reach Right; every later column is dropped,
    // even a narrower one.
    Placed = 0;
    while (Placed < MotorDataColumnCount && Xs[Placed] + Widest[Placed] < Right)
        ++Placed;
}

void TMotorTableColumns::Measure(const QList<TMotorDataCells>& Headings,
                                 const QList<TMotorDataCells>& Rows, const TTextMetrics& Metrics) {
    Widest.fill(0);
    const auto widen = [&](const QList<TMotorDataCells>& lines, const TPrintFont& font) {
        for (const TMotorDataCells& line : lines) {
            for (int column = 0; column < MotorDataColumnCount; ++column)
                Widest[column] = std::max(Widest[column], Metrics.TextWidth(font, line[column]));
        }
    };
    widen(Headings, Heading);
    widen(Rows, Row);
}

void TMotorTableColumns::Place(int Left, int Gap) {
    Xs[0] = Left;
    for (int column = 1; column < MotorDataColumnCount; ++column)
        Xs[column] = Xs[column - 1] + static_cast<int>(std::ceil(Widest[column - 1])) + Gap;
}

qreal TMotorTableColumns::RightEdge() const {
    // The end of the last column's text; no gap follows it in this measure.
    return Xs.back() + Widest.back();
}
