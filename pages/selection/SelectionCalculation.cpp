/*
 * The window's side of rating and sizing. TSelectionController reads the oil and models from the
 * catalogue file on each action, and builds the operating point and presentation style from the
 * page's current state. The two calculate actions first commit the entries, then run inside
 * RunAction. A refusal clears the results and reports an error instead of leaving earlier results
 * standing. ShowResults writes a presented rating into the view, remembers it in Shown and enables
 * printing. A successful sizing is kept in Sized, fills the candidate grid and shows its first
 * row.
 */
#include "pages/selection/SelectionController.h"

#include "core/MessageService.h"
#include "engine/CatalogueNames.h"
#include "engine/CatalogueSource.h"
#include "pages/selection/SelectionEntries.h"
#include "pages/selection/SelectionMessages.h"
#include "texts/Language.h"

// Each action reads the files afresh: the user may have replaced them.
OilGrade TSelectionController::ReadOil() const {
    return CatalogueSource(View.IniFilePath()).Oil(OilSectionName());
}

// The series comes from the current point, so it follows the series picked on the page.
ModelRecord TSelectionController::ReadModel(int Position) const {
    return CatalogueSource(View.IniFilePath())
        .Model(CurrentPoint().Series,
               TCatalogueNames().SectionName(CatalogueModelNames.value(Position),
                                             CurrentPoint().Series));
}

QList<ModelRecord> TSelectionController::ReadSeriesModels() const {
    QList<ModelRecord> models;
    for (int position = 0; position < CatalogueModelNames.size(); ++position)
        models.append(ReadModel(position));
    return models;
}

// The stored Point supplies the typed values. The series, the held flag and the outlet oil/air
// margin are taken fresh from the controller and the view.
OperatingPoint TSelectionController::CurrentPoint() const {
    OperatingPoint point = Point;
    point.Series = CurrentCoolerType;
    point.InletTempHeld = InletTemperatureHeld;
    point.OutletOilAirMargin = View.ServiceMargins().OutputOilAirDev;
    return point;
}

// The unit list positions are taken in DisplayUnits field order: flow, oil, air, altitude, heat.
PresentationStyle TSelectionController::Style() const {
    const DisplayUnits units{
        View.ListIndex(TSelectionList::OilFlowUnit), View.ListIndex(TSelectionList::MaxTempUnit),
        View.ListIndex(TSelectionList::AirTempUnit), View.ListIndex(TSelectionList::AltitudeUnit),
        View.ListIndex(TSelectionList::HeatDissUnit)};
    return {units, InletTemperatureHeld, View.Edition() == TEdition::US};
}

SelectionCaptions TSelectionController::Captions() const {
    TLanguage* language = View.TextStore();
    // Without a text store, the captions are left default-constructed.
    return language ? SelectionCaptions::Read(*language) : SelectionCaptions{};
}

QString TSelectionController::RefusalMessageOf(const RatingRefusal& Refusal) const {
    return RefusalMessage(Refusal.Code, Refusal.MinFlow, Refusal.MaxFlow, Captions(), Style().Units,
                          CurrentPoint().InletTempHeld);
}

// Unlike the scripted page, a parse failure here is reported through Messages under the flow group
// caption, and the flow held stays as it was.
void TSelectionController::ReadPumpFlowEntry() {
    float flow = 0;
    if (!TUnitConv(Messages, View.ThousandsReadings())
             .StringToFloat(flow, View.EntryText(TSelectionEntry::OilFlow).left(255),
                            View.GroupCaption(TSelectionGroup::OilFlow)))
        return;
    int decimals = 0;
    Point.OilFlow =
        TUnitConv::FlowToLitresPerMin(decimals, flow, View.ListIndex(TSelectionList::OilFlowUnit));
}

