/*
 * Checks that the selection page keeps its entries, results, series and picked candidate when
 * other pages are visited, the window closes or the program restarts, and that a heat load
 * calculated elsewhere or changed margins clear or change what it shows. Shown() turns what the
 * page displays into one string list, so two moments can be compared in a single EXPECT_EQ. The
 * fixture builds the window with each page's logic registered as the program does. Restart
 * destroys it and builds a new one, so what the old window kept on exit or close is what the new
 * one finds. The regional settings fix '.' as the decimal separator, so text such as "0.89" is
 * read as typed.
 */
#include "tests/support/WindowTestSupport.h"

#include "core/RegionalSettings.h"
#include "ui/DimensionsPage.h"
#include "ui/DimensionsPageLogic.h"
#include "ui/HeatLoadPage.h"
#include "ui/HeatLoadPageLogic.h"
#include "ui/SelectionPage.h"
#include "ui/SelectionPageLogic.h"
#include "ui/UnitEntry.h"
#include "units/Units.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

// What the selection page shows: its entries with their units, the chosen series and model,
// the result panel, the candidates grid with its picked row, and whether printing is offered.
QStringList Shown(const TSelectionPage& page) {
    QStringList shown;
    // Each entry appears as its text and its unit, for example "100 l/min", so a changed unit
    // shows up as a difference even when the number stays the same.
    for (const auto& [entry, unit] : {std::pair{page.Input(TSelectionEntry::OilFlow)->Edit(),
                                                page.Input(TSelectionEntry::OilFlow)->Units()},
                                      {page.Input(TSelectionEntry::MaxTemp)->Edit(),
                                       page.Input(TSelectionEntry::MaxTemp)->Units()},
                                      {page.Input(TSelectionEntry::AirTemp)->Edit(),
                                       page.Input(TSelectionEntry::AirTemp)->Units()},
                                      {page.Input(TSelectionEntry::Altitude)->Edit(),
                                       page.Input(TSelectionEntry::Altitude)->Units()},
                                      {page.Input(TSelectionEntry::HeatDiss)->Edit(),
                                       page.Input(TSelectionEntry::HeatDiss)->Units()}})
        shown.append(entry->text() + ' ' + unit->currentText());
    // Only the checked series adds its object name, so switching series changes the list.
    for (const QRadioButton* series :
         {page.SeriesButton(AcMotorSeries), page.SeriesButton(DcMotorSeries),
          page.SeriesButton(HydraulicMotorSeries), page.SeriesButton(CoolingSystemSeries)})
        if (series->isChecked())
            shown.append(series->objectName());
    shown.append(page.ModelList->currentText());
    // Result labels are empty while there are no results, so cleared results also change the list.
    for (const QLabel* line :
         {page.ResultValue(TResultLine::OilInletTemp), page.ResultValue(TResultLine::OilOutletTemp),
          page.ResultValue(TResultLine::AirOutletTemp), page.ResultValue(TResultLine::HeatLoad),
          page.ResultValue(TResultLine::OilPressure), page.ResultValue(TResultLine::AirFlow),
          page.ResultValue(TResultLine::MotorCapacity), page.ResultValue(TResultLine::NoiseLevel)})
        shown.append(line->text());
    shown.append(page.ResultCaption(TResultLine::MotorCapacity)->text());
    const QTableView* grid = page.CandidateGrid;
    // isVisibleTo(&page) asks whether the grid would show with the page, so the check does not
    // depend on whether the window itself is on screen.
    if (grid->isVisibleTo(&page)) {
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            for (int column = 0; column < grid->model()->columnCount(); ++column)
                shown.append(grid->model()->index(row, column).data().toString());
        // The current row is recorded too, so a picked candidate that is lost on return shows as a
        // difference; it is -1 when no row is current.
        shown.append(QStringLiteral("picked %1").arg(grid->currentIndex().row()));
    }
    shown.append(page.PrintButton->isEnabled() ? "print" : "no print");
    return shown;
}

// The window with every page's logic registered as the program registers it, active and
// showing the selection page in metric units.
class SelectionRoundTrip : public WindowTest {
protected:
    void SetUp() override { Start(); }

    void Start() {
        // The selection logic is made first because the dimensions logic takes its View. Ownership
        // then moves to the window, which is why Logic keeps only a raw pointer, taken before the
        // move.
        Window = StartWindow([this](TMainWindow& w) {
            auto selection = std::make_unique<TSelectionPageLogic>(w);
            Logic = selection.get();
            w.SetPageInputs(DimensionsPageIndex,
                            std::make_unique<TDimensionsPageLogic>(w, selection->View));
            w.SetSelectionPageHooks(std::move(selection));
            w.SetPageInputs(HeatLoadPageIndex, std::make_unique<THeatLoadPageLogic>(w));
        });
        // The window is made active so it takes keyboard focus like the window the user works in.
        QApplication::setActiveWindow(Window.get());
        Window->PageTabs->setCurrentIndex(SelectionPageIndex);
        Page = Window->SelectionPage;
    }

