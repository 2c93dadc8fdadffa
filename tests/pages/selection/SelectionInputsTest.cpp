/*
 * Drives the selection page through the fixture the way a user would. It checks what the
 * controller keeps in its operating point, what the entries then show and which messages appear.
 * Typed numbers are read under the scoped decimal separator, converted from the picked unit into
 * the base units (l/min, °C, m, kW) and rewritten in the entry. The later tests check that unit
 * switches convert back and forth, that input changes void computed results, and that a picked
 * cooling-system series takes over the oil-flow entry.
 */
#include "tests/pages/selection/SelectionTestPage.h"

#include "pages/selection/SelectionEntries.h"
#include "units/Units.h"

namespace {

using E = TSelectionEntry;

// Each case picks a unit and then types a number. 10 US gal/min is stored as 37.85 l/min, 1000 ft
// as 304.8 m and 95 °F as 35 °C. The other separator is read too, and the entry is rewritten with
// the separator in force: "2500,00" W typed under a point is stored as 2.5 kW and shown as
// "2500.00".
TEST_F(SelectionPage, TypedNumbersAreStoredInBaseUnitsAndRewrittenAsTyped) {
    const struct {
        const char* Name;
        E Entry;
        int Unit;
        QChar Separator;
        QString Typed;
        float Stored;
        QString Shown;
    } cases[] = {
        {"CommaUnderPoint", E::MaxTemp, Ord(TTemperature::C), '.', "60,5", 60.5f, "60.5"},
        {"PointUnderComma", E::MaxTemp, Ord(TTemperature::C), ',', "60.5", 60.5f, "60,5"},
        {"Fahrenheit", E::AirTemp, Ord(TTemperature::F), '.', "95", 35, "95"},
        {"GallonsPerMinute", E::OilFlow, Ord(TFlow::USgal_min), '.', "10", 37.85f, "10"},
        {"Feet", E::Altitude, Ord(TLength::ft), '.', "1000", 304.8f, "1000"},
        {"Watts", E::HeatDiss, Ord(THeatFlow::W), '.', "2500,00", 2.5f, "2500.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The separator setting lives only for this case's loop iteration.
        const TScopedRegionalSettings separator(c.Separator);
        PickUnit(c.Entry, c.Unit);
        Type(c.Entry, c.Typed);
        EXPECT_FLOAT_EQ(Controller.EnteredPoint().*QuantityOf(c.Entry).Field, c.Stored);
        EXPECT_EQ(Entry(c.Entry), c.Shown);
    }
    // No case raised a message, so either separator is read without complaint.
    EXPECT_TRUE(Shown.Shown.isEmpty());
}

// An unreadable text (the letter O in "6O", an emptied entry, a semicolon) raises one message made
// of the caption, the text and a question mark. The focus stays on the entry and the stored value
// is unchanged. The entry is then rewritten from the kept value in its unit's format, so a kept
// flow of 40 shows as "40.0" and a kept temperature of 60 as "60".
TEST_F(SelectionPage, UnreadableEntryKeepsTheFocusAndShowsTheValueItKeeps) {
    const struct {
        const char* Name;
        E Entry;
        const char* Kept;
        const char* Typed;
        const char* Message;
        const char* Shown;
    } cases[] = {
        {"Temperature", E::MaxTemp, "60", "6O", "Max. inlet oil temp.: 6O ?", "60"},
        {"Emptied", E::HeatDiss, "20", "", "Cooling required:  ?", "20.0"},
        {"OilFlow", E::OilFlow, "40", "12;5", "Oil flow: 12;5 ?", "40.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Type(c.Entry, c.Kept);
        const float kept = Controller.EnteredPoint().*QuantityOf(c.Entry).Field;
        // The entry is coloured red before the bad text so that the check after the loop can see,
        // for the oil-flow case that runs last, that rewriting the kept value resets the colour.
        View.SetEntryFontColor(c.Entry, clRed);
        // Cleared so that only the message raised by the unreadable text is compared.
        Shown.Shown.clear();
        Type(c.Entry, c.Typed);
        EXPECT_EQ(Shown.Texts(), QStringList{c.Message});
        EXPECT_EQ(View.FocusedEntry(), c.Entry);
        EXPECT_EQ(Controller.EnteredPoint().*QuantityOf(c.Entry).Field, kept);
        EXPECT_EQ(Entry(c.Entry), c.Shown); // the screen and the field agree
    }
    EXPECT_EQ(View.Entry(E::OilFlow).FontColor, clBlack);
}

// After a sizing, switching a unit converts the shown value while the stored base value stays: 100
// l/min becomes 6.00 m³/h, 60 °C becomes 140 °F and 25 kW becomes 25000 W. Switching back shows
// the original number. A unit switch also blanks the results and disables printing.
TEST_F(SelectionPage, UnitSwitchesShowTheSameValueAndRoundTrip) {
    TypeOperatingPoint(100, 60, 20, 500, 25);
    PickModel(1);
    Controller.CalculateSelectedCooler();
    ASSERT_TRUE(Controller.PrintingEnabled());

    PickUnit(E::OilFlow, Ord(TFlow::m3_h));
    EXPECT_EQ(Entry(E::OilFlow), "6.00");
    EXPECT_FALSE(Controller.PrintingEnabled()); // the results no longer match the entries
    EXPECT_EQ(Value(TResultLine::OilInletTemp), "");
    PickUnit(E::OilFlow, Ord(TFlow::l_min));
    EXPECT_EQ(Entry(E::OilFlow), "100");
    // The stored flow is still exactly 100 after the round trip, so the conversions did not feed
    // back into the operating point.
    EXPECT_EQ(Controller.EnteredPoint().OilFlow, 100);

    PickUnit(E::MaxTemp, Ord(TTemperature::F));
    EXPECT_EQ(Entry(E::MaxTemp), "140");
    PickUnit(E::MaxTemp, Ord(TTemperature::C));
    EXPECT_EQ(Entry(E::MaxTemp), "60");
    EXPECT_EQ(Controller.EnteredPoint().MaxInletOilTemp, 60);

    PickUnit(E::HeatDiss, Ord(THeatFlow::W));
    EXPECT_EQ(Entry(E::HeatDiss), "25000");
    PickUnit(E::HeatDiss, Ord(THeatFlow::kW));
    EXPECT_EQ(Entry(E::HeatDiss), "25.0");
}

// The noise-level caption follows the altitude unit: 3 ft when feet are picked, 1 m when metres
// are.
TEST_F(SelectionPage, AltitudeUnitNamesTheNoiseDistance) {
    PickUnit(E::Altitude, Ord(TLength::ft));
    EXPECT_EQ(View.ResultCaption(TResultLine::NoiseLevel), "LpA, 3 ft");
    PickUnit(E::Altitude, Ord(TLength::m));
    EXPECT_EQ(View.ResultCaption(TResultLine::NoiseLevel), "LpA, 1 m");
}

// Each change runs on a freshly sized point. Afterwards printing is off in both the controller and
// the view, and the noise value is blank. The flow-entry click and the oil-grade pick are raised
// without changing the view, so the event alone voids the results.
TEST_F(SelectionPage, InputChangesVoidTheResults) {
    const std::function<void()> changes[] = {
        [&] { Type(E::AirTemp, "25"); },
        [&] { Controller.OnFlowEntryClicked(); },
        [&] { Controller.OnOilGradePicked(); },
        [&] { PickModel(2); },
    };
    for (const auto& change : changes) {
        TypeOperatingPoint(40, 60, 20, 500, 25);
        PickModel(1);
        Controller.CalculateSelectedCooler();
        ASSERT_TRUE(Controller.PrintingEnabled());
        change();
        EXPECT_FALSE(Controller.PrintingEnabled());
        EXPECT_FALSE(View.PrintEnabled);
        EXPECT_EQ(Value(TResultLine::NoiseLevel), "");
    }
}

// ClearResults(true) sets every entry to "0" and zeroes the stored point, not just the results.
TEST_F(SelectionPage, ClearAllEmptiesTheOperatingPoint) {
    TypeOperatingPoint(40, 60, 20, 500, 25);
    Controller.ClearResults(true);
    for (E entry : SelectionEntries)
        EXPECT_EQ(Entry(entry), "0");
    const OperatingPoint& point = Controller.EnteredPoint();
    EXPECT_EQ(point.OilFlow + point.MaxInletOilTemp + point.AirTemp + point.Altitude +
                  point.CoolingRequired,
              0);
}

// Cooling systems run at their pump's flow: the page fills it in.
TEST_F(SelectionPage, PickedCoolingSystemFillsInItsPumpFlow) {
    // The entry is shown in blue and disabled while a cooling system is picked. Model 2 gives 80
    // l/min. Model 1 under m³/h gives 2.40, since 40 × 60 / 1000 = 2.4. Returning to the AC-motor
    // series enables the entry again and turns it black, without any message.
    PickSeries(CoolingSystemSeries);
    EXPECT_EQ(Entry(E::OilFlow), "20.0"); // the first system's largest flow
    EXPECT_EQ(Controller.EnteredPoint().OilFlow, 20);
    EXPECT_EQ(View.Entry(E::OilFlow).FontColor, clBlue);
    EXPECT_FALSE(View.Entry(E::OilFlow).Enabled);

    PickModel(2);
    EXPECT_EQ(Entry(E::OilFlow), "80.0");
    EXPECT_EQ(Controller.EnteredPoint().OilFlow, 80);

    PickUnit(E::OilFlow, Ord(TFlow::m3_h));
    PickModel(1);
    EXPECT_EQ(Entry(E::OilFlow), "2.40"); // 40 l/min

    PickSeries(AcMotorSeries);
    EXPECT_TRUE(View.Entry(E::OilFlow).Enabled);
    EXPECT_EQ(View.Entry(E::OilFlow).FontColor, clBlack);
    EXPECT_TRUE(Shown.Shown.isEmpty());
}

// The flow typed is the user's: a look at the cooling systems shows their pumps' flows, and any
// other series brings the typed flow back.
TEST_F(SelectionPage, TypedFlowOutlivesALookAtTheCoolingSystems) {
    PickUnit(E::OilFlow, Ord(TFlow::USgal_min));
    Type(E::OilFlow, "26.4");
    PickSeries(CoolingSystemSeries);
    PickModel(2);
    EXPECT_EQ(Controller.EnteredPoint().OilFlow, 80);
    // Each other series shows the typed 26.4 again and stores it as 26.4 × 3.785 l/min. The loop
    // returns to the cooling systems every time, so the typed flow must survive repeated looks.
    for (TCoolerType series : {DcMotorSeries, HydraulicMotorSeries}) {
        PickSeries(series);
        EXPECT_EQ(Entry(E::OilFlow), "26.4");
        EXPECT_FLOAT_EQ(Controller.EnteredPoint().OilFlow, 26.4f * 3.785f);
        PickSeries(CoolingSystemSeries);
    }
}

// Within the cooling-system series, an unreadable flow falls back to a standard pump flow chosen
// from the last readable flow and the edition. For example, 30 becomes 20, 30.5 becomes 40, 50
// becomes 55, and 40 becomes 48 in the US edition. The entry stays blue and keeps the focus.
TEST_F(SelectionPage, UnreadablePumpFlowFallsBackToAStandardPump) {
    const struct {
        float Previous;
        bool US;
        float Standard;
        QString Shown;
    } cases[] = {{30, false, 20, "20.0"}, {30.5f, false, 40, "40.0"}, {47, false, 40, "40.0"},
                 {50, false, 55, "55.0"}, {57.5f, false, 60, "60.0"}, {70.5f, false, 80, "80.0"},
                 {40, true, 48, "48.0"}};
    PickSeries(CoolingSystemSeries);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Previous);
        View.ProgramEdition = c.US ? TEdition::US : TEdition::European;
        // A readable flow is typed first so that the fallback is chosen from this case's value.
        Type(E::OilFlow, TypedText(c.Previous));
        Type(E::OilFlow, "x");
        EXPECT_EQ(Controller.EnteredPoint().OilFlow, c.Standard);
        EXPECT_EQ(Entry(E::OilFlow), c.Shown);
        EXPECT_EQ(View.Entry(E::OilFlow).FontColor, clBlue);
        EXPECT_EQ(View.FocusedEntry(), E::OilFlow);
    }
}

// Under a cooling-system series a typed flow does not clear the results: printing stays enabled
// after typing 40.
TEST_F(SelectionPage, ShowingAPumpFlowKeepsTheResults) {
    PickSeries(CoolingSystemSeries);
    TypeOperatingPoint(20, 60, 20, 500, 5);
    Controller.CalculateSelectedCooler();
    ASSERT_TRUE(Controller.PrintingEnabled());
    Type(E::OilFlow, "40");
    EXPECT_TRUE(Controller.PrintingEnabled());
}

// The hydraulic-motor series relabels the capacity line as fan power and blanks the protection
// caption and value. Its list entries end in the rpm word, and it is reset by any motor series
// picked afterwards.
TEST_F(SelectionPage, HydraulicMotorCoolersHaveAFanAndNoMotorProtection) {
    PickSeries(HydraulicMotorSeries);
    EXPECT_EQ(View.ResultCaption(TResultLine::MotorCapacity), "Fan power required");
    EXPECT_EQ(View.ResultCaption(TResultLine::ProtectionStd), "");
    EXPECT_EQ(View.ListItems(TSelectionList::Model),
              (QStringList{"KVHM 400-1500 rpm", "KVHM 500-1500 rpm"}));

    TypeOperatingPoint(40, 60, 20, 500, 25);
    Controller.CalculateSelectedCooler(); // its catalogue name ends after the speed
    EXPECT_TRUE(Controller.PrintingEnabled());
    EXPECT_EQ(Value(TResultLine::ProtectionStd), "");

    PickSeries(AcMotorSeries);
    EXPECT_EQ(View.ResultCaption(TResultLine::MotorCapacity), "Motor capacity");
    EXPECT_EQ(View.ResultCaption(TResultLine::ProtectionStd), "Protection standard, motor");
}

// Initialising under each edition shows every result line, except that the US edition hides the
// motor protection line.
TEST_F(SelectionPage, EditionDecidesOnTheProtectionLine) {
    for (bool us : {false, true}) {
        View.ProgramEdition = us ? TEdition::US : TEdition::European;
        Controller.InitialisePage();
        for (int line = 0; line < ResultLineCount; ++line) {
            const auto resultLine = static_cast<TResultLine>(line);
            EXPECT_EQ(View.Line(resultLine).Visible,
                      !us || resultLine != TResultLine::ProtectionStd)
                << line << (us ? " US" : " European");
        }
    }
}

} // namespace
