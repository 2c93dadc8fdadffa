/*
 * Tests the heat load page's calculation through the HeatLoadPage fixture. Entries are typed and
 * units picked, then Controller.CalculateHeatLoad runs. The checks cover the result entry's text,
 * what the view was handed over (View.HandedOver with its units), the messages collected in Shown,
 * and the kilowatt value the controller holds. TypeExample enters a measurement that gives
 * 6.1706667 kW. The parameterised suites replay that measurement in each result unit, and with
 * single entries changed, to check which range message a refused calculation shows.
 */
#include "tests/pages/heatload/HeatLoadTestPage.h"

namespace {

// The example's 6.1706667 kW is shown with two decimals and handed over in kW. Picking W
// afterwards shows 6171, hands that text over as a second item, and records W as the page's result
// unit.
TEST_F(HeatLoadPage, MeasuredRiseGivesTheRequiredCoolingAndHandsItOver) {
    TypeExample();
    Controller.CalculateHeatLoad();

    EXPECT_TRUE(Shown.Shown.isEmpty()) << Shown.Texts().join(" | ").toStdString();
    EXPECT_EQ(Text(E::Result), "6.17");
    EXPECT_EQ(View.HandedOver, QStringList{"6.17"});
    EXPECT_EQ(View.HandedOverUnits, QList<int>{Ord(THeatFlow::kW)});
    ASSERT_TRUE(Controller.CalculatedkW());
    EXPECT_FLOAT_EQ(*Controller.CalculatedkW(), 6.1706667f);

    PickUnit(E::Result, Ord(THeatFlow::W));
    EXPECT_EQ(Text(E::Result), "6171");
    EXPECT_EQ(View.HandedOver, (QStringList{"6.17", "6171"}));
    EXPECT_EQ(View.HandedOverUnits.last(), Ord(THeatFlow::W));
    EXPECT_EQ(Controller.Fields().UnitlResultHeatDissi, Ord(THeatFlow::W));
}

// One result unit, named for the test, and the text the example's held result must show in it.
struct TResultUnitCase {
    const char* Name;
    THeatFlow Unit;
    const char* Shown;
};

class ResultUnit : public HeatLoadPage, public testing::WithParamInterface<TResultUnitCase> {};

// The unit is picked before any result exists, yet the calculation writes its result in that unit.
// The held kW value is the same whichever unit is picked.
TEST_P(ResultUnit, PickedBeforeCalculatingShowsTheResultInIt) {
    PickUnit(E::Result, Ord(GetParam().Unit));
    TypeExample();
    Controller.CalculateHeatLoad();
    EXPECT_EQ(Text(E::Result), GetParam().Shown);
    EXPECT_EQ(View.HandedOver.last(), GetParam().Shown);
    EXPECT_FLOAT_EQ(*Controller.CalculatedkW(), 6.1706667f);
}

INSTANTIATE_TEST_SUITE_P(Units, ResultUnit,
                         testing::Values(TResultUnitCase{"W", THeatFlow::W, "6171"},
                                         TResultUnitCase{"kW", THeatFlow::kW, "6.17"},
                                         TResultUnitCase{"kcal", THeatFlow::kcal_hr, "5309"},
                                         TResultUnitCase{"Btu", THeatFlow::BTU_hr, "21054"},
                                         TResultUnitCase{"HP", THeatFlow::HP, "8.27"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HeatLoadPage, ResultUnitChangeConvertsTheResultNotItsRoundedText) {
    // 10 litres 1 K warmer in an hour: 5.14 W, shown as 0.01 kW.
    Type(E::OilVolume, "10");
    Type(E::StartTemp, "20");
    Type(E::EndTemp, "21");
    Type(E::TimeInterval, "60");
    Controller.CalculateHeatLoad();
    ASSERT_EQ(Text(E::Result), "0.01");
    // Each pick converts the held 5.14 W, not the text on screen: converting the shown "0.01" kW
    // back would give 10 W. Three round trips show that the rounding never builds up.
    for (int round = 0; round < 3; ++round) {
        PickUnit(E::Result, Ord(THeatFlow::W));
        EXPECT_EQ(Text(E::Result), "5.14");
        PickUnit(E::Result, Ord(THeatFlow::kW));
        EXPECT_EQ(Text(E::Result), "0.01");
    }
    // The first handed-over item is the calculation's own "0.01". The next two are the first
    // round's W and kW texts.
    EXPECT_EQ(View.HandedOver.mid(1, 2), (QStringList{"5.14", "0.01"}));
}

// With no held result, a unit pick only rewrites the entry as "0.0". It hands nothing over, shows
// no message and leaves CalculatedkW empty.
TEST_F(HeatLoadPage, ResultUnitChangeBeforeAnyCalculationHandsOverNothing) {
    PickUnit(E::Result, Ord(THeatFlow::HP));
    EXPECT_EQ(Text(E::Result), "0.0");
    EXPECT_TRUE(View.HandedOver.isEmpty());
    EXPECT_TRUE(Shown.Shown.isEmpty());
    EXPECT_FALSE(Controller.CalculatedkW());
}

// The measurement of the example with some entries typed otherwise, each in the given unit.
struct TTyped {
    // List position of the unit picked before the text is typed, so the text is read in that unit.
    E Entry;
    int Unit;
    const char* Text;
};
// Changes are applied in order over the example. Message is the single error expected from the
// calculation.
struct TRangeCase {
    const char* Name;
    QList<TTyped> Changes;
    const char* Message; // empty: a result
};

class Range : public HeatLoadPage, public testing::WithParamInterface<TRangeCase> {};

// Each change picks its unit first. No message may appear while typing, so the range checks run
// only when the calculation does.
TEST_P(Range, IsCheckedInBaseUnitsAndNamedByTheLastCheckThatFails) {
    TypeExample();
    for (const TTyped& typed : GetParam().Changes) {
        PickUnit(typed.Entry, typed.Unit);
        Type(typed.Entry, QString::fromUtf8(typed.Text));
    }
    ASSERT_TRUE(Shown.Shown.isEmpty()) << Shown.Texts().join(" | ").toStdString();
    Controller.CalculateHeatLoad();

    if (QString(GetParam().Message).isEmpty()) {
        EXPECT_TRUE(Shown.Shown.isEmpty()) << Shown.Texts().join(" | ").toStdString();
        EXPECT_EQ(View.HandedOver.size(), 1);
        return;
    }
    // Exactly one error is expected, even where several checks fail.
    EXPECT_EQ(Shown.Shown, (QList<TShownMessage>{{TMessageKind::Error, GetParam().Message}}));
    // A refused calculation sets the result text to "0.00" and hands nothing over.
    EXPECT_EQ(Text(E::Result), "0.00");
    EXPECT_TRUE(View.HandedOver.isEmpty());
}

// List positions of the two temperature units, used by the cases below.
constexpr int C = Ord(TTemperature::C);
constexpr int F = Ord(TTemperature::F);

// The reset case breaks several ranges at once, yet only the time is named. 3000 litres and 3 m³
// sit on the limit and pass, while 800 gallons fails against the litre range. A final temperature
// below the initial one is named with both entries' texts, so "122,0" comes back as "122.0".
INSTANTIATE_TEST_SUITE_P(
    Cases, Range,
    testing::Values(
        TRangeCase{"ResetPageNamesTheTime",
                   {{E::OilVolume, 0, "0.00"},
                    {E::StartTemp, C, "0.00"},
                    {E::EndTemp, C, "0.00"},
                    {E::TimeInterval, 0, "0.00"}},
                   "Time interval Outside the range! (>0)"},
        TRangeCase{"ThreeThousandLitres", {{E::OilVolume, Ord(TVolume::liter), "3000"}}, ""},
        TRangeCase{"ThreeCubicMetres", {{E::OilVolume, Ord(TVolume::m3), "3"}}, ""},
        TRangeCase{"ALitreTooMuch",
                   {{E::OilVolume, Ord(TVolume::liter), "3000,5"}},
                   "Oil volume Outside the range! (0 - 3000)"},
        TRangeCase{"GallonsTooMany",
                   {{E::OilVolume, Ord(TVolume::gallon), "800"}},
                   "Oil volume Outside the range! (0 - 3000)"},
        TRangeCase{"TooDense",
                   {{E::Density, Ord(TDensity::kg_dm3), "2,5"}},
                   "Density Outside the range! (0 - 2)"},
        TRangeCase{"SpecificHeatOfTwoPointOne",
                   {{E::HeatCapacity, Ord(THeatCapacity::KJ_Kg_K), "2,1"}},
                   ""},
        // The range named is the one the check accepts.
        TRangeCase{"SpecificHeatOfOnePointEight",
                   {{E::HeatCapacity, Ord(THeatCapacity::KJ_Kg_K), "1,8"}},
                   "Specific heat Outside the range! (1.8 - 2.1)"},
        TRangeCase{"SpecificHeatInBtuAboveTheRange",
                   {{E::HeatCapacity, Ord(THeatCapacity::BTU_lb_F), "0,6"}},
                   "Specific heat Outside the range! (1.8 - 2.1)"},
        TRangeCase{"InitialTooCold",
                   {{E::StartTemp, C, "-31"}},
                   "Initial oil temperature Outside the range! (-30 - 100)"},
        TRangeCase{"FinalAtBoiling", {{E::EndTemp, C, "100"}}, ""},
        TRangeCase{"FinalAboveBoiling",
                   {{E::EndTemp, F, "213"}},
                   "Final oil temperature Outside the range! (< 100)"},
        // Final first, each as its entry shows it.
        TRangeCase{"FinalBelowInitial",
                   {{E::StartTemp, C, "50"}, {E::EndTemp, C, "20"}},
                   "Final oil temperature Outside the range! (20 - 50)"},
        TRangeCase{"FinalBelowInitialInFahrenheit",
                   {{E::StartTemp, F, "122,0"}, {E::EndTemp, F, "68"}},
                   "Final oil temperature Outside the range! (68 - 122.0)"},
        TRangeCase{
            "NoTime", {{E::TimeInterval, 0, "-1"}}, "Time interval Outside the range! (>0)"}),
    [](const auto& info) { return std::string(info.param.Name); });

// 212 °F must be held as exactly 100 °C, the initial temperature's upper limit, and 213 °F as more
// than that.
TEST_F(HeatLoadPage, InitialTemperatureLimitIsExactInFahrenheit) {
    PickUnit(E::StartTemp, Ord(TTemperature::F));
    Type(E::StartTemp, "212");
    EXPECT_EQ(Controller.Fields().StartTemp, 100);
    Type(E::StartTemp, "213");
    EXPECT_GT(Controller.Fields().StartTemp, 100);
}

// The text is set without leaving the entry, so only the calculation can read it. Time 60 gives
// 3.09, half the example's 6.17.
TEST_F(HeatLoadPage, CalculateFirstReadsTheEntryBeingTyped) {
    TypeExample();
    View.SetEntryText(E::TimeInterval, "60"); // typed, the focus still in the entry
    View.Focused = E::TimeInterval;
    Controller.CalculateHeatLoad();
    EXPECT_EQ(Text(E::Result), "3.09");
    EXPECT_FLOAT_EQ(Controller.Fields().TimeInterval, 60);
}

// The second calculation meets "5O" with a letter O in the focused entry. It quotes that text,
// rewrites the entry from the held 50, keeps the focus and hands nothing over.
TEST_F(HeatLoadPage, CalculateWithAnUnreadableEntryBeingTypedStopsAtItsMessage) {
    TypeExample();
    Controller.CalculateHeatLoad();
    View.SetEntryText(E::EndTemp, "5O");
    View.Focused = E::EndTemp;
    Controller.CalculateHeatLoad();
    EXPECT_EQ(Shown.Texts(), QStringList{"Final oil temperature: 5O ?"});
    EXPECT_EQ(Text(E::EndTemp), "50");
    EXPECT_EQ(View.Focused, E::EndTemp);
    EXPECT_EQ(View.HandedOver, QStringList{"6.17"}); // from the first calculation only
}

// A time of 1e-40 pushes the rate past single precision. The result shows the largest float in
// every unit and brings no message.
TEST_F(HeatLoadPage, TimeTooShortForSinglePrecisionShowsTheLargestCooling) {
    TypeExample();
    Type(E::TimeInterval, "1e-40");
    for (THeatFlow unit : {THeatFlow::kW, THeatFlow::W, THeatFlow::BTU_hr}) {
        PickUnit(E::Result, Ord(unit));
        Controller.CalculateHeatLoad();
        EXPECT_EQ(Text(E::Result), "3.4028235E38");
    }
    EXPECT_TRUE(Shown.Shown.isEmpty());
}

} // namespace
