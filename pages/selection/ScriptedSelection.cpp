/*
 * Replays, without a window, the steps a user takes on a freshly opened selection page, and
 * collects what the page would then show. RunScriptedSelection builds a ScriptedPage. Its Run
 * first enters the request: for a pump-flow series it fills in the pump flow, then it reads each
 * typed text in TypingOrder. If no step failed, Run then rates the chosen model or sizes the whole
 * series. Point holds the operating point in base units and Out gathers the outcome. A data fault
 * clears Out's results but keeps its messages and entry texts. ReportDataOf later turns an outcome
 * into the report's data.
 */
#include "pages/selection/ScriptedSelection.h"

#include "core/DataFault.h"
#include "engine/CatalogueNames.h"
#include "pages/selection/SelectionEntries.h"
#include "pages/selection/SelectionLimits.h"
#include "pages/selection/SelectionMessages.h"
#include "pages/selection/SelectionPageItems.h"
#include "units/NumericText.h"
#include "units/UnitConv.h"
#include "units/Units.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The entries are typed and left one at a time in this order. An entry with no typed text keeps
// what was filled in.
constexpr std::array<TSelectionEntry, 5> TypingOrder{
    TSelectionEntry::OilFlow, TSelectionEntry::MaxTemp, TSelectionEntry::AirTemp,
    TSelectionEntry::Altitude, TSelectionEntry::HeatDiss};

// The steps of a user on the page, with the page's entries as texts and its values in base
// units. A step the page refuses tells why and leaves no result, as the window does.
class ScriptedPage {
public:
    // Only references are kept, so the request, captions, model list and catalogue must outlive
    // the page. Every entry text starts as "0".
    ScriptedPage(const SelectionRequest& Request, const SelectionCaptions& Captions,
                 const ListedModels& Models, const CatalogueSource& Catalogue)
        : Request(Request), Captions(Captions), Models(Models), Catalogue(Catalogue) {
        Point.Series = Request.Series;
        Out.EntryTexts.fill(QStringLiteral("0"));
    }

    // Runs once: the outcome is handed over, not copied.
    SelectionOutcome Run() && {
        // Enter always runs. Calculating runs only if Enter left no message.
        Enter();
        // A step the page refused (a damaged data file) ends the selection: calculating could
        // only repeat its message.
        if (Out.Messages.isEmpty())
            Step([&] { Request.NewCooler ? CalculateNew() : CalculateSelected(); });
        // Because Run is rvalue-qualified, it can only be called on a temporary, as in
        // RunScriptedSelection. Out is moved out, not copied.
        return std::move(Out);
    }

private:
    bool PumpFlow() const { return RunsAtPumpFlow(Request.Series); }
    QString& Text(TSelectionEntry Entry) { return Out.EntryTexts[static_cast<int>(Entry)]; }

    // Only EDataFault is caught: it clears the results and records its message as an error. Any
    // other exception propagates to the caller.
    template <typename Body> void Step(Body body) {
        try {
            body();
        } catch (const EDataFault& e) {
            Clear();
            Out.Messages.append({TMessageKind::Error, e.Message()});
        }
    }

    // Entry texts and messages are kept, so a cleared outcome still shows what was typed and why
    // it failed.
    void Clear() {
        Out.Calculated = false;
        Out.Result = PresentedResult();
        Out.Numbers = {};
        Out.CandidateNumbers.clear();
        Out.Grid = {};
        Out.Candidates.clear();
        Out.Diagram.reset();
    }

    // A grade position outside the list yields an empty name from value(), which falls back to
    // DefaultOilGrade.
    OilGrade ReadOil(int Grade) const {
        QString grade = OilGradeItems().value(Grade);
        if (grade.isEmpty())
            grade = DefaultOilGrade;
        return Catalogue.Oil(TCatalogueNames().ValidFileName(grade));
    }

    // A position outside the model list yields an empty catalogue name from value().
    ModelRecord ReadModel(int Position) const {
        return Catalogue.Model(
            Request.Series,
            TCatalogueNames().SectionName(Models.CatalogueNames.value(Position), Request.Series));
    }

