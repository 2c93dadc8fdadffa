/*
 * Names the data that results came from by hashing the series' catalogue file and the oil file,
 * then adds the program's version. The first file that cannot be read stops the stamp, and Error
 * carries that file's message.
 */
#include "pages/case/DataStamp.h"

#include "engine/CatalogueNames.h"
#include "engine/OilGrade.h"
#include "settings/ProgramVersion.h"

#include <QCryptographicHash>
#include <QFile>

QString FileSha256(const QString& Path, QString& Error) {
    QFile file(Path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Failing to open the file and failing to read it through both end here, with the file's own
    // error text.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
        Error = QStringLiteral("\"%1\" cannot be read: %2.").arg(Path, file.errorString());
        return QString();
    }
    return QString::fromLatin1(hash.result().toHex());
}

std::optional<TDataStamp> DataStampOf(const QString& CatalogueDirectory, TCoolerType Series,
                                      QString& Error) {
    TDataStamp stamp;
    stamp.CatalogueSha256 =
        FileSha256(CatalogueDirectory + TCatalogueNames().CatalogueFileName(Series), Error);
    if (stamp.CatalogueSha256.isEmpty())
        return std::nullopt;
    stamp.OilSha256 = FileSha256(CatalogueDirectory + OilGrade::FileName(), Error);
    if (stamp.OilSha256.isEmpty())
        return std::nullopt;
    stamp.ProgramVersion = ProgramVersionNumber();
    return stamp;
}
