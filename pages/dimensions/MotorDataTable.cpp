/*
 * Builds the hydraulic-motor data grid: two heading rows from MotorDataColumns, titles and then
 * the edition's units, followed by one row per variant with regional decimal separators.
 * InstalledMotorDataGrid reads the installed file and passes its fault text alongside whatever
 * rows it got, so the window can show both.
 */
#include "pages/dimensions/MotorDataTable.h"

#include "core/RegionalSettings.h"
#include "units/NumericText.h"

QList<TMotorDataCells> MotorDataGridRows(const QList<TMotorDataCells>& Variants, bool USEdition) {
    TMotorDataCells titles;
    TMotorDataCells units;
    for (int column = 0; column < MotorDataColumnCount; ++column) {
        const TMotorDataColumn& heading = MotorDataColumns[column];
        titles[column] = QString::fromUtf8(heading.Title);
        units[column] = QString::fromUtf8(USEdition ? heading.UnitUS : heading.UnitEuropean);
    }
    QList<TMotorDataCells> rows{titles, units};

    QString previousModel;
    for (const TMotorDataCells& variant : Variants) {
        TMotorDataCells row;
        // Column 0, the model name, is handled separately below.
        for (int column = 1; column < MotorDataColumnCount; ++column)
            row[column] = WithRegionalSeparator(variant[column]);
        // The name is written only when it differs from the previous variant's: models A, A, B
        // give A, blank, B.
        if (variant[0] != previousModel) {
            row[0] = WithRegionalSeparator(variant[0]);
            previousModel = variant[0];
        }
        rows.append(row);
    }
    return rows;
}

TMotorDataGrid InstalledMotorDataGrid(const QString& IniFilePath, TEdition Edition) {
    const TMotorVariants read = ReadMotorVariants(IniFilePath + MotorDataFileName);
    return {MotorDataGridRows(read.Variants, Edition == TEdition::US), read.Fault};
}

QString MotorDataVersionLine(const QString& Version, const QDate& Today) {
    // For example, the version, three spaces, then the regional short date in parentheses.
    return Version + QStringLiteral("   (") + Today.toString(Regional().ShortDateFormat) +
           QLatin1Char(')');
}
