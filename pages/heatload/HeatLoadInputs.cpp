/*
 * Maps each input entry to how the page holds and converts it: its field in THeatLoadFields, the
 * conversions to and from base units, the value names under "\Page2" and the highest position of
 * its unit list. The table is built once, on first use.
 */
#include "pages/heatload/HeatLoadInputs.h"

#include <array>

const THeatLoadInput& InputOf(THeatLoadEntry Entry) {
    // Rows follow the order of HeatLoadInputs. The time row has no conversions and no stored unit,
    // and its highest list position is 0.
    static const std::array<THeatLoadInput, HeatLoadInputs.size()> inputs{{
        {&THeatLoadFields::OilVolume, &TUnitConv::VolumeToLitres, &TUnitConv::VolumeFromLitres,
         "OilVolumeData", "OilVolumeCombo", LastVolumeUnit},
        {&THeatLoadFields::Density, &TUnitConv::DensityToKgPerDm3, &TUnitConv::DensityFromKgPerDm3,
         "DensityData", "DensityCombo", LastDensityUnit},
        {&THeatLoadFields::HeatCapacity, &TUnitConv::HeatCapacityToKJKgK,
         &TUnitConv::HeatCapacityFromKJKgK, "HeatCapData", "HeatCapCombo", LastHeatCapacityUnit},
        {&THeatLoadFields::StartTemp, &TUnitConv::TempToC, &TUnitConv::TempFromC, "StartTempData",
         "StartTempCombo", LastTemperatureUnit},
        {&THeatLoadFields::EndTemp, &TUnitConv::TempToC, &TUnitConv::TempFromC, "EndTempData",
         "EndTempCombo", LastTemperatureUnit},
        {&THeatLoadFields::TimeInterval, nullptr, nullptr, "TimeIntervalData", nullptr, 0},
    }};
    // The result has no row, so at() throws std::out_of_range for it.
    return inputs.at(static_cast<std::size_t>(Entry));
}
