/*
 * Exercises the heat-load page, its calculation and its hand-off of the result to the selection
 * page. The fixture sets regional settings with a decimal point, starts the window with selection
 * and heat-load logic, makes it the active window and opens the heat-load tab. Tests pick units
 * and type values through helpers, click Calculate or Reset, then check the entries, the recorded
 * messages and the selection page. Start can be called again after the window is reset, to see
 * what a restart brings back.
 */
#include "tests/support/WindowTestSupport.h"

#include "core/RegionalSettings.h"
#include "ui/HeatLoadPage.h"
#include "ui/HeatLoadPageLogic.h"
#include "ui/SelectionPage.h"
#include "ui/SelectionPageLogic.h"
#include "ui/UnitEntry.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The window with the selection and heat-load logic, as the program starts it, showing page 2
// with the installation's US choices: US gal, lb/ft³, Btu/lb°F, °F and BTU/h.
class HeatLoadView : public WindowTest {
protected:
    void SetUp() override { Start(); }

    void Start() {
        Window = StartWindow([this](TMainWindow& w) {
            auto selection = std::make_unique<TSelectionPageLogic>(w);
            // The pointer is kept so a test can read the controller's entered point after the
            // hand-off.
            Selection = selection.get();
            w.SetSelectionPageHooks(std::move(selection));
            w.SetPageInputs(HeatLoadPageIndex, std::make_unique<THeatLoadPageLogic>(w));
        });
        // Focus moves, and with it the leaving of entries, only within the active window.
        QApplication::setActiveWindow(Window.get());
        // Making the window active comes before the tab switch, so that focus handling already
        // works when the page is shown.
        Window->PageTabs->setCurrentIndex(HeatLoadPageIndex);
        Page = Window->HeatLoadPage;
    }

    // The example in metric units: 200 litres of 0.89 kg/dm³ from 20 °C to 50 °C, the time
    // typed last.
    void TypeExampleInMetricUnits() {
        // Index 0 picks the metric unit on each input, and index 1 on the result picks the unit in
        // which 6171 W reads as 6.17.
        Pick(Page->Input(THeatLoadEntry::OilVolume)->Units(), 0);
        Pick(Page->Input(THeatLoadEntry::Density)->Units(), 0);
        Pick(Page->Input(THeatLoadEntry::StartTemp)->Units(), 0);
        Pick(Page->Input(THeatLoadEntry::EndTemp)->Units(), 0);
        Pick(Page->Input(THeatLoadEntry::Result)->Units(), 1);
        Type(Page->Input(THeatLoadEntry::OilVolume)->Edit(), "200");
        // A comma is typed even though the regional point is '.'; the restart test shows that
        // "52,84" is read as 52.84.
        Type(Page->Input(THeatLoadEntry::Density)->Edit(), "0,89");
        Type(Page->Input(THeatLoadEntry::StartTemp)->Edit(), "20");
        Type(Page->Input(THeatLoadEntry::EndTemp)->Edit(), "50");
    }

    // Point is declared before Window, so the decimal point is in force while the window is built.
    // Because members are destroyed in reverse order, the setting also outlives the window.
    TScopedRegionalSettings Point{QLatin1Char('.')};
    std::unique_ptr<TMainWindow> Window;
    THeatLoadPage* Page = nullptr;
    TSelectionPageLogic* Selection = nullptr; // owned by the window
};

TEST_F(HeatLoadView, EnteringThePageShowsTheInstalledChoicesInTheirUnits) {
    EXPECT_EQ(Page->Input(THeatLoadEntry::OilVolume)->Units()->currentText(), "US gal");
    EXPECT_EQ(Page->Input(THeatLoadEntry::Density)->Units()->currentText(), "lb/ft³");
    EXPECT_EQ(Page->Input(THeatLoadEntry::Density)->Edit()->text(), "55.56");
    EXPECT_EQ(Page->Input(THeatLoadEntry::HeatCapacity)->Units()->currentText(), "Btu/lb°F");
    EXPECT_EQ(Page->Input(THeatLoadEntry::HeatCapacity)->Edit()->text(), "0.5");
    EXPECT_EQ(Page->Input(THeatLoadEntry::StartTemp)->Units()->currentText(), "°F");
    EXPECT_EQ(Page->Input(THeatLoadEntry::Result)->Units()->currentText(), "BTU/h");
    EXPECT_EQ(Page->Input(THeatLoadEntry::Result)->Edit()->text(), "0.00");
    EXPECT_EQ(Page->Input(THeatLoadEntry::Result)->title(), "Required cooling capacity");
    EXPECT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join(" | ").toStdString();
}

