/*
 * Draws a series' ordering key as a one-page portrait PDF on the edition's paper. The page holds a
 * title and the example model name in large type, with each character group bracketed and
 * numbered. Below come the numbered meanings of the groups, then a table of every model with its
 * catalogue section, drawing file and main figures. KeyOf supplies the fixed texts of a series.
 * ExplainGroups lays out the example and returns the height it reached, which WriteKeySheet uses
 * to place the model list. Positions are millimetres from the paper's top-left corner.
 */
#include "tools/datasheets/KeySheet.h"

#include "tools/datasheets/SheetPainter.h"
#include "tools/datasheets/SheetQuantities.h"
#include "units/NumericText.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <array>

namespace {

// These are the device units per inch of the writer. ExplainGroups also divides 25.4 by this value
// to turn font-metric widths into millimetres, so the two uses must stay equal.
constexpr int Resolution = 600;

// One character group of a model name and what it tells.
struct TKeyGroup {
    QString Example;
    QString Meaning;
};

struct TSeriesKey {
    QString Title;
    QList<TKeyGroup> Groups; // in the order the name spells them
    QString Separators;      // between the groups of the example, in order
};

// Separators[i] goes after group i: the AC key spells "KVAM 300-B", and the cooling-system key
// spells "KVCS 400-A-B". The default branch serves CoolingSystemSeries and any other series value.
TSeriesKey KeyOf(TCoolerType Series) {
    switch (Series) {
    case AcMotorSeries:
        return {QStringLiteral("Air-oil coolers with A.C. motor"),
                {{QStringLiteral("KVAM"),
                  QStringLiteral("Series: air-oil cooler, fan driven by a three-phase A.C. motor")},
                 {QStringLiteral("300"),
                  QStringLiteral("Size 100 to 900: grows with the cooling area and the fan")},
                 {QStringLiteral("B"),
                  QStringLiteral("Frame: A sizes 100-250 and B sizes 300-400 with a 4-pole motor; "
                                 "C sizes 500-900 with a 6-pole motor")}},
                QStringLiteral(" -")};
    case DcMotorSeries:
        return {QStringLiteral("Air-oil coolers with D.C. motor"),
                {{QStringLiteral("KVDM"),
                  QStringLiteral("Series: air-oil cooler, fan driven by a 12 V or 24 V D.C. "
                                 "motor (state the voltage when ordering)")},
                 {QStringLiteral("200"),
                  QStringLiteral("Size 100 to 350: grows with the cooling area and the fan")}},
                QStringLiteral(" ")};
    case HydraulicMotorSeries:
        return {QStringLiteral("Air-oil coolers with hydraulic motor"),
                {{QStringLiteral("KVHM"),
                  QStringLiteral("Series: air-oil cooler, fan driven by a hydraulic motor")},
                 {QStringLiteral("400"),
                  QStringLiteral("Size 200 to 800: grows with the cooling area and the fan")},
                 {QStringLiteral("1200 rpm"),
                  QStringLiteral("Fan speed: two speeds per size; choose the motor variant for "
                                 "your circuit from the motor data table")}},
                QStringLiteral(" -")};
    default:
        return {QStringLiteral("Cooling systems with their own pump"),
                {{QStringLiteral("KVCS"),
                  QStringLiteral("Series: cooling system, air-oil cooler with its own pump")},
                 {QStringLiteral("400"),
                  QStringLiteral("Size 150 to 800: grows with the cooling area and the pump")},
                 {QStringLiteral("A"),
                  QStringLiteral("Frame: D fan and pump on one 4-pole motor (sizes 150-350); A "
                                 "pump with its own 4-pole motor, fan on a 6-pole motor")},
                 {QStringLiteral("B"),
                  QStringLiteral("Fan: A standard; B steeper-pitched, about 20 % more air")}},
                QStringLiteral(" --")};
    }
}

QString Figure(double Value, int Decimals) {
    return FormatFixed(Value, 15, Decimals);
}

// The example name drawn large, each group bracketed below with its number, and the numbered
// meanings under it.
double ExplainGroups(TSheetPainter& S, QPainter& Painter, const TSeriesKey& Key, double Top) {
    QFont big(QStringLiteral("Arial"));
    big.setPointSizeF(26);
    big.setBold(true);
    // The metrics are taken on the PDF device, so advances are in its units at Resolution per
    // inch. The font matches the 26 pt bold size the groups are drawn at.
    const QFontMetricsF metrics(big, Painter.device());
    // 25.4 / 600 is about 0.042 mm per unit, so an advance of 1200 units spans 50.8 mm.
    const double mmPerUnit = 25.4 / Resolution;
    double x = 30;
    // This holds at most four group spans, the most any key from KeyOf has.
    std::array<std::pair<double, double>, 4> spans{};
    for (int group = 0; group < Key.Groups.size(); ++group) {
        const QString text = Key.Groups[group].Example;
        S.Text(x, Top, text, 26, true);
        const double width = metrics.horizontalAdvance(text) * mmPerUnit;
        spans[group] = {x, x + width};
        x += width;
        // A group with no separator left is followed directly by the next group. Separators beyond
        // the last group are never drawn.
        if (group < Key.Separators.size()) {
            const QString separator(Key.Separators[group]);
            S.Text(x, Top, separator, 26, true);
            x += metrics.horizontalAdvance(separator) * mmPerUnit;
        }
    }
    S.SetPen(0.3);
    // The meanings start 22 mm below the example's baseline, clear of the brackets at 4 to 6 mm
    // and the group numbers at 11 mm.
    double y = Top + 22;
    for (int group = 0; group < Key.Groups.size(); ++group) {
        const auto [left, right] = spans[group];
        const double bracket = Top + 4;
        S.Line(left + 0.5, bracket, left + 0.5, bracket + 2);
        S.Line(right - 0.5, bracket, right - 0.5, bracket + 2);
        S.Line(left + 0.5, bracket + 2, right - 0.5, bracket + 2);
        S.CentredText((left + right) / 2, bracket + 7, QString::number(group + 1), 9, true);
        S.Text(30, y, QStringLiteral("%1  %2").arg(group + 1).arg(Key.Groups[group].Example), 9,
               true);
        // The value WrappedText returns is scaled by the 4.5 mm line spacing passed to it, plus a
        // 2.5 mm gap; a return of 2 moves y down 11.5 mm.
        y += 4.5 * S.WrappedText(62, y, Key.Groups[group].Meaning, 8.5, 125, 4.5) + 2.5;
    }
    return y;
}

// Where each column of the model list starts, mm: the US edition's power and weight cells carry
// both units and take more room.
std::array<double, 6> ModelListColumns(TEdition Edition) {
    if (Edition == TEdition::US)
        return {22, 55, 86, 121, 154, 180};
    return {22, 62, 98, 140, 162, 182};
}

void ModelList(TSheetPainter& S, TEdition Edition, TCoolerType Series,
               const QList<TSheetModel>& Models, const QStringList& DrawingNames, double Right,
               double Top) {
    using namespace Catalogue;
    const TSheetQuantities q(Edition);
    const std::array<double, 6> x = ModelListColumns(Edition);
    const std::array<QString, 6> headings{
        QStringLiteral("Model"),   QStringLiteral("Catalogue name"),
        QStringLiteral("Drawing"), q.PowerHeading(Series),
        q.WeightHeading(),         QStringLiteral("Air m³/s")};
    S.SetPen(0.3);
    S.Line(20, Top - 5, Right, Top - 5);
    for (int column = 0; column < 6; ++column)
        S.Text(x[column], Top, headings[column], 8, true);
    S.Line(20, Top + 2, Right, Top + 2);
    double y = Top + 8;
    // DrawingNames is read by the same index as Models, so it needs at least one entry per model;
    // WriteSeries supplies exactly that.
    for (qsizetype i = 0; i < Models.size(); ++i) {
        const ModelRecord& v = Models[i].Values;
        const std::array<QString, 6> cells{Models[i].Name,      Models[i].Section,
                                           DrawingNames[i],     q.Power(v[MotorPower]),
                                           q.Weight(v[Weight]), Figure(v[AirFlow], 2)};
        for (int column = 0; column < 6; ++column)
            S.Text(x[column], y, cells[column], 8);
        y += 6;
    }
}

} // namespace

