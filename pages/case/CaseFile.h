#pragma once

#include "pages/case/CaseDocument.h"

#include <QString>

#include <optional>

// Case files (".aircase") on disk.

// The largest case file read: far more than any inquiry needs, so a larger file is refused as
// what it must be, another kind of file, before it is read into memory.
constexpr qint64 MostCaseFileBytes = 16 * 1024 * 1024;

// The case in the file `Path`; none with a message in Error that names the file and what is
// wrong with it: missing or unreadable, too large, empty, damaged JSON, another kind of file, a
// field that is missing or holds what it must not, or a newer format.
std::optional<TCase> ReadCaseFile(const QString& Path, QString& Error);

// Writes `Case` to the file `Path` as saved now by this program: the modified time is now, the
// created time stays (or is now too, for a case never saved), the program version is this
// program's; the edition is the caller's. The file is written whole or not at all: a failed
// write leaves a previous file as it was. False with a message in Error that names the file
// and the reason.
bool WriteCaseFile(const QString& Path, TCase Case, QString& Error);
