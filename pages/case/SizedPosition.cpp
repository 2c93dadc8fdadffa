/*
 * Turns a selection run's request and outcome into what a case saves. SizedCasePosition fills a
 * whole position and takes its results from SavedResultsOf, which the recheck also calls to
 * compare a saved position with a new run. Entries come from the texts the run shows, so a kept
 * position reads back as the page showed it.
 */
#include "pages/case/SizedPosition.h"

#include "pages/case/DataStamp.h"

#include "pages/selection/OperatingPointTable.h"
#include "pages/selection/SelectionPageItems.h"
#include "units/NumericText.h"

namespace {

// An entry as the page shows it after the run. The run read every text it was given, so the
// text reads as a number in the regional settings it ran under.
TCaseEntry ShownEntry(const SelectionRequest& request, const SelectionOutcome& outcome,
                      TSelectionEntry entry) {
    TCaseEntry saved;
    saved.Shown = outcome.EntryTexts[static_cast<int>(entry)];
    // A text that does not read as a number gives the value 0.
    saved.Value = ParseRegionalNumber(saved.Shown).value_or(0);
    // A unit index outside the unit list gives an empty label.
    saved.Unit = UnitItems(entry).value(UnitOf(request.Units, entry));
    return saved;
}

} // namespace

TSavedResults SavedResultsOf(const SelectionRequest& Request, const SelectionOutcome& Outcome,
                             const TDataStamp& Stamp) {
    TSavedResults results;
    for (int i = 0; i < ResultLineCount; ++i) {
        const auto line = static_cast<TResultLine>(i);
        const QString key = ResultKey(line);
        // The US catalogue states no protection class, so its text stays empty there.
        const bool shown = !(line == TResultLine::ProtectionStd && Request.USEdition);
        results.Texts.insert(key, shown ? Outcome.Result.Value(line) : QString());
        // The numbers follow the result lines' order, with index i matching line i. A line without
        // a number gets no entry.
        if (const std::optional<ResultValue>& number = Outcome.Numbers.Values[i])
            results.Numbers.insert(key, TSavedNumber{number->Value, number->Unit, {}});
    }
    results.Stamp = Stamp;
    return results;
}

std::optional<TCasePosition> SizedCasePosition(const QString& Name, const SelectionRequest& Request,
                                               const SelectionOutcome& Outcome,
                                               const ListedModels& Models,
                                               const QString& CatalogueDirectory, QString& Error) {
    // Checked first, so an outcome without results never reads the data files.
    if (!Outcome.Calculated) {
        Error = QStringLiteral("\"%1\" has no results to keep.").arg(Name);
        return std::nullopt;
    }
    const std::optional<TDataStamp> stamp = DataStampOf(CatalogueDirectory, Request.Series, Error);
    if (!stamp)
        return std::nullopt;
    TCasePosition position;
    position.Name = Name;
    position.Series = Request.Series;
    // An oil index outside the grades gives an empty name, and a model index outside Models gives
    // an empty model name below.
    position.OilGrade = OilGradeItems().value(Request.OilGrade);
    for (TSelectionEntry entry : SelectionEntries)
        EntryOf(position, entry) = ShownEntry(Request, Outcome, entry);
    position.Model = Models.Names.value(Outcome.Model);
    position.ModelChoice = Request.NewCooler ? TModelChoice::New : TModelChoice::Selected;
    position.Results = SavedResultsOf(Request, Outcome, *stamp);
    return position;
}
