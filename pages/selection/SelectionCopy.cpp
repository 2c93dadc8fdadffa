/*
 * Turns the candidates grid and the results panel into tables for copying. Each shown cell such as
 * a number followed by its unit is split by SplitValueAndUnit into a number column and a unit
 * column. Both methods return an empty table while there is nothing to copy.
 */
#include "pages/selection/SelectionController.h"

#include <algorithm>

TCopiedTable TSelectionController::CopiedCandidates(const QList<int>& Rows) const {
    if (!Sized || !View.GridVisible())
        return {};
    const TCandidateGrid grid = CandidateGrid();
    // The model's column, then a number and a unit column for each quantity.
    QStringList header{grid.Header.value(0).trimmed()};
    // The header gets a blank cell after each quantity's caption, which heads its unit column.
    // With SampleColumnCount 4 the header has 1 + 3 × 2 = 7 cells.
    for (int column = 1; column < SampleColumnCount; ++column)
        header << grid.Header.value(column).trimmed() << QString();
    // Sorting and removing duplicates copies each row once, in the grid's order: {3, 1, 3} becomes
    // {1, 3}.
    QList<int> rows = Rows;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QList<QStringList> copied;
    for (int row : rows) {
        // Rows outside the grid are skipped without notice.
        if (row < 0 || row >= grid.Rows.size())
            continue;
        const TCandidateRow& candidate = grid.Rows[row];
        QStringList cells{candidate.Cells[0]};
        for (int column = 1; column < SampleColumnCount; ++column) {
            const TValueAndUnit cell = SplitValueAndUnit(candidate.Cells[column]);
            cells << cell.Value << cell.Unit;
        }
        copied.append(cells);
    }
    return {header, copied};
}

TCopiedTable TSelectionController::CopiedResults() const {
    if (!Shown)
        return {};
    // The third cell is blank, so the header has as many columns as each row: caption, number and
    // unit.
    const QStringList header{View.GroupCaption(TSelectionGroup::Output).trimmed(),
                             View.ListItems(TSelectionList::Model).value(Shown->Position),
                             QString()};
    QList<QStringList> rows;
    for (int i = 0; i < ResultLineCount; ++i) {
        const auto line = static_cast<TResultLine>(i);
        const QString& value = Shown->Presented.Value(line);
        // The US catalogue states no protection class, and its line is hidden there.
        if (value.isEmpty() ||
            (line == TResultLine::ProtectionStd && View.Edition() == TEdition::US))
            continue;
        const TValueAndUnit cell = SplitValueAndUnit(value);
        rows.append({View.ResultCaption(line).trimmed(), cell.Value, cell.Unit});
    }
    return {header, rows};
}
