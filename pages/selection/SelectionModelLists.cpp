/*
 * Forwards the built-in model lists to the engine's FillSeriesModelList and holds the one shared
 * instance.
 */
#include "pages/selection/SelectionModelLists.h"

#include "engine/ModelLists.h"

void TBuiltInModelLists::FillSeriesLists(TCoolerType Series, const QString& RpmWord,
                                         QStringList& ModelList,
                                         QStringList& CatalogueModelNames) const {
    FillSeriesModelList(Series, RpmWord, ModelList, CatalogueModelNames);
}

const TSelectionModelLists& BuiltInModelLists() {
    // A function-local static: it is created on the first call and returned on every later call.
    static const TBuiltInModelLists lists;
    return lists;
}
