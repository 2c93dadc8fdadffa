#pragma once

#include "tests/support/ProgramRun.h"

#include <QRectF>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

// A PDF as a reader gets it from the poppler tools.

inline QString PopplerOutput(const QString& Program, const QStringList& Arguments) {
    const TProgramRun run = RunProgram(Program, Arguments);
    EXPECT_EQ(run.Code, 0) << Program.toStdString() << ": " << run.Err.toStdString();
    return run.Out;
}

// The text of the pages as pdftotext lays it out.
inline QString PdfText(const QString& Pdf) {
    return PopplerOutput("pdftotext", {"-layout", Pdf, "-"});
}

// "792 x 612 pts (letter)": the page size line of pdfinfo.
inline QString PdfPageSize(const QString& Pdf) {
    static const QRegularExpression line(R"(Page size:\s+([^\n]*))");
    return line.match(PopplerOutput("pdfinfo", {Pdf})).captured(1).trimmed();
}

// A word of the text layer with its box on the page, in points from the top left.
struct TPdfWord {
    QString Text;
    QRectF Box;
};

struct TPdfPage {
    QSizeF Size; // points
    QList<TPdfWord> Words;
};

// The first page's words as pdftotext -bbox finds them, rotated ones among them.
inline TPdfPage PdfWords(const QString& Pdf) {
    const QString html = PopplerOutput("pdftotext", {"-bbox", "-l", "1", Pdf, "-"});
    static const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    TPdfPage result;
    const QRegularExpressionMatch size = page.match(html);
    result.Size = {size.captured(1).toDouble(), size.captured(2).toDouble()};
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        result.Words.append({m.captured(5), QRectF(topLeft, bottomRight)});
    }
    return result;
}