TEST_F(HeatLoadView, TheUserChangesOnlyWhatThePageLetsHimChange) {
    EXPECT_TRUE(Page->Input(THeatLoadEntry::HeatCapacity)->Edit()->isReadOnly());
    EXPECT_TRUE(Page->Input(THeatLoadEntry::Result)->Edit()->isReadOnly());
    EXPECT_FALSE(Page->Input(THeatLoadEntry::Result)->Edit()->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(Page->Input(THeatLoadEntry::TimeInterval)->Units()->count(), 1);
    EXPECT_EQ(Page->Input(THeatLoadEntry::TimeInterval)->Units()->currentText(), "min");
    EXPECT_TRUE(Page->ResetButton->text().isEmpty());
    EXPECT_FALSE(Page->ResetButton->icon().isNull());
}

TEST_F(HeatLoadView, CalculateReadsTheEntryBeingTypedAndHandsTheResultToTheSelectionPage) {
    TypeExampleInMetricUnits();
    QLineEdit* time = Page->Input(THeatLoadEntry::TimeInterval)->Edit();
    time->setFocus();
    ASSERT_TRUE(time->hasFocus());
    // The value is set without leaving the entry, so the focus is still there when the button is
    // clicked.
    time->setText("30"); // not left: "Calculate" is pressed from the keyboard
    // Taken before the click, so the test can show the selection page is unchanged until its tab
    // is entered.
    const QString requiredBefore =
        Window->SelectionPage->Input(TSelectionEntry::HeatDiss)->Edit()->text();
    Page->CalculateHeatLoadButton->click();

    EXPECT_EQ(Page->Input(THeatLoadEntry::Result)->Edit()->text(), "6.17");
    EXPECT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join(" | ").toStdString();

    Pick(Page->Input(THeatLoadEntry::Result)->Units(), 0);
    // The W reading comes from the unrounded result: 6.17 in the larger unit becomes 6171, not
    // 6170.
    EXPECT_EQ(Page->Input(THeatLoadEntry::Result)->Edit()->text(), "6171");
    // Taken when the selection page is entered, not behind its back.
    EXPECT_EQ(Window->SelectionPage->Input(TSelectionEntry::HeatDiss)->Edit()->text(),
              requiredBefore);

    // The selection page takes the result in the result's unit, ready for "New".
    Window->PageTabs->setCurrentIndex(SelectionPageIndex);
    EXPECT_EQ(Window->SelectionPage->Input(TSelectionEntry::HeatDiss)->Units()->currentText(), "W");
    EXPECT_EQ(Window->SelectionPage->Input(TSelectionEntry::HeatDiss)->Edit()->text(), "6171");
    // The controller holds 6.171 while the entry shows 6171 W, a factor of 1000 apart.
    EXPECT_FLOAT_EQ(Selection->View.Controller().EnteredPoint().CoolingRequired, 6.171f);
}

// Typed while a message box held the window's focus: the entry was never left, and the focus
// is elsewhere when "Calculate" is clicked. The value typed is the one calculated with.
TEST_F(HeatLoadView, CalculateReadsAnEntryTypedIntoButNeverLeft) {
    TypeExampleInMetricUnits();
    Type(Page->Input(THeatLoadEntry::TimeInterval)->Edit(), "30");
    // The start temperature is replaced by 35 with 50 as the end, a 15 K rise. This halves the
    // 6.17 of the 30 K case to 3.09.
    Page->Input(THeatLoadEntry::StartTemp)->Edit()->setText("35");
    ASSERT_FALSE(Page->Input(THeatLoadEntry::StartTemp)->Edit()->hasFocus());
    Page->CalculateHeatLoadButton->click();

    EXPECT_EQ(Page->Input(THeatLoadEntry::Result)->Edit()->text(), "3.09"); // 15 K, not 30 K
    EXPECT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join(" | ").toStdString();
}

TEST_F(HeatLoadView, OutOfRangeLeavesTheResultAndTheSelectionPageAlone) {
    Window->SelectionPage->Input(TSelectionEntry::HeatDiss)->Edit()->setText("12");
    Page->CalculateHeatLoadButton->click();
    // The time interval was never typed, so it is out of range and the only message names it. Both
    // the result and the selection page keep their values.
    EXPECT_EQ(Recorded.Texts(), QStringList{"Time interval Outside the range! (>0)"});
    EXPECT_EQ(Page->Input(THeatLoadEntry::Result)->Edit()->text(), "0.00");
    EXPECT_EQ(Window->SelectionPage->Input(TSelectionEntry::HeatDiss)->Edit()->text(), "12");
}

TEST_F(HeatLoadView, UnreadableEntryShowsItsValueAndTakesTheFocusBack) {
    Pick(Page->Input(THeatLoadEntry::OilVolume)->Units(), 0);
    Type(Page->Input(THeatLoadEntry::OilVolume)->Edit(), "200");
    // The focus is moved elsewhere first, so getting it back on the oil volume entry is a change
    // the test can see.
    Page->Input(THeatLoadEntry::EndTemp)->Edit()->setFocus();
    Type(Page->Input(THeatLoadEntry::OilVolume)->Edit(), "2OO");
    // Pending events run here, before the message, the restored text and the focus are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(Recorded.Texts(), QStringList{"Oil volume: 2OO ?"});
    // "2OO" spells the number with the letter O, so it cannot be read. The message quotes it, and
    // the entry shows the last readable value, 200.
    EXPECT_EQ(Page->Input(THeatLoadEntry::OilVolume)->Edit()->text(), "200");
    EXPECT_TRUE(Page->Input(THeatLoadEntry::OilVolume)->Edit()->hasFocus());
}

TEST_F(HeatLoadView, ResetButtonKeepsTheUnitsAndShowsTheStartValues) {
    Type(Page->Input(THeatLoadEntry::StartTemp)->Edit(), "68");
    Page->ResetButton->click();
    EXPECT_EQ(Page->Input(THeatLoadEntry::StartTemp)->Units()->currentText(), "°F");
    EXPECT_EQ(Page->Input(THeatLoadEntry::StartTemp)->Edit()->text(), "0.00");
    // Reset writes its values in another format than the first display: 55.56 becomes 55.6 and 0.5
    // becomes 0.50.
    EXPECT_EQ(Page->Input(THeatLoadEntry::Density)->Edit()->text(), "55.6");
    EXPECT_EQ(Page->Input(THeatLoadEntry::HeatCapacity)->Edit()->text(), "0.50");
}

TEST_F(HeatLoadView, TheMeasurementIsThereAgainAfterARestart) {
    Pick(Page->Input(THeatLoadEntry::StartTemp)->Units(), 0);
    Type(Page->Input(THeatLoadEntry::OilVolume)->Edit(), "52,84");
    Type(Page->Input(THeatLoadEntry::StartTemp)->Edit(), "20,5");
    // The page is left before the restart so the entries are stored, as the values read back
    // afterwards show.
    Window->PageTabs->setCurrentIndex(DimensionsPageIndex);

    // The old window is destroyed before Start builds a new one on the same store.
    Window.reset();
    Start();
    EXPECT_EQ(Page->Input(THeatLoadEntry::StartTemp)->Units()->currentText(), "°C");
    EXPECT_EQ(Page->Input(THeatLoadEntry::StartTemp)->Edit()->text(), "20.5");
    EXPECT_EQ(Page->Input(THeatLoadEntry::OilVolume)->Edit()->text(), "52.84");
    EXPECT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join(" | ").toStdString();
}

} // namespace
