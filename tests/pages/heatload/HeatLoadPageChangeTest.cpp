/*
 * Tests storing and restoring the heat load page's inputs through Settings under the "\Page2"
 * section. StoreInputs writes each unit list position under a "Combo" key and each entry text
 * under a "Data" key. RestoreInputs reads them into a fresh view and controller, which then
 * calculate like the first ones. The PageChange fixture builds that second page, Again with its
 * controller, on the same Settings and Shown as the first. It copies the first view's message
 * texts so messages read the same on both pages. The Store helpers write keys directly, to test
 * clamping, stored start values and the unit lists that ResetEntries restores.
 */
#include "tests/pages/heatload/HeatLoadTestPage.h"

namespace {

// Section that every key of the page is written to and read from.
const QString Page2 = QStringLiteral("\\Page2");

// Another visit to the page: a new page on the same stored values, in the same language.
class PageChange : public HeatLoadPage {
protected:
    PageChange() {
        Again.OutOfRangeText = View.OutOfRangeText;
        Again.ThousandsReadingsText = View.ThousandsReadingsText;
    }

    // Writes a key straight into the page's section, as if a previous visit had stored it.
    void Store(const char* name, int32_t value) {
        Settings.WriteInteger(value, Page2, QLatin1String(name));
    }
    void Store(const char* name, const char* text) {
        Settings.WriteText(QString::fromUtf8(text), Page2, QLatin1String(name));
    }

    THeadlessHeatLoadView Again;
    // Declared after Again, which it refers to, so Again is constructed first. It shares Settings
    // and Shown with the first controller.
    THeatLoadController AgainController{Again, Settings, Shown};
};

// Entries typed in non-default units are stored once. Each of three visits restores them into a
// fresh page, compares every list position and text, recalculates and stores again, so repeated
// round trips must not drift.
TEST_F(PageChange, EntriesComeBackAsShownAndStayThroughEveryVisit) {
    PickUnit(E::OilVolume, Ord(TVolume::m3));
    PickUnit(E::HeatCapacity, Ord(THeatCapacity::BTU_lb_F));
    PickUnit(E::StartTemp, Ord(TTemperature::F));
    PickUnit(E::Result, Ord(THeatFlow::BTU_hr));
    Type(E::OilVolume, "0,2");
    Type(E::Density, "0,89");
    Type(E::StartTemp, "68,9");
    Type(E::EndTemp, "50,25");
    Type(E::TimeInterval, "30");
    Controller.CalculateHeatLoad();
    Controller.StoreInputs();

    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE(visit);
        THeadlessHeatLoadView again;
        THeatLoadController againController(again, Settings, Shown);
        ApplyHeatLoadTexts(again, Language);
        againController.RestoreInputs();

        EXPECT_TRUE(Shown.Shown.isEmpty()) << Shown.Texts().join(" | ").toStdString();
        for (E entry : HeatLoadInputs) {
            EXPECT_EQ(again.ListIndex(entry), View.ListIndex(entry));
            EXPECT_EQ(again.EntryText(entry), View.EntryText(entry));
        }
        EXPECT_EQ(again.ListIndex(E::Result), Ord(THeatFlow::BTU_hr));
        EXPECT_EQ(again.EntryText(E::Result), "0.00"); // the result is not kept
        // The stored "68,9" in °F is held as (68.9 − 32) / 1.8 = 20.5 °C.
        EXPECT_FLOAT_EQ(againController.Fields().StartTemp, 20.5f);
        EXPECT_FLOAT_EQ(againController.Fields().EndTemp, 50.25f);

        againController.CalculateHeatLoad();
        EXPECT_EQ(again.EntryText(E::Result), View.EntryText(E::Result));
        againController.StoreInputs();
    }
}

// Stored positions beyond a list are clamped to its last position, here 4 for volume and result
// and 2 for density. A negative position becomes 0.
TEST_F(PageChange, StoredPositionsAreClampedIntoTheirLists) {
    Store("OilVolumeCombo", 9);
    Store("DensityCombo", 5);
    Store("HeatCapCombo", -3);
    Store("ResultlCombo", 7);
    AgainController.RestoreInputs();
    EXPECT_EQ(Again.ListIndex(E::OilVolume), 4);
    EXPECT_EQ(Again.ListIndex(E::Density), 2);
    EXPECT_EQ(Again.ListIndex(E::HeatCapacity), 0);
    EXPECT_EQ(Again.ListIndex(E::Result), 4);
}

// Texts stored for density and heat capacity, and the texts the restored page must show for them.
struct TStoredCase {
    const char* Name;
    const char* DensityData;
    const char* HeatCapData;
    const char* ShownDensity;
    const char* ShownHeatCapa;
    const char* Message; // of "Calculate"; empty for a result
};

class StoredStartValues : public PageChange, public testing::WithParamInterface<TStoredCase> {};

