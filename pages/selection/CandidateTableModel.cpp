/*
 * Backs the candidate grid with a Qt table model over a TCandidateGrid held by value. SetGrid
 * swaps the whole grid at once, and the other methods read rows, cells, header texts and the
 * undersized mark from that copy.
 */
#include "pages/selection/CandidateTableModel.h"

void TCandidateTableModel::SetGrid(const TCandidateGrid& grid) {
    // The reset brackets make attached views drop their cached rows and columns, since the row
    // count and the column count may both change with one call.
    beginResetModel();
    Grid = grid;
    endResetModel();
}

int TCandidateTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Grid.Rows.size());
}

int TCandidateTableModel::columnCount(const QModelIndex& parent) const {
    // Once a header is set, the count is SampleColumnCount rather than the length of the header.
    return parent.isValid() || Grid.Header.isEmpty() ? 0 : SampleColumnCount;
}

QVariant TCandidateTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const TCandidateRow& row = Grid.Rows[index.row()];
    if (role == Qt::DisplayRole)
        return row.Cells[static_cast<std::size_t>(index.column())];
    if (role == UndersizedRole)
        return row.Undersized;
    return {};
}

QVariant TCandidateTableModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return {};
    return Grid.Header.value(section);
}

Qt::ItemFlags TCandidateTableModel::flags(const QModelIndex& index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
