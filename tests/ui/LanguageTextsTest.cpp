/*
 * Checks how the language texts are applied to the window. It covers selection-page captions that
 * depend on the mode, the altitude unit and the series, the text variables read from their keys,
 * the number-readings text in the chosen language, and the German mode captions. Each
 * parameterised case sets a state, calls ApplyLanguageTexts directly, then reads one result
 * caption.
 */
#include "tests/support/WindowTestSupport.h"

#include "settings/ProgramVersion.h"
#include "texts/Language.h"
#include "ui/DimensionsPage.h"
#include "ui/LanguagePage.h"
#include "ui/LanguageTexts.h"
#include "ui/SelectionPage.h"
#include "ui/UnitEntry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// A caption of the selection page that depends on the state when the texts are applied.
struct StateCaptionCase {
    const char* Name;
    // A plain function pointer, which the lambdas below can fill because they capture nothing.
    void (*SetState)(TMainWindow&);
    TResultLine Line;
    QString Expected;
};

class StateCaption : public WindowTest, public ::testing::WithParamInterface<StateCaptionCase> {};

TEST_P(StateCaption, FollowsTheStateAtTheNextApplication) {
    auto window = StartWindow();

    // The state is set first, because the caption is chosen only when the texts are applied.
    GetParam().SetState(*window);
    ApplyLanguageTexts(*window);

    EXPECT_EQ(window->SelectionPage->ResultCaption(GetParam().Line)->text(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    SelectionPage, StateCaption,
    ::testing::Values(
        StateCaptionCase{
            "HeatLineInFixedInletTemperatureMode",
            [](TMainWindow& w) { w.SelectionPage->HoldInletTempButton->setChecked(true); },
            TResultLine::HeatLoad, "Heat dissipation"},
        StateCaptionCase{
            "HeatLineInFixedCoolingMode",
            [](TMainWindow& w) { w.SelectionPage->HoldCoolingButton->setChecked(true); },
            TResultLine::HeatLoad, "Sp. heat dissipation"},
        StateCaptionCase{
            "NoiseLineWithAltitudeInFeet",
            [](TMainWindow& w) {
                // Altitude unit index 1 should give the "3 ft" distance in the noise caption, and
                // index 0 the "1 m" one.
                w.SelectionPage->Input(TSelectionEntry::Altitude)->Units()->setCurrentIndex(1);
            },
            TResultLine::NoiseLevel, "LpA, 3 ft"},
        StateCaptionCase{
            "NoiseLineWithAltitudeInMetres",
            [](TMainWindow& w) {
                w.SelectionPage->Input(TSelectionEntry::Altitude)->Units()->setCurrentIndex(0);
            },
            TResultLine::NoiseLevel, "LpA, 1 m"},
        StateCaptionCase{"MotorLineOfTheHydraulicMotorSeries",
                         [](TMainWindow& w) {
                             w.SelectionPage->SeriesButton(HydraulicMotorSeries)->setChecked(true);
                         },
                         TResultLine::MotorCapacity, "Fan power required"},
        StateCaptionCase{"MotorLineOfTheCoolingSystemSeries",
                         [](TMainWindow& w) {
                             w.SelectionPage->SeriesButton(CoolingSystemSeries)->setChecked(true);
                         },
                         TResultLine::MotorCapacity, "Motor capacity"},
        // The dimensions page shows a series of its own; the selection page keeps to its own.
        StateCaptionCase{"MotorLineFollowsThePageNotTheDimensionsPage",
                         [](TMainWindow& w) {
                             w.SelectionPage->SeriesButton(AcMotorSeries)->setChecked(true);
                             // Both series buttons are set at once, so the case shows which page's
                             // button the caption follows.
                             w.DimensionsPage->SeriesButton(HydraulicMotorSeries)->setChecked(true);
                         },
                         TResultLine::MotorCapacity, "Motor capacity"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(WindowTest, TextVariablesTakeTheirKeys) {
    auto window = StartWindow();

    const TWindowTextVariables& texts = window->TextVariables;
    EXPECT_EQ(texts.AlterationsNote, "Subject to technical alterations.");
    EXPECT_EQ(texts.RpmCaption, "rpm");
    EXPECT_EQ(texts.OutOfRangeWords, "Outside the range!");
    // The two placeholders are meant for QString::arg, one for each reading of a number.
    EXPECT_EQ(texts.ThousandsReadings, "Write %1 or %2");
    EXPECT_EQ(texts.FreeSpaceNote2, "in front of and behind the cooler.");
    EXPECT_EQ(texts.FanPowerCaption.str(), "Fan power required");
    EXPECT_EQ(texts.MotorCapacityCaption.str(), "Motor capacity");
    EXPECT_EQ(texts.ProtectionStandardCaption, "Protection standard, motor");
    EXPECT_EQ(texts.WeightCaption.str(), "Weight");
    EXPECT_EQ(texts.OilVolumeCaption.str(), "Oil volume");
    EXPECT_EQ(window->ProgramVersion->VersionText(), "Version 2.03");
    // The language page's texts are applied last and stay loaded.
    EXPECT_EQ(window->TheLanguage->GetLastLanguagePage(), Page_5);
}

// The entries of every page word the two readings of a number in the language chosen last.
TEST_F(WindowTest, TheReadingsOfANumberAreWordedInTheChosenLanguage) {
    auto window = StartWindow();

    window->LanguagePage->Button(SPANISH)->click();
    // Switching to Spanish and back shows the variable is refreshed on every change, not only at
    // start.
    EXPECT_EQ(window->TextVariables.ThousandsReadings, "Introduzca %1 o %2");
    window->LanguagePage->Button(ENGLISH)->click();
    EXPECT_EQ(window->TextVariables.ThousandsReadings, "Write %1 or %2");
}

TEST_F(WindowTest, GermanLeavesTheModeCaptionsEmpty) {
    auto window = StartWindow();

    window->LanguagePage->Button(GERMAN)->click();

    const TSelectionPage& page = *window->SelectionPage;
    // The German texts leave the mode captions empty rather than keeping the English ones, while
    // the results group gets its German title.
    EXPECT_EQ(page.ModeGroup->title(), "");
    EXPECT_EQ(page.HoldInletTempButton->text(), "");
    EXPECT_EQ(page.HoldCoolingButton->text(), "");
    EXPECT_EQ(page.ResultsGroup->title(), "Berechnete Daten");
}

} // namespace
