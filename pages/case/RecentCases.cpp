/*
 * Keeps a short list of case paths in the settings store as numbered values. Each change reads the
 * whole list, edits it in memory and writes every slot back.
 */
#include "pages/case/RecentCases.h"

#include "pages/selection/SelectionSettings.h"
#include "settings/StoredValues.h"

namespace {

// Beside the selection page's own values: the store writes only under the keys it seeds, and
// a case is the selection page's positions.
const QString& RecentCasesPath = Page1Key;

QString RecentValueName(int Index) {
    return QStringLiteral("RecentCase") + QString::number(Index + 1);
}

void StoreRecentCases(TStoredValues& Settings, const QStringList& Paths) {
    // Every slot is written, with an empty text past the list's end, so a shortened list leaves no
    // old paths behind. A list longer than RecentCaseCount loses its oldest paths here.
    for (int i = 0; i < RecentCaseCount; ++i)
        Settings.WriteText(Paths.value(i), RecentCasesPath, RecentValueName(i));
}

} // namespace

QStringList RecentCases(const TStoredValues& Settings) {
    QStringList paths;
    for (int i = 0; i < RecentCaseCount; ++i) {
        const QString path = Settings.ReadText(RecentCasesPath, RecentValueName(i));
        if (!path.isEmpty() && !paths.contains(path))
            paths.append(path);
    }
    return paths;
}

void RememberRecentCase(TStoredValues& Settings, const QString& Path) {
    QStringList paths = RecentCases(Settings);
    paths.removeAll(Path);
    paths.prepend(Path);
    StoreRecentCases(Settings, paths);
}

void ForgetRecentCase(TStoredValues& Settings, const QString& Path) {
    QStringList paths = RecentCases(Settings);
    paths.removeAll(Path);
    StoreRecentCases(Settings, paths);
}
