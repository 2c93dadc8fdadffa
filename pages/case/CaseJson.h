#pragma once

#include "pages/case/CaseDocument.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A case as the text of its file: UTF-8 JSON, indented, with the members of each object in the
// order of their names, so the same case is always written as the same bytes.

// The number of the format this version reads and writes ("format": 1).
constexpr int CaseFormat = 1;

// The case the text `Json` holds; none with a message in Error, which names the text `Source`
// (a file's path, quoted in the message) and what is wrong, e.g. `"a.aircase" is not a case
// file: the field "positions[1].quantity" must be a whole number.` Without a source the
// message speaks of "The text".
std::optional<TCase> CaseFromJson(const QByteArray& Json, QString& Error,
                                  const QString& Source = QString());

// The text of the file of `Case`, written as it is: the caller sets the times and the program.
QByteArray CaseToJson(const TCase& Case);
