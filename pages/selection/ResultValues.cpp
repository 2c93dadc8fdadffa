/*
 * Turns a rating and its model into the numbers and unit labels the results panel writes, and
 * gives a one-word verdict on how the rating meets the operating point. Each value is converted
 * from the rating's base units (°C, kW, l/min, kPa) into the unit picked on the page. Converted
 * values pass through Shortest, so a single-precision result reads as its short decimal.
 * ResultValuesOf leaves every line empty for a result that was not rated.
 */
#include "pages/selection/ResultValues.h"

#include "units/UnitConv.h"
#include "units/UnitLabels.h"
#include "units/Units.h"

#include <charconv>

namespace {

// The flow unit beside which pressures are given in psi and air in ft³/min.
constexpr int USGpm = Ord(TFlow::USgal_min);
// Positions in the pressure and heat unit lists; Bar and Psi index PressureFromkPa and
// PressureUnitTexts.
constexpr int Bar = Ord(TPressure::bar);
constexpr int Psi = Ord(TPressure::psi);
constexpr int HP = Ord(THeatFlow::HP);
constexpr double CubicFoot = 0.028316846592; // m3

// A number held in single precision as the shortest decimal that reads back as it, so that
// 57.6 °C is 57.6 and not 57.599998474121094.
double Shortest(float value) {
    // std::to_chars on a float writes the shortest text that reads back as that float, so 57.6f
    // becomes "57.6", and from_chars then parses that text as a double.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    // If parsing fails, the result is the float widened as it stands.
    double shortest = value;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

// An index outside [0, size) falls back to the last entry: 7 with 5 labels gives 4. An empty list
// gives -1.
int ListIndex(int index, qsizetype size) {
    return index >= 0 && index < size ? index : static_cast<int>(size) - 1;
}

// The converter reports decimals, which are not used here. Only the °C position is labelled °C;
// every other position is labelled °F.
ResultValue TemperatureValue(double DegreesC, int Unit) {
    int decimals = 0;
    return {Shortest(TUnitConv::TempFromC(decimals, static_cast<float>(DegreesC), Unit)),
            Unit == Ord(TTemperature::C) ? QStringLiteral("°C") : QStringLiteral("°F")};
}

// A heat or power, labelled as the text of its line labels it.
template <typename Labels> ResultValue HeatValue(double KW, int Unit, const Labels& labels) {
    int decimals = 0;
    // Only the label index is clamped; the converter receives Unit as given.
    const int unit = ListIndex(Unit, static_cast<qsizetype>(labels.size()));
    return {Shortest(TUnitConv::HeatFromkW(decimals, static_cast<float>(KW), Unit)), labels[unit]};
}

} // namespace

ResultValue FlowValue(float FlowLiterPerMin, int FlowUnit) {
    int decimals = 0;
    return {Shortest(TUnitConv::FlowFromLitresPerMin(decimals, FlowLiterPerMin, FlowUnit)),
            FlowUnitLabels().value(ListIndex(FlowUnit, FlowUnitLabels().size()))};
}

// A result that was not rated returns every line empty, so the panel shows blanks.
ResultValues ResultValuesOf(const Rating& Result, const ModelRecord& Model,
                            const PresentationStyle& Style) {
    ResultValues values;
    if (!Result.Rated())
        return values;
    const DisplayUnits& units = Style.Units;
    // Stores each line at its TResultLine position in values.
    const auto set = [&](TResultLine line, ResultValue value) {
        values[static_cast<int>(line)] = std::move(value);
    };
    set(TResultLine::OilInletTemp, TemperatureValue(Result.InletOilTemp, units.OilTemp));
    set(TResultLine::OilOutletTemp, TemperatureValue(Result.OutletOilTemp, units.OilTemp));
    set(TResultLine::AirOutletTemp, TemperatureValue(Result.OutletAirTemp, units.AirTemp));
    set(TResultLine::HeatLoad, Style.InletTempHeld
                                   ? HeatValue(Result.Dissipation, units.Heat, HeatUnitTexts)
                                   : ResultValue{TUnitConv::SpecificDissipationFromkWPerK(
                                                     Result.SpecificDissipation, units.Heat),
                                                 SpecificHeatUnitLabel(units.Heat)});
    // A US gal/min flow unit gives pressures in psi; every other flow unit gives bar.
    const int pressure = units.Flow == USGpm ? Psi : Bar;
    set(TResultLine::OilPressure,
        {Result.PressureDrop * PressureFromkPa[pressure], PressureUnitTexts[pressure]});
    // The catalogue's air flow is in m³/s. Multiplying by 60 / CubicFoot gives ft³/min, so 1 m³/s
    // is about 2118.9 ft³/min.
    const double airFlow = static_cast<float>(Model[Catalogue::AirFlow]);
    set(TResultLine::AirFlow, units.Flow == USGpm
                                  ? ResultValue{airFlow * 60 / CubicFoot, QStringLiteral("ft³/min")}
                                  : ResultValue{airFlow, QStringLiteral("m³/s")});
    // The motor's power is written with the heat-load page's spelling of the units.
    set(TResultLine::MotorCapacity,
        HeatValue(Model[Catalogue::MotorPower], Style.USEdition ? HP : units.Heat,
                  HeatLoadUnitLabels()));
    set(TResultLine::NoiseLevel, {Model[Catalogue::NoiseLevel], QStringLiteral("dB(A)")});
    return values;
}

// The checks run in order, so a rating that removes too little is reported as that even when its
// inlet is also above the maximum.
QString VerdictOf(const Rating& Result) {
    if (Result.RemovesTooLittle)
        return QStringLiteral("removesTooLittle");
    if (Result.InletAboveMaximum)
        return QStringLiteral("inletAboveMaximum");
    return QStringLiteral("fits");
}
