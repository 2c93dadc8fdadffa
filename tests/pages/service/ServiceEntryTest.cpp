/*
 * Tests TServiceEntry: a Ctrl+right click on the logo asks for the edition's password through the
 * service view, asks again while the user answers Yes to the wrong-password question, then shows
 * the margins dialog and, on OK, sets the shared margins and writes them to the stored values.
 * TScriptedDialogs plays both dialogs from scripted passwords and a UseMargins function.
 * TLoggedStoredValues logs every write in order, and TRecordingMessages records each message and
 * gives the scripted Yes/No answer. The last test swaps the logged values for a settings store
 * over a temporary file, to see what a later start would read.
 */
#include "tests/pages/service/ServiceTestDialogs.h"

#include "core/MessageService.h"
#include "pages/service/ServiceEntry.h"
#include "settings/SettingsRoots.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The US edition's password, which the fixture's entry expects.
const QString USPassword = QStringLiteral("ZK_735184_US");
const QString WrongPasswordQuestion = QStringLiteral("Wrong password! Will you try again?");

// The US edition with the margins at 5 and 9 and every message recorded.
class ServiceEntry : public testing::Test {
protected:
    void OpenWithCtrlRightClick() { Entry.OnLogoClicked(Qt::RightButton, Qt::ControlModifier); }

    TRecordingMessages Shown;
    TScriptedDialogs Dialogs{Shown};
    TLoggedStoredValues Settings;
    TServiceMargins Margins{5, 9};
    // Declared last, because the entry refers to every member above it and members are built in
    // declaration order.
    TServiceEntry Entry{Dialogs, Settings, Shown, Margins, TEdition::US};
};

struct TMouseCase {
    const char* Name;
    Qt::MouseButton Button;
    Qt::KeyboardModifiers Modifiers;
    bool Opens;
};

class Mouse : public ServiceEntry, public testing::WithParamInterface<TMouseCase> {};

