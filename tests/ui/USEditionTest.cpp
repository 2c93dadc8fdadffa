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
    for (const TLanguageButton& entry : page.Buttons())
        if (!entry.Button->isHidden())
            offered.append(entry.Button->objectName());
    EXPECT_EQ(offered, (QStringList{"rbEnglish", "rbSpanish"}));
    EXPECT_EQ(page.LanguageGroup->geometry().topLeft(), QPoint(232, 258));
    EXPECT_EQ(page.LanguageGroup->width(), 441);
    EXPECT_EQ(page.EnglishButton->geometry().topLeft(), QPoint(32, 40));
    EXPECT_EQ(page.SpanishButton->geometry().topLeft(), QPoint(256, 40));
    EXPECT_EQ(page.SpanishButton->width(), 161);
}

TEST_F(WindowTest, USEditionHidesTheProtectionLineAndTheThreadNote) {
    auto window = StartWindow();
    window->LanguagePage->SpanishButton->click();

    EXPECT_TRUE(window->SelectionPage->ProtectionCaption->isHidden());
    EXPECT_TRUE(window->SelectionPage->ProtectionValue->isHidden());
    EXPECT_EQ(window->DimensionsPage->DimensionNote1->text(), "");
    EXPECT_EQ(window->DimensionsPage->DimensionDataGroup->title(), "Datos técnicos");
}

} // namespace
