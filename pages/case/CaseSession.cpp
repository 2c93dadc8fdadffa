/*
 * Holds the case the window edits, along with the file it belongs to, a changed flag and the index
 * of the shown position. Each editing method compares before it writes, so the flag rises only on
 * a real change, and Opened and Saved lower it again. Removals and moves shift Current along with
 * the list, so it keeps pointing at an existing position.
 */
#include "pages/case/CaseSession.h"

#include <algorithm>

TCaseSession::TCaseSession(const TCasePosition& First) {
    StartNew(First);
}

bool TCaseSession::HasUnsavedWork() const {
    if (!Changed)
        return false;
    if (!FilePath.isEmpty() || Kept.Positions.size() > 1)
        return true;
    // A copy of Kept that holds only its positions, edition, times and version, with every other
    // member at its default. It differs from Kept only when some header member, such as the
    // customer or notes that SetDetails writes, is set.
    TCase header;
    header.Positions = Kept.Positions;
    header.Edition = Kept.Edition;
    header.Created = Kept.Created;
    header.Modified = Kept.Modified;
    header.ProgramVersion = Kept.ProgramVersion;
    return header != Kept;
}

void TCaseSession::StartNew(const TCasePosition& First) {
    Kept = TCase();
    Kept.Positions = {First};
    FilePath.clear();
    Changed = false;
    Current = 0;
}

void TCaseSession::Opened(const TCase& Case, const QString& Path) {
    Kept = Case;
    FilePath = Path;
    Changed = false;
    Current = 0;
}

void TCaseSession::Saved(const TCase& Saved, const QString& Path) {
    Kept = Saved;
    FilePath = Path;
    Changed = false;
}

void TCaseSession::UpdateCurrent(const TCasePosition& Position) {
    if (Kept.Positions[Current] == Position)
        return;
    Kept.Positions[Current] = Position;
    Changed = true;
}

void TCaseSession::PickPosition(int Index) {
    // An index past either end picks the nearest position. With three positions, 7 picks 2 and -1
    // picks 0.
    Current = static_cast<int>(std::clamp<qsizetype>(Index, 0, Kept.Positions.size() - 1));
}

void TCaseSession::AddPosition(const TCasePosition& Position) {
    Kept.Positions.insert(Current + 1, Position);
    ++Current;
    Changed = true;
}

void TCaseSession::RenamePosition(int Index, const QString& Name) {
    if (Kept.Positions[Index].Name == Name)
        return;
    Kept.Positions[Index].Name = Name;
    Changed = true;
}

bool TCaseSession::RemovePosition(int Index) {
    if (Kept.Positions.size() < 2)
        return false;
    Kept.Positions.removeAt(Index);
    // With positions A B C and Current 2, removing 0 leaves B C with Current 1, still on C.
    // Removing 2 while it is current leaves A B with Current 1. Removing a current middle one
    // keeps the index, which now names the next position.
    if (Current > Index || Current == Kept.Positions.size())
        --Current;
    Changed = true;
    return true;
}

bool TCaseSession::MovePosition(int Index, int Step) {
    const int other = Index + Step;
    if (other < 0 || other >= Kept.Positions.size())
        return false;
    Kept.Positions.swapItemsAt(Index, other);
    if (Current == Index)
        Current = other;
    else if (Current == other)
        Current = Index;
    Changed = true;
    return true;
}

void TCaseSession::SetDetails(const TCase& Details) {
    TCase changed = Kept;
    changed.Customer = Details.Customer;
    changed.Project = Details.Project;
    changed.YourReference = Details.YourReference;
    changed.OurReference = Details.OurReference;
    changed.Revision = Details.Revision;
    changed.Notes = Details.Notes;
    if (changed == Kept)
        return;
    Kept = changed;
    Changed = true;
}
