/*
 * Builds the list of models a series' data sheets show. FillSeriesModelList gives two parallel
 * lists of names and catalogue sections, and each pair is joined with the record read from the
 * catalogue file for that section. SeriesName maps a series to the prefix of its model names.
 */
#include "tools/datasheets/SheetModels.h"

#include "engine/CatalogueNames.h"
#include "engine/CoolerCatalogue.h"
#include "engine/ModelLists.h"

QList<TSheetModel> ReadSeriesModels(TCoolerType Series, const QString& IniFilePath) {
    QStringList names;
    QStringList sections;
    FillSeriesModelList(Series, QStringLiteral("rpm"), names, sections);
    const TCatalogueNames verDep;
    QList<TSheetModel> models;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Takes sections[i] for names[i], so both lists must hold the same models in the same
        // order.
        models.append({names[i], sections[i],
                       ReadModelRecord(verDep.SectionName(sections[i], Series), IniFilePath,
                                       verDep.CatalogueFileName(Series))});
    }
    return models;
}

QString SeriesName(TCoolerType Series) {
    switch (Series) {
    case AcMotorSeries:
        return QStringLiteral("KVAM");
    case DcMotorSeries:
        return QStringLiteral("KVDM");
    case HydraulicMotorSeries:
        return QStringLiteral("KVHM");
    // Any series not listed above gets this name.
    default:
        return QStringLiteral("KVCS");
    }
}