bool WriteKeySheet(const QString& FileName, TEdition Edition, TCoolerType Series,
                   const QList<TSheetModel>& Models, const QStringList& DrawingNames) {
    // Zero margins make the full page rectangle the drawing area, so the 10 mm border and all
    // other positions are measured from the paper's edge.
    const QPageLayout layout(TSheetQuantities(Edition).Paper(), QPageLayout::Portrait, QMarginsF());
    const QRectF page = layout.fullRect(QPageLayout::Millimeter);
    QPdfWriter writer(FileName);
    writer.setResolution(Resolution);
    writer.setPageLayout(layout);
    const TSeriesKey key = KeyOf(Series);
    writer.setTitle(SeriesName(Series) + QStringLiteral(" ordering key"));
    writer.setCreator(QStringLiteral("Air Oil Cooler Software"));
    QPainter painter;
    // If the painter cannot open the file, the function returns false before anything is drawn.
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    TSheetPainter sheet(painter, Resolution);
    sheet.SetPen(0.7);
    sheet.Rect(10, 10, page.width() - 20, page.height() - 20);
    sheet.Text(20, 26, SeriesName(Series) + QStringLiteral(" ordering key"), 20, true);
    sheet.Text(20, 34, key.Title, 11);
    // The example's baseline sits at 58 mm; the model heading goes 8 mm and the list 18 mm below
    // where the meanings end.
    const double explained = ExplainGroups(sheet, painter, key, 58);
    sheet.Text(20, explained + 8, QStringLiteral("Models"), 12, true);
    ModelList(sheet, Edition, Series, Models, DrawingNames, page.width() - 20, explained + 18);
    sheet.Text(20, page.height() - 17,
               QStringLiteral("Order by the model name. Drawings and data are subject to "
                              "alteration without notice."),
               7);
    return painter.end();
}
