#pragma once

#include "core/CoolerTypes.h"
#include "pages/selection/ResultPresentation.h"
#include "pages/selection/SelectionView.h"

#include <QString>
#include <QStringList>

// A table of operating points: what `aircooler-cli select --batch` reads and writes, and what the
// window exports of its results. The header names the columns; an operating point's columns are
// named after the options of select without their dashes, and a sized row adds the result
// columns. The command line and the window both take the names from here, so a table the window
// exports is one the batch sizes again to the same results.

// The columns that give an operating point, in the order the table lists them.
enum class TPointColumn {
    Series,
    Oil,
    OilFlow,
    OilFlowUnit,
    MaxTemp,
    MaxTempUnit,
    AirTemp,
    AirTempUnit,
    Altitude,
    AltitudeUnit,
    HeatDiss,
    HeatDissUnit,
    Model,
    Language
};
constexpr int PointColumnCount = 14;

// "series", "oil", "flow", "flow-unit", ...: the names of PointColumns in the order above.
const QStringList& PointColumns();
QString PointColumnName(TPointColumn Column);
// The column of an entry's value ("flow") and of the unit beside it ("flow-unit").
TPointColumn EntryColumn(TSelectionEntry Entry);
TPointColumn EntryUnitColumn(TSelectionEntry Entry);

// The series by the names the series column takes: "VAM", "VDM", "VHM", "VCS".
const QStringList& SeriesNames();
QString SeriesName(TCoolerType Series);

// The key of a result line's text ("OilTempInStr"): its column here and its key in select's JSON.
QString ResultKey(TResultLine Line);

// The columns a sized row adds: "chosen" (the model the results belong to), the result texts
// under their keys in the order of the panel's lines, "candidates" (joined by "; "), "status"
// (the exit status of a single run) and "messages" (joined by " | ").
const QStringList& ResultColumns();

// The results of one row as a single select run gives them.
struct TRowResults {
    QString Model;          // empty without results
    PresentedResult Result; // empty without results
    // The US catalogue states no protection class, so its column stays empty there.
    bool ProtectionShown = true;
    QStringList Candidates;
    int Status = 0;
    QStringList Messages;
};

// The cells `Results` fills, one for each of ResultColumns.
QStringList ResultCells(const TRowResults& Results);
// The cells of a row that cannot be sized: only its status and messages.
QStringList UnsizedResultCells(int Status, const QStringList& Messages);
// Whether the result cells of a row say it was sized without a fault (status 0).
bool SizedWithoutFault(const QStringList& ResultCells);
