/*
 * Checks the European edition of the main window: its title with the edition and version, which
 * language buttons stay hidden, the fall-back to English when the stored language has no texts,
 * and the protection line and thread note on the pages. Each test starts its own window from the
 * shared fixture.
 */
#include "tests/support/WindowTestSupport.h"

#include "settings/SettingsStore.h"
#include "ui/DimensionsPage.h"
#include "ui/LanguagePage.h"
#include "ui/SelectionPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

namespace {

TEST_F(WindowTest, EuropeanTitleNamesTheEditionAndTheVersion) {
    auto window = StartWindow();
    EXPECT_EQ(window->windowTitle(), "  European version  2.03");
}

TEST_F(WindowTest, EuropeanEditionOffersEveryLanguageThatHasItsTexts) {
    auto window = StartWindow();

    QStringList hidden;
    for (const TLanguageButton& entry : window->LanguagePage->Buttons())
        if (entry.Button->isHidden())
            hidden.append(entry.Button->objectName());
    // Hidden buttons are collected in the order Buttons() yields them, so the expectation depends
    // on that order too.
    EXPECT_EQ(hidden, (QStringList{"rbFinnish", "rbCheckish"}));
}

// A language stored by an earlier version, or edited in, that has no texts would start a
// window without a single caption; it starts in English instead.
TEST_F(WindowTest, AStoredLanguageWithoutTextsStartsInEnglish) {
    auto window = StartWindow();
    // Each language is written to the store in turn. After each restart the window must show
    // English on the checked button, the tabs and the top-level menus, and SCOPED_TRACE tags any
    // failure with the language tried.
    for (const TLanguageType stored : {CZECH, FINNISH}) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(
            TSettingsStore(window->StoreRoots()).WriteInteger(stored, "\\Page5", "Language"));

        // The window is rebuilt so that the language just written is read at start.
        window = RestartWindow(window);

        EXPECT_TRUE(window->LanguagePage->Button(ENGLISH)->isChecked());
        EXPECT_EQ(TabCaptions(*window),
                  (QStringList{"Start", "Cooler selection", "Capacity calculation", "Dimensions",
                               "Language"}));
        EXPECT_EQ(TopLevelCaptions(*window), (QStringList{"&File", "&About"}));
    }
}

TEST_F(WindowTest, EuropeanEditionShowsTheProtectionLineAndTheThreadNote) {
    auto window = StartWindow();

    EXPECT_FALSE(window->SelectionPage->ResultCaption(TResultLine::ProtectionStd)->isHidden());
    EXPECT_FALSE(window->SelectionPage->ResultValue(TResultLine::ProtectionStd)->isHidden());
    EXPECT_EQ(window->DimensionsPage->DimensionNote1->text(), "Female threaded connection.");
}

} // namespace
