/*
 * Checks the About box of a started window. After switching to Spanish, its labels show that
 * language's version word, the product name and no title. Triggered from the menu, the box stays
 * visible until it is accepted.
 */
#include "tests/support/WindowTestSupport.h"

#include "texts/Language.h"
#include "ui/AboutBox.h"
#include "ui/LanguagePage.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

namespace {

TEST_F(WindowTest, AboutBoxShowsTheVersionWordOfTheLanguageAndItsOwnVersion) {
    auto window = StartWindow();
    window->LanguagePage->Button(SPANISH)->click();

    window->AboutBox().PrepareToShow(*window->TheLanguage);

    const TAboutBox& box = window->AboutBox();
    EXPECT_EQ(box.VersionLabel->text(), "Versión 2.03");
    EXPECT_EQ(box.ProductNameLabel->text(), "Air Oil Cooler Software");
    EXPECT_EQ(box.windowTitle(), "");
    // Preparing the box loads the AboutSec texts, so that page is the last one the language store
    // read.
    EXPECT_EQ(window->TheLanguage->GetLastLanguagePage(), AboutSec);
}

TEST_F(WindowTest, VersionMenuItemShowsTheAboutBoxUntilItIsClosed) {
    auto window = StartWindow();
    bool shownWhileOpen = false;
    // A zero timer runs only once an event loop turns. Here that is while the box is open inside
    // trigger, so it sees the box shown and then accepts it to let trigger return.
    QTimer::singleShot(0, window.get(), [&] {
        shownWhileOpen = window->AboutBox().isVisible();
        window->AboutBox().accept();
    });

    window->AboutMenuItem->trigger();

    EXPECT_TRUE(shownWhileOpen);
    EXPECT_FALSE(window->AboutBox().isVisible());
    EXPECT_EQ(window->AboutBox().VersionLabel->text(), "Version 2.03");
}

} // namespace
