#pragma once

#include "pages/case/CaseDocument.h"

#include <QString>

// The case the window works on: the case, the file it was opened from or saved as (none until
// then), whether it changed since, and the position the selection page shows.
class TCaseSession {
public:
    // A new case of one position, `First`, that no file holds yet.
    explicit TCaseSession(const TCasePosition& First);

    const TCase& Case() const { return Kept; }
    // Empty while no file holds the case.
    const QString& Path() const { return FilePath; }
    bool Modified() const { return Changed; }
    int CurrentIndex() const { return Current; }
    const TCasePosition& CurrentPosition() const { return Kept.Positions.at(Current); }

    // Whether leaving the case loses work that is nowhere else: changes to a case kept in a file,
    // or to a new case that holds more than the selection page does (which keeps its own inputs
    // in the settings store), i.e. more than one position or a header.
    bool HasUnsavedWork() const;

    // A new case, as the constructor makes one.
    void StartNew(const TCasePosition& First);
    // The case read from `Path`, showing its first position, unchanged.
    void Opened(const TCase& Case, const QString& Path);
    // The case was written to `Path` as `Saved` (the writer sets its times and version).
    void Saved(const TCase& Saved, const QString& Path);
    // The current position as the page shows it now; the case changes when it differs.
    void UpdateCurrent(const TCasePosition& Position);

    // The case's header: customer, project, references, revision and notes as `Details` holds
    // them; its positions and times stay. The case changes when the header does.
    void SetDetails(const TCase& Details);

    // The positions list. Each change but picking changes the case; the position at `Index`
    // must exist.
    void PickPosition(int Index);
    // `Position` after the current one, and current.
    void AddPosition(const TCasePosition& Position);
    void RenamePosition(int Index, const QString& Name);
    // False for the last position left: a case holds at least one. The next one, else the one
    // before, becomes current when the current one goes.
    bool RemovePosition(int Index);
    // The position at `Index` swapped with its neighbour `Step` (-1 or 1) away, staying current
    // when it was; false at either end.
    bool MovePosition(int Index, int Step);

private:
    TCase Kept;
    QString FilePath;
    bool Changed = false;
    int Current = 0;
};