    // A cooling system's pump flow filled into the flow entry, as the page does on picking it.
    void FillInPumpFlow(int Grade, int Position, int FlowUnit) {
        // The oil is read but not used. A failure while reading it ends the step before any flow
        // is filled in.
        ReadOil(Grade);
        // The flow becomes the model's catalogue maximum flow, in l/min.
        Point.OilFlow = static_cast<float>(ReadModel(Position)[Catalogue::MaxFlow]);
        Text(TSelectionEntry::OilFlow) = FlowLimitText(Point.OilFlow, FlowUnit);
    }

    // The entry read as the page reads it when the user leaves it: the value in base units and
    // the text rewritten as read.
    void LeaveEntry(TSelectionEntry Entry) {
        // The text is cut to its first 255 characters. Text that does not parse is left as typed
        // and changes nothing in Point, and with a recording message sink nothing is reported.
        const TEntryQuantity& quantity = QuantityOf(Entry);
        const QString text = Text(Entry).left(255);
        TRecordingMessages silent;
        float value = 0;
        if (!TUnitConv(silent).StringToFloat(value, text, Captions.Group(quantity.Group)))
            return;
        int decimals = 0;
        float converted = quantity.ToBase(decimals, value, UnitOf(Request.Units, Entry));
        // A value that overflows on conversion is stored as the largest float with the same sign,
        // so it stays a finite number.
        if (!std::isfinite(converted))
            converted = std::copysign(std::numeric_limits<float>::max(), converted);
        // QuantityOf picks which field of Point this entry sets.
        Point.*quantity.Field = converted;
        // The text is rewritten with as many decimals as were typed.
        Text(Entry) = FormatFixed(value, EntryPrecision, TUnitConv::DecimalsTyped(text));
    }

    // The flow entry rewritten in its unit from the value held.
    void ShowStoredFlow(int FlowUnit) {
        const TEntryQuantity& quantity = QuantityOf(TSelectionEntry::OilFlow);
        int decimals = 0;
        float shown = quantity.FromBase(decimals, Point.OilFlow, FlowUnit);
        if (!std::isfinite(shown))
            shown = std::copysign(std::numeric_limits<float>::max(), shown);
        Text(TSelectionEntry::OilFlow) = FormatFixed(shown, quantity.UnitChangePrecision, decimals);
    }

    void ShowOilFlow(float FlowLiterPerMin) {
        int decimals = 0;
        const float shown =
            TUnitConv::FlowFromLitresPerMin(decimals, FlowLiterPerMin, Request.Units.Flow);
        Text(TSelectionEntry::OilFlow) = FormatFixed(shown, EntryPrecision, decimals);
    }

    // The pump flow is first filled in for the first grade and model in l/min, then rewritten in
    // the requested unit. It is filled in again for the requested grade and model if a model was
    // given.
    void Enter() {
        // The page starts with its first grade and metric units; a cooling system's pump flow
        // is filled in as soon as the series is picked, and again for the model picked.
        if (PumpFlow()) {
            constexpr int startFlowUnit = Ord(TFlow::l_min);
            Step([&] { FillInPumpFlow(0, 0, startFlowUnit); });
            ShowStoredFlow(Request.Units.Flow);
            if (Request.Model >= 0)
                Step([&] { FillInPumpFlow(Request.OilGrade, Request.Model, Request.Units.Flow); });
        }
        for (TSelectionEntry entry : TypingOrder) {
            // A null optional leaves the entry as filled in and does not read it.
            if (const std::optional<QString>& typed = Request.Typed[static_cast<int>(entry)]) {
                Text(entry) = *typed;
                LeaveEntry(entry);
            }
        }
    }

    OperatingPoint CurrentPoint() const {
        OperatingPoint point = Point;
        point.Series = Request.Series;
        return point;
    }

    // Inlet temperature is never held here: the scripted page keeps the cooling required.
    PresentationStyle Style() const { return {Request.Units, false, Request.USEdition}; }

    QString RefusalText(const RatingRefusal& Refusal) const {
        return RefusalMessage(Refusal.Code, Refusal.MinFlow, Refusal.MaxFlow, Captions,
                              Request.Units, false);
    }

