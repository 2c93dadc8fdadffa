#pragma once

#include "core/CoolerTypes.h"
#include "pages/case/CaseDocument.h"

#include <QString>

#include <optional>

// The SHA-256 of the bytes of the file `Path` in lowercase hexadecimal; empty with a message in
// Error that names the file and why it cannot be read.
QString FileSha256(const QString& Path, QString& Error);

// The stamp of results calculated now for `Series` from the data in `CatalogueDirectory` (which
// ends with a separator): the hashes of the series' catalogue file and of the oil file, and
// this program's version. None with the message of the file that cannot be read.
std::optional<TDataStamp> DataStampOf(const QString& CatalogueDirectory, TCoolerType Series,
                                      QString& Error);
