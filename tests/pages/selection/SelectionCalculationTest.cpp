/*
 * Tests the selection page's two calculate actions, a new selection and a check of the picked
 * model. Each test types an operating point through the fixture (flow, maximum inlet oil
 * temperature, air temperature, altitude, cooling required), may pick a series, model or units,
 * then presses one of the two actions. It then checks what the page shows: the result lines, the
 * colours of entries and lines, the messages collected in Shown, whether the grid is shown and
 * whether printing is enabled. Leading turns a shown result back into a number so that it can be
 * compared with the rating.
 */
#include "tests/pages/selection/SelectionTestPage.h"

#include "pages/selection/SelectionPageItems.h"
#include "units/Units.h"

#include <cmath>

namespace {

using E = TSelectionEntry;
using L = TResultLine;

// The number at the start of a result text such as "47 °C".
double Leading(const QString& text) {
    return text.section(QLatin1Char(' '), 0, 0).toDouble();
}

// Solving mode: the page shows the inlet temperature at which the cooler removes exactly the load,
// not the user's maximum.
TEST_F(SelectionPage, SolvedInletTemperatureLiesBelowTheEnteredMaximum) {
    // Enough oil flows that the outlet oil stays clear of the outlet air without raising the
    // inlet temperature.
    TypeOperatingPoint(150, 60, 20, 500, 25);
    Controller.CalculateNewCooler();
    // Index 1 is the middle of the fixture's three models, the smallest that removes 25 kW here.
    ASSERT_EQ(View.ListIndex(TSelectionList::Model), 1); // about 37 kW at 60 degC

    const std::optional<Rating> rating = Controller.ShownRating();
    ASSERT_TRUE(rating);
    const double shown = Leading(Value(L::OilInletTemp));
    EXPECT_LT(shown, 60);
    // The shown temperature is the one at which the model removes exactly the cooling required.
    EXPECT_EQ(shown, std::round(25 / rating->SpecificDissipation + 20));
    // At the solved temperature the rating's dissipation meets the required 25 kW to within 0.01.
    EXPECT_NEAR(rating->Dissipation, 25, 0.01);
    // The user's maximum stays; at it, the model removes more than required.
    EXPECT_EQ(Controller.EnteredPoint().MaxInletOilTemp, 60);
    EXPECT_FALSE(rating->RemovesTooLittle);
    EXPECT_EQ(View.Entry(E::MaxTemp).Background, clWhite);
    EXPECT_EQ(View.Line(L::OilInletTemp).Background, clWhite);
    EXPECT_TRUE(Shown.Shown.isEmpty());
}

// With the small cooler (about 19 kW at 60 °C), 10 kW suffices and 25 kW falls short. Where the
// red goes depends on the mode. When solving, the inlet temperature must rise above the entered
// maximum. At a fixed inlet temperature, the heat the cooler can remove is too low.
TEST_F(SelectionPage, ColoursShowWhereTheShortfallCanBeMadeUp) {
    const struct {
        const char* Name;
        bool FixedInletTemp;
        float Heat;
        TColor HeatLoad, HeatEntry, MaxTempEntry, InletTemp;
    } cases[] = {
        {"Suffices", false, 10, clWhite, clWhite, clWhite, clWhite},
        {"SufficesAtFixedInlet", true, 10, clWhite, clWhite, clWhite, clWhite},
        {"TooHotInlet", false, 25, clWhite, clWhite, clRed, clRed},
        {"TooLittleHeat", true, 25, clRed, clRed, clWhite, clWhite},
    };
    // The mode is set before typing in each case, so each case is calculated in its own mode.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Controller.SetFixedInletTemperature(c.FixedInletTemp);
        TypeOperatingPoint(40, 60, 20, 500, c.Heat);
        PickModel(0); // about 19 kW at 60 degC
        Controller.CalculateSelectedCooler();
        // A shortfall is only coloured; it still leaves printing enabled.
        ASSERT_TRUE(Controller.PrintingEnabled());
        const auto& heatLoad = View.Line(L::HeatLoad);
        const auto& inletTemp = View.Line(L::OilInletTemp);
        EXPECT_EQ(heatLoad.Background, c.HeatLoad);
        // A red background always comes with white text; every other background keeps black text.
        EXPECT_EQ(heatLoad.FontColor, c.HeatLoad == clRed ? clWhite : clBlack);
        EXPECT_EQ(View.Entry(E::HeatDiss).Background, c.HeatEntry);
        EXPECT_EQ(View.Entry(E::MaxTemp).Background, c.MaxTempEntry);
        EXPECT_EQ(View.Entry(E::MaxTemp).FontColor, c.MaxTempEntry == clRed ? clWhite : clBlack);
        EXPECT_EQ(inletTemp.Background, c.InletTemp);
    }
}