// Every result line gets its text. The heat and inlet lines get a readable font on their
// background, and the outlet lines always use black text.
void TSelectionController::ShowResults(const ShownModel& Model) {
    const PresentedResult& shown = Model.Presented;
    for (int line = 0; line < ResultLineCount; ++line)
        View.SetResultValue(static_cast<TResultLine>(line), shown.Values[line]);
    for (TResultLine line : {TResultLine::HeatLoad, TResultLine::OilInletTemp})
        View.SetResultValueColors(line, shown.Background(line), ReadableOn(shown.Background(line)));
    for (TResultLine line : {TResultLine::AirOutletTemp, TResultLine::OilOutletTemp})
        View.SetResultValueColors(line, shown.Background(line), clBlack);
    View.SetEntryColor(TSelectionEntry::HeatDiss, shown.HeatEntryBackground);
    View.SetEntryColor(TSelectionEntry::MaxTemp, shown.MaxTempEntryBackground);
    View.SetEntryFontColor(TSelectionEntry::MaxTemp, ReadableOn(shown.MaxTempEntryBackground));
    // The model shown is remembered before printing is enabled.
    Shown = Model;
    View.SetPrintEnabled(true);
    PrintingAllowed = true;
}

void TSelectionController::CalculateSelectedCooler() {
    if (!CommitEntries())
        return;
    RunAction([&] {
        const int position = View.ListIndex(TSelectionList::Model);
        const OilGrade oil = ReadOil();
        const ModelRecord model = ReadModel(position);
        if (RunsAtPumpFlow(CurrentPoint().Series))
            ReadPumpFlowEntry();
        const OperatingPoint point = CurrentPoint();
        const Rating rating = Rate(point, model, oil);
        // A calculation that fails clears the page and says why, rather than leaving the
        // results of an earlier one.
        if (const std::optional<RatingRefusal> refusal =
                rating.Refusal ? rating.Refusal : rating.SolvingRefusal) {
            ClearResults(false);
            Messages.Error(RefusalMessageOf(*refusal));
            return;
        }
        ShowResults({position, model, rating, PresentRating(rating, model, point.Series, Style()),
                     oil, Style().Units});
        ShowSelectionDiagram();
    });
}

void TSelectionController::CalculateNewCooler() {
    if (!CommitEntries())
        return;
    RunAction([&] {
        const OilGrade oil = ReadOil();
        const TLimitResultError limits = CheckOperatingPoint(CurrentPoint());
        if (limits != LR_OK) {
            Messages.Error(RefusalMessageOf({limits, 0, 0}));
            return;
        }

        // Any earlier sizing is dropped first, so a refused or failed sizing leaves none behind.
        Sized.reset();
        if (RunsAtPumpFlow(CurrentPoint().Series))
            OnEntryLeft(TSelectionEntry::OilFlow);
        QStringList models;
        ModelLists.FillSeriesLists(CurrentPoint().Series, View.RpmCaption(), models,
                                   CatalogueModelNames);
        View.SetListItems(TSelectionList::Model, models);
        // The model list is refilled for the series and reset to its first item before the models
        // are read.
        View.SetListIndex(TSelectionList::Model, 0);
        SizedSeries sized{CurrentPoint(), oil, ReadSeriesModels(), {}, {}, Style().Units};
        sized.Result = Size(sized.Point, sized.Models, sized.Oil);
        // Presented is filled in step with Result.Candidates, so entry i presents candidate i.
        // CandidateGrid and ShowCandidate rely on this.
        for (const Candidate& candidate : sized.Result.Candidates)
            sized.Presented.append(PresentRating(candidate.Result, sized.Models[candidate.Position],
                                                 sized.Point.Series, Style()));
        if (sized.Result.Outcome != SizingOutcome::Chosen) {
            const TShownMessage message = NothingChosenMessage(
                sized.Result, Captions(), Style().Units, sized.Point.InletTempHeld,
                View.EntryText(TSelectionEntry::OilFlow));
            // The message keeps the kind NothingChosenMessage gave it.
            if (message.Kind == TMessageKind::Information)
                Messages.Information(message.Text);
            else
                Messages.Error(message.Text);
            ClearResults(false);
            return;
        }
        // Sized is stored only once a model has been chosen.
        Sized = sized;
        View.SetCandidateGrid(CandidateGrid());
        View.SetGridVisible(true);
        ShowCandidate(0);
    });
}
