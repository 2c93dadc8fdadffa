/*
 * Tests a heat-load calculator that must pass a measurement through CheckMeasurement before
 * CalculateCooling answers. CheckMeasurement takes six values in base units and returns one
 * verdict. CalculateCooling writes the cooling in kilowatts for the values of the latest check on
 * the same object, or -1 when that check failed or none was made. A parameterised suite walks the
 * range limits of each value and shows which verdict wins when several values fail.
 */
#include "heatload/HeatLoadCalculation.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

// One measurement in base units: litre, kg/dm³, kJ/(kg·K), °C, °C, minutes.
struct TMeasurement {
    // The defaults form a measurement that passes every check, so each case below changes only the
    // fields it names through designated initializers.
    float Volume = 200;
    float Density = 0.89f;
    float HeatCapacity = 2.08f;
    float StartTemp = 20;
    float EndTemp = 50;
    float TimeInterval = 30;
};

// Passes the fields in the order CheckMeasurement takes them; the calculator keeps the checked
// values for a later CalculateCooling on the same object.
THeatLoadVerdict Check(THeatLoadCalculation& calc, const TMeasurement& m) {
    return calc.CheckMeasurement(m.Volume, m.Density, m.HeatCapacity, m.StartTemp, m.EndTemp,
                                 m.TimeInterval);
}

TEST(HeatLoadCalculation, MeasuredRiseGivesTheCoolingInKilowatts) {
    THeatLoadCalculation calc;
    ASSERT_EQ(Check(calc, {}), HeatLoadInputOk);
    float value = 0;
    // The product of the four factors is 11107.2 kJ, and 30 minutes are 1800 s, so 11107.2 / 1800
    // gives 6.1706667 kW.
    calc.CalculateCooling(value);
    // 200 l x 0.89 kg/l x 2.08 kJ/(kg K) x 30 K in 1800 s.
    EXPECT_FLOAT_EQ(value, 6.1706667f);
}

TEST(HeatLoadCalculation, AnswersMinusOneForValuesThatDidNotPass) {
    THeatLoadCalculation unchecked;
    float value = 0;
    unchecked.CalculateCooling(value);
    EXPECT_EQ(value, -1);

    // A calculator that once passed answers for its latest check only.
    THeatLoadCalculation calc;
    ASSERT_EQ(Check(calc, {}), HeatLoadInputOk);
    // The failing check replaces the earlier pass, so the calculation below has no valid values to
    // use.
    ASSERT_EQ(Check(calc, {.Volume = 0}), VolumeOutOfRange);
    calc.CalculateCooling(value);
    EXPECT_EQ(value, -1);

    // Another calculator's pass is not this one's.
    THeatLoadCalculation other;
    other.CalculateCooling(value);
    EXPECT_EQ(value, -1);
}

TEST(HeatLoadCalculation, CoolingTooLargeForSinglePrecisionIsItsLargestValue) {
    THeatLoadCalculation calc;
    // The energy is 3000 × 2 × 2.08 × 130 = 1,622,400 kJ, while the time 1e-40 is a subnormal
    // float that is still above zero and so passes its check. The quotient lies far beyond about
    // 3.4e38, and the test expects the largest float rather than infinity.
    ASSERT_EQ(Check(calc, {.Volume = 3000,
                           .Density = 2,
                           .StartTemp = -30,
                           .EndTemp = 100,
                           .TimeInterval = 1e-40f}),
              HeatLoadInputOk);
    float value = 0;
    calc.CalculateCooling(value);
    EXPECT_EQ(value, std::numeric_limits<float>::max());
}

struct TVerdictCase {
    const char* Name;
    TMeasurement Measurement;
    THeatLoadVerdict Verdict;
};

class Verdict : public testing::TestWithParam<TVerdictCase> {};

// Each case uses a fresh calculator, so this one check alone decides the verdict.
TEST_P(Verdict, OfTheLastCheckThatFails) {
    THeatLoadCalculation calc;
    EXPECT_EQ(Check(calc, GetParam().Measurement), GetParam().Verdict);
}

// The cases with several failures show the order of the checks: density comes after volume, and an
// end temperature not above the start comes after a start out of range, as StartAndEnd and
// StartAboveItsUpperLimit show.
INSTANTIATE_TEST_SUITE_P(
    Limits, Verdict,
    testing::Values(
        TVerdictCase{"VolumeAtItsLimit", {.Volume = 3000}, HeatLoadInputOk},
        TVerdictCase{"VolumeAboveItsLimit", {.Volume = 3000.5f}, VolumeOutOfRange},
        TVerdictCase{"NoVolume", {.Volume = 0}, VolumeOutOfRange},
        TVerdictCase{"DensityAtItsLimit", {.Density = 2}, HeatLoadInputOk},
        TVerdictCase{"DensityAboveItsLimit", {.Density = 2.0001f}, DensityOutOfRange},
        TVerdictCase{"NoDensity", {.Density = 0}, DensityOutOfRange},
        // 2,1 is held just below 2.1 and passes; 1,8 is held just below 1.8 and does not.
        TVerdictCase{"HeatCapaHeldJustBelowTheUpperLimit", {.HeatCapacity = 2.1f}, HeatLoadInputOk},
        TVerdictCase{
            "HeatCapaHeldJustBelowTheLowerLimit", {.HeatCapacity = 1.8f}, HeatCapacityOutOfRange},
        TVerdictCase{"HeatCapaAboveItsRange", {.HeatCapacity = 2.1000001f}, HeatCapacityOutOfRange},
        TVerdictCase{"StartAtItsLowerLimit", {.StartTemp = -30}, HeatLoadInputOk},
        TVerdictCase{"StartBelowItsLowerLimit", {.StartTemp = -30.001f}, StartTempOutOfRange},
        TVerdictCase{
            "StartAboveItsUpperLimit", {.StartTemp = 100.5f, .EndTemp = 100}, EndTempNotAboveStart},
        TVerdictCase{"EndAtItsLimit", {.EndTemp = 100}, HeatLoadInputOk},
        TVerdictCase{"EndAboveItsLimit", {.EndTemp = 100.001f}, EndTempOutOfRange},
        TVerdictCase{"EndBelowStart", {.StartTemp = 50, .EndTemp = 20}, EndTempNotAboveStart},
        TVerdictCase{"EndEqualToStart", {.StartTemp = 50, .EndTemp = 50}, EndTempNotAboveStart},
        TVerdictCase{"NoTime", {.TimeInterval = 0}, TimeIntervalOutOfRange},
        TVerdictCase{"NegativeTime", {.TimeInterval = -5}, TimeIntervalOutOfRange},
        // A freshly reset page: volume, temperatures and time all fail; the time speaks last.
        TVerdictCase{"ResetPage",
                     {.Volume = 0, .StartTemp = 0, .EndTemp = 0, .TimeInterval = 0},
                     TimeIntervalOutOfRange},
        TVerdictCase{"VolumeAndDensity", {.Volume = 0, .Density = 0}, DensityOutOfRange},
        TVerdictCase{"StartAndEnd", {.StartTemp = 150, .EndTemp = 120}, EndTempNotAboveStart},
        TVerdictCase{"FarOutside", {.Volume = 1e30f, .Density = -1e30f}, DensityOutOfRange}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
