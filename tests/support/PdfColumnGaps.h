#pragma once

#include "tests/support/ProgramRun.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

// A table row as pdftotext reads a PDF back: the words of each line with their extent in points,
// and the gaps between the columns of a row, which tell columns apart from the spaces inside a
// cell ("KVHM 200-1500" and "1500" a column apart, not a space).

struct TPdfWord {
    double XMin = 0;
    double XMax = 0;
    QString Text;
};

// The words of every line of the file, a line being the words of one page at one height.
inline QList<QList<TPdfWord>> PdfLines(const QString& Pdf) {
    const QString html = RunProgram("pdftotext", {"-bbox", Pdf, "-"}).Out;
    std::map<std::pair<int, QString>, QList<TPdfWord>> lines;
    int page = -1;
    static const QRegularExpression element(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)"[^>]*>([^<]*)</word>)re");
    for (auto match = element.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (m.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        // The text comes as XHTML.
        QString text = m.captured(4);
        text.replace("&quot;", "\"")
            .replace("&lt;", "<")
            .replace("&gt;", ">")
            .replace("&amp;", "&");
        lines[{page, m.captured(2)}].append(
            {m.captured(1).toDouble(), m.captured(3).toDouble(), text});
    }
    QList<QList<TPdfWord>> result;
    for (auto& [place, words] : lines) {
        // pdftotext gives the words block by block; a line reads from left to right.
        std::sort(words.begin(), words.end(),
                  [](const TPdfWord& a, const TPdfWord& b) { return a.XMin < b.XMin; });
        result.append(words);
    }
    return result;
}

// The gaps in points between the given cells (each one or more words) where they stand in this
// order on one of `Lines`; none when no line holds them, as when two cells run together.
inline std::optional<QList<double>> ColumnGaps(const QList<QList<TPdfWord>>& Lines,
                                               const QStringList& Cells) {
    QStringList tokens;
    QList<int> cellStarts; // the token each cell after the first starts with
    for (const QString& cell : Cells) {
        if (!tokens.isEmpty())
            cellStarts.append(static_cast<int>(tokens.size()));
        tokens += cell.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    for (const QList<TPdfWord>& words : Lines) {
        for (qsizetype first = 0; first + tokens.size() <= words.size(); ++first) {
            bool same = true;
            for (qsizetype token = 0; same && token < tokens.size(); ++token)
                same = words[first + token].Text == tokens[token];
            if (!same)
                continue;
            QList<double> gaps;
            for (const int start : cellStarts)
                gaps.append(words[first + start].XMin - words[first + start - 1].XMax);
            return gaps;
        }
    }
    return std::nullopt;
}
