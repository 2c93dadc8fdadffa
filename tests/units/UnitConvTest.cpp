/*
 * Tests TUnitConv's static conversions between the units the program computes in and the unit
 * ordinals a user can pick, and its schemes for how many decimals a value is written with. Every
 * conversion has the form float(int& decimals, float value, int unit): it returns the converted
 * value and writes the decimals to show through the reference. A table checks single values, a
 * round trip checks each pair of To and From conversions over every ordinal from -1 to the last,
 * and further tests cover the mass-flow rows, the decimal thresholds and the dissipation per
 * degree Fahrenheit.
 */
#include "units/UnitConv.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Conversion = float (*)(int&, float, int);

// Expected is a double so the table can hold more digits than a float result; the test compares
// within a relative tolerance.
struct ConversionCase {
    const char* Name;
    Conversion Convert;
    float Value;
    int Unit;
    double Expected;
    int ExpectedDecimals;
};

// The table also pins down edge choices: volume with no unit selected, ordinal -1, converts 1 as
// 3.7850114 litres, heat ordinal 4 converts like horsepower, and weight ordinal 2 leaves the value
// unchanged.
class UnitConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(UnitConversion, GivesValueAndDecimals) {
    const ConversionCase& c = GetParam();
    // Preset to a value no conversion gives, so a conversion that never wrote the decimals fails
    // the check.
    int decimals = -99;
    const float result = c.Convert(decimals, c.Value, c.Unit);
    // The tolerance is 2e-6 of the expected value plus 1e-9, so 16.666667 may be off by about
    // 3.3e-5.
    EXPECT_NEAR(result, c.Expected, std::fabs(c.Expected) * 2e-6 + 1e-9);
    EXPECT_EQ(decimals, c.ExpectedDecimals);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, UnitConversion, testing::Values(
    ConversionCase{"ZeroCelsiusInFahrenheit", &TUnitConv::TempFromC, 0, 1, 32, 0},
    ConversionCase{"NegativeCelsiusHasOneDecimal", &TUnitConv::TempToC, -20, 0, -20, 1},
    ConversionCase{"HalfDegree", &TUnitConv::TempToC, 0.5f, 0, 0.5, 1},
    ConversionCase{"FahrenheitToCelsius", &TUnitConv::TempToC, 212, 1, 100, 0},
    ConversionCase{"HundredWatt", &TUnitConv::HeatTokW, 100, 0, 0.1, 2},
    ConversionCase{"FiveThousandWatt", &TUnitConv::HeatTokW, 5000, 0, 5, 2},
    ConversionCase{"KilowattUnchanged", &TUnitConv::HeatTokW, 150, 1, 150, 0},
    ConversionCase{"KcalPerHour", &TUnitConv::HeatTokW, 860.4f, 2, 1, 2},
    ConversionCase{"HorsePowerIsAnyOther", &TUnitConv::HeatTokW, 1.341f, 4, 1, 2},
    ConversionCase{"KilowattInBtu", &TUnitConv::HeatFromkW, 1, 3, 3412, 0},
    ConversionCase{"CubicMetrePerHour", &TUnitConv::FlowToLitresPerMin, 1, 0, 16.666667, 0},
    ConversionCase{"UsGallonPerMinute", &TUnitConv::FlowToLitresPerMin, 1, 4, 3.785, 1},
    ConversionCase{"CubicFootPerHour", &TUnitConv::FlowToLitresPerMin, 1, 3, 0.472, 2},
    ConversionCase{"LitrePerMinuteInCubicFeet", &TUnitConv::FlowFromLitresPerMin, 0.472f, 3, 1, 2},
    ConversionCase{"LitrePerMinuteInCubicMetre", &TUnitConv::FlowFromLitresPerMin, 1, 0, 0.06, 3},
    ConversionCase{"KilogramPerSecondOfOil", &TUnitConv::FlowToLitresPerMin, 0.89f, 2, 60, 0},
    ConversionCase{"PoundPerHourOfOil", &TUnitConv::FlowToLitresPerMin, 1000, 5, 8.4942391, 1},
    ConversionCase{"BtuPerPound", &TUnitConv::HeatCapacityToKJKgK, 1, 1, 4.16, 2},
    ConversionCase{"HalfBtuPerPound", &TUnitConv::HeatCapacityFromKJKgK, 2.08f, 1, 0.5, 2},
    ConversionCase{"DensityInPoundPerCubicFoot", &TUnitConv::DensityFromKgPerDm3, 0.89f, 1, 55.5627, 1},
    ConversionCase{"DensityInPoundPerCubicInch", &TUnitConv::DensityFromKgPerDm3, 0.89f, 2, 0.0321557, 3},
    ConversionCase{"FeetToMetres", &TUnitConv::LengthToMetres, 13123, 1, 3999.8904, 0},
    ConversionCase{"MetresToFeet", &TUnitConv::LengthFromMetres, 4000, 1, 13123.36, 0},
    ConversionCase{"NegativeLengthOneDecimal", &TUnitConv::LengthToMetres, -5000, 0, -5000, 1},
    ConversionCase{"CubicMetre", &TUnitConv::VolumeToLitres, 0.5f, 1, 500, 0},
    ConversionCase{"NoVolumeUnitSelectedIsGallon", &TUnitConv::VolumeToLitres, 1, -1, 3.7850114, 1},
    ConversionCase{"Quarts", &TUnitConv::VolumeFromLitres, 1, 2, 1.057, 1},
    ConversionCase{"Pounds", &TUnitConv::WeightToKg, 2.204623f, 1, 1, 1},
    ConversionCase{"WeightOrdinalTwoUnchanged", &TUnitConv::WeightToKg, 5, 2, 5, 1},
    ConversionCase{"KilogramInPounds", &TUnitConv::WeightFromKg, 10, 1, 22.04623, 0}),
    [](const testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.Name); });
