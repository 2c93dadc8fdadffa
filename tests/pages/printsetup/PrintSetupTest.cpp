/*
 * Tests the print command's setup dialog through a headless view. The fixture hands a language
 * store, the dialog view, in-memory stored settings and a first-showing flag to the controller.
 * Each test scripts the user's side in Answer, which the view calls when the dialog is shown
 * modally. Print runs the command and returns the choice given to the report writer, or nothing
 * when no report was written. The tests check which references, language button and format the
 * dialog offers, what the report receives, what is stored afterwards, and that the window's
 * language and page come back however the command ends.
 */
#include "pages/printsetup/HeadlessPrintSetupView.h"
#include "pages/printsetup/PrintCommand.h"
#include "pages/printsetup/PrintSetupController.h"
#include "report/ReportTexts.h"
#include "texts/Language.h"
#include "texts/LanguageLocale.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

// Dereferences the optional button index without looking, so callers pass only languages that have
// a print button; every call in this file passes English or Spanish.
int ButtonOf(TLanguageType language) {
    return *PrintLanguageButtonOf(language);
}

// Reads the texts from a separate language store, so the expected report texts come without
// touching the fixture's Store and the language it was left in.
TReportTexts ReportTextsIn(TLanguageType language) {
    TLanguage store;
    store.SetLanguageType(language);
    return ReadReportTexts(store);
}

// The print setup of a window in English with the selection page's texts loaded; the
// "user" answers the dialog through Answer.
class PrintSetup : public ::testing::Test {
protected:
    PrintSetup() {
        Store.SetLanguageType(ENGLISH);
        Store.LoadPage(Page_1);
        // The dialog's modal result is whatever Answer returns. With no Answer set, the dialog is
        // accepted at once, which the caption and fallback tests rely on.
        Dialog.OnShowModal = [this] { return Answer ? Answer() : true; };
    }

    // The print command; what the report was written with, nothing when it was not written.
    std::optional<TPrintSetupChoice> Print() {
        // Stays empty unless the command calls the writer callback, which is how a cancelled
        // dialog is told apart from a written report.
        std::optional<TPrintSetupChoice> written;
        RunPrintCommand(Store, Controller,
                        [&](const TPrintSetupChoice& choice) { written = choice; });
        return written;
    }

    TLanguage Store;
    THeadlessPrintSetupView Dialog;
    TMemoryPrintSetupSettings Stored;
    // Starts true, as in a fresh run. The controller is given this flag and clears it on the first
    // showing, so a test can set it false to act as a later showing.
    bool PrintSetupNotYetShown = true;
    // Declared after Dialog, Stored and the flag, so these members are already constructed when
    // the controller receives them.
    TPrintSetupController Controller{Dialog, Stored, PrintSetupNotYetShown};
    std::function<bool()> Answer;
};

// The answer runs while the dialog is open, so its checks see the fields as offered: blank on a
// first showing despite the stored references.
TEST_F(PrintSetup, FirstShowingOfARunStartsEmptyThoughReferencesAreStored) {
    Stored.Your = "last run's";
    Stored.Our = "also last run's";
    Answer = [this] {
        EXPECT_EQ(Dialog.YourRef, "");
        EXPECT_EQ(Dialog.OurRef, "");
        return true;
    };
    EXPECT_TRUE(Print().has_value());
    EXPECT_FALSE(PrintSetupNotYetShown);
    EXPECT_EQ(Dialog.Showings, 1);
}

// A cancelled dialog still stores what was typed, together with the window's language. A later
// accepted showing offers those references again and hands them to the report.
TEST_F(PrintSetup, CancelStoresTheTypedReferencesWhichTheNextShowingOffersAgain) {
    Answer = [this] {
        Dialog.YourRef = "Press 4";
        Dialog.OurRef = "Q-118";
        return false;
    };
    EXPECT_FALSE(Print().has_value());
    EXPECT_EQ(Stored.Your, "Press 4");
    EXPECT_EQ(Stored.Our, "Q-118");
    EXPECT_EQ(Stored.Language, ENGLISH);

    // The fields are cleared so that the second showing's check proves they are refilled from the
    // stored values, not left over in the view.
    Dialog.YourRef.clear();
    Dialog.OurRef.clear();
    Answer = [this] {
        EXPECT_EQ(Dialog.YourRef, "Press 4");
        EXPECT_EQ(Dialog.OurRef, "Q-118");
        return true;
    };
    const std::optional<TPrintSetupChoice> written = Print();
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->References.YourRef.str(), "Press 4");
    EXPECT_EQ(written->References.OurRef.str(), "Q-118");
}

