#include "tools/datasheets/DrawingSheet.h"

#include "tools/datasheets/CoolerFigures.h"
#include "tools/datasheets/SheetPainter.h"
#include "tools/datasheets/SheetQuantities.h"
#include "units/NumericText.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>

namespace {

constexpr int Resolution = 600;
constexpr double ViewSize = 95; // the largest length a view may take on the sheet, mm
constexpr double FrontViewLeft = 30;

QString Figure(double Value, int Decimals = 0) {
    return FormatFixed(Value, 15, Decimals);
}

// The smallest common drawing scale at which the cooler fits the views.
int ScaleFor(const TCoolerFigures& f) {
    const double largest = std::max({f.Width, f.Height, f.Depth});
    for (int scale : {2, 5, 10, 15, 20, 25, 30})
        if (largest / scale <= ViewSize)
            return scale;
    return 40;
}

// The bolt size a foot hole is drilled for (medium clearance).
int BoltFor(double HoleDiameter) {
    return HoleDiameter <= 11 ? 10 : HoleDiameter <= 14 ? 12 : 16;
}

// What the edition's figures need of the drawing. The European edition's metric figures are
// short and stand between their extension lines as they always have. The US edition's, with
// their inches, take more room: they stand beyond the extension lines where they do not fit
// between them, the core depth's always, clear of the port setback's extension line through its
// middle; the connections' heights are dimensioned further out, the smaller inside the larger so
// that no extension line crosses a figure, with extension lines that start clear of the IN and
// OUT labels; the side view stands between them and the narrower paper's frame; the model
// table's power and weight cells carry both units.
struct TDrawingLayout {
    TFigurePlace Figures;
    TFigurePlace CoreDepthFigure;
    // From the front view's right-hand side, mm: where the extension lines of the connections'
    // heights start, and their dimension lines.
    double ConnectionExtensionStart;
    double InletDimension;
    double OutletDimension;
    double SideViewLeft;                     // mm from the paper's left edge
    std::array<double, 6> ModelTableColumns; // from the left end of the sheet's right column
};

TDrawingLayout LayoutOf(TEdition Edition) {
    if (Edition == TEdition::US)
        return {TFigurePlace::BetweenWhenItFits, TFigurePlace::Beyond, 9, 22, 14, 160,
                {2, 30, 59, 75, 93, 116}};
    return {TFigurePlace::Between,    TFigurePlace::Between, 0, 12, 19, 170,
            {2, 39, 64, 86, 104, 119}};
}

class TDrawing {
public:
    TDrawing(TSheetPainter& Sheet, const TSheetQuantities& Quantities, const TDrawingLayout& Layout,
             const TCoolerFigures& Figures, int Scale)
        : S(Sheet), Q(Quantities), L(Layout), F(Figures), K(1.0 / Scale) {}

    // Looking at the air inlet face: frame, core, the fan behind it, feet and connections.
    void FrontView(double Left, double Floor) {
        const double w = F.Width * K;
        const double top = Floor - F.Height * K;
        const double frameBottom = Floor - F.FootHeight * K;
        const double frame = F.Frame * K;
        const double core = F.CoreSide * K;
        S.CentredText(Left + w / 2, top - 18, QStringLiteral("FRONT VIEW (air inlet)"), 7, true);
        S.SetPen(0.5);
        S.Rect(Left, top, w, frameBottom - top);
        S.SetPen(0.35);
        S.Rect(Left + frame, top + frame, core, core);
        // Fins of the core as a light hatch.
        S.SetPen(0.1);
        for (double x = Left + frame + 2; x < Left + frame + core; x += 2)
            S.Line(x, top + frame, x, top + frame + core);
        // The fan behind the core, hidden.
        S.SetPen(0.25, Qt::DashLine);
        S.Circle(Left + w / 2, top + frame + core / 2, F.FanDiameter * K);
        S.SetPen(0.18, Qt::DashDotLine);
        S.Line(Left + w / 2, top - 3, Left + w / 2, Floor + 3);
        S.Line(Left - 3, top + frame + core / 2, Left + w + 3, top + frame + core / 2);
        // Feet under both ends of the frame, with their holes' centre lines.
        const double foot = std::max(frame, 4.0);
        S.SetPen(0.5);
        S.Rect(Left, frameBottom, foot, Floor - frameBottom);
        S.Rect(Left + w - foot, frameBottom, foot, Floor - frameBottom);
        const double holeLeft = Left + frame / 2;
        const double holeRight = holeLeft + F.FootHoleSpacing * K;
        S.SetPen(0.18, Qt::DashDotLine);
        S.Line(holeLeft, frameBottom - 2, holeLeft, Floor + 2);
        S.Line(holeRight, frameBottom - 2, holeRight, Floor + 2);
        // The oil connections on the right-hand side.
        S.SetPen(0.35);
        for (const auto& [height, label] : {std::pair{F.InletHeight, QStringLiteral("IN")},
                                            std::pair{F.OutletHeight, QStringLiteral("OUT")}}) {
            const double y = Floor - height * K;
            S.Rect(Left + w, y - 1.5, 3, 3);
            S.Text(Left + w + 4, y + 1, label, 6, true);
        }

        S.HorizontalDimension(Left + frame, Left + frame + core, top, -5, Q.Length(F.CoreSide),
                              L.Figures);
        S.HorizontalDimension(Left, Left + w, Floor, 7, Q.Length(F.Width), L.Figures);
        S.HorizontalDimension(holeLeft, holeRight, Floor, 14,
                              Q.Length(F.FootHoleSpacing) + QStringLiteral("  (4x Ø") +
                                  Q.Length(F.FootHoleDiameter) + QLatin1Char(')'),
                              L.Figures);
        S.VerticalDimension(top, Floor, Left, -6, Q.Length(F.Height), L.Figures);
        const double extensionStart = Left + w + L.ConnectionExtensionStart;
        S.VerticalDimension(Floor - F.InletHeight * K, Floor, extensionStart,
                            L.InletDimension - L.ConnectionExtensionStart, Q.Length(F.InletHeight),
                            L.Figures);
        S.VerticalDimension(Floor - F.OutletHeight * K, Floor, extensionStart,
                            L.OutletDimension - L.ConnectionExtensionStart,
                            Q.Length(F.OutletHeight), L.Figures);
    }

