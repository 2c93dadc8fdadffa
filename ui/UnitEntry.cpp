#include "ui/UnitEntry.h"

#include "ui/Controls.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>

bool TUnitEntry::FocusMovedByProgram = false;

TUnitEntry::TUnitEntry(const TUnitEntryNames& Names, const QStringList& Units, QWidget* Parent)
    : QGroupBox(Parent), Entry(NewEntry(QString::fromLatin1(Names.Edit), this)),
      UnitList(NewList(QString::fromLatin1(Names.Units), Units, this)) {
    setObjectName(QString::fromLatin1(Names.Group));
    Entry->setAlignment(Qt::AlignRight);
    Entry->setMinimumWidth(100);
    UnitList->setMinimumWidth(92);
    auto* row = new QHBoxLayout(this);
    row->addWidget(Entry, 3);
    row->addWidget(UnitList, 2);

    Entry->installEventFilter(this);
    connect(Entry, &QLineEdit::textChanged, this, [this] {
        Typed = true;
        emit Changed();
    });
    connect(UnitList, &QComboBox::activated, this, &TUnitEntry::UnitPicked);
}

QString TUnitEntry::Text() const {
    return Entry->text();
}

void TUnitEntry::SetText(const QString& Text) {
    const QSignalBlocker quiet(Entry);
    Entry->setText(Text);
    Typed = false;
}

int TUnitEntry::UnitIndex() const {
    return UnitList->currentIndex();
}

void TUnitEntry::SetUnitIndex(int Index) {
    const QSignalBlocker quiet(UnitList);
    UnitList->setCurrentIndex(Index);
}

void TUnitEntry::ReturnFocus() {
    // After the message box has closed; the entry the user went to meanwhile is not left by
    // the user then, so its exit action does not run and ask again.
    QTimer::singleShot(0, Entry, [this] {
        const QScopedValueRollback quiet(FocusMovedByProgram, true);
        Entry->setFocus(Qt::OtherFocusReason);
    });
}

bool TUnitEntry::Unread() const {
    // The window's focus widget, also while another window (a message box) is active.
    return Typed || window()->focusWidget() == Entry;
}

bool TUnitEntry::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == Entry && Event->type() == QEvent::MouseButtonPress)
        emit Pressed();
    // Another window taking the focus, a message box among them, is no leaving of the entry.
    const bool left = Watched == Entry && Event->type() == QEvent::FocusOut &&
                      static_cast<QFocusEvent*>(Event)->reason() != Qt::ActiveWindowFocusReason;
    if (left && !FocusMovedByProgram) {
        const QScopedValueRollback quiet(FocusMovedByProgram, true);
        Typed = false;
        emit Left();
    }
    return QGroupBox::eventFilter(Watched, Event);
}
