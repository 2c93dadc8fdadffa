#pragma once

#include "pages/case/CaseDocument.h"
#include "pages/selection/ScriptedSelection.h"

#include <QString>

#include <optional>

// What a case keeps of a sizing the selection page ran: the command line's select, a row of its
// batch or the window's own page all end in a request and its outcome.

// The results of `Outcome` as a case saves them: each result line's text under its ResultKey
// (the protection class empty where the edition shows none), the number behind it in the unit
// its text shows, and `Stamp`.
TSavedResults SavedResultsOf(const SelectionRequest& Request, const SelectionOutcome& Outcome,
                             const TDataStamp& Stamp);

// A position of a case from a calculated `Outcome` of `Request`: the series, the oil grade and
// each entry as the page shows it (the value read from its text, the unit's label, the text),
// the results' model by its name in `Models`, chosen "New" by the sizing or "Selected" when
// rated alone, and the results stamped with the data in `CatalogueDirectory` (ending in a
// separator). Named `Name`, quantity 1. None with a message in Error when the outcome has no
// results or the data files cannot be read for the stamp.
std::optional<TCasePosition> SizedCasePosition(const QString& Name, const SelectionRequest& Request,
                                               const SelectionOutcome& Outcome,
                                               const ListedModels& Models,
                                               const QString& CatalogueDirectory, QString& Error);
