/*
 * Checks what the selection page keeps across leaving and re-entering it. StoreInputs writes the
 * series, model, oil grade, units and numbers to the stored values. RestoreInputs, or a new
 * controller on the same values, brings them back. Results() captures the result panel, grid,
 * picked row and print state as one value, so a round trip can be compared in a single check.
 * Further tests cover a language change between leaving and returning, cooling handed over and
 * taken on the next RestoreInputs, margin changes that size again, the stored inlet-temperature
 * mode and the model position stored per series.
 */
#include "tests/pages/selection/SelectionTestPage.h"

#include "pages/printsetup/HeadlessPrintSetupView.h"
#include "pages/printsetup/PrintCommand.h"
#include "pages/printsetup/PrintSetupController.h"
#include "pages/selection/SelectionTexts.h"
#include "units/Units.h"

namespace {

using E = TSelectionEntry;
using L = TResultLine;

// Reads an integer setting. The result is -99 unless ReadInteger writes to stored, so an unwritten
// key does not pass for a valid position such as 0.
int32_t Stored(const TStoredValues& settings, const QString& key, const QString& value) {
    int32_t stored = -99;
    settings.ReadInteger(stored, key, value);
    return stored;
}

// What the page shows of a sizing: the result panel, the grid and the picked row.
struct TShownResults {
    // The text of every result line, in TResultLine order.
    QStringList Values;
    TCandidateGrid Grid;
    int PickedRow;
    bool Printing;

    // Compares all four members, so a round trip must keep the grid and the picked row as well as
    // the values.
    bool operator==(const TShownResults&) const = default;
};

class SelectionPageChange : public SelectionPage {
protected:
    // Running RestoreInputs here means the first entering has already happened, so any later
    // RestoreInputs in a test is a re-entry.
    SelectionPageChange() {
        // The page as the window starts it: entered once, before the user works on it.
        Controller.RestoreInputs();
    }

