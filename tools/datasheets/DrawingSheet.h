#pragma once

#include "core/CoolerTypes.h"
#include "core/Editions.h"
#include "tools/datasheets/SheetModels.h"

#include <QList>
#include <QString>

// Writes the dimensioned drawing of one cooler to a one-page landscape PDF on the edition's paper:
// front and side views with fan, core and feet, overall dimensions, the oil connections and foot
// holes, and a title block with the data of every model the drawing serves (the speeds of a
// hydraulic-motor size share one), in the edition's units (TSheetQuantities). False when the
// file cannot be written.
bool WriteDrawingSheet(const QString& FileName, TEdition Edition, TCoolerType Series,
                       const QList<TSheetModel>& Models);
