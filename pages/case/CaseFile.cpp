/*
 * Reads and writes case files on disk. ReadCaseFile checks that the path exists and is no folder,
 * so the message names that cause, reads at most one byte more than the size limit and passes the
 * bytes with the path as source to CaseFromJson. WriteCaseFile stamps the modified and created
 * times and the program version onto its own copy of the case and hands the JSON to
 * WriteWholeFile.
 */
#include "pages/case/CaseFile.h"

#include "core/WholeFileWriter.h"
#include "pages/case/CaseJson.h"
#include "settings/ProgramVersion.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString Quoted(const QString& Path) {
    return QLatin1Char('"') + Path + QLatin1Char('"');
}

} // namespace

std::optional<TCase> ReadCaseFile(const QString& Path, QString& Error) {
    const QFileInfo info(Path);
    if (!info.exists()) {
        Error = QStringLiteral("%1 cannot be read: there is no such file.").arg(Quoted(Path));
        return std::nullopt;
    }
    if (info.isDir()) {
        Error = QStringLiteral("%1 cannot be read: it is a folder.").arg(Quoted(Path));
        return std::nullopt;
    }
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) {
        Error = QStringLiteral("%1 cannot be read: %2.").arg(Quoted(Path), file.errorString());
        return std::nullopt;
    }
    // A device or a pipe tells no size, so the limit is kept while reading.
    const QByteArray bytes = file.read(MostCaseFileBytes + 1);
    // A read that fails partway is reported with the device's error instead of being parsed as a
    // short file.
    if (file.error() != QFileDevice::NoError) {
        Error = QStringLiteral("%1 cannot be read: %2.").arg(Quoted(Path), file.errorString());
        return std::nullopt;
    }
    // Reading one byte past the limit tells the cases apart: a file of exactly 16 MB passes, one
    // of 16 MB and one byte is refused, and the message divides the limit to 16.
    if (bytes.size() > MostCaseFileBytes) {
        Error = QStringLiteral("%1 is not a case file: it is larger than %2 MB.")
                    .arg(Quoted(Path))
                    .arg(MostCaseFileBytes / (1024 * 1024));
        return std::nullopt;
    }
    return CaseFromJson(bytes, Error, Path);
}

bool WriteCaseFile(const QString& Path, TCase Case, QString& Error) {
    // Whole seconds: the file is read by people, and its times need no finer steps.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Removes the milliseconds, so 06:39:28.731 becomes 06:39:28 and CaseDateTimeText writes it
    // without a fraction.
    Case.Modified = now.addMSecs(-now.time().msec());
    // A case never saved has an invalid Created time and takes the same moment as Modified.
    if (!Case.Created.isValid())
        Case.Created = Case.Modified;
    Case.ProgramVersion = ProgramVersionNumber();
    QString reason;
    if (WriteWholeFile(Path, CaseToJson(Case), reason))
        return true;
    // The reason from WriteWholeFile completes the sentence after the quoted path.
    Error = QStringLiteral("%1 cannot be saved: %2.").arg(Quoted(Path), reason);
    return false;
}
