#pragma once

#include "pages/heatload/HeatLoadController.h"
#include "pages/heatload/HeatLoadView.h"
#include "settings/StoredValues.h"

#include <QObject>

class TMainWindow;
class THeatLoadPage;
class TUnitEntry;

// The window's heat-load page as the view of the heat-load logic, and its widgets wired to that
// logic: leaving an entry reads it, the user's picks and clicks run their actions, and the
// result goes on to the selection page through the window. What the logic sets runs nothing.
class TQtHeatLoadView : public QObject, public THeatLoadView {
public:
    explicit TQtHeatLoadView(TMainWindow& Window);

    THeatLoadController& Controller() { return HeatLoadController; }

    QString EntryText(THeatLoadEntry entry) const override;
    void SetEntryText(THeatLoadEntry entry, const QString& text) override;
    void SetEntryFocus(THeatLoadEntry entry) override;
    QList<THeatLoadEntry> UnreadEntries() const override;

    int ListIndex(THeatLoadEntry entry) const override;
    void SetListIndex(THeatLoadEntry entry, int index) override;

    QString GroupCaption(THeatLoadEntry entry) const override;
    QString OutOfRangeWords() const override;
    QString ThousandsReadings() const override;

    void HandOverRequiredCooling(const QString& text, int heatUnit) override;

private:
    void ConnectControls();
    TUnitEntry* EntryOf(THeatLoadEntry entry) const;

    TMainWindow& Window;
    THeatLoadPage& Page;
    TStoreStoredValues Settings;
    THeatLoadController HeatLoadController;
};
