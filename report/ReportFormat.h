#pragma once

#include <QString>

#include <optional>

// The file formats a report is written in: OpenDocument text for a word processor, or PDF to
// send as it is.
enum class TReportFormat { Odf, Pdf };

// The file name extension of a format, with its dot.
inline QString ReportExtension(TReportFormat Format) {
    return Format == TReportFormat::Pdf ? QStringLiteral(".pdf") : QStringLiteral(".odt");
}

// The format a file name's extension names, in any letter case; none for another extension.
inline std::optional<TReportFormat> FormatOfFileName(const QString& File) {
    for (const TReportFormat format : {TReportFormat::Odf, TReportFormat::Pdf}) {
        if (File.endsWith(ReportExtension(format), Qt::CaseInsensitive))
            return format;
    }
    return std::nullopt;
}
