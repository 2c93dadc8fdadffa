/*
 * Tests saving the selection page as a case position and showing one again. PositionOfPage
 * captures the series, the oil grade, each entry's value, unit and shown text, the model, how it
 * was chosen, and the shown results with a stamp. ShowPositionOnPage puts these back.
 * ShowSomethingElse first moves the page away so a restore is visible. Each round trip ends by
 * capturing again and comparing with the saved position.
 */
#include "tests/pages/selection/SelectionTestPage.h"

#include "pages/case/PagePosition.h"
#include "pages/selection/OperatingPointTable.h"

namespace {

using E = TSelectionEntry;
using L = TResultLine;

// The page's results as the panel shows them, line by line.
QStringList PanelTexts(const THeadlessSelectionView& View) {
    // Reads every result line in order, so two panels compare as a whole.
    QStringList texts;
    for (int line = 0; line < ResultLineCount; ++line)
        texts.append(View.ResultValue(static_cast<L>(line)));
    return texts;
}

class PagePosition : public SelectionPage {
protected:
    // Starts from an empty position; the page fills in what it shows, and fields it does not show
    // come from this base, as the last test but one checks.
    TCasePosition Captured() const { return PositionOfPage({}, Controller, View); }

    // The page as another position left it: another series, other units, nothing calculated.
    void ShowSomethingElse() {
        Controller.ClearResults(true);
        PickSeries(DcMotorSeries);
        PickUnit(E::OilFlow, 0);
        PickUnit(E::HeatDiss, 0);
        View.SetListIndex(TSelectionList::Oil, 0);
        // The controller is told of the grade change after the list index is set, as a user's pick
        // would do.
        Controller.OnOilGradePicked();
    }
};

TEST_F(PagePosition, KeepsWhatThePageShowsAfterTheSizing) {
    TypeOperatingPoint(150, 60, 20, 500, 25);
    PickUnit(E::Altitude, 1); // ft
    Controller.CalculateNewCooler();
    ASSERT_TRUE(Controller.ShownRating());

    const TCasePosition position = Captured();
    EXPECT_EQ(position.Series, AcMotorSeries);
    EXPECT_EQ(position.OilGrade,
              View.ListItems(TSelectionList::Oil).value(View.ListIndex(TSelectionList::Oil)));
    EXPECT_EQ(position.OilFlow.Value, 150);
    EXPECT_EQ(position.OilFlow.Unit, "l/min");
    EXPECT_EQ(position.OilFlow.Shown, Entry(E::OilFlow));
    EXPECT_EQ(position.Altitude.Unit, "ft");
    // The number the entry shows, rounded when the unit was picked, not the metres converted.
    EXPECT_EQ(position.Altitude.Value, Entry(E::Altitude).toDouble());
    // 500 m is about 1640.4 ft. The saved value is the rounded number the entry shows, so it lies
    // within 0.5 of that.
    EXPECT_NEAR(position.Altitude.Value, 500 / 0.3048, 0.5);
    EXPECT_EQ(position.Altitude.Shown, Entry(E::Altitude));
    EXPECT_EQ(position.CoolingRequired.Unit, "kW");
    // Index 1 of the model list holds the sizing's choice for this operating point.
    EXPECT_EQ(position.Model, View.ListItems(TSelectionList::Model).value(1));
    EXPECT_EQ(position.ModelChoice, TModelChoice::New);
    ASSERT_TRUE(position.Results);
    for (int line = 0; line < ResultLineCount; ++line)
        EXPECT_EQ(position.Results->Texts.value(ResultKey(static_cast<L>(line))),
                  View.ResultValue(static_cast<L>(line)));
    const TSavedNumber inlet = position.Results->Numbers.value(ResultKey(L::OilInletTemp));
    EXPECT_EQ(inlet.Unit, "°C");
    // The saved number is compared with the first word of the panel text, within 0.5 because the
    // text is rounded.
    EXPECT_NEAR(inlet.Value, Value(L::OilInletTemp).section(' ', 0, 0).toDouble(), 0.5);
    // 64 characters is the length of a SHA-256 digest written in hexadecimal.
    EXPECT_EQ(position.Results->Stamp.CatalogueSha256.size(), 64);
    EXPECT_EQ(position.Results->Stamp.OilSha256.size(), 64);
    EXPECT_FALSE(position.Results->Stamp.ProgramVersion.isEmpty());
}

TEST_F(PagePosition, ShowsAPositionAgainCalculatedTheWayItsModelWasChosen) {
    const struct {
        const char* Name;
        TModelChoice Choice;
        int PickedModel;     // for "Selected"; -1: the sizing's own choice
        bool OtherCandidate; // another candidate than the sizing's choice picked after it
    } cases[] = {
        {"Sized", TModelChoice::New, -1, false},
        {"SizedAndAnotherCandidatePicked", TModelChoice::New, -1, true},
        {"PickedAndRated", TModelChoice::Selected, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Controller.ClearResults(true);
        PickSeries(AcMotorSeries);
        PickUnit(E::MaxTemp, 0);                 // °C
        // The point is typed in °C and the unit then switched to °F, so the saved
        // maximum-temperature text is in °F and the restore must bring the unit back with it.
        TypeOperatingPoint(60, 60, 20, 500, 25); // three candidates listed
        PickUnit(E::MaxTemp, 1);                 // °F
        if (c.Choice == TModelChoice::New) {
            Controller.CalculateNewCooler();
            if (c.OtherCandidate) {
                ASSERT_GE(Controller.Candidates().size(), 2);
                // Picks whichever of the first two rows is not already selected.
                ASSERT_TRUE(Controller.PickCandidateRow(View.GridSelectedRow() == 0 ? 1 : 0));
            }
        } else {
            PickModel(c.PickedModel);
            Controller.CalculateSelectedCooler();
        }
        ASSERT_TRUE(Controller.ShownRating());
        const TCasePosition saved = Captured();
        EXPECT_EQ(saved.ModelChoice, c.Choice);
        const QStringList panel = PanelTexts(View);
        const QString model = Controller.ShownModelName();

        ShowSomethingElse();
        // The panel must differ here, otherwise matching it after the restore would prove nothing.
        ASSERT_NE(PanelTexts(View), panel);
        ShowPositionOnPage(saved, Controller, View);

        EXPECT_EQ(View.SelectedSeries(), AcMotorSeries);
        EXPECT_EQ(Controller.ShownModelName(), model);
        // Only a position whose model was picked and rated comes back rated alone; sized positions
        // come back through the sizing, even when another candidate was picked afterwards.
        EXPECT_EQ(Controller.ShownModelRatedAlone(), c.Choice == TModelChoice::Selected);
        EXPECT_EQ(PanelTexts(View), panel);
        EXPECT_EQ(Entry(E::MaxTemp), saved.MaxInletOilTemp.Shown);
        EXPECT_EQ(View.ListItems(TSelectionList::MaxTempUnit)
                      .value(View.ListIndex(TSelectionList::MaxTempUnit)),
                  "°F");
        EXPECT_EQ(Captured(), saved);
        EXPECT_TRUE(Shown.Shown.isEmpty());
    }
}

TEST_F(PagePosition, APositionWithoutModelIsShownWithoutResults) {
    TypeOperatingPoint(40, 60, 20, 500, 10);
    const TCasePosition saved = Captured();
    EXPECT_TRUE(saved.Model.isEmpty());
    // With no model, both the choice and the results are empty, and showing the position restores
    // only the entries.
    EXPECT_FALSE(saved.ModelChoice);
    EXPECT_FALSE(saved.Results);

    ShowSomethingElse();
    ShowPositionOnPage(saved, Controller, View);
    EXPECT_FALSE(Controller.ShownRating());
    EXPECT_EQ(Controller.EnteredPoint().OilFlow, 40);
    EXPECT_EQ(Controller.EnteredPoint().CoolingRequired, 10);
    EXPECT_EQ(Captured(), saved);
}

TEST_F(PagePosition, KeepsWhatThePageDoesNotShow) {
    TCasePosition named;
    named.Name = QStringLiteral("Press line 4");
    named.Quantity = 3;
    named.Notes = QStringLiteral("Hall B");
    named.Unknown.insert("drawing", QStringLiteral("D-17"));
    const TCasePosition position = PositionOfPage(named, Controller, View);
    EXPECT_EQ(position.Name, named.Name);
    EXPECT_EQ(position.Quantity, 3);
    EXPECT_EQ(position.Notes, named.Notes);
    EXPECT_EQ(position.Unknown, named.Unknown);
}

TEST_F(PagePosition, AnEntryTextThatReadsOtherwiseHereIsWrittenFromItsNumber) {
    const struct {
        const char* Shown;
        double Value;
        const char* Expected;
    } cases[] = {
        {"26.4", 26.4, "26.4"},
        {"26,4", 26.4, "26.4"}, // saved where the decimal sign is a comma
        {"  75 ", 75, "75"},
        {"1e2", 100, "100"}, // as the page rewrites it on leaving
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Shown);
        TCasePosition position = Captured();
        // The fourth member is left empty; only the value, unit and shown text matter here.
        position.OilFlow = {c.Value, QStringLiteral("l/min"), QString::fromUtf8(c.Shown), {}};
        ShowPositionOnPage(position, Controller, View);
        EXPECT_EQ(Entry(E::OilFlow), c.Expected);
        EXPECT_FLOAT_EQ(Controller.EnteredPoint().OilFlow, static_cast<float>(c.Value));
    }
}

} // namespace