    // What a program started again on the same settings finds.
    void Restart() {
        // Start assigns Page and Logic again, since the old ones die with the old window.
        Window.reset();
        Start();
    }

    void ShowPage(int index) { Window->PageTabs->setCurrentIndex(index); }

    // 100 l/min, 60 °C, 30 °C, 0 m, 20 kW.
    void TypeOperatingPointInMetricUnits() {
        // Units are picked before typing, so each number is read in its unit: index 1 is l/min and
        // kW, index 0 is °C and m.
        Pick(Page->Input(TSelectionEntry::OilFlow)->Units(), 1);
        Pick(Page->Input(TSelectionEntry::MaxTemp)->Units(), 0);
        Pick(Page->Input(TSelectionEntry::AirTemp)->Units(), 0);
        Pick(Page->Input(TSelectionEntry::Altitude)->Units(), 0);
        Pick(Page->Input(TSelectionEntry::HeatDiss)->Units(), 1);
        Type(Page->Input(TSelectionEntry::OilFlow)->Edit(), "100");
        Type(Page->Input(TSelectionEntry::MaxTemp)->Edit(), "60");
        Type(Page->Input(TSelectionEntry::AirTemp)->Edit(), "30");
        Type(Page->Input(TSelectionEntry::Altitude)->Edit(), "0");
        Type(Page->Input(TSelectionEntry::HeatDiss)->Edit(), "20");
    }

    TScopedRegionalSettings Point{QLatin1Char('.')};
    std::unique_ptr<TMainWindow> Window;
    TSelectionPage* Page = nullptr;
    TSelectionPageLogic* Logic = nullptr; // owned by the window
};

TEST_F(SelectionRoundTrip, EveryOtherPageLeavesEntriesAndResultsAsTheyWere) {
    TypeOperatingPointInMetricUnits();
    Page->CalculateNewButton->click();
    ASSERT_TRUE(Page->PrintButton->isEnabled()) << Recorded.Texts().join(" | ").toStdString();
    // Row 1 is picked rather than the first row, so a pick reset to the first row on return would
    // be caught.
    Page->CandidateGrid->setCurrentIndex(
        Page->CandidateGrid->model()->index(1, 0)); // the user looks at the next candidate
    const QStringList before = Shown(*Page);

    for (int page : {StartPageIndex, HeatLoadPageIndex, DimensionsPageIndex, LanguagePageIndex}) {
        SCOPED_TRACE(page);
        ShowPage(page);
        // Choosing another series on the dimensions page must not change the selection page's own
        // series, which stays AC motor as checked after the loop.
        if (page == DimensionsPageIndex)
            Window->DimensionsPage->SeriesButton(HydraulicMotorSeries)
                ->click(); // another series there
        ShowPage(SelectionPageIndex);
        EXPECT_EQ(Shown(*Page), before);
    }
    EXPECT_EQ(Logic->View.Controller().SeriesSized(), AcMotorSeries);
    EXPECT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join(" | ").toStdString();
}

TEST_F(SelectionRoundTrip, CalculatedCoolingIsTakenInItsUnitFromWhicheverPage) {
    TypeOperatingPointInMetricUnits();
    Page->CalculateNewButton->click();
    ShowPage(HeatLoadPageIndex);
    THeatLoadPage& heatLoad = *Window->HeatLoadPage;
    Pick(heatLoad.Input(THeatLoadEntry::OilVolume)->Units(), 0);
    Pick(heatLoad.Input(THeatLoadEntry::Density)->Units(), 0);
    Pick(heatLoad.Input(THeatLoadEntry::StartTemp)->Units(), 0);
    Pick(heatLoad.Input(THeatLoadEntry::EndTemp)->Units(), 0);
    // Ord gives W's index in the result's unit list, so the heat load comes out in watts.
    Pick(heatLoad.Input(THeatLoadEntry::Result)->Units(), Ord(THeatFlow::W));
    Type(heatLoad.Input(THeatLoadEntry::OilVolume)->Edit(), "200");
    Type(heatLoad.Input(THeatLoadEntry::Density)->Edit(), "0.89");
    Type(heatLoad.Input(THeatLoadEntry::StartTemp)->Edit(), "20");
    Type(heatLoad.Input(THeatLoadEntry::EndTemp)->Edit(), "50");
    Type(heatLoad.Input(THeatLoadEntry::TimeInterval)->Edit(), "30");
    heatLoad.CalculateHeatLoadButton->click();
    ShowPage(DimensionsPageIndex);
    ShowPage(SelectionPageIndex);

    // The heat load from the other page is taken in its own unit, 6171 W. Because the point
    // changed, the earlier results go: the grid is hidden, printing is disabled and the result
    // lines are empty.
    EXPECT_EQ(Page->Input(TSelectionEntry::HeatDiss)->Edit()->text(), "6171");
    EXPECT_EQ(Page->Input(TSelectionEntry::HeatDiss)->Units()->currentText(), "W");
    // The controller holds cooling in kW: 6171 W is 6.171 kW.
    EXPECT_FLOAT_EQ(Logic->View.Controller().EnteredPoint().CoolingRequired, 6.171f);
    EXPECT_FALSE(Page->CandidateGrid->isVisibleTo(Page));
    EXPECT_FALSE(Page->PrintButton->isEnabled());
    EXPECT_TRUE(Page->ResultValue(TResultLine::OilInletTemp)->text().isEmpty());
}

