/*
 * Gives the text tests fixed lists of languages and pages to walk, plus helpers that read a page's
 * raw lines, look up one key's text, cut the key from a line and build labels for failure
 * messages. TableOf returns the page's lines as they are loaded. TextOf builds a fresh TLanguage
 * set to the language and loads the page each time it is called.
 */
#include "tests/texts/TableTestSupport.h"

#include "texts/Language.h"
#include "texts/PageTexts.h"
#include "texts/TableNames.h"

const std::vector<TLanguageType>& TableLanguages() {
    static const std::vector<TLanguageType> languages = {
        ENGLISH, US_ENGLISH, AUS_ENGLISH, GERMAN, DUTCH,   FRENCH,
        POLISH,  SWEDISH,    SPANISH,     DANISH, ITALIAN, NORWEGIAN,
    };
    return languages;
}

const std::vector<TLanguageType>& TranslatedLanguages() {
    // The table languages without the three English variants; these are the ones whose texts are
    // compared with English.
    static const std::vector<TLanguageType> languages = {
        GERMAN, DUTCH, FRENCH, POLISH, SWEDISH, SPANISH, DANISH, ITALIAN, NORWEGIAN,
    };
    return languages;
}

const std::vector<TLanguagePageType>& TablePages() {
    static const std::vector<TLanguagePageType> pages = {
        MainGroup, Page_1, Page_2, Page_3, Page_5, AboutSec,
    };
    return pages;
}

std::vector<TLanguagePageType> AllPages() {
    std::vector<TLanguagePageType> pages;
    // Counts from 0 up to LanguagePageTypeCount - 1 and casts each number, so every value in that
    // range becomes a page.
    for (int page = 0; page < LanguagePageTypeCount; ++page)
        pages.push_back(static_cast<TLanguagePageType>(page));
    return pages;
}

QStringList TableOf(TLanguageType Language, TLanguagePageType Page) {
    QStringList lines;
    LoadPageTexts(Language, Page, lines);
    return lines;
}

QString TextOf(TLanguageType Language, TLanguagePageType Page, const QString& Key) {
    TLanguage store;
    store.SetLanguageType(Language);
    store.LoadPage(Page);
    return store.GetTxt(Key);
}

QString KeyOf(const QString& Line) {
    // Keeps the text before the first '=': "5=" gives "5", and a line with no '=' comes back
    // whole.
    return Line.section(u'=', 0, 0);
}

std::string TableLabel(TLanguageType Language, TLanguagePageType Page) {
    // Joins the language's name and the page's name with a '/'.
    return (LanguageTypeName(Language) + u'/' + LanguagePageTypeName(Page)).toStdString();
}

std::string TextLabel(TLanguageType Language, TLanguagePageType Page, const QString& Key) {
    return TableLabel(Language, Page) + " key " + Key.toStdString();
}
