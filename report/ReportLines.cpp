/*
 * Helpers that turn the selection page's shown texts into report lines. Label, value and unit are
 * set in a fixed-width line, and spaces are stripped from numbers so the value column lines up.
 */
#include "report/ReportLines.h"

#include "units/NumericText.h"

QString PadReportLine(const QString& Label, const QString& Value, const QString& Unit) {
    // When the label and value fit, the blanks make them end exactly at ReportValueColumn; a
    // longer pair gets no blanks and the value follows the label directly.
    const qsizetype blanks = ReportValueColumn - Label.size() - Value.size();
    return Label + QString(std::max<qsizetype>(blanks, 0), QLatin1Char(' ')) + Value +
           QLatin1Char(' ') + Unit;
}

TSplitText SplitAtFirstSpace(const QString& Text) {
    const qsizetype blank = Text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {};
    // The blank stays with the number part, for example "12.5 bar" gives {"12.5 ", "bar"}; text
    // without a blank gives an empty pair.
    return {Text.left(blank + 1), Text.mid(blank + 1)};
}

QString RemoveAllSpaces(const QString& Text) {
    QString text = Text;
    text.remove(QLatin1Char(' '));
    return text;
}

QString RemoveLeadingSpaces(const QString& Text) {
    qsizetype start = 0;
    while (start < Text.size() && Text[start] == QLatin1Char(' '))
        ++start;
    return Text.mid(start);
}

TReportValue InputValue(const QString& EntryText, const QString& Unit) {
    return {WithRegionalSeparator(RemoveAllSpaces(EntryText)), Unit};
}

TReportValue ResultValue(const QString& ShownText) {
    const TSplitText split = SplitAtFirstSpace(ShownText);
    return {WithRegionalSeparator(RemoveAllSpaces(split.Number)), split.Unit};
}

TReportValue HeatDissipationValue(const QString& ShownText) {
    // The leading blank is the first split; the number follows it.
    const TSplitText first = SplitAtFirstSpace(ShownText);
    // For " 12.5 kW" the first split gives " " and "12.5 kW", and the second gives "12.5 " and
    // "kW"; the joined "  12.5 " loses its spaces after the separator is applied.
    const TSplitText second = SplitAtFirstSpace(RemoveLeadingSpaces(first.Unit));
    const QString joined = first.Number + QLatin1Char(' ') + second.Number;
    return {RemoveAllSpaces(WithRegionalSeparator(joined)), second.Unit};
}
