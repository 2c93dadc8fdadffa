#pragma once

#include "pages/case/CaseDocument.h"
#include "pages/selection/SelectionCaptions.h"

#include <QList>
#include <QString>

#include <optional>

// Whether the results a case keeps still hold: each position calculated again on the catalogue
// installed now, as its model was chosen.

enum class TRecheckVerdict {
    Same,         // the same model, and every result text as saved
    Differs,      // another model, or a result text that changed
    ModelMissing, // the saved model is not among the series' models
    NotSized,     // the position keeps no results, so there is nothing to compare
    Refused,      // the operating point no longer sizes: Message says why
};

// A result text, or the model, that is not what the case keeps.
struct TChangedResult {
    QString Key; // a ResultKey ("OilTempOutStr"), or "model"
    QString Old;
    QString New;

    bool operator==(const TChangedResult&) const = default;
};

struct TPositionRecheck {
    TRecheckVerdict Verdict = TRecheckVerdict::NotSized;
    QString Message;                      // with Refused: the page's messages
    QString Model;                        // the model the results belong to now
    std::optional<TSavedResults> Results; // the results now, stamped with the data now
    QList<TChangedResult> Changes;        // with Differs: the model first, then by result line
};

// Calculates each position of `Case` again on the data in `CatalogueDirectory` (ending in a
// separator), worded with `Captions`, as the edition `USEdition` shows results. A position
// whose model was chosen "New" is sized again and takes the model the sizing chooses now;
// one "Selected" has its model rated alone. One answer for each position, in their order.
QList<TPositionRecheck> RecheckCase(const TCase& Case, const QString& CatalogueDirectory,
                                    const SelectionCaptions& Captions, bool USEdition);

// The verdict's name in the answers of aircooler-cli case ("same", "differs", "modelMissing",
// "notSized", "refused").
QString RecheckVerdictName(TRecheckVerdict Verdict);
