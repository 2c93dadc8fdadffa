/*
 * Checks the U.S. edition of the main window that StartWindow builds for the WindowTest fixture:
 * its title, which language buttons its language page shows and how they sit, and what the pages
 * leave out once Spanish is chosen. Each test starts its own window, so no click carries over from
 * one test to the next.
 */
#include "tests/support/WindowTestSupport.h"

#include "ui/DimensionsPage.h"
#include "ui/LanguagePage.h"
#include "ui/SelectionPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

TEST_F(WindowTest, USTitleNamesTheEditionAndTheVersion) {
    auto window = StartWindow();
    EXPECT_EQ(window->windowTitle(), "  U.S. Version  2.03");
}

TEST_F(WindowTest, USEditionOffersEnglishAndSpanishInItsOwnGroupLayout) {
    auto window = StartWindow();

    const TLanguagePage& page = *window->LanguagePage;
    QStringList offered;
    // Only buttons that are not hidden are collected, in the order Buttons() yields them, so the
    // expected list also fixes English before Spanish.
    for (const TLanguageButton& entry : page.Buttons())
        if (!entry.Button->isHidden())
            offered.append(entry.Button->objectName());
    EXPECT_EQ(offered, (QStringList{"rbEnglish", "rbSpanish"}));
    // The two sit side by side in one row of their group, English first, each caption whole.
    const QRect english = page.Button(ENGLISH)->geometry();
    const QRect spanish = page.Button(SPANISH)->geometry();
    // A child's geometry is in its parent's coordinates and the group's rect() starts at 0,0, so
    // these checks pass only when the buttons lie inside the group.
    EXPECT_TRUE(page.LanguageGroup->rect().contains(english));
    EXPECT_TRUE(page.LanguageGroup->rect().contains(spanish));
    EXPECT_EQ(english.top(), spanish.top());
    EXPECT_LT(english.right(), spanish.left());
    // A width below the size hint would cut the caption; the object name tells which button
    // failed.
    for (const QRadioButton* button : {page.Button(ENGLISH), page.Button(SPANISH)})
        EXPECT_GE(button->width(), button->sizeHint().width())
            << button->objectName().toStdString();
    EXPECT_TRUE(page.rect().contains(page.LanguageGroup->geometry()));
}

TEST_F(WindowTest, USEditionHidesTheProtectionLineAndTheThreadNote) {
    auto window = StartWindow();
    window->LanguagePage->Button(SPANISH)->click();

    // The Spanish group title checked last shows that the click reloaded the texts, so the hidden
    // line and the empty note are checked under Spanish.
    EXPECT_TRUE(window->SelectionPage->ResultCaption(TResultLine::ProtectionStd)->isHidden());
    EXPECT_TRUE(window->SelectionPage->ResultValue(TResultLine::ProtectionStd)->isHidden());
    EXPECT_EQ(window->DimensionsPage->DimensionNote1->text(), "");
    EXPECT_EQ(window->DimensionsPage->DimensionDataGroup->title(), "Datos técnicos");
}

} // namespace
