/*
 * Tests the helpers that write one quantity in a metric unit with its imperial value after it in
 * brackets. The fixture holds a point as the regional decimal separator through each test, so
 * every expected string is written with a point. The last test sets a comma instead and shows that
 * both units follow the regional sign. Each case pairs the text a helper returns with the literal
 * it must equal.
 */
#include "units/DualUnitTexts.h"
#include "core/RegionalSettings.h"

#include <gtest/gtest.h>

namespace {

// Actual is computed when the case array is built inside a test body, so it is computed under that
// test's regional settings.
struct TDualCase {
    QString Actual;
    const char* Expected;
};

class DualUnitTexts : public testing::Test {
protected:
    TScopedRegionalSettings Point{QLatin1Char('.')};
};

TEST_F(DualUnitTexts, DimensionsInWholeMillimetresAndInchesToOneDecimal) {
    // Inches are the length divided by 25.4, to one decimal: 830 gives 32.68 and so 32.7, 2 gives
    // 0.079 and so 0.1, and 1 gives 0.039 and so 0.0.
    const TDualCase cases[] = {
        {MillimetresAndInchesFigure(830), "830 [32.7]"},
        {MillimetresAndInchesFigure(0), "0 [0.0]"},
        {MillimetresAndInchesFigure(1), "1 [0.0]"},
        {MillimetresAndInchesFigure(2), "2 [0.1]"},
        {MillimetresAndInchesFigure(11), "11 [0.4]"},
        {MillimetresAndInchesFigure(25.4), "25 [1.0]"},
        {MillimetresAndInchesFigure(254), "254 [10.0]"},
        {MillimetresAndInchesFigure(2540), "2540 [100.0]"},
        // Millimetres round half up; the inches convert the length itself, not its rounded
        // millimetres (14 mm would be 0.6 in).
        {MillimetresAndInchesFigure(12.5), "13 [0.5]"},
        {MillimetresAndInchesFigure(13.9), "14 [0.5]"},
        {MillimetresAndInchesFigure(16.4), "16 [0.6]"},
        {MillimetresAndInchesFigure(16.6), "17 [0.7]"},
        // Large values keep every digit and their one decimal.
        {MillimetresAndInchesFigure(12345), "12345 [486.0]"},
        {MillimetresAndInchesFigure(1000000), "1000000 [39370.1]"},
        {MillimetresAndInchesText(560), "560 mm [22.0 in]"},
        {MillimetresAndInchesText(1995), "1995 mm [78.5 in]"},
    };
    for (const TDualCase& c : cases)
        EXPECT_EQ(c.Actual, c.Expected);
}

TEST_F(DualUnitTexts, WeightsInKilogramsAndPounds) {
    // Pounds are whole unless below 10 lb: 95 kg is 209.4 lb, written 209, while 4 kg is 8.82 lb,
    // written 8.8, and 8 kg is 17.6 lb, which rounds to 18.
    const TDualCase cases[] = {
        {KilogramsAndPoundsText(95), "95 kg [209 lb]"},
        {KilogramsAndPoundsText(47), "47 kg [104 lb]"},
        {KilogramsAndPoundsText(262), "262 kg [578 lb]"},
        // Pounds keep two significant digits below 10 lb, as the pages write them.
        {KilogramsAndPoundsText(4), "4 kg [8.8 lb]"},
        {KilogramsAndPoundsText(8), "8 kg [18 lb]"},
        {KilogramsAndPoundsText(25.4f), "25 kg [56 lb]"},
        {KilogramsAndPoundsText(1500), "1500 kg [3307 lb]"},
    };
    for (const TDualCase& c : cases)
        EXPECT_EQ(c.Actual, c.Expected);
}

TEST_F(DualUnitTexts, MotorPowersInKilowattsAndHorsepower) {
    // 1.5 kW is 2.01 HP, written 2.0 to keep two significant digits, and 0.09 kW gains a trailing
    // zero for the same reason; 110 kW is 147.5 HP, written whole as 148 with three digits.
    const TDualCase cases[] = {
        {KilowattsAndHorsepowerText(1.5f), "1.5 kW [2.0 HP]"},
        {KilowattsAndHorsepowerText(1.1f), "1.1 kW [1.5 HP]"},
        // Two significant digits in each unit, as the dimensions page writes them.
        {KilowattsAndHorsepowerText(0.37f), "0.37 kW [0.50 HP]"},
        {KilowattsAndHorsepowerText(0.09f), "0.090 kW [0.12 HP]"},
        {KilowattsAndHorsepowerText(7.5f), "7.5 kW [10 HP]"},
        {KilowattsAndHorsepowerText(11), "11 kW [15 HP]"},
        {KilowattsAndHorsepowerText(110), "110 kW [148 HP]"},
    };
    for (const TDualCase& c : cases)
        EXPECT_EQ(c.Actual, c.Expected);
}

// A plain TEST without the fixture, so the comma set here is the only regional setting in force.
TEST(DualUnitTextsRegional, WriteTheRegionalDecimalSeparatorInBothUnits) {
    const TScopedRegionalSettings comma{QLatin1Char(',')};
    EXPECT_EQ(MillimetresAndInchesFigure(830), "830 [32,7]");
    EXPECT_EQ(KilowattsAndHorsepowerText(1.5f), "1,5 kW [2,0 HP]");
    EXPECT_EQ(KilogramsAndPoundsText(4), "4 kg [8,8 lb]");
}

} // namespace
