#include "pages/case/CaseSession.h"

TCaseSession::TCaseSession(const TCasePosition& First) {
    StartNew(First);
}

bool TCaseSession::HasUnsavedWork() const {
    if (!Changed)
        return false;
    if (!FilePath.isEmpty() || Kept.Positions.size() > 1)
        return true;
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