    // From the right: core, fan shroud and drive, with the connections' setback.
    void SideView(double Left, double Floor) {
        const double top = Floor - F.Height * K;
        const double frameBottom = Floor - F.FootHeight * K;
        const double coreDepth = F.CoreDepth * K;
        const double centreY = top + (F.Frame + F.CoreSide / 2) * K;
        S.CentredText(Left + F.Depth * K / 2, top - 18, QStringLiteral("SIDE VIEW"), 7, true);
        S.SetPen(0.5);
        S.Rect(Left, top, coreDepth, frameBottom - top);
        const double shroudHalf = (F.FanDiameter / 2 + 20) * K;
        S.Rect(Left + coreDepth, centreY - shroudHalf, F.ShroudDepth * K, 2 * shroudHalf);
        const double driveHalf = F.DriveDiameter / 2 * K;
        S.Rect(Left + coreDepth + F.ShroudDepth * K, centreY - driveHalf, F.DriveLength * K,
               2 * driveHalf);
        S.Rect(Left, frameBottom, coreDepth, Floor - frameBottom);
        S.SetPen(0.18, Qt::DashDotLine);
        S.Line(Left - 3, centreY, Left + F.Depth * K + 3, centreY);
        S.SetPen(0.35);
        for (double height : {F.InletHeight, F.OutletHeight})
            S.Circle(Left + F.PortSetback * K, Floor - height * K, 2.5);

        S.HorizontalDimension(Left, Left + F.Depth * K, Floor, 7, Q.Length(F.Depth), L.Figures);
        S.HorizontalDimension(Left, Left + coreDepth, top, -5, Q.Length(F.CoreDepth),
                              L.CoreDepthFigure);
        S.HorizontalDimension(Left, Left + F.PortSetback * K, top, -11, Q.Length(F.PortSetback),
                              L.Figures);
    }

private:
    TSheetPainter& S;
    const TSheetQuantities& Q;
    const TDrawingLayout& L;
    const TCoolerFigures& F;
    double K; // sheet millimetres per cooler millimetre
};

// The right-hand column of the sheet, which holds the model table and the title block: its
// left end and width, mm.
constexpr double ColumnWidth = 129;
double ColumnLeft(double PageWidth) {
    return PageWidth - 10 - ColumnWidth;
}

void ModelTable(TSheetPainter& S, const TSheetQuantities& Quantities, const TDrawingLayout& Layout,
                TCoolerType Series, const QList<TSheetModel>& Models, double Left, double Top) {
    using namespace Catalogue;
    const std::array<double, 6>& x = Layout.ModelTableColumns;
    const std::array<QString, 6> headings{
        QStringLiteral("Model"),     Quantities.PowerHeading(Series), QStringLiteral("Air m³/s"),
        QStringLiteral("LpA dB(A)"), Quantities.WeightHeading(),      QStringLiteral("Oil l")};
    S.SetPen(0.25);
    S.Line(Left, Top - 4, Left + ColumnWidth, Top - 4);
    for (int column = 0; column < 6; ++column)
        S.Text(Left + x[column], Top, headings[column], 6, true);
    S.Line(Left, Top + 1.5, Left + ColumnWidth, Top + 1.5);
    double y = Top + 6;
    for (const TSheetModel& model : Models) {
        const ModelRecord& v = model.Values;
        const std::array<QString, 6> cells{model.Name,
                                           Quantities.Power(v[MotorPower]),
                                           Figure(v[AirFlow], 2),
                                           Figure(v[NoiseLevel]),
                                           Quantities.Weight(v[Weight]),
                                           Figure(v[OilVolume], 2)};
        for (int column = 0; column < 6; ++column)
            S.Text(Left + x[column], y, cells[column], 6.5);
        y += 4.5;
    }
}

void TitleBlock(TSheetPainter& S, const TSheetQuantities& Q, TCoolerType Series,
                const QList<TSheetModel>& Models, const TCoolerFigures& F, int Scale,
                const QString& DrawingName, double Left, double Top) {
    using namespace Catalogue;
    const ModelRecord& v = Models.first().Values;
    S.SetPen(0.5);
    S.Rect(Left, Top, ColumnWidth, 36);
    S.Line(Left, Top + 12, Left + ColumnWidth, Top + 12);
    S.Line(Left + 64, Top + 12, Left + 64, Top + 36);
    QStringList names;
    for (const TSheetModel& model : Models)
        names.append(model.Name);
    S.Text(Left + 3, Top + 7.5, names.join(QStringLiteral("  /  ")), Models.size() > 1 ? 8 : 11,
           true);
    const QStringList left{
        QStringLiteral("Cooling area  %1 m²").arg(Figure(v[CoolArea], 3)),
        QStringLiteral("Fan diameter  %1").arg(Q.LengthWithUnit(v[FanDia])),
        QStringLiteral("Oil connections  %1 (IN/OUT)").arg(F.Thread),
        QStringLiteral("Oil volume  %1 l").arg(Figure(v[OilVolume], 2)),
    };
    const QStringList right{
        QStringLiteral("Drawing  %1").arg(DrawingName),
        QStringLiteral("Scale  1:%1").arg(Scale),
        Q.DimensionUnits(),
        QStringLiteral("Series  %1").arg(SeriesName(Series)),
    };
    for (int line = 0; line < 4; ++line) {
        S.Text(Left + 3, Top + 17 + 5 * line, left[line], 7);
        S.Text(Left + 67, Top + 17 + 5 * line, right[line], 7);
    }
}

} // namespace

