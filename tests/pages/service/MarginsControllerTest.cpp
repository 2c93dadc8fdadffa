/*
 * Tests the margins controller through a TTempDevDialog, whose form keeps each control as a value
 * and whose logic tells the recording message service what it refuses. Each test starts with the
 * dialog just shown with the margins 4 and 11. Type sets an entry's text and at once calls
 * OnEntryChanged, so every change is judged right after it is made, as a user's keystroke would
 * be. Accept then turns the entries into the margins that Margins returns.
 */
#include "tests/pages/service/ServiceTestDialogs.h"

#include "core/MessageService.h"

#include <gtest/gtest.h>

namespace {

using M = TMarginEntry;

class MarginsDialog : public testing::Test {
protected:
    // Runs before every test, so the entries read "4" and "11" and no test needs to show the
    // dialog itself.
    MarginsDialog() { Dialog.Logic.OnShown({4, 11}); }

    QString Text(M entry) const { return Dialog.Form.EntryText(entry); }

    TRecordingMessages Shown;
    // Declared after Shown because the dialog holds a reference to it, and members are built in
    // declaration order.
    TTempDevDialog Dialog{Shown};
};

TEST_F(MarginsDialog, ShowsItsTextsAndTheCurrentMargins) {
    const TTempDevForm& form = Dialog.Form;
    EXPECT_EQ(form.Caption, "Temperature Deviations");
    EXPECT_EQ(form.Texts.at(TMarginText::TempDev),
              "Temperature in Celcius degrees. Integers only.");
    EXPECT_EQ(form.Texts.at(TMarginText::AirOutOilOutDiff),
              "Minimum temperature deviation Air to Oil Out");
    EXPECT_EQ(form.Texts.at(TMarginText::OilMaxOilOutDiff),
              "Maximum temperature deviation for Set Oil temperature vs. Calculated");
    EXPECT_EQ(Text(M::AirOutOilOut), "4");
    EXPECT_EQ(Text(M::OilMaxOilOut), "11");
    EXPECT_EQ(form.Focused, M::AirOutOilOut);
    // Showing the dialog raises no message.
    EXPECT_TRUE(Shown.Shown.isEmpty());
}

struct TChangeCase {
    const char* Name;
    QString Before;
    QString Typed;
    QString Message; // empty: accepted
};

class Change : public MarginsDialog, public testing::WithParamInterface<TChangeCase> {};

// Each case is typed into both entries. Messages and the selection are reset first, so the second
// entry is judged only on its own. A refusal gives exactly one message, puts the text back to
// Before and selects the entry. An accepted change gives no message, keeps the typed text and
// selects nothing.
TEST_P(Change, AcceptsOnlyWholeNumbersFromZeroAndUndoesTheRest) {
    for (M entry : {M::AirOutOilOut, M::OilMaxOilOut}) {
        Shown.Shown.clear();
        Dialog.Form.Selected.reset();
        Dialog.Type(entry, GetParam().Before);
        Dialog.Type(entry, GetParam().Typed);
        const bool refused = !GetParam().Message.isEmpty();
        EXPECT_EQ(Shown.Texts(), refused ? QStringList{GetParam().Message} : QStringList());
        EXPECT_EQ(Text(entry), refused ? GetParam().Before : GetParam().Typed);
        EXPECT_EQ(Dialog.Form.Selected, refused ? std::optional<M>(entry) : std::nullopt);
    }
}

// An empty entry and a leading "+" are accepted. A lone "-", a blank or a letter is refused as not
// an integer. "99999999999" is too large to read as an integer, so it is refused as not an integer
// rather than as too large.
INSTANTIATE_TEST_SUITE_P(
    Texts, Change,
    testing::Values(TChangeCase{"Number", "5", "42", ""}, TChangeCase{"Zero", "5", "0", ""},
                    TChangeCase{"Cleared", "5", "", ""}, TChangeCase{"Plus", "", "+7", ""},
                    TChangeCase{"MinusIntoEmpty", "", "-", "\"-\" is not an integer."},
                    TChangeCase{"MinusOne", "5", "-1", "\"-1\" is less than zero."},
                    TChangeCase{"Letter", "5", "5a", "\"5a\" is not an integer."},
                    TChangeCase{"Decimal", "5", "5.", "\"5.\" is not an integer."},
                    TChangeCase{"Blank", "5", " 5", "\" 5\" is not an integer."},
                    TChangeCase{"TooLargeForAnInteger", "5", "99999999999",
                                "\"99999999999\" is not an integer."}),
    [](const auto& info) { return std::string(info.param.Name); });

// The undo goes back to "2", the text before the refused change, not to the "4" the dialog was
// shown with.
TEST_F(MarginsDialog, RefusedChangeUndoesOnlyTheLastChange) {
    Dialog.Type(M::AirOutOilOut, "");
    Dialog.Type(M::AirOutOilOut, "2");
    Dialog.Type(M::AirOutOilOut, "-2");
    EXPECT_EQ(Text(M::AirOutOilOut), "2");
}

// The cleared entry keeps its margin of 4, while "0" is a value and replaces 11.
TEST_F(MarginsDialog, OkSetsEachMarginWhoseEntryIsNotEmpty) {
    Dialog.Type(M::AirOutOilOut, "");
    Dialog.Type(M::OilMaxOilOut, "0");
    Dialog.Logic.Accept();
    EXPECT_EQ(Dialog.Logic.Margins(), (TServiceMargins{4, 0}));
}

// RestoreDefaultMargins only fills the entries with 3 and 6. Margins keeps 4 and 11 until Accept.
TEST_F(MarginsDialog, DefaultValuesShowTheProgramsDefaultsUntilOk) {
    Dialog.Logic.RestoreDefaultMargins();
    EXPECT_EQ(Text(M::AirOutOilOut), "3");
    EXPECT_EQ(Text(M::OilMaxOilOut), "6");
    EXPECT_EQ(Dialog.Logic.Margins(), (TServiceMargins{4, 11}));
    Dialog.Logic.Accept();
    EXPECT_EQ(Dialog.Logic.Margins(), (TServiceMargins{3, 6}));
}

} // namespace