// Nothing stored, or the text "0", brings back the start values. "0.0" is kept as typed and
// refused by the calculation. For specific heat, 2,1 gives a result while 1,8 is refused.
TEST_P(StoredStartValues, StandInForNothingStoredAndAreCheckedAsHeld) {
    Store("OilVolumeData", "200");
    Store("StartTempData", "20");
    Store("EndTempData", "50");
    Store("TimeIntervalData", "30");
    Store("DensityData", GetParam().DensityData);
    Store("HeatCapData", GetParam().HeatCapData);
    ApplyHeatLoadTexts(Again, Language);
    AgainController.RestoreInputs();
    EXPECT_EQ(Again.EntryText(E::Density), GetParam().ShownDensity);
    EXPECT_EQ(Again.EntryText(E::HeatCapacity), GetParam().ShownHeatCapa);
    ASSERT_TRUE(Shown.Shown.isEmpty()) << Shown.Texts().join(" | ").toStdString();

    AgainController.CalculateHeatLoad();
    EXPECT_EQ(Shown.Texts().join(""), GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StoredStartValues,
    testing::Values(TStoredCase{"NothingStored", "", "", "0.89", "2.08", ""},
                    TStoredCase{"DensityZero", "0", "2,08", "0.89", "2.08", ""},
                    TStoredCase{"DensityZeroPointZero", "0.0", "2,08", "0.0", "2.08",
                                "Density Outside the range! (0 - 2)"},
                    TStoredCase{"SpecificHeatTwoPointOne", "0,89", "2,1", "0.89", "2.1", ""},
                    TStoredCase{"SpecificHeatOnePointEight", "0,89", "1,8", "0.89", "1.8",
                                "Specific heat Outside the range! (1.8 - 2.1)"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Stored positions take effect only when ResetEntries runs. No volume unit is stored, so volume
// keeps the m³ picked before the reset. Density and heat capacity show their start values in the
// stored units, and the held result is cleared.
TEST_F(PageChange, ResetButtonShowsTheStartValuesInTheStoredUnits) {
    Store("DensityCombo", Ord(TDensity::lb_ft3));
    Store("HeatCapCombo", Ord(THeatCapacity::BTU_lb_F));
    Store("StartTempCombo", Ord(TTemperature::F));
    Store("EndTempCombo", Ord(TTemperature::F));
    Store("ResultlCombo", Ord(THeatFlow::BTU_hr));
    PickUnit(E::OilVolume, Ord(TVolume::m3));
    TypeExample();
    Controller.CalculateHeatLoad();

    Controller.ResetEntries();

    EXPECT_EQ(View.ListIndex(E::OilVolume), Ord(TVolume::m3)); // keeps its unit
    EXPECT_EQ(View.ListIndex(E::StartTemp), Ord(TTemperature::F));
    EXPECT_EQ(View.ListIndex(E::EndTemp), Ord(TTemperature::F));
    EXPECT_EQ(View.ListIndex(E::Result), Ord(THeatFlow::BTU_hr));
    // The temperature entries say 0.00 in °F while the page holds 0 °C.
    EXPECT_EQ(Text(E::StartTemp), "0.00");
    EXPECT_EQ(Text(E::EndTemp), "0.00");
    EXPECT_EQ(Controller.Fields().StartTemp, 0);
    EXPECT_EQ(Controller.Fields().EndTemp, 0);
    EXPECT_EQ(Text(E::Density), "55.6");
    EXPECT_EQ(Text(E::HeatCapacity), "0.50");
    EXPECT_EQ(Text(E::Result), "0.00");
    EXPECT_FALSE(Controller.CalculatedkW());
}

// StoreInputs writes each entry's text as shown: a text still being typed is stored as it stands,
// "122,50" as rewritten with a point, and untouched entries with their reset texts. The result
// unit, never picked, is stored as kW.
TEST_F(PageChange, StoresEveryUnitAndEntryTextAsShown) {
    PickUnit(E::EndTemp, Ord(TTemperature::F));
    Type(E::EndTemp, "122,50");
    View.SetEntryText(E::OilVolume, "typed, not left");
    Controller.StoreInputs();

    int32_t unit = -1;
    ASSERT_TRUE(Settings.ReadInteger(unit, Page2, "EndTempCombo"));
    EXPECT_EQ(unit, Ord(TTemperature::F));
    ASSERT_TRUE(Settings.ReadInteger(unit, Page2, "ResultlCombo"));
    EXPECT_EQ(unit, Ord(THeatFlow::kW));
    EXPECT_EQ(Settings.ReadText(Page2, "EndTempData"), "122.50");
    EXPECT_EQ(Settings.ReadText(Page2, "OilVolumeData"), "typed, not left");
    EXPECT_EQ(Settings.ReadText(Page2, "DensityData"), "0,89");
    EXPECT_EQ(Settings.ReadText(Page2, "TimeIntervalData"), "0.00");
}

} // namespace
