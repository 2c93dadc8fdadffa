/*
 * Reads a batch table's header into the map rows are read through, then reads the rows, leaving
 * blank lines out. ReadHeader comes first on a reader, since the stream is then past the header,
 * and the TBatchTable it fills is what RowReads, RowOptions and RowPositionName index rows with.
 * Result columns count in a row's width but get no option or cell, so a table of results sizes
 * again as if they were not there.
 */
#include "app/cli/BatchTable.h"

#include "core/VisibleText.h"
#include "pages/selection/OperatingPointTable.h"

#include <algorithm>

namespace {

// An empty line, or a row of empty or blank cells only: nothing to size, so it is left out.
bool IsBlankLine(const TCsvRecord& record) {
    // A record that does not read is never blank, so its error reaches RowReads rather than being
    // passed over.
    return record.Error.isEmpty() &&
           std::all_of(record.Fields.cbegin(), record.Fields.cend(),
                       [](const QString& cell) { return QStringView(cell).trimmed().isEmpty(); });
}

bool IsResultColumn(const QString& name) {
    return ResultColumns().contains(name, Qt::CaseInsensitive);
}

} // namespace

const QString& PositionColumnName() {
    static const QString name = QStringLiteral("position");
    return name;
}

bool TBatchTableReader::ReadHeader(TBatchTable& Table, QString& Error) {
    TCsvRecord header;
    bool found = false;
    while (!found && Stream.Next(header))
        found = !IsBlankLine(header);
    if (!found) {
        Error = QStringLiteral("The table is empty: its first line names the columns (%1).")
                    .arg(PointColumns().join(", "));
        return false;
    }
    if (!header.Error.isEmpty()) {
        Error = QStringLiteral("The header does not read: %1.").arg(header.Error);
        return false;
    }
    // Emptied first, so a table read before carries no columns into this one.
    Table = {};
    QStringList seen;
    for (const QString& field : header.Fields) {
        const QString name = field.trimmed();
        const bool result = IsResultColumn(name);
        const bool position = name.compare(PositionColumnName(), Qt::CaseInsensitive) == 0;
        if (!result && !position && !PointColumns().contains(name, Qt::CaseInsensitive)) {
            Error = QStringLiteral("Unknown column \"%1\": the columns are named after the "
                                   "options of select: %2, and %3 names a row's position in a "
                                   "case; a table of results may also hold its result "
                                   "columns: %4.")
                        .arg(EchoedValue(field), PointColumns().join(", "), PositionColumnName(),
                             ResultColumns().join(", "));
            return false;
        }
        // Names are compared without case: "Flow" after "flow" is a repeat.
        if (seen.contains(name, Qt::CaseInsensitive)) {
            Error = QStringLiteral("The column \"%1\" is given twice.")
                        .arg(EchoedValue(result ? name : name.toLower()));
            return false;
        }
        seen.append(name);
        // PositionColumn indexes Header, Options and Cells, not the row: for
        // "series,chosen,position" it is 1, and Cells[1] is 2, past the result column.
        if (position)
            Table.PositionColumn = Table.Header.size();
        if (!result) {
            Table.Header.append(name);
            Table.Options.append(QStringLiteral("--") + name.toLower());
            Table.Cells.append(Table.Width);
        }
        // Width counts result columns too, since every row still holds their cells.
        ++Table.Width;
    }
    return true;
}

bool TBatchTableReader::NextRow(TCsvRecord& Row) {
    while (Stream.Next(Row)) {
        if (!IsBlankLine(Row))
            return true;
    }
    return false;
}

bool TBatchTableReader::NextRowOutline(TCsvRecord& Row) {
    while (Stream.NextOutline(Row)) {
        if (!IsBlankLine(Row))
            return true;
    }
    return false;
}

bool RowReads(const TBatchTable& Table, const TCsvRecord& Row, QString& Error) {
    if (!Row.Error.isEmpty()) {
        Error = Row.Error;
        return false;
    }
    if (Row.Fields.size() != Table.Width) {
        Error = QStringLiteral("line %1: %2 cells where the header names %3 columns")
                    .arg(Row.Line)
                    .arg(Row.Fields.size())
                    .arg(Table.Width);
        return false;
    }
    return true;
}

bool RowOptions(const TBatchTable& Table, const TCsvRecord& Row, QMap<QString, QString>& Options,
                QString& Error) {
    if (!RowReads(Table, Row, Error))
        return false;
    Options.clear();
    for (qsizetype i = 0; i < Table.Options.size(); ++i) {
        // The position column has an option in the table but is no option of select, so it is
        // never passed on.
        if (i == Table.PositionColumn)
            continue;
        // Indexing stays within the row, since RowReads checked it has Width cells and each of
        // Cells is below Width.
        const QString cell = Row.Fields[Table.Cells[i]].trimmed();
        if (!cell.isEmpty())
            Options.insert(Table.Options[i], cell);
    }
    return true;
}

QString RowPositionName(const TBatchTable& Table, const TCsvRecord& Row) {
    const QString name = Table.PositionColumn < 0
                             ? QString()
                             : Row.Fields.value(Table.Cells[Table.PositionColumn]).trimmed();
    return name.isEmpty() ? QStringLiteral("Line %1").arg(Row.Line) : name;
}