    // Rates only the requested model, without sizing.
    void CalculateSelected() {
        const OilGrade oil = ReadOil(Request.OilGrade);
        const ModelRecord model = ReadModel(Request.Model);
        // On a pump-flow series the flow is read back from the entry text in the requested unit.
        // If the text does not parse, the flow held in Point is kept.
        if (PumpFlow()) {
            // The flow the entry shows, read back.
            TRecordingMessages silent;
            float flow = 0;
            if (TUnitConv(silent).StringToFloat(flow, Text(TSelectionEntry::OilFlow).left(255),
                                                QString())) {
                int decimals = 0;
                Point.OilFlow = TUnitConv::FlowToLitresPerMin(decimals, flow, Request.Units.Flow);
            }
        }
        const Rating rating = Rate(CurrentPoint(), model, oil);
        // A refusal from the rating itself is reported ahead of one from solving. Either one
        // clears the results.
        if (const std::optional<RatingRefusal> refusal =
                rating.Refusal ? rating.Refusal : rating.SolvingRefusal) {
            Clear();
            Out.Messages.append({TMessageKind::Error, RefusalText(*refusal)});
            return;
        }
        Show(Request.Model, model, rating);
    }

    // Sizes every model of the series against the operating point.
    void CalculateNew() {
        const OilGrade oil = ReadOil(Request.OilGrade);
        // The operating point is checked against the limits before any model is read. A failure
        // adds one error and stops.
        const TLimitResultError limits = CheckOperatingPoint(CurrentPoint());
        if (limits != LR_OK) {
            Out.Messages.append({TMessageKind::Error, RefusalText({limits, 0, 0})});
            return;
        }
        // Rereads the flow entry into Point before sizing.
        if (PumpFlow())
            LeaveEntry(TSelectionEntry::OilFlow);
        QList<ModelRecord> records;
        records.reserve(Models.CatalogueNames.size());
        // Records are read in list order, so records[i] is the model at list position i, which
        // Candidate::Position indexes.
        for (int position = 0; position < Models.CatalogueNames.size(); ++position)
            records.append(ReadModel(position));
        const OperatingPoint point = CurrentPoint();
        const SizingResult sized = Size(point, records, oil);
        // When no model is chosen, its message comes first and then the results are cleared.
        if (sized.Outcome != SizingOutcome::Chosen) {
            Out.Messages.append(NothingChosenMessage(sized, Captions, Request.Units, false,
                                                     Text(TSelectionEntry::OilFlow)));
            Clear();
            return;
        }

        Out.Candidates = sized.Candidates;
        if (Request.WithCandidateRows)
            ListCandidates(records);

        // By default the first candidate is shown. A requested model that is not among the
        // candidates sets ModelNotListed, and the first candidate is still shown.
        int row = 0;
        if (Request.Model >= 0) {
            const auto picked =
                std::find_if(sized.Candidates.cbegin(), sized.Candidates.cend(),
                             [&](const Candidate& c) { return c.Position == Request.Model; });
            if (picked == sized.Candidates.cend())
                Out.ModelNotListed = true;
            else
                row = static_cast<int>(picked - sized.Candidates.cbegin());
        }
        const Candidate& shown = sized.Candidates[row];
        // A pump-flow series is shown at the candidate's own rated flow, and the flow entry is
        // rewritten to match.
        if (PumpFlow()) {
            Point.OilFlow = shown.Result.OilFlow;
            ShowOilFlow(Point.OilFlow);
        }
        Show(shown.Position, records[shown.Position], shown.Result);
        // The diagram gets the point as sized. DiagramOf replaces its flow with the shown
        // candidate's flow.
        if (Request.WithDiagram)
            Out.Diagram = DiagramOf(point, oil, records, shown);
    }

    // The grid: its header, then each candidate's row, with the candidate's numbers beside.
    void ListCandidates(const QList<ModelRecord>& Records) {
        // The header is the cooler-data group caption, then the heat, inlet temperature, noise and
        // pressure captions. The noise caption depends on whether the altitude unit is at position
        // 0.
        Out.Grid = {{Captions.Group(TSelectionGroup::CoolerData),
                     Captions.ResultCaption(TResultLine::HeatLoad, Request.Series, false, false),
                     Captions.OilInletTemp,
                     Captions.ResultCaption(TResultLine::NoiseLevel, Request.Series,
                                            Request.Units.Altitude != 0, false),
                     Captions.OilPressure},
                    {}};
        // CandidateNumbers and Grid.Rows gain one entry per candidate in the same order, so the
        // same index refers to the same candidate in both.
        for (const Candidate& candidate : Out.Candidates) {
            const ModelRecord& model = Records[candidate.Position];
            Out.CandidateNumbers.append(NumbersOf(candidate.Result, model));
            Out.Grid.Rows.append(
                CandidateRow(Models.Names.value(candidate.Position),
                             PresentRating(candidate.Result, model, Request.Series, Style()),
                             candidate.Undersized));
        }
    }

