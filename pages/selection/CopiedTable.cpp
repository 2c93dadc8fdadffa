/*
 * Writes a TCopiedTable two ways: as tab-separated lines and as an HTML document. The helpers
 * flatten each cell to one line for the tab form and escape it for the HTML form.
 * SplitValueAndUnit cuts a quantity's text at its last blank, and only when the split leaves a
 * number before a digit-free unit.
 */
#include "pages/selection/CopiedTable.h"

#include <algorithm>

namespace {

bool HoldsDigit(QStringView Text) {
    return std::any_of(Text.cbegin(), Text.cend(), [](QChar c) { return c.isDigit(); });
}

QString OnOneLine(QString Cell) {
    for (QChar& c : Cell) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return Cell;
}

QString TabLine(const QStringList& Cells) {
    QStringList line;
    for (const QString& cell : Cells)
        line.append(OnOneLine(cell));
    return line.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

QString HtmlRow(const QStringList& Cells, const QString& Tag) {
    QString row = QStringLiteral("<tr>");
    for (const QString& cell : Cells)
        row += QStringLiteral("<%1>%2</%1>").arg(Tag, cell.toHtmlEscaped());
    return row + QStringLiteral("</tr>\n");
}

} // namespace

QString TCopiedTable::TabSeparated() const {
    QString text = TabLine(HeaderCells);
    for (const QStringList& row : RowCells)
        text += TabLine(row);
    return text;
}

QString TCopiedTable::Html() const {
    // The character set is named, since a paste may reach a program that guesses otherwise.
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n<table>\n");
    html += QStringLiteral("<thead>\n") + HtmlRow(HeaderCells, QStringLiteral("th")) +
            QStringLiteral("</thead>\n<tbody>\n");
    for (const QStringList& row : RowCells)
        html += HtmlRow(row, QStringLiteral("td"));
    return html + QStringLiteral("</tbody>\n</table>\n</body></html>\n");
}

TValueAndUnit SplitValueAndUnit(const QString& Text) {
    const QString text = Text.trimmed();
    // Cutting at the last blank keeps a value that itself holds blanks together: "> 14 bar" gives
    // "> 14" and "bar".
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    if (blank < 0)
        return {text, QString()};
    const QString value = text.left(blank).trimmed();
    const QString unit = text.mid(blank + 1);
    // "IP 55" stays whole because its last word holds a digit. "about bar" stays whole because
    // nothing before the blank holds one.
    if (HoldsDigit(unit) || !HoldsDigit(value))
        return {text, QString()};
    return {value, unit};
}
