/*
 * Checks TCaseSession and the recent-case list. The session tests show when work counts as
 * unsaved: editing a single position in no file does not count, while details, a second position,
 * or editing after saving to a file do. They also trace the current index as positions are added
 * after it, moved, and removed around it. The recent-case tests keep paths in memory-backed
 * settings: newest first, each path once, at most RecentCaseCount.
 */
#include "pages/case/CaseSession.h"
#include "pages/case/RecentCases.h"
#include "settings/StoredValues.h"

#include <gtest/gtest.h>

namespace {

TCasePosition Named(const char* Name) {
    TCasePosition position;
    position.Name = QString::fromUtf8(Name);
    return position;
}

QStringList Names(const TCaseSession& Session) {
    QStringList names;
    for (const TCasePosition& position : Session.Case().Positions)
        names.append(position.Name);
    return names;
}

TEST(CaseSession, UnsavedWorkIsWhatTheSelectionPageDoesNotKeepItself) {
    TCaseSession session(Named("1"));
    EXPECT_FALSE(session.HasUnsavedWork());
    // Modified becomes true, yet unsaved work stays false, as the next comment says.
    session.UpdateCurrent(Named("1 edited"));
    EXPECT_TRUE(session.Modified());
    EXPECT_FALSE(session.HasUnsavedWork()); // one position, in no file

    TCase details;
    details.Customer = QStringLiteral("Nordhavn");
    session.SetDetails(details);
    EXPECT_TRUE(session.HasUnsavedWork());

    // StartNew brings back one position and no file.
    session.StartNew(Named("1"));
    session.AddPosition(Named("2"));
    EXPECT_TRUE(session.HasUnsavedWork());

    // Saved records the case as written to that path, which clears unsaved work.
    session.Saved(session.Case(), QStringLiteral("/cases/a.aircase"));
    EXPECT_FALSE(session.HasUnsavedWork());
    // Once the case lies in a file, editing its current position counts as unsaved work.
    session.UpdateCurrent(Named("2 edited"));
    EXPECT_TRUE(session.HasUnsavedWork());
}

TEST(CaseSession, PositionsAreAddedMovedAndRemovedWithTheCurrentOneFollowing) {
    TCaseSession session(Named("A"));
    session.AddPosition(Named("B"));
    session.AddPosition(Named("C"));
    EXPECT_EQ(Names(session), (QStringList{"A", "B", "C"}));
    // Each added position becomes the current one.
    EXPECT_EQ(session.CurrentIndex(), 2);

    session.PickPosition(0);
    session.AddPosition(Named("A2")); // after the current one
    EXPECT_EQ(Names(session), (QStringList{"A", "A2", "B", "C"}));
    EXPECT_EQ(session.CurrentIndex(), 1);

    // Moves index 1 one step down; the current position A2 moves with it, from 1 to 2.
    EXPECT_TRUE(session.MovePosition(1, 1));
    EXPECT_EQ(Names(session), (QStringList{"A", "B", "A2", "C"}));
    EXPECT_EQ(session.CurrentIndex(), 2);
    EXPECT_TRUE(session.MovePosition(3, -1)); // the neighbour of the current one moves it
    EXPECT_EQ(Names(session), (QStringList{"A", "B", "C", "A2"}));
    EXPECT_EQ(session.CurrentIndex(), 3);
    // Moving the last position down or the first one up is refused.
    EXPECT_FALSE(session.MovePosition(3, 1));
    EXPECT_FALSE(session.MovePosition(0, -1));

    EXPECT_TRUE(session.RemovePosition(3)); // the current and last: the one before follows
    EXPECT_EQ(session.CurrentPosition().Name, "C");
    session.PickPosition(1);
    // Removing before the current position moves the current index down by one, so B stays current
    // at index 0.
    EXPECT_TRUE(session.RemovePosition(0)); // before the current one
    EXPECT_EQ(session.CurrentPosition().Name, "B");
    EXPECT_TRUE(session.RemovePosition(0));
    EXPECT_EQ(Names(session), (QStringList{"C"}));
    // The last remaining position cannot be removed.
    EXPECT_FALSE(session.RemovePosition(0));
    EXPECT_EQ(Names(session), (QStringList{"C"}));
}

TEST(RecentCases, NewestFirstEachOnceAtMostTen) {
    TMemoryStoredValues settings;
    EXPECT_TRUE(RecentCases(settings).isEmpty());
    QStringList expected;
    for (int i = 0; i < 12; ++i) {
        const QString path = QStringLiteral("/cases/%1.aircase").arg(i);
        RememberRecentCase(settings, path);
        // Prepended so that the expected list is newest first, as the recent cases are kept.
        expected.prepend(path);
    }
    EXPECT_EQ(RecentCases(settings), expected.first(RecentCaseCount));

    // Remembering a listed path again moves it to the front without adding a second copy.
    RememberRecentCase(settings, expected[4]);
    expected.move(4, 0);
    EXPECT_EQ(RecentCases(settings), expected.first(RecentCaseCount));

    ForgetRecentCase(settings, expected[0]);
    // Forgetting the newest leaves one fewer; the paths dropped earlier by the cap do not come
    // back.
    EXPECT_EQ(RecentCases(settings), expected.mid(1, RecentCaseCount - 1));
}

} // namespace
