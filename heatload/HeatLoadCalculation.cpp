#include "heatload/HeatLoadCalculation.h"

#include <algorithm>
#include <limits>

THeatLoadVerdict THeatLoadCalculation::CheckMeasurement(float Volume, float Density,
                                                        float HeatCapacity, float StartTemp,
                                                        float EndTemp, float TimeInterval) {
    CheckedVolume = Volume;
    CheckedDensity = Density;
    CheckedHeatCapacity = HeatCapacity;
    CheckedStartTemp = StartTemp;
    CheckedEndTemp = EndTemp;
    CheckedTimeInterval = TimeInterval;

    // Each value is compared as held, in single precision, with the decimal limit: a stored
    // 2,1 (just below 2.1 in single precision) passes, a stored 1,8 (just below 1.8) does not.
    const auto held = [](float value) { return static_cast<double>(value); };
    THeatLoadVerdict verdict = HeatLoadInputOk;
    if (held(Volume) <= 0 || held(Volume) > 3000)
        verdict = VolumeOutOfRange;
    if (held(Density) <= 0 || held(Density) > 2)
        verdict = DensityOutOfRange;
    if (held(HeatCapacity) <= 1.8 || held(HeatCapacity) >= 2.1)
        verdict = HeatCapacityOutOfRange;
    if (held(StartTemp) < -30 || held(StartTemp) > 100)
        verdict = StartTempOutOfRange;
    if (held(EndTemp) > 100)
        verdict = EndTempOutOfRange;
    if (held(EndTemp) <= held(StartTemp))
        verdict = EndTempNotAboveStart;
    if (held(TimeInterval) <= 0)
        verdict = TimeIntervalOutOfRange;
    InputChecked = verdict == HeatLoadInputOk;
    return verdict;
}

void THeatLoadCalculation::CalculateCooling(float& Value) const {
    if (!InputChecked) {
        Value = -1;
        return;
    }
    // litre x kg/dm³ x kJ/(kg·K) x K is kJ; per second of the minutes measured, kW.
    const long double heat = static_cast<long double>(CheckedVolume) * CheckedDensity *
                             CheckedHeatCapacity *
                             (static_cast<long double>(CheckedEndTemp) - CheckedStartTemp) /
                             (static_cast<long double>(CheckedTimeInterval) * 60);
    // A time of a fraction of a microsecond passes the check; its cooling is held as the
    // largest single-precision value rather than as an infinity.
    constexpr long double largest = std::numeric_limits<float>::max();
    Value = static_cast<float>(std::min(heat, largest));
}
