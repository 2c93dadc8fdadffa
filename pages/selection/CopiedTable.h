#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// A table the page copies for the clipboard: a header row, then rows of cells. It is written
// both as tab-separated text and as an HTML table, so that a spreadsheet pastes it into cells
// and a word processor into a table.
class TCopiedTable {
public:
    TCopiedTable() = default;
    TCopiedTable(QStringList Header, QList<QStringList> Rows)
        : HeaderCells(std::move(Header)), RowCells(std::move(Rows)) {}

    const QStringList& Header() const { return HeaderCells; }
    const QList<QStringList>& Rows() const { return RowCells; }
    // A table without rows copies nothing: there is nothing under its header.
    bool IsEmpty() const { return RowCells.isEmpty(); }

    // A line for the header and one for each row, the cells separated by tabs. A tab or a line
    // break inside a cell becomes a blank, since either would start another cell.
    QString TabSeparated() const;
    // An HTML document holding the table: the header in <th> cells, each row in <td> cells.
    QString Html() const;

private:
    QStringList HeaderCells;
    QList<QStringList> RowCells;
};

// A quantity as the page writes it split into its number and its unit, so that a spreadsheet
// reads the number as one: "136 °F" gives "136" and "°F", "> 14 bar" gives "> 14" and "bar". A
// text whose last word holds a digit ("IP 55") or that has no number before it stays whole,
// with an empty unit.
struct TValueAndUnit {
    QString Value;
    QString Unit;
};
TValueAndUnit SplitValueAndUnit(const QString& Text);
