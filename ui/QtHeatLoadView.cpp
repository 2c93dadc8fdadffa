/*
 * Connects the window's heat-load page to THeatLoadController. Leaving any input entry, picking a
 * unit in five entries or in the result, and the Calculate and Reset buttons each run one
 * controller call. The controller reads and sets the page through the getters and setters, which
 * go straight to the page's unit entries and the window's shared texts. The result leaves through
 * HandOverRequiredCooling to the window.
 */
#include "ui/QtHeatLoadView.h"

#include "ui/HeatLoadPage.h"
#include "ui/MainWindow.h"
#include "ui/UnitEntry.h"

#include <QPushButton>

// Settings is declared before HeatLoadController, so it is built before the controller receives
// it.
TQtHeatLoadView::TQtHeatLoadView(TMainWindow& Window)
    : Window(Window), Page(*Window.HeatLoadPage), Settings(Window.StoreRoots()),
      HeatLoadController(*this, Settings, Window.MessageService()) {
    ConnectControls();
}

void TQtHeatLoadView::ConnectControls() {
    THeatLoadController& c = HeatLoadController;
    for (THeatLoadEntry entry : HeatLoadInputs)
        connect(EntryOf(entry), &TUnitEntry::Left, this, [&c, entry] { c.OnEntryLeft(entry); });
    // The time list holds minutes only; it has nothing to change to.
    for (THeatLoadEntry entry :
         {THeatLoadEntry::OilVolume, THeatLoadEntry::Density, THeatLoadEntry::HeatCapacity,
          THeatLoadEntry::StartTemp, THeatLoadEntry::EndTemp})
        connect(EntryOf(entry), &TUnitEntry::UnitPicked, this,
                [&c, entry] { c.OnUnitPicked(entry); });
    // The result entry's unit list has its own action, separate from the input entries'.
    connect(EntryOf(THeatLoadEntry::Result), &TUnitEntry::UnitPicked, this,
            [&c] { c.OnResultUnitPicked(); });
    connect(Page.CalculateHeatLoadButton, &QPushButton::clicked, this,
            [&c] { c.CalculateHeatLoad(); });
    connect(Page.ResetButton, &QPushButton::clicked, this, [&c] { c.ResetEntries(); });
}

TUnitEntry* TQtHeatLoadView::EntryOf(THeatLoadEntry entry) const {
    return Page.Input(entry);
}

QString TQtHeatLoadView::EntryText(THeatLoadEntry entry) const {
    return EntryOf(entry)->Text();
}

void TQtHeatLoadView::SetEntryText(THeatLoadEntry entry, const QString& text) {
    EntryOf(entry)->SetText(text);
}

void TQtHeatLoadView::SetEntryFocus(THeatLoadEntry entry) {
    EntryOf(entry)->ReturnFocus();
}

// Lists the inputs still marked unread, in HeatLoadInputs' order; the list is empty when all have
// been read.
QList<THeatLoadEntry> TQtHeatLoadView::UnreadEntries() const {
    QList<THeatLoadEntry> unread;
    for (THeatLoadEntry entry : HeatLoadInputs) {
        if (EntryOf(entry)->Unread())
            unread.append(entry);
    }
    return unread;
}

int TQtHeatLoadView::ListIndex(THeatLoadEntry entry) const {
    return EntryOf(entry)->UnitIndex();
}

void TQtHeatLoadView::SetListIndex(THeatLoadEntry entry, int index) {
    EntryOf(entry)->SetUnitIndex(index);
}

// Each unit entry carries its caption as its title.
QString TQtHeatLoadView::GroupCaption(THeatLoadEntry entry) const {
    return EntryOf(entry)->title();
}

QString TQtHeatLoadView::OutOfRangeWords() const {
    return Window.TextVariables.OutOfRangeWords;
}

QString TQtHeatLoadView::ThousandsReadings() const {
    return Window.TextVariables.ThousandsReadings;
}

void TQtHeatLoadView::HandOverRequiredCooling(const QString& text, int heatUnit) {
    Window.HandOverRequiredCooling(text, heatUnit);
}
