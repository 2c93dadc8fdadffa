/*
 * Reads back what the page shows for the case held in Shown: its result values in the shown units
 * and style, its model name from the model list, and an entry's value in the unit beside it.
 */
#include "pages/selection/SelectionController.h"

#include "pages/selection/SelectionEntries.h"
#include "units/NumericText.h"

// What the page shows, as a case keeps it.

std::optional<ResultValues> TSelectionController::ShownResultValues() const {
    if (!Shown)
        return std::nullopt;
    const PresentationStyle style{Shown->Units, InletTemperatureHeld,
                                  View.Edition() == TEdition::US};
    return ResultValuesOf(Shown->Result, Shown->Model, style);
}

QString TSelectionController::ShownModelName() const {
    // Gives an empty string when nothing is shown or the position lies outside the list, since
    // QList::value then returns a default.
    return Shown ? View.ListItems(TSelectionList::Model).value(Shown->Position) : QString();
}

double TSelectionController::EntryValueInUnit(TSelectionEntry Entry) const {
    // Typed text that parses wins; otherwise the operating point's stored value is converted to
    // the unit the list now shows.
    if (const std::optional<double> typed = ParseRegionalNumber(View.EntryText(Entry)))
        return *typed;
    const TEntryQuantity& quantity = QuantityOf(Entry);
    int decimals = 0;
    return quantity.FromBase(decimals, Point.*quantity.Field, View.ListIndex(quantity.UnitList));
}
