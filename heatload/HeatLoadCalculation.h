#pragma once

#include <cstdint>

// The verdict of a heat-load measurement's check: the input at fault, or none.
enum THeatLoadVerdict : uint8_t {
    HeatLoadInputOk = 0,
    VolumeOutOfRange = 1,
    DensityOutOfRange = 2,
    HeatCapacityOutOfRange = 3,
    StartTempOutOfRange = 4,
    EndTempOutOfRange = 5,
    EndTempNotAboveStart = 6, // the final temperature is not above the initial one
    TimeIntervalOutOfRange = 7,
};

// The cooling a hydraulic system needs, from the temperature rise of its oil measured without
// a cooler: the heat that warmed the oil divided by the time it took. Check the measurement
// with CheckMeasurement, then CalculateCooling answers for exactly the values checked.
class THeatLoadCalculation {
public:
    // Keeps the values (base units: litre, kg/dm³, kJ/(kg·K), °C, °C, minutes) and checks
    // them. When several are out of range, the last check that fails names the verdict.
    THeatLoadVerdict CheckMeasurement(float Volume, float Density, float HeatCapacity,
                                      float StartTemp, float EndTemp, float TimeInterval);

    // The required cooling in kW of the values last checked; -1 unless they passed.
    void CalculateCooling(float& Value) const;

private:
    float CheckedVolume = 0;
    float CheckedDensity = 0;
    float CheckedHeatCapacity = 0;
    float CheckedStartTemp = 0;
    float CheckedEndTemp = 0;
    float CheckedTimeInterval = 0;
    // Kept per calculator: a calculator whose own values were never checked must not compute.
    bool InputChecked = false;
};