// A case with any reference replaces both stored values. In the "LaterShowing" case the empty
// "our" reference is offered rather than the stored one. Only a case with no references falls back
// to what was stored.
TEST_F(PrintSetup, TheOpenCasesReferencesAreOfferedInsteadOfTheLastOnes) {
    const struct {
        const char* Name;
        bool FirstShowing;
        const char* CaseYour;
        const char* CaseOur;
        const char* OfferedYour;
        const char* OfferedOur;
    } cases[] = {
        {"FirstShowing", true, "RFQ 2026-117", "AOC-4471", "RFQ 2026-117", "AOC-4471"},
        {"LaterShowing", false, "RFQ 2026-117", "", "RFQ 2026-117", ""},
        {"CaseWithoutReferences", false, "", "", "last one's", "also last one's"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Reset on every pass, because the previous pass's print cleared the flag and stored the
        // references it accepted.
        PrintSetupNotYetShown = c.FirstShowing;
        Stored.Your = "last one's";
        Stored.Our = "also last one's";
        Controller.CaseYourRef = QString::fromUtf8(c.CaseYour);
        Controller.CaseOurRef = QString::fromUtf8(c.CaseOur);
        // Captures c by reference. This is sound because the lambda runs only inside this pass's
        // Print call.
        Answer = [&] {
            EXPECT_EQ(Dialog.YourRef, QString::fromUtf8(c.OfferedYour));
            EXPECT_EQ(Dialog.OurRef, QString::fromUtf8(c.OfferedOur));
            return true;
        };
        EXPECT_TRUE(Print().has_value());
    }
}

// A sixty-character reference reaches both the report and the store as its first fifty characters,
// and the next showing offers the shortened text.
TEST_F(PrintSetup, ASixtyCharacterReferenceIsReportedShownAgainAndStoredAsItsFirstFifty) {
    const QString sixty = QString("0123456789").repeated(6);
    Answer = [&] {
        Dialog.YourRef = sixty;
        return true;
    };
    const std::optional<TPrintSetupChoice> written = Print();
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->References.YourRef.str(), sixty.left(50));
    EXPECT_EQ(Stored.Your, sixty.left(50));
    Answer = [&] {
        EXPECT_EQ(Dialog.YourRef, sixty.left(50));
        return true;
    };
    Print();
}

// One stored language value, or none. Each case names the button expected checked, the language
// the report is written in, one label from it, and the value stored after printing.
struct StoredLanguageCase {
    const char* Name;
    std::optional<int32_t> Stored;
    TLanguageType Checked;
    TLanguageType ReportLanguage;
    QString Weight; // the report's weight label in that language
    int32_t StoredAfter;
};

class StoredReportLanguage : public PrintSetup,
                             public ::testing::WithParamInterface<StoredLanguageCase> {};

TEST_P(StoredReportLanguage, ChecksItsButtonAndLoadsTheReportTextsInIt) {
    const StoredLanguageCase& c = GetParam();
    Stored.Language = c.Stored;
    // The writer records the store's language at the moment it runs, which shows which texts are
    // loaded while the report is written.
    TLanguageType loadedIn = ENGLISH;
    Answer = [&] {
        EXPECT_EQ(Dialog.Checked, ButtonOf(c.Checked));
        return true;
    };
    std::optional<TPrintSetupChoice> written;
    RunPrintCommand(Store, Controller, [&](const TPrintSetupChoice& choice) {
        loadedIn = Store.GetLanguageType();
        written = choice;
    });
    EXPECT_EQ(Controller.ChosenLanguage, c.ReportLanguage);
    EXPECT_EQ(loadedIn, c.ReportLanguage);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->ReportLanguage, c.ReportLanguage);
    EXPECT_EQ(written->Texts.Weight.str(), c.Weight);
    EXPECT_EQ(Stored.Language, c.StoredAfter);
}

