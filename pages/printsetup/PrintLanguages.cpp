/*
 * Holds the print setup's language buttons in the dialog's order, each with its control name,
 * language and caption key, and finds the button of a language.
 */
#include "pages/printsetup/PrintLanguages.h"

const std::array<TPrintLanguageButton, PrintLanguageButtonCount>& PrintLanguageButtons() {
    // Built once, on first use. Its order must match the dialog's buttons, because positions in it
    // are what the view checks and what the controller maps back to a language.
    static const std::array<TPrintLanguageButton, PrintLanguageButtonCount> buttons{{
        {"rbEnglish", ENGLISH, "2"},
        {"rbDeutsch", GERMAN, "3"},
        {"rbDutch", DUTCH, "4"},
        {"rbFrance", FRENCH, "5"},
        {"rbPolsky", POLISH, "6"},
        {"rbSwedish", SWEDISH, "7"},
        {"rbDanish", DANISH, "8"},
        {"rbFinnish", FINNISH, "9"},
        {"rbItalian", ITALIAN, "10"},
        {"rbSpanish", SPANISH, "11"},
        {"rbCheckish", CZECH, "12"},
        {"rbNorwegian", NORWEGIAN, "13"},
    }};
    return buttons;
}

// Searches the buttons in order and returns the first whose language matches; a language without a
// button gives none.
std::optional<int> PrintLanguageButtonOf(int LanguageOrdinal) {
    for (int i = 0; i < PrintLanguageButtonCount; ++i) {
        if (PrintLanguageButtons()[i].Language == LanguageOrdinal)
            return i;
    }
    return std::nullopt;
}