bool WriteDrawingSheet(const QString& FileName, TEdition Edition, TCoolerType Series,
                       const QList<TSheetModel>& Models) {
    const TSheetQuantities quantities(Edition);
    const QPageLayout layout(quantities.Paper(), QPageLayout::Landscape, QMarginsF());
    const QRectF page = layout.fullRect(QPageLayout::Millimeter);
    QPdfWriter writer(FileName);
    writer.setResolution(Resolution);
    writer.setPageLayout(layout);
    writer.setTitle(Models.first().Name);
    writer.setCreator(QStringLiteral("Air Oil Cooler Software"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    TSheetPainter sheet(painter, Resolution);

    // The larger speed of a hydraulic-motor size has the larger drive; the drawing shows it.
    const TCoolerFigures figures = FiguresOf(Models.last().Values, Series);
    const int scale = ScaleFor(figures);
    sheet.SetPen(0.7);
    sheet.Rect(10, 10, page.width() - 20, page.height() - 20);

    // The views stand on one floor line; the model table and the title block keep to the
    // right-hand edge of the paper, they and the notes to its lower edge.
    const TDrawingLayout drawingLayout = LayoutOf(Edition);
    TDrawing drawing(sheet, quantities, drawingLayout, figures, scale);
    const double floor = page.height() - 75;
    const double column = ColumnLeft(page.width());
    drawing.FrontView(FrontViewLeft, floor);
    drawing.SideView(drawingLayout.SideViewLeft, floor);
    ModelTable(sheet, quantities, drawingLayout, Series, Models, column, page.height() - 60);
    TitleBlock(sheet, quantities, Series, Models, figures, scale, QFileInfo(FileName).fileName(),
               column, page.height() - 46);
    sheet.Text(14, page.height() - 14,
               QStringLiteral("Leave free space of at least half the core height in "
                              "front of and behind the cooler."),
               6.5);
    sheet.Text(14, page.height() - 18,
               QStringLiteral("Female threaded oil connections. Feet for M%1 bolts.")
                   .arg(BoltFor(figures.FootHoleDiameter)),
               6.5);
    return painter.end();
}