// A case that opens shows the password dialog exactly once, and one that does not shows it never.
// Shift may be held with Ctrl, but Shift alone or a button other than the right one is ignored.
TEST_P(Mouse, OnlyTheRightButtonWithCtrlAsksForThePassword) {
    Entry.OnLogoClicked(GetParam().Button, GetParam().Modifiers);
    EXPECT_EQ(Dialogs.PasswordShowings, GetParam().Opens ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, Mouse,
    testing::Values(TMouseCase{"CtrlRight", Qt::RightButton, Qt::ControlModifier, true},
                    TMouseCase{"CtrlShiftRight", Qt::RightButton,
                               Qt::ControlModifier | Qt::ShiftModifier, true},
                    TMouseCase{"CtrlLeft", Qt::LeftButton, Qt::ControlModifier, false},
                    TMouseCase{"CtrlMiddle", Qt::MiddleButton, Qt::ControlModifier, false},
                    TMouseCase{"Right", Qt::RightButton, Qt::NoModifier, false},
                    TMouseCase{"ShiftRight", Qt::RightButton, Qt::ShiftModifier, false}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TPasswordCase {
    const char* Name;
    bool USEdition;
    QString Typed;
    bool Right;
};

class Password : public ServiceEntry, public testing::WithParamInterface<TPasswordCase> {};

// Builds its own entry so the case can choose the edition. With a single scripted password, a
// wrong one shows the question once and never reaches the margins dialog.
TEST_P(Password, IsTheEditionsExactly) {
    TServiceEntry entry(Dialogs, Settings, Shown, Margins,
                        GetParam().USEdition ? TEdition::US : TEdition::European);
    Dialogs.Passwords = {GetParam().Typed};
    entry.OnLogoClicked(Qt::RightButton, Qt::ControlModifier);
    EXPECT_EQ(Dialogs.MarginsShowings, GetParam().Right ? 1 : 0);
    EXPECT_EQ(Shown.Texts(), GetParam().Right ? QStringList() : QStringList{WrongPasswordQuestion});
}

// The check is exact: the other edition's password, other letter case, a trailing blank and an
// empty text are all refused.
INSTANTIATE_TEST_SUITE_P(Editions, Password,
                         testing::Values(TPasswordCase{"US", true, "ZK_735184_US", true},
                                         TPasswordCase{"European", false, "ZK_735184_EU", true},
                                         TPasswordCase{"OtherEdition", true, "ZK_735184_EU", false},
                                         TPasswordCase{"LetterCase", true, "zk_735184_us", false},
                                         TPasswordCase{"TrailingBlank", true, "ZK_735184_US ",
                                                       false},
                                         TPasswordCase{"Empty", true, "", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Two wrong passwords and then the right one give three password showings, two questions and one
// margins dialog.
TEST_F(ServiceEntry, WrongPasswordMayBeTriedAgainUntilItIsRight) {
    Shown.YesNoAnswer = true;
    Dialogs.Passwords = {"zk_735184_us", "ZK 735184 US", USPassword};
    Dialogs.UseMargins = [](TTempDevDialog&) { return true; };
    OpenWithCtrlRightClick();
    EXPECT_EQ(Dialogs.PasswordShowings, 3);
    EXPECT_EQ(Shown.Shown, (QList<TShownMessage>{{TMessageKind::YesNo, WrongPasswordQuestion},
                                                 {TMessageKind::YesNo, WrongPasswordQuestion}}));
    EXPECT_EQ(Dialogs.MarginsShowings, 1);
}

// No ends the entry at once, so the scripted right password is never asked for and nothing is
// stored.
TEST_F(ServiceEntry, NoAfterAWrongPasswordEndsTheEntry) {
    Shown.YesNoAnswer = false;
    Dialogs.Passwords = {"wrong", USPassword};
    OpenWithCtrlRightClick();
    EXPECT_EQ(Dialogs.PasswordShowings, 1);
    EXPECT_EQ(Dialogs.MarginsShowings, 0);
    EXPECT_TRUE(Settings.Writes.isEmpty());
}

// Yes brings a second password showing, which cancels because the one scripted password is used
// up.
TEST_F(ServiceEntry, CancelAfterAWrongPasswordAndYesEndsWithoutStoring) {
    Shown.YesNoAnswer = true;
    Dialogs.Passwords = {"wrong"}; // the second showing is cancelled
    OpenWithCtrlRightClick();
    EXPECT_EQ(Dialogs.PasswordShowings, 2);
    EXPECT_EQ(Dialogs.MarginsShowings, 0);
    EXPECT_TRUE(Settings.Writes.isEmpty());
}

// The defaults only reach the dialog's entries. Cancel leaves the shared margins at 5 and 9 and
// writes nothing.
TEST_F(ServiceEntry, DefaultsThenCancelChangeNothing) {
    Dialogs.Passwords = {USPassword};
    Dialogs.UseMargins = [](TTempDevDialog& dialog) {
        dialog.Logic.RestoreDefaultMargins();
        return false;
    };
    OpenWithCtrlRightClick();
    EXPECT_EQ(Dialogs.MarginsShowings, 1);
    EXPECT_EQ(Margins, (TServiceMargins{5, 9}));
    EXPECT_TRUE(Settings.Writes.isEmpty());
}

// OK writes both margins under "\Page1", the oil margin first.
TEST_F(ServiceEntry, DefaultsThenOkSetAndStoreThem) {
    Dialogs.Passwords = {USPassword};
    Dialogs.UseMargins = [](TTempDevDialog& dialog) {
        dialog.Logic.RestoreDefaultMargins();
        return true;
    };
    OpenWithCtrlRightClick();
    EXPECT_EQ(Margins, (TServiceMargins{3, 6}));
    EXPECT_EQ(Settings.Writes,
              (QStringList{"\\Page1\\OilMaxOilDev=6", "\\Page1\\OutputOilAirDev=3"}));
}

// The cleared outlet entry keeps 5, yet both margins are written again, the unchanged one
// included.
TEST_F(ServiceEntry, ClearedMarginKeepsItsValueAndIsStoredAgain) {
    Dialogs.Passwords = {USPassword};
    Dialogs.UseMargins = [](TTempDevDialog& dialog) {
        dialog.Type(TMarginEntry::AirOutOilOut, "");
        dialog.Type(TMarginEntry::OilMaxOilOut, "12");
        return true;
    };
    OpenWithCtrlRightClick();
    EXPECT_EQ(Margins, (TServiceMargins{5, 12}));
    EXPECT_EQ(Settings.Writes,
              (QStringList{"\\Page1\\OilMaxOilDev=12", "\\Page1\\OutputOilAirDev=5"}));
}

// The window sizes again only when OK leaves other margins than the dialog showed.
TEST_F(ServiceEntry, TellsWhetherTheMarginsChanged) {
    // Each case gives the margins dialog's script and whether OnLogoClicked should report a
    // change.
    const struct {
        const char* Name;
        std::function<bool(TTempDevDialog&)> Use;
        bool Changed;
    } cases[] = {
        {"Cancel", [](TTempDevDialog&) { return false; }, false},
        {"OkUnchanged", [](TTempDevDialog&) { return true; }, false},
        {"OkSameNumberRetyped",
         [](TTempDevDialog& d) {
             d.Type(TMarginEntry::AirOutOilOut, "5");
             return true;
         },
         false},
        {"OkOtherOutletMargin",
         [](TTempDevDialog& d) {
             d.Type(TMarginEntry::AirOutOilOut, "6");
             return true;
         },
         true},
        {"OkOtherInletMargin",
         [](TTempDevDialog& d) {
             d.Type(TMarginEntry::OilMaxOilOut, "10");
             return true;
         },
         true},
    };
    // Margins and the password are reset in every round: a previous OK may have changed the
    // margins, and every round uses up its password. "OkSameNumberRetyped" shows that a retyped
    // value equal to the old one counts as no change.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Margins = {5, 9};
        Dialogs.Passwords = {USPassword};
        Dialogs.UseMargins = c.Use;
        EXPECT_EQ(Entry.OnLogoClicked(Qt::RightButton, Qt::ControlModifier), c.Changed);
    }
}

// In the user's settings store: without "\Page1" nothing is written, and the margins hold for
// the running program only; with it, a later start reads them back.
TEST_F(ServiceEntry, MarginsSurviveARestartOnlyWhereTheStoreHasTheirKey) {
    for (const bool withPage1 : {false, true}) {
        SCOPED_TRACE(withPage1 ? "with \\Page1" : "without \\Page1");
        QTemporaryDir dir;
        const QString userFile = dir.filePath(QStringLiteral("user.ini"));
        QFile file(userFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file always holds the MainData section. The Page1 section is added only in the
        // second round.
        file.write("[Software\\Brenvik\\Brenvik Cooler US\\MainData]\n\"Version\"=\"2.03\"\n");
        if (withPage1)
            file.write("[Software\\Brenvik\\Brenvik Cooler US\\Page1]\n");
        file.close();
        // Only the user's file is given. The second root is left empty.
        const TSettingsRoots roots{userFile, QString(), TEdition::US};

        // Writes go through the real settings store over the file, not through the logged values.
        TStoreStoredValues store(roots);
        TServiceEntry entry(Dialogs, store, Shown, Margins, TEdition::US);
        Dialogs.Passwords = {USPassword};
        Dialogs.UseMargins = [](TTempDevDialog& dialog) {
            dialog.Type(TMarginEntry::AirOutOilOut, "7");
            dialog.Type(TMarginEntry::OilMaxOilOut, "8");
            return true;
        };
        entry.OnLogoClicked(Qt::RightButton, Qt::ControlModifier);
        // OK sets the margins in memory whether or not the store has the key.
        EXPECT_EQ(Margins, (TServiceMargins{7, 8}));

        // A fresh TSettingsStore reads the file, as a later start would. ReadInteger is expected
        // to succeed only when the Page1 section exists.
        int32_t stored = 0;
        EXPECT_EQ(TSettingsStore(roots).ReadInteger(stored, "\\Page1", "OutputOilAirDev"),
                  withPage1);
        EXPECT_EQ(TSettingsStore(roots).ReadInteger(stored, "\\Page1", "OilMaxOilDev"), withPage1);
        if (withPage1) {
            // The last read was the oil margin, so 8 is expected here.
            EXPECT_EQ(stored, 8);
        }
    }
}

} // namespace