TEST_F(SelectionRoundTrip, TypedFlowComesBackAfterALookAtTheCoolingSystems) {
    TypeOperatingPointInMetricUnits();
    Page->SeriesButton(CoolingSystemSeries)->click();
    // Choosing a cooling system replaces the flow with its pump's flow. The 100 that was typed is
    // kept aside and comes back when another series is chosen.
    EXPECT_NE(Page->Input(TSelectionEntry::OilFlow)->Edit()->text(), "100"); // the pump's flow
    Page->SeriesButton(DcMotorSeries)->click();
    EXPECT_EQ(Page->Input(TSelectionEntry::OilFlow)->Edit()->text(), "100");
    EXPECT_FLOAT_EQ(Logic->View.Controller().EnteredPoint().OilFlow, 100);
    EXPECT_TRUE(Page->Input(TSelectionEntry::OilFlow)->Edit()->isEnabled());

    // Left on a cooling system, the typed flow is the one kept.
    Page->SeriesButton(CoolingSystemSeries)->click();
    // Exiting saves the state, so Restart finds the cooling system still chosen, and leaving it
    // restores the typed flow rather than the pump's.
    Window->ExitMenuItem->trigger();
    Restart();
    EXPECT_TRUE(Page->SeriesButton(CoolingSystemSeries)->isChecked());
    Page->SeriesButton(AcMotorSeries)->click();
    EXPECT_EQ(Page->Input(TSelectionEntry::OilFlow)->Edit()->text(), "100");
    EXPECT_FLOAT_EQ(Logic->View.Controller().EnteredPoint().OilFlow, 100);
}

TEST_F(SelectionRoundTrip, ClosingTheWindowKeepsTheOpenPagesInputs) {
    TypeOperatingPointInMetricUnits();
    Page->SeriesButton(DcMotorSeries)->click();
    Pick(Page->ModelList, 2);
    const QStringList entered = Shown(*Page);
    // Closing with the close box must keep the inputs just as Exit does.
    Window->close(); // the close box
    Restart();
    EXPECT_EQ(Shown(*Page), entered);
    EXPECT_FLOAT_EQ(Logic->View.Controller().EnteredPoint().OilFlow, 100);
    EXPECT_FLOAT_EQ(Logic->View.Controller().EnteredPoint().MaxInletOilTemp, 60);
    EXPECT_FLOAT_EQ(Logic->View.Controller().EnteredPoint().CoolingRequired, 20);

    // A unit changed on the page open at closing is kept too, and so is the heat-load page's.
    Pick(Page->Input(TSelectionEntry::MaxTemp)->Units(), 1);
    Window->ExitMenuItem->trigger();
    Restart();
    EXPECT_EQ(Page->Input(TSelectionEntry::MaxTemp)->Units()->currentText(), "°F");
    EXPECT_EQ(Page->Input(TSelectionEntry::MaxTemp)->Edit()->text(), "140");
    ShowPage(HeatLoadPageIndex);
    // Typing on the heat-load page and closing while it is open keeps that page's entry too.
    Type(Window->HeatLoadPage->Input(THeatLoadEntry::OilVolume)->Edit(), "250");
    Window->close();
    Restart();
    ShowPage(HeatLoadPageIndex);
    EXPECT_EQ(Window->HeatLoadPage->Input(THeatLoadEntry::OilVolume)->Edit()->text(), "250");
    EXPECT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join(" | ").toStdString();
}

TEST_F(SelectionRoundTrip, ChangedMarginsLeaveNoStaleResults) {
    TypeOperatingPointInMetricUnits();
    Page->CalculateNewButton->click();
    const QStringList before = Shown(*Page);

    // Changing the margin and calling MarginsChanged must update the shown results. Calculating
    // again then gives the same list, so they already used the new margin.
    Window->ServiceMargins.OutputOilAirDev = 25; // as the service dialog sets it
    Window->MarginsChanged();
    const QStringList after = Shown(*Page);
    EXPECT_NE(after, before);
    Page->CalculateNewButton->click();
    EXPECT_EQ(Shown(*Page), after);
}

} // namespace
