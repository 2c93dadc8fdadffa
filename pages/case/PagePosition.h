#pragma once

#include "pages/case/CaseDocument.h"

class TSelectionController;
class TSelectionView;

// A position of a case and the selection page: what the page shows kept as a position, and a
// position shown on the page again.

// `Position` with what the page shows now: its series, oil grade, each entry's number in the
// unit beside it with that unit's label and the entry's text, and the model whose results the
// panel shows with how it was chosen, those results and the stamp of the data they came from.
// Without results shown the position has no model. What the page does not show (name,
// quantity, notes, heat-load measurement, members of newer versions) stays as it was.
TCasePosition PositionOfPage(TCasePosition Position, const TSelectionController& Controller,
                             const TSelectionView& View);

// Shows `Position` on the page as the user would enter it: picks its series, oil grade and
// units, writes its entries and leaves each, then calculates its model the way it was chosen,
// "Calculate New Cooler" (and the candidate of that model picked, when the user had picked
// another) or the model picked in the list and "Calculate Selected Cooler". A position without
// a model is shown without results. Messages the page gives on the way go to its message
// service, as they would for the user.
void ShowPositionOnPage(const TCasePosition& Position, TSelectionController& Controller,
                        TSelectionView& View);
