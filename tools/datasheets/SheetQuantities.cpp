/*
 * Writes quantities and headings for one edition, chosen once at construction. Each method returns
 * either a metric figure formatted by FormatFixed or dual-unit text from the DualUnitTexts
 * helpers. Headings carry the unit only in the metric case, because US cells carry their own
 * units.
 */
#include "tools/datasheets/SheetQuantities.h"

#include "report/EditionPaper.h"
#include "units/DualUnitTexts.h"
#include "units/NumericText.h"

namespace {

QString Figure(double Value, int Decimals) {
    // Decimals fixes the number of places: 1.1 kW with 2 decimals gives "1.10".
    return FormatFixed(Value, 15, Decimals);
}

} // namespace

TSheetQuantities::TSheetQuantities(TEdition Edition) : USEdition(Edition == TEdition::US) {}

QPageSize TSheetQuantities::Paper() const {
    return EditionPaper(USEdition);
}

QString TSheetQuantities::Length(double Millimetres) const {
    return USEdition ? MillimetresAndInchesFigure(Millimetres) : Figure(Millimetres, 0);
}

QString TSheetQuantities::LengthWithUnit(double Millimetres) const {
    return USEdition ? MillimetresAndInchesText(Millimetres)
                     : Figure(Millimetres, 0) + QStringLiteral(" mm");
}

QString TSheetQuantities::DimensionUnits() const {
    return USEdition ? QStringLiteral("Dimensions in mm [in]") : QStringLiteral("Dimensions in mm");
}

QString TSheetQuantities::PowerHeading(TCoolerType Series) const {
    const QString heading =
        Series == HydraulicMotorSeries ? QStringLiteral("Fan power") : QStringLiteral("Motor");
    return USEdition ? heading : heading + QStringLiteral(" kW");
}

QString TSheetQuantities::Power(double Kilowatts) const {
    // The dual-unit helpers take float, so the value is narrowed here.
    return USEdition ? KilowattsAndHorsepowerText(static_cast<float>(Kilowatts))
                     : Figure(Kilowatts, 2);
}

QString TSheetQuantities::WeightHeading() const {
    return USEdition ? QStringLiteral("Weight") : QStringLiteral("Weight kg");
}

QString TSheetQuantities::Weight(double Kilograms) const {
    return USEdition ? KilogramsAndPoundsText(static_cast<float>(Kilograms)) : Figure(Kilograms, 0);
}
