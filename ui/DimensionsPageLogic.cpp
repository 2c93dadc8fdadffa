/*
 * Passes series picks on the selection view and the page change's store and restore straight to
 * the dimensions controller.
 */
#include "ui/DimensionsPageLogic.h"

#include "ui/QtSelectionView.h"

TDimensionsPageLogic::TDimensionsPageLogic(TMainWindow& Window, TQtSelectionView& SelectionView)
    : View(Window) {
    // This replaces any callback set earlier on the selection view.
    SelectionView.OnShowDimensionSeries = [this](TCoolerType Series) {
        View.Controller().ShowDimensionSeries(Series);
    };
}

void TDimensionsPageLogic::StoreInputs() {
    View.Controller().StoreInputs();
}

void TDimensionsPageLogic::RestoreInputs() {
    View.Controller().RestoreInputs();
}