// In solving mode the heat line holds the specific dissipation (kW/°C) and the inlet line holds
// the solved temperature; at a fixed inlet temperature it holds the heat removed.
TEST_F(SelectionPage, ModeDecidesWhatTheHeatLineShows) {
    TypeOperatingPoint(40, 60, 20, 500, 10);
    PickModel(0);
    Controller.CalculateSelectedCooler();
    EXPECT_EQ(View.ResultCaption(L::HeatLoad), "Sp. heat dissipation");
    EXPECT_TRUE(Value(L::HeatLoad).endsWith(" kW/°C"));
    EXPECT_EQ(Leading(Value(L::OilInletTemp)),
              std::round(10 / Controller.ShownRating()->SpecificDissipation + 20));

    // The caption changes as soon as the mode is switched; the value's unit changes only after the
    // recalculation below.
    Controller.HoldInletTemperature();
    EXPECT_EQ(View.ResultCaption(L::HeatLoad), "Heat dissipation");
    EXPECT_TRUE(View.FixedTempSelected);
    Controller.CalculateSelectedCooler();
    EXPECT_TRUE(Value(L::HeatLoad).endsWith(" kW"));
    EXPECT_EQ(Value(L::OilInletTemp), "60 °C"); // not solved: the entered temperature holds
}