// clang-format on

struct RoundTripCase {
    const char* Name;
    Conversion ToBase;
    Conversion FromBase;
    // The highest unit ordinal, included in the loop.
    int LastUnit;
};

class UnitRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(UnitRoundTrip, FromBaseUndoesToBaseInEveryUnit) {
    const RoundTripCase& c = GetParam();
    int decimals = 0;
    // Starts at -1 so the ordinal for no selection is round-tripped too.
    for (int unit = -1; unit <= c.LastUnit; ++unit) {
        for (float value : {0.37f, 12.5f, 480.0f, 25000.0f}) {
            // Decimals is overwritten by both calls and not checked here.
            const float base = c.ToBase(decimals, value, unit);
            const float back = c.FromBase(decimals, base, unit);
            // Single precision through the base unit: a few units of the last place, relative
            // to the larger of the two magnitudes (a Fahrenheit value near 0 passes -17.8 degC).
            const float scale = std::max(std::fabs(value), std::fabs(base));
            // For 0.37 degrees Fahrenheit the base is about -17.57 degrees Celsius, so the
            // tolerance scales with 17.57 rather than with 0.37.
            EXPECT_NEAR(back, value, scale * 1e-6) << "unit " << unit << " value " << value;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Quantities, UnitRoundTrip,
    testing::Values(
        RoundTripCase{"Temperature", &TUnitConv::TempToC, &TUnitConv::TempFromC,
                      LastTemperatureUnit},
        RoundTripCase{"Flow", &TUnitConv::FlowToLitresPerMin, &TUnitConv::FlowFromLitresPerMin,
                      LastFlowUnit},
        RoundTripCase{"Heat", &TUnitConv::HeatTokW, &TUnitConv::HeatFromkW, LastHeatUnit},
        RoundTripCase{"Capacity", &TUnitConv::HeatCapacityToKJKgK,
                      &TUnitConv::HeatCapacityFromKJKgK, LastHeatCapacityUnit},
        RoundTripCase{"Length", &TUnitConv::LengthToMetres, &TUnitConv::LengthFromMetres,
                      LastLengthUnit},
        RoundTripCase{"Volume", &TUnitConv::VolumeToLitres, &TUnitConv::VolumeFromLitres,
                      LastVolumeUnit},
        RoundTripCase{"Density", &TUnitConv::DensityToKgPerDm3, &TUnitConv::DensityFromKgPerDm3,
                      LastDensityUnit},
        RoundTripCase{"Weight", &TUnitConv::WeightToKg, &TUnitConv::WeightFromKg, LastWeightUnit}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.Name); });

// 3600 divided by 0.45359237, the kilograms in a pound, is the pound figure for 3600 kg per hour,
// which is 1 kg per second.
TEST(UnitRoundTrip, PoundPerHourIsTheMassFlowOfKilogramPerSecond) {
    // 3600 kg/h of oil is 1 kg/s: both mass-flow rows must give the same volume flow.
    int decimals = 0;
    const float fromPounds =
        TUnitConv::FlowToLitresPerMin(decimals, 3600 / 0.45359237f, Ord(TFlow::lb_hr));
    const float fromKilograms = TUnitConv::FlowToLitresPerMin(decimals, 1, Ord(TFlow::kg_sec));
    EXPECT_NEAR(fromPounds, fromKilograms, 1e-4);
}

struct SchemeCase {
    float Value;
    int ThreeDigits, OneDigit, ThreeDigitsMax2, TwoDigits;
};

// Each boundary takes the decimals of the values above it, so 0.1 gets what 0.99 gets; below
// 0.0001, zero and negatives included, every scheme gives 1. DecimalsFor3Digits, for example,
// gives 3 from 0.0001 up to 1, then 2, 1 and 0 from 1, 10 and 100.
TEST(DecimalSchemes, ThresholdsBelongToTheUpperRow) {
    const SchemeCase cases[] = {
        {-1000, 1, 1, 1, 1},  {0, 1, 1, 1, 1},     {0.00009f, 1, 1, 1, 1}, {0.0001f, 3, 4, 2, 5},
        {0.001f, 3, 3, 2, 4}, {0.01f, 3, 2, 2, 3}, {0.1f, 3, 1, 2, 2},     {0.99f, 3, 1, 2, 2},
        {1, 2, 0, 2, 1},      {9.99f, 2, 0, 2, 1}, {10, 1, 0, 1, 0},       {99.9f, 1, 0, 1, 0},
        {100, 0, 0, 0, 0},    {1e9f, 0, 0, 0, 0},
    };
    for (const SchemeCase& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(TUnitConv::DecimalsFor3Digits(c.Value), c.ThreeDigits);
        EXPECT_EQ(TUnitConv::DecimalsFor1Digit(c.Value), c.OneDigit);
        EXPECT_EQ(TUnitConv::DecimalsFor3DigitsMax2(c.Value), c.ThreeDigitsMax2);
        EXPECT_EQ(TUnitConv::DecimalsFor2Digits(c.Value), c.TwoDigits);
    }
}

TEST(SpecificDissipation, PerDegreeFahrenheitGoesThroughTheHeatUnits) {
    EXPECT_NEAR(TUnitConv::SpecificDissipationInBTU_hr_F(1), 3412 / 1.8, 1e-3);
    EXPECT_NEAR(TUnitConv::SpecificDissipationInHP_F(2), 2 * 1.341 / 1.8, 1e-6);
}

} // namespace
