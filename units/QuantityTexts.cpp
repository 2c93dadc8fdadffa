/*
 * Turns calculated results, held in base units, into the texts shown with them: each function
 * converts the value to the selected unit where there is one, picks the decimals and writes the
 * number with FormatFixed at ten significant digits, followed by a unit text. In HeatText,
 * PressureDropText and MotorPowerText a unit ordinal outside a table, such as the -1 of a list
 * with nothing selected, is taken as that table's last unit through TableIndex. Texts built
 * through Joined, and MotorPowerText, are cut to 255 characters; the others are returned as built.
 */
#include "units/QuantityTexts.h"

#include "units/NumericText.h"
#include "units/UnitConv.h"
#include "units/UnitLabels.h"
#include "units/Units.h"

namespace {

constexpr int Precision = 10; // significant digits of every text
constexpr int MaxText = 255;

// Unit ordinals beyond a table convert like its last unit ("any other"), so they are labelled
// like it too.
int TableIndex(int index, int size) {
    // Example: with three pressure units, both -1 and 7 give 2, the last row.
    return (index >= 0 && index < size) ? index : size - 1;
}

struct TPressureLimits {
    const char* Above1400kPa;
    const char* Below5kPa;
};
// Rows follow the order of PressureFromkPa and PressureUnitTexts (bar, kPa, psi); each row writes
// the same two limits, 1400 kPa and 5 kPa, in its own unit.
constexpr TPressureLimits PressureLimitText[LastPressureUnit + 1] = {
    {"> 14", "< 0.05"}, {"> 1400", "< 5"}, {"> 200", "< 0.7"}};

constexpr double CubicFoot = 0.028316846592; // m3

// The parts one after the other, cut to what a text holds. Built in one piece: every result
// text passes here.
QString Joined(std::initializer_list<QStringView> Parts) {
    // Summing the sizes first lets the text be allocated once before the parts are appended.
    qsizetype size = 0;
    for (const QStringView part : Parts)
        size += part.size();
    QString text;
    text.reserve(size);
    for (const QStringView part : Parts)
        text.append(part);
    text.truncate(MaxText);
    return text;
}

} // namespace

QString TemperatureText(float Temperature, int TempUnit) {
    int decimals = 0;
    // The decimals the conversion reports are not used: temperatures are written whole, so 20 degC
    // in degF gives 68 and "68 °F". Any ordinal other than C, -1 included, is labelled °F, as
    // TempFromC converts every such ordinal to Fahrenheit.
    const float value = TUnitConv::TempFromC(decimals, Temperature, TempUnit);
    return Joined(
        {FormatFixed(value, Precision, 0), u" ", TempUnit == Ord(TTemperature::C) ? u"°C" : u"°F"});
}

QString SpecificDissipationText(double SpecificDissipation, int HeatUnit) {
    // Only BTU/hr is written without decimals; 1 kW/K comes out near 1896 BTU/hr/°F, while HP and
    // the metric units keep two decimals.
    const int decimals = HeatUnit == Ord(THeatFlow::BTU_hr) ? 0 : 2;
    const QString number =
        FormatFixed(TUnitConv::SpecificDissipationFromkWPerK(SpecificDissipation, HeatUnit),
                    Precision, decimals);
    return Joined({u" ", number, u" ", SpecificHeatUnitLabel(HeatUnit)});
}

QString HeatText(double Heat, int HeatUnit) {
    int decimals = 0;
    const float value = TUnitConv::HeatFromkW(decimals, static_cast<float>(Heat), HeatUnit);
    // The conversion takes the raw ordinal and only the label lookup is clamped; HeatToBase treats
    // every unknown ordinal as HP, the last row, so number and label still agree.
    const int unit = TableIndex(HeatUnit, static_cast<int>(HeatUnitTexts.size()));
    return Joined(
        {u" ", FormatFixed(value, Precision, HeatUnitDecimals[unit]), u" ", HeatUnitTexts[unit]});
}

QString PressureDropText(double DropkPa, int PressureUnit) {
    const int unit = TableIndex(PressureUnit, static_cast<int>(PressureUnitTexts.size()));
    QString number;
    // Drops above 1400 kPa or below 5 kPa are written as limits rather than numbers; exactly 1400
    // and exactly 5 are still formatted.
    if (DropkPa > 1400) {
        number = QString::fromLatin1(PressureLimitText[unit].Above1400kPa);
    } else if (DropkPa < 5) {
        number = QString::fromLatin1(PressureLimitText[unit].Below5kPa);
    } else {
        const double value = DropkPa * PressureFromkPa[unit];
        // Decimals grow as the value shrinks: 250 kPa in bar is 2.5, below 10, so "2.5 bar"; in
        // psi it is about 36.26, so "36 psi".
        const int decimals = value < 0.01  ? 4
                             : value < 0.1 ? 3
                             : value < 1   ? 2
                             : value < 10  ? 1
                                           : 0;
        number = FormatFixed(value, Precision, decimals);
    }
    return Joined({number, u" ", PressureUnitTexts[unit]});
}

QString AirFlowText(float AirFlow, int FlowUnit) {
    // AirFlow is in m³/s: times 60 per minute and divided by the cubic foot, so 1 m³/s gives about
    // 2118.9, written "2119 ft³/min".
    if (FlowUnit == Ord(TFlow::USgal_min)) // the American reader expects cubic feet per minute
        return FormatFixed(AirFlow * 60 / CubicFoot, Precision, 0) + QStringLiteral(" ft³/min");
    // Two decimals up to 9.999 m³/s, one above.
    const int decimals = AirFlow <= 9.999f ? 2 : 1;
    return FormatFixed(AirFlow, Precision, decimals) + QStringLiteral(" m³/s");
}

QString MotorPowerText(float Power, int HeatUnit) {
    static const QString unitText[LastHeatUnit + 1] = {
        QStringLiteral(" W"), QStringLiteral(" kW"), QStringLiteral(" kcal/h"),
        QStringLiteral(" BTU/h"), QStringLiteral(" HP")};
    // Clamped before the conversion, so the value and unitText come from the same row.
    const int unit = TableIndex(HeatUnit, LastHeatUnit + 1);
    int decimals = 0;
    const float value = TUnitConv::HeatFromkW(decimals, Power, unit);
    // Decimals follow DecimalsFor2Digits of the converted value: 7.5 kW gives one decimal, "7.5
    // kW", and 150 W gives none.
    return (FormatFixed(value, Precision, TUnitConv::DecimalsFor2Digits(value)) + unitText[unit])
        .left(MaxText);
}

QString WeightText(float Weight, int WeightUnit) {
    if (WeightUnit == Ord(TWeight::lb)) {
        int decimals = 0;
        // The lb path uses the decimals reported for the converted weight; kilograms are written
        // whole.
        const float pounds = TUnitConv::WeightFromKg(decimals, Weight, WeightUnit);
        return FormatFixed(pounds, Precision, decimals) + QStringLiteral(" lb");
    }
    return FormatFixed(Weight, Precision, 0) + QStringLiteral(" kg");
}

QString CoolingAreaText(float Area) {
    return FormatFixed(Area, Precision, 2) + QStringLiteral(" m²");
}

QString OilVolumeText(float Volume) {
    return FormatFixed(Volume, Precision, 2) + QStringLiteral(" liter");
}

QString NoiseLevelText(float NoiseLevel) {
    return FormatFixed(NoiseLevel, Precision, 0) + QStringLiteral(" dB(A)");
}
