/*
 * Reads oil grades and model records from the profile files of one folder. KeptCatalogue answers
 * the same three questions from caches of whole files, of oils and of models, all guarded by one
 * mutex. Each lookup checks its cache under the lock, reads outside it and stores the result under
 * the lock again. Two threads that miss the same key may therefore both read it, and the later
 * insert replaces the earlier.
 */
#include "engine/CatalogueSource.h"

#include "engine/CatalogueNames.h"
#include "engine/CoolerCatalogue.h"

OilGrade CatalogueSource::Oil(const QString& Section) const {
    return OilGrade::In(Sections(OilGrade::FileName()), Section);
}

// The series picks the file; its name is also passed on so that errors name the file.
ModelRecord CatalogueSource::Model(TCoolerType Series, const QString& Section) const {
    const QString fileName = TCatalogueNames().CatalogueFileName(Series);
    return ModelRecordIn(Sections(fileName), Section, fileName);
}

// Folder and FileName are joined directly, so Folder must end with a separator.
QList<TProfileSection> CatalogueSource::Sections(const QString& FileName) const {
    return TProfileFile::ReadSections(Folder + FileName);
}

QList<TProfileSection> KeptCatalogue::Sections(const QString& FileName) const {
    {
        const QMutexLocker lock(&Guard);
        // The lock is released before reading, so a slow file read does not block other lookups.
        if (const auto kept = Files.constFind(FileName); kept != Files.cend())
            return *kept;
    }
    const QList<TProfileSection> read = CatalogueSource::Sections(FileName);
    const QMutexLocker lock(&Guard);
    Files.insert(FileName, read);
    return read;
}

OilGrade KeptCatalogue::Oil(const QString& Section) const {
    {
        const QMutexLocker lock(&Guard);
        if (const auto kept = Oils.constFind(Section); kept != Oils.cend())
            return *kept;
    }
    const OilGrade read = CatalogueSource::Oil(Section);
    const QMutexLocker lock(&Guard);
    Oils.insert(Section, read);
    return read;
}

ModelRecord KeptCatalogue::Model(TCoolerType Series, const QString& Section) const {
    // The series is part of the key, since one section name may appear in files of different
    // series.
    const QPair<int, QString> key{static_cast<int>(Series), Section};
    {
        const QMutexLocker lock(&Guard);
        if (const auto kept = Models.constFind(key); kept != Models.cend())
            return *kept;
    }
    const ModelRecord read = CatalogueSource::Model(Series, Section);
    const QMutexLocker lock(&Guard);
    Models.insert(key, read);
    return read;
}
