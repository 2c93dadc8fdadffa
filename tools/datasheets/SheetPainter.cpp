/*
 * Draws on a page in millimetres measured from its top-left corner. One scale factor, DotsPerMm,
 * turns every coordinate and length into device units through At and Mm. Text widths are measured
 * with the device's font metrics and converted back to millimetres. The dimension methods set
 * their own thin pen and draw two extension lines, the dimension line and two arrowheads.
 * StandsBeyond then decides whether the figure goes between the extension lines or on an extended
 * dimension line. A pen set by SetPen stays on the painter for every later call until the next
 * SetPen.
 */
#include "tools/datasheets/SheetPainter.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double FigureSize = 7;        // points
constexpr double FigureClearance = 0.5; // mm between a figure and the lines beside it

} // namespace

// At 1200 dpi, for example, DotsPerMm is 1200 / 25.4, about 47.24.
TSheetPainter::TSheetPainter(QPainter& Painter, double DotsPerInch)
    : Painter(Painter), DotsPerMm(DotsPerInch / 25.4) {}

QPointF TSheetPainter::At(double X, double Y) const {
    return {X * DotsPerMm, Y * DotsPerMm};
}

double TSheetPainter::Mm(double Length) const {
    return Length * DotsPerMm;
}

void TSheetPainter::SetPen(double WidthMm, Qt::PenStyle Style) {
    QPen pen(Qt::black, Mm(WidthMm), Style, Qt::FlatCap, Qt::MiterJoin);
    Painter.setPen(pen);
    // Clears the brush so that Rect and Circle draw outlines only.
    Painter.setBrush(Qt::NoBrush);
}

void TSheetPainter::Line(double X1, double Y1, double X2, double Y2) {
    Painter.drawLine(At(X1, Y1), At(X2, Y2));
}

void TSheetPainter::Rect(double X, double Y, double Width, double Height) {
    Painter.drawRect(QRectF(At(X, Y), At(X + Width, Y + Height)));
}

void TSheetPainter::Circle(double CentreX, double CentreY, double Diameter) {
    Painter.drawEllipse(At(CentreX, CentreY), Mm(Diameter / 2), Mm(Diameter / 2));
}

QFont TSheetPainter::Font(double PointSize, bool Bold) const {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(PointSize);
    font.setBold(Bold);
    return font;
}

double TSheetPainter::TextWidth(const QString& Text, double PointSize, bool Bold) const {
    // Metrics are in device units, so the advance is divided by DotsPerMm: 236.2 units at 47.24
    // dots/mm is 5 mm.
    return QFontMetricsF(Font(PointSize, Bold), Painter.device()).horizontalAdvance(Text) /
           DotsPerMm;
}

void TSheetPainter::Text(double X, double Y, const QString& Text, double PointSize, bool Bold) {
    Painter.setFont(Font(PointSize, Bold));
    Painter.drawText(At(X, Y), Text);
}

void TSheetPainter::CentredText(double X, double Y, const QString& Text, double PointSize,
                                bool Bold) {
    const QFont font = Font(PointSize, Bold);
    Painter.setFont(font);
    const double width = QFontMetricsF(font, Painter.device()).horizontalAdvance(Text);
    // Here width stays in device units, matching At's result, so the shift is half the text's
    // advance.
    Painter.drawText(At(X, Y) - QPointF(width / 2, 0), Text);
}

int TSheetPainter::WrappedText(double X, double Y, const QString& Text, double PointSize,
                               double Width, double LineHeight) {
    const QFont font = Font(PointSize, false);
    const QFontMetricsF metrics(font, Painter.device());
    QStringList lines;
    // Fills lines greedily and never splits a word, so a word wider than Width sits alone on an
    // overlong line. Empty or all-space text gives 0 lines.
    for (const QString& word : Text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = lines.isEmpty() ? word : lines.last() + QLatin1Char(' ') + word;
        // The first word always opens a line, whatever its width.
        if (!lines.isEmpty() && metrics.horizontalAdvance(longer) <= Mm(Width))
            lines.last() = longer;
        else
            lines.append(word);
    }
    for (qsizetype line = 0; line < lines.size(); ++line)
        this->Text(X, Y + line * LineHeight, lines[line], PointSize);
    return static_cast<int>(lines.size());
}

