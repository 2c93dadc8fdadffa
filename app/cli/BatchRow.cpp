/*
 * Sizes one row of a batch table by the same selection run a single select makes, and turns its
 * outcome into the added result cells. A TBatchSizer holds the catalogue read once and builds each
 * language's captions at its first row, keeping them under a lock. A row whose options select
 * refuses, or whose run cannot start, gets status 2; a run that ends without success gets 1. When
 * a position is asked for, only a row of status 0 gets one, and a row that cannot be made one
 * drops to status 1.
 */
#include "app/cli/BatchRow.h"

#include "app/cli/CommandLineSelection.h"
#include "app/cli/SelectArguments.h"
#include "pages/case/SizedPosition.h"
#include "pages/selection/OperatingPointTable.h"

// The captions of a language are built at the first row in it and found again for every later row
// in that language.
const SelectionCaptions& TBatchSizer::CaptionsIn(TLanguageType Language) const {
    const QMutexLocker lock(&CaptionsGuard);
    auto kept = Captions.find(Language);
    if (kept == Captions.end())
        kept = Captions.insert(Language, ::CaptionsIn(Language));
    return *kept;
}

QStringList TBatchSizer::SizeRow(const QMap<QString, QString>& Options) const {
    return SizeRow(Options, QString(), nullptr);
}

QStringList TBatchSizer::SizeRow(const QMap<QString, QString>& Options, const QString& Name,
                                 std::optional<TCasePosition>* Position) const {
    TSelectRequest request;
    QString error;
    // Cells that select cannot use are worded by its reader.
    if (!ReadSelectOptions(Options, request, error))
        return UnsizedBatchRow(2, error);
    CommandLineSelection run;
    if (!RunCommandLineSelection(request, request.Model.isEmpty(), CaptionsIn(request.Language),
                                 Catalogue, run, error, SelectionDetail::ShownResult))
        return UnsizedResultCells(2, error.trimmed().split(QLatin1Char('\n')));

    const SelectionOutcome& outcome = run.Outcome;
    TRowResults results;
    // Without a calculation the chosen cell stays empty, though the candidates and messages are
    // still given.
    results.Model = outcome.Calculated ? run.ResultModel() : QString();
    results.Result = outcome.Result;
    results.ProtectionShown = !run.Request.USEdition;
    for (const Candidate& candidate : outcome.Candidates)
        results.Candidates.append(run.Models.Names.value(candidate.Position));
    results.Status = outcome.Succeeded() ? 0 : 1;
    for (const TShownMessage& message : outcome.Messages)
        results.Messages.append(message.Text);
    if (Position && results.Status == 0) {
        *Position = SizedCasePosition(Name, run.Request, outcome, run.Models, IniFilePath, error);
        // Without the stamp the results could never be checked, so the row has no position.
        if (!*Position) {
            results.Status = 1;
            results.Messages.append(error);
        }
    }
    return ResultCells(results);
}

QStringList UnsizedBatchRow(int Status, const QString& Message) {
    return UnsizedResultCells(Status, {Message});
}

QStringList BatchOutputRow(const TBatchTable& Table, const TCsvRecord& Row,
                           const QStringList& Added) {
    QStringList cells;
    for (qsizetype cell : Table.Cells)
        cells.append(Row.Fields.value(cell));
    return cells + Added;
}
