/*
 * Moves a case position between its saved form and the selection page. PositionOfPage reads the
 * series, oil, entries and shown results from the controller and view. ShowPositionOnPage replays
 * them through the same controller calls a user's picks and typing make, in that order: series,
 * oil and units, entry texts, then the calculation. EntryTextOf and PickCandidateNamed cover what
 * a replay cannot take as saved: a text written with another decimal sign, and a sizing that now
 * shows a different candidate first.
 */
#include "pages/case/PagePosition.h"

#include "pages/case/DataStamp.h"
#include "pages/selection/OperatingPointTable.h"
#include "pages/selection/SelectionController.h"
#include "units/NumericText.h"

#include <cmath>

namespace {

QString PickedItem(const TSelectionView& View, TSelectionList List) {
    return View.ListItems(List).value(View.ListIndex(List));
}

// Picks `Item` in `List` as the user would; false when the list does not hold it.
bool PickItem(TSelectionView& View, TSelectionList List, const QString& Item) {
    const qsizetype index = View.ListItems(List).indexOf(Item);
    if (index < 0)
        return false;
    View.SetListIndex(List, static_cast<int>(index));
    return true;
}

// The text an entry takes for `Saved`: the text it showed when that still reads as its number
// here (a case saved where the decimal sign is another reads otherwise), else the number.
QString EntryTextOf(const TCaseEntry& Saved) {
    const std::optional<double> read = ParseRegionalNumber(Saved.Shown);
    // The tolerance is relative above 1 and absolute below it. For 2500, a read within 2.5e-6
    // keeps the shown text; for 0.3, the read must be within 1e-9.
    if (read && std::abs(*read - Saved.Value) <= 1e-9 * std::max(1.0, std::abs(Saved.Value)))
        return Saved.Shown.trimmed();
    // Otherwise the number is written fresh, then trailing zeros and a bare decimal sign left at
    // the end are cut, so a text such as 3.000000 becomes 3. A text in exponent form is returned
    // whole, since cutting its zeros would change its value.
    QString text = FormatFixed(Saved.Value, 10, 6);
    if (text.contains(QLatin1Char('E')))
        return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (!text.isEmpty() && !text.back().isDigit())
        text.chop(1);
    return text;
}

std::optional<TSavedResults> ShownResults(const TSelectionController& Controller,
                                          const TSelectionView& View, TCoolerType Series) {
    const std::optional<ResultValues> numbers = Controller.ShownResultValues();
    if (!numbers)
        return std::nullopt;
    QString error;
    const std::optional<TDataStamp> stamp = DataStampOf(View.IniFilePath(), Series, error);
    // Results whose data cannot be named could never be checked: they are not kept.
    if (!stamp)
        return std::nullopt;
    TSavedResults results;
    for (int line = 0; line < ResultLineCount; ++line) {
        const auto resultLine = static_cast<TResultLine>(line);
        // Every line's text is kept, even an empty one. A number is kept only where the controller
        // has one for that line, matched by the same line order.
        results.Texts.insert(ResultKey(resultLine), View.ResultValue(resultLine));
        if (const std::optional<ResultValue>& number = (*numbers)[line])
            results.Numbers.insert(ResultKey(resultLine), {number->Value, number->Unit, {}});
    }
    results.Stamp = *stamp;
    return results;
}

// After "Calculate New Cooler", the candidate named `Model` picked when the sizing chose
// another.
void PickCandidateNamed(const QString& Model, TSelectionController& Controller,
                        const TSelectionView& View) {
    // When the sizing already shows the saved model, nothing is picked. If no candidate carries
    // that name, the page stays on the sizing's own model.
    if (Controller.ShownModelName() == Model)
        return;
    const QStringList names = View.ListItems(TSelectionList::Model);
    const QList<Candidate> candidates = Controller.Candidates();
    for (qsizetype row = 0; row < candidates.size(); ++row) {
        if (names.value(candidates[row].Position) == Model) {
            Controller.PickCandidateRow(static_cast<int>(row));
            return;
        }
    }
}

} // namespace

TCasePosition PositionOfPage(TCasePosition Position, const TSelectionController& Controller,
                             const TSelectionView& View) {
    Position.Series = Controller.SeriesSized();
    Position.OilGrade = PickedItem(View, TSelectionList::Oil);
    for (TSelectionEntry entry : SelectionEntries) {
        TCaseEntry& saved = EntryOf(Position, entry);
        saved.Value = Controller.EntryValueInUnit(entry);
        saved.Unit = PickedItem(View, UnitListOf(entry));
        saved.Shown = View.EntryText(entry).trimmed();
    }
    // Results are kept only with a stamp. A position without results therefore has its model and
    // choice cleared, and ShowPositionOnPage reads that as nothing to calculate.
    Position.Results = ShownResults(Controller, View, Position.Series);
    if (Position.Results) {
        Position.Model = Controller.ShownModelName();
        Position.ModelChoice =
            Controller.ShownModelRatedAlone() ? TModelChoice::Selected : TModelChoice::New;
    } else {
        Position.Model.clear();
        Position.ModelChoice.reset();
    }
    return Position;
}

void ShowPositionOnPage(const TCasePosition& Position, TSelectionController& Controller,
                        TSelectionView& View) {
    View.SetSelectedSeries(Position.Series);
    Controller.OnSeriesPicked(Position.Series);
    // An oil or unit the list no longer holds is skipped: the page keeps its current pick and the
    // controller is not told.
    if (PickItem(View, TSelectionList::Oil, Position.OilGrade))
        Controller.OnOilGradePicked();
    for (TSelectionEntry entry : SelectionEntries) {
        if (PickItem(View, UnitListOf(entry), EntryOf(Position, entry).Unit))
            Controller.OnUnitPicked(entry);
    }
    for (TSelectionEntry entry : SelectionEntries) {
        View.SetEntryText(entry, EntryTextOf(EntryOf(Position, entry)));
        // Each entry gets both the change and the leave notice, as typing and then tabbing out
        // would.
        Controller.OnEntryChanged(entry);
        Controller.OnEntryLeft(entry);
    }
    // Without a model or a choice, the page shows the inputs and no results.
    if (Position.Model.isEmpty() || !Position.ModelChoice)
        return;
    if (*Position.ModelChoice == TModelChoice::New) {
        Controller.CalculateNewCooler();
        PickCandidateNamed(Position.Model, Controller, View);
    } else if (PickItem(View, TSelectionList::Model, Position.Model)) {
        Controller.OnModelPicked();
        Controller.CalculateSelectedCooler();
    }
}