    TShownResults Results() const {
        QStringList values;
        for (int line = 0; line < ResultLineCount; ++line)
            values.append(View.ResultValue(static_cast<L>(line)));
        // A hidden grid is replaced by an empty one so that stale rows left in View.Grid do not
        // count.
        return {values, View.GridShown ? View.Grid : TCandidateGrid{}, View.SelectedGridRow,
                Controller.PrintingEnabled()};
    }
};

// Numbers are stored in the unit picked for them: 100 l/min as 26.4 US gal/min, 60 °C as 140 °F,
// 500 m as 1640 ft and 25 kW as 85300 BTU/hr. The series and model position are written under both
// page keys; the other choices go only under Page1Key.
TEST_F(SelectionPageChange, LeavingThePageStoresItsChoicesAndEntries) {
    PickSeries(HydraulicMotorSeries);
    PickModel(1);
    View.SetListIndex(TSelectionList::Oil, 2);
    TypeOperatingPoint(100, 60, 20, 500, 25);
    PickUnit(E::OilFlow, Ord(TFlow::USgal_min));
    PickUnit(E::MaxTemp, Ord(TTemperature::F));
    PickUnit(E::Altitude, Ord(TLength::ft));
    PickUnit(E::HeatDiss, Ord(THeatFlow::BTU_hr));
    // Stored with a point whatever the regional decimal separator; a text being typed counts.
    const TScopedRegionalSettings comma(QLatin1Char(','));
    TypeWithoutLeaving(E::AirTemp, "20,5");
    Controller.StoreInputs();

    for (const QString& key : {Page1Key, Page3Key}) {
        EXPECT_EQ(Stored(Settings, key, "CoolerType"), HydraulicMotorSeries) << key.toStdString();
        EXPECT_EQ(Stored(Settings, key, "CoolerTypeCombo"), 1) << key.toStdString();
    }
    EXPECT_EQ(Stored(Settings, Page1Key, "OilTypeCombo"), 2);
    EXPECT_EQ(Stored(Settings, Page1Key, "OilflowCombo"), Ord(TFlow::USgal_min));
    EXPECT_EQ(Stored(Settings, Page1Key, "MaxTempCombo"), Ord(TTemperature::F));
    // The air-temperature unit was never picked, so it stays at the fixture's °C.
    EXPECT_EQ(Stored(Settings, Page1Key, "AirTempCombo"), Ord(TTemperature::C));
    EXPECT_EQ(Stored(Settings, Page1Key, "AltitudeCombo"), Ord(TLength::ft));
    EXPECT_EQ(Stored(Settings, Page1Key, "HeatDissCombo"), Ord(THeatFlow::BTU_hr));
    const struct {
        const char* Value;
        const char* Stored;
    } numbers[] = {{"OilflowData", "26.4"},
                   {"MaxTempData", "140"},
                   {"AirTempData", "20.5"},
                   {"AltitudeData", "1640"},
                   {"HeatDissData", "85300"}};
    for (const auto& number : numbers)
        EXPECT_EQ(Settings.ReadText(Page1Key, number.Value), number.Stored) << number.Value;
}

// A second view and controller, built like the fixture's, share only Settings with it, so
// everything they show comes from what StoreInputs wrote. Numbers come back in their stored units
// with the current comma: the flow as "26,40", the cooling as "25,00" and the maximum oil
// temperature as 140, while the point holds 60 °C.
TEST_F(SelectionPageChange, StartingAgainRestoresChoicesAndEntriesInTheirUnits) {
    PickSeries(DcMotorSeries);
    PickModel(1);
    View.SetListIndex(TSelectionList::Oil, 4);
    TypeOperatingPoint(26.4f, 60, 20, 500, 25);
    PickUnit(E::MaxTemp, Ord(TTemperature::F));
    Controller.StoreInputs();

    // A program started again under other regional settings, on the same settings.
    const TScopedRegionalSettings comma(QLatin1Char(','));
    THeadlessSelectionView view;
    view.CatalogueDirectory = QStringLiteral(AIRCOOLER_TEST_DATA_DIR "/");
    view.Language = &Language;
    view.OnApplyLanguageTexts = [&] { ApplySelectionTexts(view); };
    view.ApplyLanguageTexts();
    TSelectionController again(view, Settings, Shown, Models);
    // InitialisePage runs before RestoreInputs, the same order the fixture uses.
    again.InitialisePage();
    again.RestoreInputs();

    EXPECT_EQ(view.SelectedSeries(), DcMotorSeries);
    EXPECT_EQ(view.ListIndex(TSelectionList::Model), 1);
    EXPECT_EQ(view.ListIndex(TSelectionList::Oil), 4);
    EXPECT_EQ(view.ListIndex(TSelectionList::MaxTempUnit), Ord(TTemperature::F));
    EXPECT_EQ(view.EntryText(E::OilFlow), "26,40");
    EXPECT_EQ(view.EntryText(E::MaxTemp), "140");
    EXPECT_EQ(view.EntryText(E::HeatDiss), "25,00");
    const OperatingPoint& point = again.EnteredPoint();
    EXPECT_FLOAT_EQ(point.OilFlow, 26.4f);
    EXPECT_FLOAT_EQ(point.MaxInletOilTemp, 60);
    EXPECT_FLOAT_EQ(point.AirTemp, 20);
    EXPECT_FLOAT_EQ(point.Altitude, 500);
    EXPECT_FLOAT_EQ(point.CoolingRequired, 25);
    EXPECT_TRUE(Shown.Shown.isEmpty()) << Shown.Texts().join(" | ").toStdString();
}

// The page never entered yet.
TEST_F(SelectionPage, FirstEnteringClampsStoredPositionsAndSkipsDamagedNumbers) {
    // Out-of-range positions and damaged numbers are written before the first RestoreInputs. Oil
    // grade 12 comes back as 9, and a stored 7 picks the HP unit. The values "1e40" and "warm"
    // leave their entries at zero, shown as 32 in °F and as 0.0. A readable 6.5 m³/h is stored as
    // 6.5 × 1000 / 60 l/min. No message is shown.
    const struct {
        const char* Value;
        int32_t Stored;
    } positions[] = {{"OilTypeCombo", 12},  {"OilflowCombo", -3}, {"MaxTempCombo", 1},
                     {"AltitudeCombo", 1},  {"HeatDissCombo", 7}, {"CoolerType", 258},
                     {"CoolerTypeCombo", 1}};
    for (const auto& value : positions)
        Settings.WriteInteger(value.Stored, Page1Key, value.Value);
    Settings.WriteText("6.5", Page1Key, "OilflowData");
    Settings.WriteText("1e40", Page1Key, "MaxTempData");
    Settings.WriteText("warm", Page1Key, "AirTempData");
    Settings.WriteText("", Page1Key, "HeatDissData");
    Controller.RestoreInputs();

    const THeadlessSelectionView& view = View;
    EXPECT_EQ(view.ListIndex(TSelectionList::Oil), 9);
    EXPECT_EQ(view.ListIndex(TSelectionList::OilFlowUnit), Ord(TFlow::m3_h));
    EXPECT_EQ(view.EntryText(E::OilFlow), "6.5");
    EXPECT_FLOAT_EQ(Controller.EnteredPoint().OilFlow, 6.5f * 1000 / 60);
    EXPECT_EQ(view.EntryText(E::MaxTemp), "32"); // 0 degC in degF
    EXPECT_EQ(view.EntryText(E::AirTemp), "0.0");
    // The stored AltitudeCombo of 1 picks feet, and the caption follows it.
    EXPECT_EQ(view.ResultCaption(L::NoiseLevel), "LpA, 3 ft");
    EXPECT_EQ(view.ListIndex(TSelectionList::HeatDissUnit), Ord(THeatFlow::HP));
    // Only the low byte of the stored series counts: 258 is the hydraulic-motor series.
    EXPECT_EQ(view.SelectedSeries(), HydraulicMotorSeries);
    EXPECT_EQ(view.ListIndex(TSelectionList::Model), 1);
    EXPECT_TRUE(Shown.Shown.isEmpty()) << Shown.Texts().join(" | ").toStdString();
}

// A store and restore with a candidate picked leaves the panel, grid, picked row, print state and
// model list as they were, with no message.
TEST_F(SelectionPageChange, ComingBackShowsTheResultsAsTheyWere) {
    TypeOperatingPoint(60, 60, 20, 500, 25);
    Controller.CalculateNewCooler();
    ASSERT_TRUE(View.GridShown);
    Controller.PickCandidateRow(1);
    const TShownResults before = Results();
    const int picked = View.ListIndex(TSelectionList::Model);

    Controller.StoreInputs();
    Controller.RestoreInputs();

    EXPECT_EQ(Results(), before);
    EXPECT_EQ(View.SelectedGridRow, 1);
    EXPECT_EQ(View.ListIndex(TSelectionList::Model), picked);
    EXPECT_EQ(Controller.SeriesSized(), AcMotorSeries);
    EXPECT_EQ(View.ResultCaption(L::MotorCapacity), "Motor capacity");
    EXPECT_TRUE(Shown.Shown.isEmpty());
}

// After switching to Spanish between leaving and returning, the grid header and disclaimer are
// relabelled while the result values and the print state stay. The grid lists the candidates as
// KFIX M, L, S.
TEST_F(SelectionPageChange, ComingBackAfterALanguageChangeRelabelsTheSameResults) {
    TypeOperatingPoint(60, 60, 20, 500, 25);
    Controller.CalculateNewCooler();
    const TShownResults before = Results();
    Controller.StoreInputs();
    Language.SetLanguageType(SPANISH); // chosen on the language page
    View.ApplyLanguageTexts();
    Controller.RestoreInputs();

    ASSERT_TRUE(View.GridShown);
    EXPECT_EQ(View.Grid.Header[0], "Tipo de intercambiador ");
    EXPECT_EQ(GridModels(), (QStringList{"KFIX M", "KFIX L", "KFIX S"}));
    EXPECT_EQ(Results().Values, before.Values);
    EXPECT_TRUE(Controller.PrintingEnabled());
    EXPECT_EQ(View.DisclaimerText, "Sujeto a modificaciones técnicas.");
}

// The report language comes from the print setup's stored choice, Spanish here. The page's English
// disclaimer must survive a store and restore after the report texts were read.
TEST_F(SelectionPageChange, ReportInAnotherLanguageLeavesThePageTextsAlone) {
    // The print setup reads the report's texts in the report's language through the page's
    // text store.
    THeadlessPrintSetupView dialog;
    // The modal hook returns true at once, without waiting on any user.
    dialog.OnShowModal = [] { return true; };
    TMemoryPrintSetupSettings stored;
    stored.Language = SPANISH;
    bool firstTime = true;
    TPrintSetupController printSetup(dialog, stored, firstTime);
    QString reportNote;
    RunPrintCommand(Language, printSetup, [&](const TPrintSetupChoice& choice) {
        reportNote = choice.Texts.AlterationsNote;
    });
    ASSERT_EQ(reportNote, "Sujeto a modificaciones técnicas.");
    Controller.StoreInputs();
    Controller.RestoreInputs();
    EXPECT_EQ(View.DisclaimerText, "Subject to technical alterations.");
}

// TakeRequiredCooling only holds the value: the entry keeps 25.00 until RestoreInputs.
// RestoreInputs then picks W, shows 6171 and stores 6.171 kW, and the changed cooling hides the
// grid and disables printing.
TEST_F(SelectionPageChange, HandedOverCoolingIsTakenInItsUnitWhenThePageIsEntered) {
    TypeOperatingPoint(40, 60, 20, 500, 25);
    Controller.CalculateNewCooler();
    Controller.StoreInputs();

    Controller.TakeRequiredCooling("6171", Ord(THeatFlow::W));
    EXPECT_EQ(Entry(E::HeatDiss), "25.00"); // not before the page is entered
    Controller.RestoreInputs();

    EXPECT_EQ(View.ListIndex(TSelectionList::HeatDissUnit), Ord(THeatFlow::W));
    EXPECT_EQ(Entry(E::HeatDiss), "6171");
    EXPECT_FLOAT_EQ(Controller.EnteredPoint().CoolingRequired, 6.171f);
    EXPECT_FALSE(View.GridShown);
    EXPECT_FALSE(Controller.PrintingEnabled());

    // Taken once: coming back again changes nothing.
    Type(E::HeatDiss, "20");
    Controller.StoreInputs();
    Controller.RestoreInputs();
    EXPECT_EQ(Entry(E::HeatDiss), "20");
    EXPECT_EQ(View.ListIndex(TSelectionList::HeatDissUnit), Ord(THeatFlow::W));
}

// A handed-over 25 in HP differs from the entered 25 kW, since 25 HP is 18.6428 kW, so the results
// are voided. Handing the same 25 HP over again after sizing changes nothing, and printing stays
// on.
TEST_F(SelectionPageChange, HandedOverCoolingInAnotherUnitVoidsResultsEvenWithTheSameNumber) {
    TypeOperatingPoint(40, 60, 20, 500, 25);
    Controller.CalculateNewCooler();
    ASSERT_TRUE(Controller.PrintingEnabled());
    Controller.TakeRequiredCooling("25.00", Ord(THeatFlow::HP));
    Controller.RestoreInputs();
    EXPECT_NEAR(Controller.EnteredPoint().CoolingRequired, 18.6428, 1e-4); // 25 HP
    EXPECT_FALSE(Controller.PrintingEnabled());

    Controller.CalculateNewCooler();
    ASSERT_TRUE(Controller.PrintingEnabled());
    Controller.TakeRequiredCooling("25.00", Ord(THeatFlow::HP));
    Controller.RestoreInputs();
    EXPECT_TRUE(Controller.PrintingEnabled()); // the same cooling: nothing to redo
}

// MarginsChanged must give exactly what clearing, sizing again and picking row 1 give. The changed
// oil inlet temperature shows that the new margin took effect.
TEST_F(SelectionPageChange, ChangedMarginsSizeAgainAndKeepThePickedCandidate) {
    TypeOperatingPoint(60, 60, 20, 500, 25);
    Controller.CalculateNewCooler();
    Controller.PickCandidateRow(1);
    const QString inletBefore = Value(L::OilInletTemp);

    View.Margins.OutputOilAirDev = 30;
    Controller.MarginsChanged();
    const TShownResults after = Results();

    // The same as sizing again under the new margins and picking that candidate.
    Controller.ClearResults(false);
    Controller.CalculateNewCooler();
    Controller.PickCandidateRow(1);
    EXPECT_EQ(after, Results());
    EXPECT_EQ(after.PickedRow, 1);
    EXPECT_NE(after.Values[static_cast<int>(L::OilInletTemp)], inletBefore);
}

// A stored mode selects the fixed inlet temperature only when the mode group is shown and the
// stored value is 1; a 0 or no value leaves it off. Each case uses fresh settings and a fresh
// controller on the shared View.
TEST_F(SelectionPageChange, StoredModeCountsOnlyWhileTheModeCanBeChosen) {
    const struct {
        bool Visible;
        std::optional<int32_t> Stored;
        bool FixedInletTemp;
    } cases[] = {{false, 1, false}, {true, 1, true}, {true, 0, false}, {true, std::nullopt, false}};
    for (const auto& c : cases) {
        TMemoryStoredValues settings;
        if (c.Stored)
            settings.WriteInteger(*c.Stored, Page1Key, "FixedTempMode");
        View.ModeGroupShown = c.Visible;
        TSelectionController controller(View, settings, Shown, Models);
        controller.LoadFixedTempMode();
        EXPECT_EQ(controller.InletTempHeld(), c.FixedInletTemp);
        EXPECT_EQ(View.FixedTempSelected, c.FixedInletTemp);
    }
}

// Each mode choice writes FixedTempMode at once: 1 for a held inlet temperature and 0 for held
// cooling.
TEST_F(SelectionPageChange, PickedModeIsStored) {
    Controller.HoldInletTemperature();
    EXPECT_EQ(Stored(Settings, Page1Key, "FixedTempMode"), 1);
    Controller.HoldCoolingRequired();
    EXPECT_EQ(Stored(Settings, Page1Key, "FixedTempMode"), 0);
    EXPECT_FALSE(Controller.InletTempHeld());
}

// A page that records which series the dimensions page was asked to show.
class TDimensionsRecordingView : public THeadlessSelectionView {
public:
    // Records, in call order, each series the controller asks the dimensions page to show.
    void ShowDimensionSeries(TCoolerType series) override { Dimensions.append(series); }
    QList<TCoolerType> Dimensions;
};

// Without the fixture's helpers, FillSelectionModelList alone picks the stored model position
// within the series. A stored 30 lands on the last of three AC-motor models and -4 on the first.
// Each fill shows that series' dimensions, makes it the sized series and keeps the catalogue names
// and list items the same length. The disclaimer comes from KeptCaptions and printing stays off.
TEST(SelectionModelList, FollowsTheStoredPositionWithinTheSeries) {
    TDimensionsRecordingView view;
    view.KeptCaptions.AlterationsNote = "Subject to technical alterations.";
    TMemoryStoredValues settings;
    TRecordingMessages messages;
    TFixtureModelLists models;
    TSelectionController controller(view, settings, messages, models);

    const struct {
        TCoolerType Series;
        int32_t Stored;
        int Picked;
    } cases[] = {{AcMotorSeries, 30, 2},
                 {AcMotorSeries, -4, 0},
                 {CoolingSystemSeries, 1, 1},
                 {DcMotorSeries, 1, 1}};
    for (const auto& c : cases) {
        settings.WriteInteger(c.Stored, Page1Key, "CoolerTypeCombo");
        controller.FillSelectionModelList(c.Series);
        EXPECT_EQ(view.ListIndex(TSelectionList::Model), c.Picked) << c.Stored;
        EXPECT_EQ(view.Dimensions.last(), c.Series);
        EXPECT_EQ(controller.SeriesSized(), c.Series);
        EXPECT_EQ(controller.ListedCatalogueNames().size(),
                  view.ListItems(TSelectionList::Model).size());
    }
    EXPECT_EQ(view.DisclaimerText, "Subject to technical alterations.");
    EXPECT_FALSE(view.PrintEnabled);
}

// Picking a series resets the stored model position to 0 and selects the first model.
TEST_F(SelectionPageChange, PickingASeriesForgetsTheStoredModel) {
    Settings.WriteInteger(2, Page1Key, "CoolerTypeCombo");
    PickSeries(CoolingSystemSeries);
    EXPECT_EQ(Stored(Settings, Page1Key, "CoolerTypeCombo"), 0);
    EXPECT_EQ(View.ListIndex(TSelectionList::Model), 0);
}

} // namespace
