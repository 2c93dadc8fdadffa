/*
 * Writes a quantity as "metric [customary]" for the data sheets. Lengths start in millimetres and
 * are formatted here; weights and motor powers go to the shared quantity formatters, once with
 * each unit's index, so each half reads as that quantity reads elsewhere.
 */
#include "units/DualUnitTexts.h"

#include "units/NumericText.h"
#include "units/QuantityTexts.h"
#include "units/UnitConv.h"
#include "units/Units.h"

namespace {

constexpr int Precision = 10; // significant digits, as every quantity text has
constexpr double InchesPerFoot = 12;

QString Bracketed(const QString& Metric, const QString& Customary) {
    return QStringLiteral("%1 [%2]").arg(Metric, Customary);
}

QString Millimetres(double Millimetres) {
    // Whole millimetres, rounded half up on the first dropped digit: 559.5 gives 560.
    return FormatFixed(Millimetres, Precision, 0);
}

// Inches through the feet of the program's length units, so that the sheets and the pages
// convert alike.
QString Inches(double Millimetres) {
    // The conversion's suggested decimals are ignored; one decimal is always written. 830 mm is
    // 0.83 m, about 2.7231 ft, times 12 is 32.677 in, written 32.7.
    int decimals = 0;
    const double feet = TUnitConv::LengthFromMetres(
        decimals, static_cast<float>(Millimetres / 1000.0), Ord(TLength::ft));
    return FormatFixed(feet * InchesPerFoot, Precision, 1);
}

} // namespace

QString MillimetresAndInchesFigure(double Millimetres) {
    return Bracketed(::Millimetres(Millimetres), Inches(Millimetres));
}

QString MillimetresAndInchesText(double Millimetres) {
    return Bracketed(::Millimetres(Millimetres) + QStringLiteral(" mm"),
                     Inches(Millimetres) + QStringLiteral(" in"));
}

QString KilogramsAndPoundsText(float Weight) {
    return Bracketed(WeightText(Weight, Ord(TWeight::kg)), WeightText(Weight, Ord(TWeight::lb)));
}

QString KilowattsAndHorsepowerText(float Power) {
    return Bracketed(MotorPowerText(Power, Ord(THeatFlow::kW)),
                     MotorPowerText(Power, Ord(THeatFlow::HP)));
}