// Every case that writes in plain English stores 0 afterwards. The US English case also stores 0,
// and shows the English button, yet its report stays in US English. Stored values without report
// texts, or with no language at all, fall back to English.
INSTANTIATE_TEST_SUITE_P(
    Languages, StoredReportLanguage,
    ::testing::Values(
        StoredLanguageCase{"Absent", std::nullopt, ENGLISH, ENGLISH, "Weight", 0},
        StoredLanguageCase{"Spanish", 8, SPANISH, SPANISH, "Peso", 8},
        StoredLanguageCase{"UsEnglishHasNoButton", 1, ENGLISH, US_ENGLISH, "Weight", 0},
        StoredLanguageCase{"FinnishWithoutTextsWritesEnglish", 10, ENGLISH, ENGLISH, "Weight", 0},
        StoredLanguageCase{"CzechWithoutTextsWritesEnglish", 12, ENGLISH, ENGLISH, "Weight", 0},
        StoredLanguageCase{"NoLanguageAtAll", 77, ENGLISH, ENGLISH, "Weight", 0}),
    [](const auto& info) { return info.param.Name; });

// Picking Spanish while the dialog is open switches the whole report text set to Spanish and
// stores that choice.
TEST_F(PrintSetup, ClickingALanguageWritesTheReportInIt) {
    Answer = [this] {
        Dialog.Checked = ButtonOf(SPANISH);
        Controller.OnLanguagePicked(SPANISH);
        return true;
    };
    const std::optional<TPrintSetupChoice> written = Print();
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->Texts.InputData.str(), "Datos de entrada:");
    // Report labels keep their trailing colon, unlike the dialog captions checked further down.
    EXPECT_EQ(written->Texts.CalculatedData.str().right(1), ":");
    EXPECT_EQ(written->Texts, ReportTextsIn(SPANISH));
    EXPECT_EQ(Stored.Language, SPANISH);
}

// The window's language words the dialog, never the report.
TEST_F(PrintSetup, AWindowInAnotherLanguageLeavesTheReportInTheReportLanguage) {
    // The window is in Spanish while the report language is stored as English. The report is
    // written with English texts, and afterwards the store is back in Spanish.
    Store.SetLanguageType(SPANISH);
    Stored.Language = ENGLISH;
    Answer = [this] {
        Dialog.YourRef = "Press 4";
        return true;
    };
    const std::optional<TPrintSetupChoice> written = Print();
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->ReportLanguage, ENGLISH);
    EXPECT_EQ(written->Texts, ReportTextsIn(ENGLISH));
    EXPECT_EQ(written->Texts.YourRef.str(), "Your reference:");
    EXPECT_EQ(written->References.YourRef.str(), "Press 4");
    EXPECT_EQ(Store.GetLanguageType(), SPANISH);
}

// No Answer is set, so the dialog is accepted at once; the captions are read after it has been
// filled in the window's language.
TEST_F(PrintSetup, CaptionsInTheWindowsLanguageWithoutColons) {
    Store.SetLanguageType(SPANISH);
    Print();
    EXPECT_EQ(Dialog.YourRefCaption, "Su referencia");
    EXPECT_EQ(Dialog.OurRefCaption, "Nuestra referencia");
    EXPECT_EQ(Dialog.LanguageGroupCaption, "Seleccione el idioma");
    EXPECT_EQ(Dialog.ButtonCaptions[ButtonOf(SPANISH)], "Español");
}