void TSheetPainter::Arrow(double TipX, double TipY, double DirectionX, double DirectionY) {
    // A filled arrowhead 2.5 mm long pointing along the direction.
    const double length = 2.5;
    const double half = 0.6;
    QPainterPath head;
    head.moveTo(At(TipX, TipY));
    // The base corners lie 2.5 mm back along the direction and 0.6 mm to either side of it. For
    // direction (1, 0) they are (TipX-2.5, TipY+0.6) and (TipX-2.5, TipY-0.6).
    head.lineTo(At(TipX - DirectionX * length - DirectionY * half,
                   TipY - DirectionY * length + DirectionX * half));
    head.lineTo(At(TipX - DirectionX * length + DirectionY * half,
                   TipY - DirectionY * length - DirectionX * half));
    head.closeSubpath();
    Painter.fillPath(head, Qt::black);
}

bool TSheetPainter::StandsBeyond(TFigurePlace Place, double FigureLength, double Space) const {
    switch (Place) {
    case TFigurePlace::Between:
        return false;
    case TFigurePlace::BetweenWhenItFits:
        // A 6 mm figure needs more than 7 mm between the lines to stay there.
        return FigureLength + 2 * FigureClearance > Space;
    default:
        return true;
    }
}

void TSheetPainter::HorizontalDimension(double X1, double X2, double EdgeY, double Offset,
                                        const QString& Figure, TFigurePlace Place) {
    const double y = EdgeY + Offset;
    // The extension lines start 1 mm off the edge, on the dimension's side, and run 1 mm past the
    // dimension line.
    const double gap = Offset > 0 ? 1.0 : -1.0;
    SetPen(0.18);
    Line(X1, EdgeY + gap, X1, y + gap);
    Line(X2, EdgeY + gap, X2, y + gap);
    Line(X1, y, X2, y);
    Arrow(X1, y, -1, 0);
    Arrow(X2, y, 1, 0);
    const double width = TextWidth(Figure, FigureSize);
    if (!StandsBeyond(Place, width, std::fabs(X2 - X1))) {
        // The figure's baseline is 1 mm above the dimension line.
        CentredText((X1 + X2) / 2, y - 1.0, Figure, FigureSize);
        return;
    }
    // The figure stands right of the right-hand point, whichever argument holds it.
    const double right = std::max(X1, X2);
    Line(right, y, right + FigureClearance + width, y);
    Text(right + FigureClearance, y - 1.0, Figure, FigureSize);
}

void TSheetPainter::VerticalDimension(double Y1, double Y2, double EdgeX, double Offset,
                                      const QString& Figure, TFigurePlace Place) {
    const double x = EdgeX + Offset;
    const double gap = Offset > 0 ? 1.0 : -1.0;
    SetPen(0.18);
    Line(EdgeX + gap, Y1, x + gap, Y1);
    Line(EdgeX + gap, Y2, x + gap, Y2);
    Line(x, Y1, x, Y2);
    Arrow(x, Y1, 0, -1);
    Arrow(x, Y2, 0, 1);
    const double width = TextWidth(Figure, FigureSize);
    double middle = (Y1 + Y2) / 2; // of the figure
    if (StandsBeyond(Place, width, std::fabs(Y2 - Y1))) {
        const double top = std::min(Y1, Y2);
        // The line is extended upwards, to smaller Y, by the figure's length plus the clearance.
        Line(x, top, x, top - FigureClearance - width);
        middle = top - FigureClearance - width / 2;
    }
    // The figure reads from below, along the dimension line.
    Painter.save();
    Painter.translate(At(x - 1.0, middle));
    // After the -90° turn, +X points up the page, so the text reads from below. The -Mm(width)/2
    // offset centres it on middle, and its baseline lies 1 mm left of the line.
    Painter.rotate(-90);
    Painter.setFont(Font(FigureSize, false));
    Painter.drawText(QPointF(-Mm(width) / 2, 0), Figure);
    Painter.restore();
}
