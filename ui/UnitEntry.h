#pragma once

#include <QGroupBox>
#include <QStringList>

class QComboBox;
class QLineEdit;

// The object names of an input group's three controls. Stored layouts, the tests and the
// screenshot tour find the controls by them, so they stay as the pages were first described.
struct TUnitEntryNames {
    const char* Group;
    const char* Edit;
    const char* Units;
};

// An input group of a page: the group box whose caption names the quantity, the entry the
// number is typed into and the list of units beside it. It tells the page's logic what the
// user does: changing the text, leaving the entry and picking a unit. What the program sets
// through it runs none of these.
class TUnitEntry : public QGroupBox {
    Q_OBJECT
public:
    TUnitEntry(const TUnitEntryNames& Names, const QStringList& Units, QWidget* Parent);

    QLineEdit* Edit() const { return Entry; }
    QComboBox* Units() const { return UnitList; }

    QString Text() const;
    // The program's own writing: no change action runs, and nothing typed is left to read.
    void SetText(const QString& Text);
    int UnitIndex() const;
    void SetUnitIndex(int Index);

    // Puts the keyboard focus back into the entry once the message about it has closed.
    void ReturnFocus();
    // Leaving the entry would read what the logic has not read yet: the user is in it, or
    // typed into it and never left it (the window lost the focus to a message meanwhile).
    bool Unread() const;

signals:
    void Changed();    // the user changed the text
    void Left();       // the user left the entry for another control of the window
    void UnitPicked(); // the user picked a unit
    void Pressed();    // the user pressed the mouse into the entry

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QLineEdit* Entry;
    QComboBox* UnitList;
    bool Typed = false;
    // There is one keyboard focus for all entries. While one entry's exit action runs (and its
    // message is open), and while the focus is put back into an entry after its message, no
    // entry losing the focus is the user leaving it.
    static bool FocusMovedByProgram;
};
