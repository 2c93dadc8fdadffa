/*
 * Writes the data sheets series by series from a fixed table of the four series and their
 * key-sheet file names. For each series it reads the models and groups them by the drawing file
 * name the catalogue rule gives their section. It writes one drawing per group in first-seen
 * order, then the key sheet listing every model. The first failure stops the run, and the files
 * already written stay on disk.
 */
#include "tools/datasheets/DataSheets.h"

#include "core/ConvertError.h"
#include "engine/CatalogueNames.h"
#include "tools/datasheets/DrawingSheet.h"
#include "tools/datasheets/KeySheet.h"
#include "tools/datasheets/SheetModels.h"

#include <QMap>

namespace {

struct TSeriesFiles {
    TCoolerType Series;
    const char* KeySheet;
};

constexpr TSeriesFiles AllSeries[] = {{AcMotorSeries, "VAM_key.pdf"},
                                      {DcMotorSeries, "VDM_key.pdf"},
                                      {HydraulicMotorSeries, "VHM_key.pdf"},
                                      {CoolingSystemSeries, "VCS_key.pdf"}};

bool WriteSeries(TEdition Edition, const TSeriesFiles& Files, const QString& CatalogueDir,
                 const QDir& Output, QString& Error) {
    const QList<TSheetModel> models = ReadSeriesModels(Files.Series, CatalogueDir);
    const TCatalogueNames names;
    QStringList drawingNames;
    // The models of each drawing, in list order.
    QMap<QString, QList<TSheetModel>> drawings;
    QStringList order;
    for (const TSheetModel& model : models) {
        const QString name =
            names.ImageFileName(model.Section, QStringLiteral(".pdf"), Files.Series);
        // There is one entry per model at the same index as in models, duplicates included; the
        // key sheet reads it by that index.
        drawingNames.append(name);
        // This is checked before drawings[name], which inserts the key; in the other order the
        // name would already be present and order would stay empty. order keeps first appearance,
        // whereas the QMap iterates sorted by name.
        if (!drawings.contains(name))
            order.append(name);
        drawings[name].append(model);
    }
    for (const QString& name : order) {
        if (!WriteDrawingSheet(Output.filePath(name), Edition, Files.Series, drawings[name])) {
            Error = QStringLiteral("cannot write %1").arg(Output.filePath(name));
            return false;
        }
    }
    const QString keySheet = Output.filePath(QLatin1String(Files.KeySheet));
    if (!WriteKeySheet(keySheet, Edition, Files.Series, models, drawingNames)) {
        Error = QStringLiteral("cannot write %1").arg(keySheet);
        return false;
    }
    return true;
}

} // namespace

bool WriteDataSheets(TEdition Edition, const QString& CatalogueDir, const QDir& Output,
                     QString& Error) {
    try {
        for (const TSeriesFiles& files : AllSeries) {
            if (!WriteSeries(Edition, files, CatalogueDir, Output, Error))
                return false;
        }
    } catch (const EConvertError& error) {
        Error = QStringLiteral("catalogue: %1").arg(error.Message());
        return false;
    }
    return true;
}
