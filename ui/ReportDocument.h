#pragma once

#include "report/ReportFormat.h"
#include "ui/DesktopOpener.h"

#include <QImage>
#include <QString>

#include <functional>

class TMessageService;
struct TSelectionReport;

// Where a report goes: its format, and either a new file in a folder under today's name or the
// file the user picks.
struct TReportPlace {
    TReportFormat Format = TReportFormat::Odf;
    // The folder of a new file, and the folder the user is first offered; the user's documents
    // folder when empty.
    QString Folder;
    // When set, asks the user for the file, proposing a name that no file in Folder has yet; an
    // empty answer cancels. Replacing an existing file is the asking dialog's own question. A
    // picked name ending in .odt or .pdf is written in that format.
    std::function<QString(const QString& Proposed)> AskPath;
};

// The window's last step of printing: writes the selection report, with the diagram (none when
// null), where `Place` says and opens it with `Open`. Whatever goes wrong is told through
// `Messages`, naming the file; nothing half-written is left behind and no existing file is
// touched unless the user picked it. The path of the saved report; empty when none was saved.
QString
WriteAndOpenSelectionReport(const TSelectionReport& Report, const QImage& Diagram,
                            const TReportPlace& Place, TMessageService& Messages,
                            const std::function<bool(const QString&)>& Open = &OpenWithDesktop);
