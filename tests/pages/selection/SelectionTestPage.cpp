/*
 * Implements the selection-page fixture. Model lists are built from fixed rows per series that fit
 * the fixture catalogues. The helpers change the headless view first and then call the
 * controller's handler, in the order the window's events would. The constructor leaves English
 * texts and an initialised page on the AC-motor series, which every test starts from.
 */
#include "tests/pages/selection/SelectionTestPage.h"

#include "engine/CatalogueNames.h"
#include "engine/CoolerCatalogue.h"
#include "engine/ModelLists.h"
#include "pages/selection/SelectionTexts.h"
#include "units/NumericText.h"

#include <array>

namespace {

// Each row pairs the listed model name with its catalogue name; FillModelList builds both output
// lists from these rows.
constexpr std::array<TModelRow, 3> RowsVAM{{
    {"KFIX S", "FIX_S"},
    {"KFIX M", "FIX_M"},
    {"KFIX L", "FIX_L"},
}};
constexpr std::array<TModelRow, 2> RowsVDM{{{"KDC A", "DC_A"}, {"KDC BROKEN", "DC_BROKEN"}}};
// The catalogue names carry a suffix after the speed that the section name drops.
constexpr std::array<TModelRow, 2> RowsVHM{{
    {"KVHM 400-1500", "VHM_400_1500_X"},
    {"KVHM 500-1500", "VHM_500_1500_X"},
}};
constexpr std::array<TModelRow, 3> RowsVCS{{
    {"KVCS A", "VCS_A"},
    {"KVCS B", "VCS_B"},
    {"KVCS C", "VCS_C"},
}};

} // namespace

void TFixtureModelLists::FillSeriesLists(TCoolerType Series, const QString& RpmWord,
                                         QStringList& ModelList,
                                         QStringList& CatalogueModelNames) const {
    switch (Series) {
    case AcMotorSeries:
        FillModelList(ModelListVAM, RowsVAM, RpmWord, ModelList, CatalogueModelNames);
        return;
    case DcMotorSeries:
        FillModelList(ModelListVDM, RowsVDM, RpmWord, ModelList, CatalogueModelNames);
        return;
    case HydraulicMotorSeries:
        FillModelList(ModelListVHM, RowsVHM, RpmWord, ModelList, CatalogueModelNames);
        return;
    // Every series other than the three motor series gets the cooling-system lists.
    default:
        FillModelList(ModelListVCS, RowsVCS, RpmWord, ModelList, CatalogueModelNames);
        return;
    }
}

// Formats a number with FormatFixed as the text TypeOperatingPoint and the pump-flow cases type.
QString TypedText(float value) {
    return FormatFixed(value, 10, 2);
}

// Language and the text hook are set before ApplyLanguageTexts, which uses them. InitialisePage
// and LoadFixedTempMode then run before the first series is picked.
SelectionPage::SelectionPage() {
    View.CatalogueDirectory = QStringLiteral(AIRCOOLER_TEST_DATA_DIR "/");
    Language.SetLanguageType(ENGLISH);
    View.Language = &Language;
    View.OnApplyLanguageTexts = [this] { ApplySelectionTexts(View); };
    View.ApplyLanguageTexts();
    Controller.InitialisePage();
    Controller.LoadFixedTempMode();
    PickSeries(AcMotorSeries);
}

// Focus is cleared before OnEntryLeft so that a test can see whether the controller puts it back,
// as it does for an unreadable entry.
void SelectionPage::Type(TSelectionEntry entry, const QString& text) {
    TypeWithoutLeaving(entry, text);
    View.Focus.reset();
    Controller.OnEntryLeft(entry);
}

// Focus first, then the text, then the change handler, as a key press in the entry would arrive.
void SelectionPage::TypeWithoutLeaving(TSelectionEntry entry, const QString& text) {
    View.SetEntryFocus(entry);
    View.SetEntryText(entry, text);
    Controller.OnEntryChanged(entry);
}

void SelectionPage::PickSeries(TCoolerType series) {
    View.SetSelectedSeries(series);
    Controller.OnSeriesPicked(series);
}

void SelectionPage::PickModel(int position) {
    View.SetListIndex(TSelectionList::Model, position);
    Controller.OnModelPicked();
}

void SelectionPage::PickUnit(TSelectionEntry entry, int unit) {
    // UnitListOf maps the entry to its unit list; the conversion happens in OnUnitPicked.
    View.SetListIndex(UnitListOf(entry), unit);
    Controller.OnUnitPicked(entry);
}

void SelectionPage::TypeOperatingPoint(float flow, float maxOilTemp, float airTemp, float altitude,
                                       float heat) {
    Type(TSelectionEntry::OilFlow, TypedText(flow));
    Type(TSelectionEntry::MaxTemp, TypedText(maxOilTemp));
    Type(TSelectionEntry::AirTemp, TypedText(airTemp));
    Type(TSelectionEntry::Altitude, TypedText(altitude));
    Type(TSelectionEntry::HeatDiss, TypedText(heat));
}

QStringList SelectionPage::GridModels() const {
    QStringList models;
    for (const TCandidateRow& row : View.Grid.Rows)
        models.append(row.Cells[0]);
    return models;
}

// Uses the controller's current list of catalogue names, so series must be the series last listed
// and position an index within that list.
ModelRecord SelectionPage::FixtureRecord(TCoolerType series, int position) const {
    return ReadModelRecord(
        TCatalogueNames().SectionName(Controller.ListedCatalogueNames()[position], series),
        QStringLiteral(AIRCOOLER_TEST_DATA_DIR "/"), TCatalogueNames().CatalogueFileName(series));
}
