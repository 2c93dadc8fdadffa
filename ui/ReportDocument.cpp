/*
 * Writes the selection report into a document in memory first, so that a data fault stops printing
 * before any file is claimed or any dialog is shown. Only then is the file chosen, either by the
 * user or by claiming a new name in the folder. It is then saved in its format on the edition's
 * paper and passed to the opener. Each failure becomes one message and an empty result.
 */
#include "ui/ReportDocument.h"

#include "core/DataFault.h"
#include "core/MessageService.h"
#include "report/EditionPaper.h"
#include "report/ReportFile.h"
#include "report/SelectionReport.h"
#include "report/TextDocumentWriter.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace {

// The path is shown with the platform's separators.
QString NotSavedMessage(const QString& Path, const QString& Reason) {
    return QStringLiteral("The report could not be saved as \"%1\": %2.")
        .arg(QDir::toNativeSeparators(Path), Reason);
}

QString NotOpenedMessage(const QString& Path, TReportFormat Format) {
    return QStringLiteral("The report was saved as \"%1\", but no program could be found to "
                          "open it. Open it from there with %2.")
        .arg(QDir::toNativeSeparators(Path), Format == TReportFormat::Pdf
                                                 ? QStringLiteral("a PDF viewer")
                                                 : QStringLiteral("a word processor"));
}

// A new file in the folder, claimed under today's name. Empty, with the reason told, when
// there is none to be had.
QString ClaimedPath(const QString& Folder, const QString& ModelName, const QDate& Today,
                    TReportFormat Format, TMessageService& Messages) {
    if (Folder.isEmpty()) {
        // With no folder, the message can name only the file.
        Messages.Error(NotSavedMessage(ReportFileName(ModelName, Today, Format),
                                       QStringLiteral("there is no documents folder")));
        return QString();
    }
    QString error;
    const QString path = ClaimReportFile(Folder, ModelName, Today, Format, error);
    // An empty path means the claim failed, and `error` holds why.
    if (path.isEmpty())
        Messages.Error(NotSavedMessage(
            QDir(Folder).filePath(ReportFileName(ModelName, Today, Format)), error));
    return path;
}

} // namespace

QString WriteAndOpenSelectionReport(const TSelectionReport& Report, const QImage& Diagram,
                                    const TReportPlace& Place, TMessageService& Messages,
                                    const std::function<bool(const QString&)>& Open) {
    const TSelectionReportData& Data = Report.Data;
    TTextDocumentWriter writer;
    const QDate today = QDate::currentDate();
    try {
        WriteSelectionReport(writer, Report, today, Diagram);
    } catch (const EDataFault& e) {
        Messages.Error(e.Message());
        return QString();
    }

    // An empty Place.Folder falls back to ReportFolder(), which may itself be empty.
    const QString folder = Place.Folder.isEmpty() ? ReportFolder() : Place.Folder;
    TReportFormat format = Place.Format;
    QString path;
    if (Place.AskPath) {
        // The dialog starts in the home folder when no documents folder is found either.
        path = Place.AskPath(UnusedReportPath(folder.isEmpty() ? QDir::homePath() : folder,
                                              Data.ModelName, today, format));
        if (path.isEmpty())
            return QString();
        // A picked name without a known ending keeps the format of `Place`.
        format = FormatOfFileName(path).value_or(format);
    } else {
        path = ClaimedPath(folder, Data.ModelName, today, format, Messages);
        if (path.isEmpty())
            return QString();
    }

    QString error;
    if (!SaveReport(writer.Document(), path, format, EditionPaper(Report.USEdition), error)) {
        // A name claimed with an empty file must not stay behind; a file the user picked keeps
        // what it held, since a failed write leaves it untouched.
        if (!Place.AskPath)
            QFile::remove(path);
        Messages.Error(NotSavedMessage(path, error));
        return QString();
    }
    // A report that no program opens still counts as saved: its path is returned and the user is
    // only informed.
    if (!Open(path))
        Messages.Information(NotOpenedMessage(path, format));
    return path;
}
