// The user's wait on "Calculate New Cooler", data files read included, and the choice of a
// cooling system on its own.
#include "core/MessageService.h"
#include "engine/CatalogueNames.h"
#include "engine/CoolerCatalogue.h"
#include "engine/ModelLists.h"
#include "engine/OilGrade.h"
#include "engine/Sizing.h"
#include "pages/selection/HeadlessSelectionView.h"
#include "pages/selection/SelectionController.h"
#include "pages/selection/SelectionTexts.h"
#include "texts/Language.h"
#include "units/NumericText.h"

#include <benchmark/benchmark.h>

namespace {

// The catalogue folder ends in a separator because the page joins file names straight onto it.
const QString IniFilePath = QStringLiteral(AIRCOOLER_SHIPPED_DATA_DIR "/IniFiles/");

// One duty as a user types it, in the page's default units listed beside the fields.
struct TOperatingPoint {
    float Flow, MaxOilTemp, AirTemp, Altitude, Heat; // l/min, degC, degC, m, kW
};

// One duty per series that chooses a model in the middle of its list.
const TOperatingPoint Points[] = {
    {100, 60, 30, 0, 20},    // VAM
    {40, 55, 25, 300, 3.5f}, // VDM
    {150, 70, 35, 500, 40},  // VHM
    {60, 65, 35, 0, 30},     // VCS
};

// Sets the entry's text, then raises its change and its leaving in that order, as typing into the
// field and moving on would.
void TypeInto(THeadlessSelectionView& view, TSelectionController& controller, TSelectionEntry entry,
              float value) {
    view.SetEntryText(entry, FormatFixed(value, 10, 1));
    controller.OnEntryChanged(entry);
    controller.OnEntryLeft(entry);
}

// The page is built, given a series and filled once outside the loop, so only CalculateNewCooler
// is timed; it reads the data files again on each call.
void CalculateNewCooler(benchmark::State& state) {
    const auto series = static_cast<TCoolerType>(state.range(0));
    TRecordingMessages messages;
    TLanguage language;
    THeadlessSelectionView view;
    view.CatalogueDirectory = IniFilePath;
    view.Language = &language;
    TMemoryStoredValues settings;
    TSelectionController controller(view, settings, messages);
    ApplySelectionTexts(view);
    controller.InitialisePage();
    view.SetSelectedSeries(series);
    controller.OnSeriesPicked(series);
    // Points is indexed by the series ordinal, so its four rows must stay in the order of
    // TCoolerType.
    const TOperatingPoint& point = Points[series];
    TypeInto(view, controller, TSelectionEntry::OilFlow, point.Flow);
    TypeInto(view, controller, TSelectionEntry::MaxTemp, point.MaxOilTemp);
    TypeInto(view, controller, TSelectionEntry::AirTemp, point.AirTemp);
    TypeInto(view, controller, TSelectionEntry::Altitude, point.Altitude);
    TypeInto(view, controller, TSelectionEntry::HeatDiss, point.Heat);

    for (auto _ : state) {
        controller.CalculateNewCooler();
        benchmark::DoNotOptimize(view.Grid);
    }
    // Checked once after timing: if the grid is hidden or any message was recorded, the run is
    // marked as failed rather than reported as a choice.
    if (!view.GridShown || !messages.Shown.isEmpty())
        state.SkipWithError("no cooler was chosen");
}
// DenseRange gives one run for each series ordinal from 0 to 3.
BENCHMARK(CalculateNewCooler)
    ->ArgName("series")
    ->DenseRange(AcMotorSeries, CoolingSystemSeries)
    ->Unit(benchmark::kMillisecond);

// Times the cooling-system sizing with the reading of each model's record from its file inside the
// loop; the section list and the oil grade are read once beforehand and stay out of the timing.
void ChooseCoolingSystem(benchmark::State& state) {
    OperatingPoint point;
    point.Series = CoolingSystemSeries;
    point.OilFlow = 60;
    point.MaxInletOilTemp = 65;
    point.AirTemp = 35;
    point.CoolingRequired = 30;
    QStringList names;
    QStringList sections;
    FillSeriesModelList(CoolingSystemSeries, QString(), names, sections);
    const TCatalogueNames files;
    const OilGrade oil = OilGrade::Read(QStringLiteral("ISO_VG_46"), IniFilePath);

    for (auto _ : state) {
        QList<ModelRecord> models;
        for (const QString& section : sections)
            models.append(ReadModelRecord(files.SectionName(section, CoolingSystemSeries),
                                          IniFilePath,
                                          files.CatalogueFileName(CoolingSystemSeries)));
        benchmark::DoNotOptimize(Size(point, models, oil));
    }
}
BENCHMARK(ChooseCoolingSystem)->Unit(benchmark::kMillisecond);

} // namespace
