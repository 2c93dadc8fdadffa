#pragma once

#include <QStringList>

class TStoredValues;

// The case files opened or saved last, newest first, as the File menu's "Open recent" lists
// them; kept in the settings store under "Page1" as "RecentCase1" (the newest) to
// "RecentCase10".
constexpr int RecentCaseCount = 10;

QStringList RecentCases(const TStoredValues& Settings);
// `Path` becomes the newest; the list keeps each file once and at most RecentCaseCount.
void RememberRecentCase(TStoredValues& Settings, const QString& Path);
// `Path` leaves the list, as a file that can no longer be opened does.
void ForgetRecentCase(TStoredValues& Settings, const QString& Path);
