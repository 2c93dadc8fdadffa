#pragma once

#include "core/Editions.h"

#include <QDir>
#include <QString>

// Writes every data sheet of the catalogue in `CatalogueDir` into `Output` for the edition: the
// drawing of each model, under the name the program looks it up by
// (TCatalogueNames::ImageFileName), so that models the rule gives one name share one drawing,
// and the ordering key of each series. False, with the reason in `Error`, when the catalogue
// lacks a value or a file cannot be written.
bool WriteDataSheets(TEdition Edition, const QString& CatalogueDir, const QDir& Output,
                     QString& Error);
