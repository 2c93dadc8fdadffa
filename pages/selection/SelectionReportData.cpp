/*
 * Collects the page's current inputs, list choices and presented results into the data a report is
 * printed from.
 */
#include "pages/selection/SelectionController.h"

#include "units/Units.h"

namespace {

QString CurrentItem(const TSelectionView& View, TSelectionList List) {
    // `value` returns an empty string when nothing is picked or the position is outside the list.
    return View.ListItems(List).value(View.ListIndex(List));
}

} // namespace

TSelectionReportData TSelectionController::ReportData() const {
    TSelectionReportData data;
    const OperatingPoint point = CurrentPoint();
    data.Series = point.Series;
    data.InletTempHeld = point.InletTempHeld;
    // Any length unit other than metres counts as feet.
    data.AltitudeInFeet = View.ListIndex(TSelectionList::AltitudeUnit) != Ord(TLength::m);
    const int model = View.ListIndex(TSelectionList::Model);
    data.ModelName = CurrentItem(View, TSelectionList::Model);
    // Catalogue names sit at the same positions as the model list items.
    data.CatalogueName = CatalogueModelNames.value(model);
    data.OilGrade = CurrentItem(View, TSelectionList::Oil);
    for (int i = 0; i < TSelectionReportData::InputCount; ++i) {
        const TSelectionEntry entry = SelectionEntries[i];
        // Each input is taken as the text shown, together with the name of its current unit.
        data.Inputs[i] = {View.EntryText(entry), CurrentItem(View, UnitListOf(entry))};
    }
    // The results as the panel shows them, made from the rating rather than read off it.
    if (!Shown)
        return data;
    CopyResultsInto(data, Shown->Presented);
    return data;
}
