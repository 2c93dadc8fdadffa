/*
 * Checks choosing a language on the language page. The tab, menu and menu-item captions must
 * change, with shortcut letters picked so that siblings do not clash. The choice must be stored
 * and restored at the next start. A language written to the store from outside must be taken up
 * when the page is entered.
 */
#include "tests/support/WindowTestSupport.h"

#include "settings/SettingsStore.h"
#include "texts/Language.h"
#include "ui/LanguagePage.h"

#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// The Spanish tab captions, expected both after the click and after a restart.
const QStringList SpanishTabs{"Inicio", "Selección del intercambiador", "Cálculo de la capacidad",
                              "Dimensiones", "Idioma"};

TEST_F(WindowTest, ChoosingSpanishMarksFreeLettersAndIsRememberedAtTheNextStart) {
    auto window = StartWindow();

    window->LanguagePage->Button(SPANISH)->click();

    // The letters depend on the English captions the siblings still carry while each item
    // changes: "A" of "Archivo" is taken by "&About", so "r" is marked.
    EXPECT_EQ(TopLevelCaptions(*window), (QStringList{"A&rchivo", "&Acerca de"}));
    EXPECT_EQ(
        Captions(window->FileMenu),
        (QStringList{"&Nuevo caso", "&Abrir caso...", "A&biertos recientemente", "&Guardar caso",
                     "G&uardar caso como...", "Ce&rrar caso", "Da&tos del caso...", "-",
                     "S&elección del intercambiador", "&Cálculo de la capacidad", "&Dimensiones",
                     "-", "&Idioma", "-", "I&mpresora", "&Exportar resultados...", "-", "S&alir"}));
    EXPECT_EQ(TabCaptions(*window), SpanishTabs);
    int32_t stored = -1;
    EXPECT_TRUE(TSettingsStore(window->StoreRoots()).ReadLanguageNumber(stored));
    // The click itself stores the language number, before any restart.
    EXPECT_EQ(stored, SPANISH);

    window = RestartWindow(window);

    // Started from the window's first captions, then applied again when shown.
    EXPECT_TRUE(window->LanguagePage->Button(SPANISH)->isChecked());
    EXPECT_EQ(TabCaptions(*window), SpanishTabs);
    // The marks differ from those after the click: "Archivo" now takes "A", and "Acerca de" falls
    // back to "c".
    EXPECT_EQ(TopLevelCaptions(*window), (QStringList{"&Archivo", "A&cerca de"}));
    EXPECT_EQ(
        Captions(window->FileMenu),
        (QStringList{"&Nuevo caso", "&Abrir caso...", "A&biertos recientemente", "&Guardar caso",
                     "G&uardar caso como...", "Ce&rrar caso", "D&atos del caso...", "-",
                     "S&elección del intercambiador", "&Cálculo de la capacidad", "&Dimensiones",
                     "-", "&Idioma", "-", "I&mpresora", "&Exportar resultados...", "-", "&Salir"}));
    EXPECT_EQ(Captions(window->HelpMenu), (QStringList{"&Version", "-"}));
}

TEST_F(WindowTest, EnteringTheLanguagePageSelectsALanguageStoredMeanwhile) {
    auto window = StartWindow();
    // Another instance of the program chose Spanish.
    ASSERT_TRUE(TSettingsStore(window->StoreRoots()).WriteInteger(SPANISH, "\\Page5", "Language"));

    window->PageTabs->setCurrentIndex(LanguagePageIndex);

    EXPECT_TRUE(window->LanguagePage->Button(SPANISH)->isChecked());
    EXPECT_EQ(TabCaptions(*window), SpanishTabs);
    // Entering the page reads the stored language, switches the captions to Spanish and loads the
    // Page_5 texts last.
    EXPECT_EQ(window->TheLanguage->GetLastLanguagePage(), Page_5);
}

TEST_F(WindowTest, EnteringTheLanguagePageOnItsOwnLanguageLeavesItsEmptyPageLoaded) {
    auto window = StartWindow();

    window->PageTabs->setCurrentIndex(LanguagePageIndex);

    // When the stored language is unchanged, the texts loaded last stay at Page_4, and key "1"
    // gives an empty string there.
    EXPECT_EQ(window->TheLanguage->GetLastLanguagePage(), Page_4);
    EXPECT_EQ(window->TheLanguage->GetTxt("1"), QString());
}

} // namespace