    TSelectionDiagram DiagramOf(OperatingPoint Sized, const OilGrade& Oil,
                                const QList<ModelRecord>& Records, const Candidate& Shown) const {
        QList<int> positions;
        for (const Candidate& candidate : Out.Candidates)
            positions.append(candidate.Position);
        // The diagram lists the candidates in model-list order, not ranking order, and marks the
        // one shown.
        std::sort(positions.begin(), positions.end());
        QList<TDiagramModel> models;
        for (int position : positions)
            models.append({Models.Names.value(position), ChooseRecordOf(Records[position]),
                           position == Shown.Position});
        // Sized is a copy, so setting its flow to the shown candidate's flow does not touch the
        // caller's point.
        Sized.OilFlow = Shown.Result.OilFlow;
        TSelectionDiagram diagram =
            ComputeSelectionDiagram(Sized, Oil, models, Request.Units.Flow, Request.Units.Heat);
        diagram.FlowCaption = Captions.Group(TSelectionGroup::OilFlow);
        diagram.DissipationCaption = Captions.SpecificDissipation;
        return diagram;
    }

    // Sets every field that Clear resets, except the grid, the candidates and the diagram.
    void Show(int Position, const ModelRecord& Model, const Rating& Result) {
        Out.Calculated = true;
        Out.Model = Position;
        Out.Result = PresentRating(Result, Model, Request.Series, Style());
        Out.Numbers = NumbersOf(Result, Model);
        Out.RatedFlow = Result.OilFlow;
    }

    ShownNumbers NumbersOf(const Rating& Result, const ModelRecord& Model) const {
        return {ResultValuesOf(Result, Model, Style()), VerdictOf(Result)};
    }

    const SelectionRequest& Request;
    const SelectionCaptions& Captions;
    const ListedModels& Models;
    const CatalogueSource& Catalogue;
    OperatingPoint Point;
    SelectionOutcome Out;
};

} // namespace

// Information messages do not spoil success; only an error does, and then only if results were
// calculated.
bool SelectionOutcome::Succeeded() const {
    return Calculated && std::none_of(Messages.cbegin(), Messages.cend(),
                                      [](const auto& m) { return m.Kind == TMessageKind::Error; });
}

SelectionOutcome RunScriptedSelection(const SelectionRequest& Request,
                                      const SelectionCaptions& Captions, const ListedModels& Models,
                                      const CatalogueSource& Catalogue) {
    return ScriptedPage(Request, Captions, Models, Catalogue).Run();
}

// With no model (-1), value() gives empty model and catalogue names.
TSelectionReportData ReportDataOf(const SelectionRequest& Request, const SelectionOutcome& Outcome,
                                  const ListedModels& Models) {
    TSelectionReportData data;
    data.Series = Request.Series;
    data.InletTempHeld = false; // the scripted page keeps the cooling required
    // Any altitude unit other than metres is reported as feet.
    data.AltitudeInFeet = Request.Units.Altitude != Ord(TLength::m);
    data.ModelName = Models.Names.value(Outcome.Model);
    data.CatalogueName = Models.CatalogueNames.value(Outcome.Model);
    data.OilGrade = OilGradeItems().value(Request.OilGrade);
    // Each input pairs the entry's text with the label of its picked unit.
    for (int i = 0; i < TSelectionReportData::InputCount; ++i) {
        const TSelectionEntry entry = SelectionEntries[i];
        data.Inputs[i] = {Outcome.EntryTexts[i],
                          UnitItems(entry).value(UnitOf(Request.Units, entry))};
    }
    CopyResultsInto(data, Outcome.Result);
    return data;
}