// Each edition's print setup offers the languages its window offers.
TEST_F(PrintSetup, TheEditionsOfferTheirWindowsLanguages) {
    // Filters the full button list through the edition check, keeping the buttons' own order.
    const auto offeredIn = [](bool usEdition) {
        QList<TLanguageType> offered;
        for (const TPrintLanguageButton& button : PrintLanguageButtons())
            if (EditionOffersLanguage(button.Language, usEdition))
                offered.append(button.Language);
        return offered;
    };
    EXPECT_EQ(offeredIn(true), (QList<TLanguageType>{ENGLISH, SPANISH}));
    EXPECT_EQ(offeredIn(false),
              (QList<TLanguageType>{ENGLISH, GERMAN, DUTCH, FRENCH, POLISH, SWEDISH, DANISH,
                                    ITALIAN, SPANISH, NORWEGIAN}));
}

// A stored language the dialog does not offer (settings carried over from the other edition)
// is not checked unseen: the report is offered in English.
TEST_F(PrintSetup, AStoredLanguageTheDialogDoesNotOfferFallsBackToEnglish) {
    // Only English and Spanish are offered, so the stored German cannot be checked. No Answer is
    // set, so the fallback is what gets written.
    Stored.Language = GERMAN;
    Dialog.Offered.fill(false);
    Dialog.Offered[ButtonOf(ENGLISH)] = true;
    Dialog.Offered[ButtonOf(SPANISH)] = true;
    const std::optional<TPrintSetupChoice> written = Print();
    EXPECT_EQ(Dialog.Checked, ButtonOf(ENGLISH));
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->ReportLanguage, ENGLISH);
}

// The format is offered as last chosen and handed over with how the dialog was closed; a first
// print, with nothing stored, writes the word processor's format.
TEST_F(PrintSetup, TheFormatIsRememberedAndSaveAsIsHandedOver) {
    // Nothing is stored before this first print, so the format offered is Odf.
    Answer = [this] {
        EXPECT_EQ(Dialog.Format, TReportFormat::Odf);
        Dialog.Format = TReportFormat::Pdf;
        Dialog.SaveAs = true;
        return true;
    };
    std::optional<TPrintSetupChoice> written = Print();
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->Format, TReportFormat::Pdf);
    EXPECT_TRUE(written->SaveAs);
    EXPECT_EQ(Stored.Format(), TReportFormat::Pdf);

    // SaveAs comes from how this showing was closed. Setting it false here shows that the earlier
    // true is not carried into the next choice.
    Answer = [this] {
        EXPECT_EQ(Dialog.Format, TReportFormat::Pdf);
        Dialog.SaveAs = false;
        return true;
    };
    written = Print();
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->Format, TReportFormat::Pdf);
    EXPECT_FALSE(written->SaveAs);
}

// Whether the dialog is accepted, and whether the report writer then throws.
struct RestoreCase {
    const char* Name;
    bool Ok;
    bool ReportFails;
};

class PrintCommandRestores : public PrintSetup,
                             public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(PrintCommandRestores, TheWindowsLanguageAndPageInEveryCase) {
    const RestoreCase& c = GetParam();
    // The window's language and page differ from the stored report language, so the command must
    // switch the store to load the report texts and then switch it back.
    Store.SetLanguageType(GERMAN);
    Store.LoadPage(Page_3);
    Stored.Language = SPANISH;
    Answer = [&] { return c.Ok; };
    const auto print = [&] {
        RunPrintCommand(Store, Controller, [&](const TPrintSetupChoice&) {
            if (c.ReportFails)
                throw std::runtime_error("the report failed");
        });
    };
    // The writer's exception propagates out of RunPrintCommand, yet the checks below still find
    // the window's language and page restored.
    if (c.ReportFails)
        EXPECT_THROW(print(), std::runtime_error);
    else
        print();
    EXPECT_EQ(Store.GetLanguageType(), GERMAN);
    EXPECT_EQ(Store.GetLastLanguagePage(), Page_3);
    // The controller's own record of the window language is restored too, not only the store.
    EXPECT_EQ(Controller.WindowLanguage, GERMAN);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintCommandRestores,
                         ::testing::Values(RestoreCase{"Cancelled", false, false},
                                           RestoreCase{"Written", true, false},
                                           RestoreCase{"ReportFailed", true, true}),
                         [](const auto& info) { return info.param.Name; });

} // namespace