// Each out-of-range input stops a new selection with one message naming the range, and the grid
// stays hidden.
TEST_F(SelectionPage, InputOutsideItsLimitStopsNewWithItsMessage) {
    const struct {
        const char* Name;
        int AltitudeUnit;
        float MaxTemp, AirTemp, Altitude, Heat;
        QString Message;
    } cases[] = {
        {"Altitude", Ord(TLength::m), 60, 20, 5000, 25, "Altitude Outside the range! (0 - 4000)"},
        {"AltitudeInFeet", Ord(TLength::ft), 60, 20, 20000, 25,
         "Altitude Outside the range! (0 - 13123)"},
        {"OilTemperature", Ord(TLength::m), 130, 20, 0, 25,
         "Max. inlet oil temp. Outside the range! (10 - 120)"},
        {"Cooling", Ord(TLength::m), 60, 20, 0, 900,
         "Cooling required: Outside the range! (0 - 800)"},
        {"AirAboveOil", Ord(TLength::m), 40, 45, 0, 25,
         "Max. inlet oil temp. - Max. ambient air temp. Outside the range!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Messages are cleared per case, so each case's list holds only its own message.
        Shown.Shown.clear();
        // The altitude unit is picked before typing, so the typed altitude is read in that unit;
        // 4000 m becomes 13123 ft in the message.
        PickUnit(E::Altitude, c.AltitudeUnit);
        TypeOperatingPoint(40, c.MaxTemp, c.AirTemp, c.Altitude, c.Heat);
        Controller.CalculateNewCooler();
        EXPECT_EQ(Shown.Texts(), QStringList{c.Message});
        // A refused input must not leave a grid from a calculation.
        EXPECT_FALSE(View.GridShown);
    }
}

// Each range a calculation refuses is named in the unit picked beside its entry.
TEST_F(SelectionPage, RangeMessagesAreWordedInTheUnitsOfThePage) {
    // Ranges are converted into the unit picked: -30 to 50 °C is -22 to 122 °F, 10 to 120 °C is 50
    // to 248 °F, and 5 to 60 l/min is 1.32 to 15.9 US gal/min.
    const struct {
        const char* Name;
        E Entry;
        int Unit;
        float Flow, MaxTemp, AirTemp, Heat; // in the unit picked for the entry
        QString Message;
    } cases[] = {
        {"AirTemperature", E::AirTemp, Ord(TTemperature::C), 40, 60, 55, 10,
         "Max. ambient air temp. Outside the range! (-30 - 50)"},
        {"AirTemperatureInFahrenheit", E::AirTemp, Ord(TTemperature::F), 40, 60, 130, 10,
         "Max. ambient air temp. Outside the range! (-22 - 122)"},
        {"OilTemperatureInFahrenheit", E::MaxTemp, Ord(TTemperature::F), 40, 300, 20, 10,
         "Max. inlet oil temp. Outside the range! (50 - 248)"},
        {"CoolingInHorsepower", E::HeatDiss, Ord(THeatFlow::HP), 40, 60, 20, 1100,
         "Cooling required: Outside the range! (0 - 1072)"},
        // The smallest cooler admits 5 to 60 l/min.
        {"FlowInUSGallons", E::OilFlow, Ord(TFlow::USgal_min), 30, 60, 20, 10,
         "Oil flow Outside the range! (1.32 - 15.9)"},
    };
    // The page's units as the fixture sets them: l/min, °C and kW.
    const auto fixtureUnit = [](E entry) {
        // Resets the entries a case does not test, so a unit picked in an earlier case is not
        // carried into the next one.
        return entry == E::OilFlow    ? Ord(TFlow::l_min)
               : entry == E::HeatDiss ? Ord(THeatFlow::kW)
                                      : Ord(TTemperature::C);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case sets all four units before typing, so the typed values are read in the units
        // of this case.
        for (const E entry : {E::OilFlow, E::MaxTemp, E::AirTemp, E::HeatDiss})
            PickUnit(entry, entry == c.Entry ? c.Unit : fixtureUnit(entry));
        TypeOperatingPoint(c.Flow, c.MaxTemp, c.AirTemp, 500, c.Heat);
        PickModel(0);
        // Clearing after typing and picking means only the calculation's own message is checked.
        Shown.Shown.clear();
        Controller.CalculateSelectedCooler();
        EXPECT_EQ(Shown.Texts(), QStringList{c.Message});
        // A refused selected-model calculation also disables printing.
        EXPECT_FALSE(Controller.PrintingEnabled());
    }
}

// Checking the picked model first yields a shortfall (red), then a flow that the picked model does
// not admit.
TEST_F(SelectionPage, SelectedModelThatFailsItsCheckClearsThePage) {
    TypeOperatingPoint(40, 60, 20, 500, 25);
    PickModel(0);
    Controller.CalculateSelectedCooler(); // too small: the inlet temperature is red
    ASSERT_EQ(View.Entry(E::MaxTemp).Background, clRed);
    PickModel(2); // admits 50 to 300 l/min
    Controller.CalculateSelectedCooler();
    // Flow 40 lies below the picked model's lower bound of 50 l/min.
    EXPECT_EQ(Shown.Texts(), QStringList{"Oil flow Outside the range! (50.0 - 300)"});
    EXPECT_FALSE(Controller.PrintingEnabled());
    EXPECT_EQ(Value(L::OilInletTemp), "");
    // A cleared page is not judged by the earlier model's shortfall.
    EXPECT_EQ(View.Entry(E::MaxTemp).Background, clWhite);
    EXPECT_EQ(View.Line(L::OilInletTemp).Background, clWhite);
}

// The entry range of 10 to 120 °C limits only what is typed, not a solved result.
TEST_F(SelectionPage, SolvedInletTemperatureIsAResultEvenBeyondTheEntryRange) {
    // The temperature at which the small cooler removes 60 kW lies far above 120 degC: shown,
    // in red, and never blamed on the maximum typed, which stays as it was.
    TypeOperatingPoint(40, 100, 20, 500, 60);
    PickModel(0);
    Controller.CalculateSelectedCooler();
    EXPECT_TRUE(Shown.Shown.isEmpty()) << Shown.Texts().join(" | ").toStdString();
    EXPECT_EQ(Controller.EnteredPoint().MaxInletOilTemp, 100);
    // The entry still shows the typed maximum, in two decimals.
    EXPECT_EQ(Entry(E::MaxTemp), "100.00");
    EXPECT_GT(Controller.ShownRating()->InletOilTemp, 120);
    EXPECT_EQ(View.Line(L::OilInletTemp).Background, clRed);
    EXPECT_TRUE(Controller.PrintingEnabled());
}

// Each case first makes a good selection so the grid is shown, then checks that input no model can
// meet hides the grid and clears the results.
TEST_F(SelectionPage, WithoutAQualifyingModelThePageIsCleared) {
    const struct {
        const char* Name;
        float Flow, Heat;
        QStringList Messages;
    } cases[] = {
        {"TooMuchHeat",
         100,
         500,
         {"No cooler can be selected! Please contact your local Brenvik office."}},
        {"TooMuchFlow",
         400,
         1,
         {"No cooler can be selected! Please contact your local Brenvik office."}},
        {"NoFlow",
         0,
         5,
         {"No cooler is recommended! Please check some of the following input data.\n"
          "Oil flow: 0.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TypeOperatingPoint(40, 60, 20, 500, 10);
        Controller.CalculateNewCooler();
        ASSERT_TRUE(View.GridShown);
        // Clears the messages of the good selection so only the failing one's message is compared.
        Shown.Shown.clear();
        TypeOperatingPoint(c.Flow, 60, 20, 500, c.Heat);
        Controller.CalculateNewCooler();
        // Too much heat or too much flow gives the same message; zero flow gets its own message,
        // which lists the suspect input.
        EXPECT_EQ(Shown.Texts(), c.Messages);
        EXPECT_FALSE(View.GridShown);
        EXPECT_FALSE(Controller.PrintingEnabled());
        EXPECT_EQ(Value(L::OilInletTemp), "");
    }
}

// A value in the model data that cannot be read stops the action with a message naming the value,
// the field, the file and the section.
TEST_F(SelectionPage, UnreadableDataStopTheActionWithTheirMessage) {
    PickSeries(DcMotorSeries); // its second model's data cannot be read
    TypeOperatingPoint(40, 60, 20, 500, 5);
    Controller.CalculateNewCooler();
    EXPECT_EQ(Shown.Texts(), QStringList{"'zero' is not a valid floating point value for CoeffC "
                                         "(CnfDcEur.ini [DC_BROKEN])"});
    EXPECT_FALSE(View.GridShown);

    Shown.Shown.clear();
    // Picking the unreadable model directly fails the same way as the new-selection search.
    PickModel(1);
    Controller.CalculateSelectedCooler();
    EXPECT_FALSE(Controller.PrintingEnabled());
    EXPECT_EQ(Shown.Texts(), QStringList{"'zero' is not a valid floating point value for CoeffC "
                                         "(CnfDcEur.ini [DC_BROKEN])"});

    // The page goes on working with what can be read.
    Shown.Shown.clear();
    // The readable first model of the same series still calculates without a message.
    PickModel(0);
    Controller.CalculateSelectedCooler();
    EXPECT_TRUE(Controller.PrintingEnabled());
    EXPECT_TRUE(Shown.Shown.isEmpty());

    View.SetListIndex(TSelectionList::Oil, OilGradeItems().indexOf("ISO VG 680")); // no data
    // Setting the list index on the view does not tell the controller, so the pick is passed on
    // explicitly.
    Controller.OnOilGradePicked();
    Controller.CalculateNewCooler();
    EXPECT_EQ(Shown.Texts(), QStringList{"'' is not a valid floating point value for CoeffA "
                                         "(IsoOils.ini [ISO_VG_680])"});
}

// A model that fails to read must also wipe the result of the previous good calculation.
TEST_F(SelectionPage, ADataFaultLeavesNoEarlierResultOnThePage) {
    PickSeries(DcMotorSeries);
    TypeOperatingPoint(40, 60, 20, 500, 5);
    PickModel(0);
    Controller.CalculateSelectedCooler();
    // Precondition: the first model gave a shown inlet temperature, so the empty line afterwards
    // comes from the fault.
    ASSERT_FALSE(Value(L::OilInletTemp).isEmpty());

    PickModel(1); // its data cannot be read
    Controller.CalculateSelectedCooler();
    EXPECT_EQ(Shown.Texts().size(), 1);
    EXPECT_EQ(Value(L::OilInletTemp), "");
    EXPECT_FALSE(Controller.PrintingEnabled());
}

// Typed in US gal/min, 1e38 is a finite float, yet in l/min it lies beyond the float range.
TEST_F(SelectionPage, AFlowBeyondAnyNumberIsOutsideTheRange) {
    TypeOperatingPoint(40, 60, 20, 500, 5);
    PickUnit(TSelectionEntry::OilFlow, 4); // US gpm
    // Typing such a value raises no message; the limit is checked only by a calculation.
    Type(TSelectionEntry::OilFlow, "1e38");
    ASSERT_TRUE(Shown.Shown.isEmpty());

    PickModel(0);
    Controller.CalculateSelectedCooler();
    ASSERT_EQ(Shown.Texts().size(), 1);
    // Only the start of the message is checked.
    EXPECT_TRUE(Shown.Texts().first().startsWith("Oil flow Outside the range! ("));
    EXPECT_EQ(Value(L::OilInletTemp), "");

    Shown.Shown.clear();
    // A new selection finds no model for such a flow instead of naming a range.
    Controller.CalculateNewCooler();
    EXPECT_EQ(Shown.Texts(),
              QStringList{"No cooler can be selected! Please contact your local Brenvik office."});
    EXPECT_FALSE(View.GridShown);
}

} // namespace
