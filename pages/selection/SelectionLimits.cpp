/*
 * Formats the calculation's input limits as whole numbers in the unit the page shows. Lower limits
 * go through LowerLimit and upper limits through UpperLimit. Flow limits are given by the caller
 * and keep the decimals the flow conversion reports.
 */
#include "pages/selection/SelectionLimits.h"

#include "engine/Sizing.h"
#include "units/NumericText.h"
#include "units/UnitConv.h"

#include <cmath>

namespace {

constexpr int Precision = 10;

using Conversion = float (*)(int&, float, int);

// Lower limits round half up and upper limits down, so that a limit shown in another unit is
// never outside the range the calculation accepts.
QString LowerLimit(Conversion FromBase, float Base, int Unit) {
    int decimals = 0;
    const float value = FromBase(decimals, Base, Unit);
    // Adding 0.5 before the floor rounds half up. For example, 31.5 becomes 32 and 31.4 becomes
    // 31.
    return FormatFixed(std::floor(value + 0.5), Precision, 0);
}

QString UpperLimit(Conversion FromBase, float Base, int Unit) {
    int decimals = 0;
    const float value = FromBase(decimals, Base, Unit);
    // The plain floor also moves negative values down: -4.2 becomes -5.
    return FormatFixed(std::floor(value), Precision, 0);
}

} // namespace

QString MinInletOilTempText(int TempUnit) {
    return LowerLimit(&TUnitConv::TempFromC, MinInletOilTemp, TempUnit);
}

QString MaxInletOilTempText(int TempUnit) {
    return UpperLimit(&TUnitConv::TempFromC, MaxInletOilTemp, TempUnit);
}

QString MinAirTempText(int TempUnit) {
    return LowerLimit(&TUnitConv::TempFromC, MinAirTemp, TempUnit);
}

QString MaxAirTempText(int TempUnit) {
    return UpperLimit(&TUnitConv::TempFromC, MaxAirTemp, TempUnit);
}

QString MinAltitudeText(int LengthUnit) {
    return LowerLimit(&TUnitConv::LengthFromMetres, MinAltitude, LengthUnit);
}

QString MaxAltitudeText(int LengthUnit) {
    return UpperLimit(&TUnitConv::LengthFromMetres, MaxAltitude, LengthUnit);
}

QString MinCoolingRequiredText(int HeatUnit) {
    return LowerLimit(&TUnitConv::HeatFromkW, MinCoolingRequired, HeatUnit);
}

QString MaxCoolingRequiredText(int HeatUnit) {
    return UpperLimit(&TUnitConv::HeatFromkW, MaxCoolingRequired, HeatUnit);
}

QString FlowLimitText(float Flow, int FlowUnit) {
    int decimals = 0;
    const float value = TUnitConv::FlowFromLitresPerMin(decimals, Flow, FlowUnit);
    // Unlike the other limits, flow keeps the decimals the conversion reports instead of being
    // rounded to a whole number.
    return FormatFixed(value, Precision, decimals);
}
