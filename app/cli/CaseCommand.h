#pragma once

#include <QStringList>
#include <QTextStream>

// aircooler-cli case show FILE [--json] and case check FILE: the case file's positions
// calculated again on the catalogue in `IniFilePath` (ending in a separator) and compared with
// the results the case keeps (pages/case/CaseRecheck.h). Returns the exit code: show 0 once the
// file reads; check 0 when every saved result still holds, 1 when one differs, lacks its model
// or cannot be sized; both 1 for a file that cannot be read, 2 for arguments that cannot be.
int RunCaseCommand(const QStringList& Arguments, const QString& IniFilePath, QTextStream& Out,
                   QTextStream& Err);

QString CaseUsage();
