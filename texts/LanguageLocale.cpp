/*
 * Maps each language ordinal to a Qt locale and a long-date pattern through one table indexed by
 * the ordinal, so LocaleOf and DateInWords read the same entry. DateInWords takes the month names
 * from the entry's locale but the layout from the entry's pattern. EditionOffersLanguage applies
 * the edition rule first and asks HasTextTables only about languages that pass it.
 */
#include "texts/LanguageLocale.h"

#include "texts/PageTexts.h"

#include <array>

namespace {

struct TLanguageLocale {
    QLocale::Language Language;
    QLocale::Territory Territory;
    // Day, month name, year: the long date of the language without its weekday.
    const char* DatePattern;
};

// In the order of the language ordinals.
constexpr std::array<TLanguageLocale, LanguageTypeCount> LanguageLocales{{
    {QLocale::English, QLocale::UnitedKingdom, "d MMMM yyyy"},   // ENGLISH
    {QLocale::English, QLocale::UnitedStates, "d MMMM yyyy"},    // US_ENGLISH
    {QLocale::English, QLocale::Australia, "d MMMM yyyy"},       // AUS_ENGLISH
    {QLocale::German, QLocale::Germany, "d. MMMM yyyy"},         // GERMAN
    {QLocale::Dutch, QLocale::Netherlands, "d MMMM yyyy"},       // DUTCH
    {QLocale::French, QLocale::France, "d MMMM yyyy"},           // FRENCH
    {QLocale::Polish, QLocale::Poland, "d MMMM yyyy"},           // POLISH
    {QLocale::Swedish, QLocale::Sweden, "d MMMM yyyy"},          // SWEDISH
    {QLocale::Spanish, QLocale::Spain, "d 'de' MMMM 'de' yyyy"}, // SPANISH
    {QLocale::Danish, QLocale::Denmark, "d. MMMM yyyy"},         // DANISH
    {QLocale::Finnish, QLocale::Finland, "d. MMMM yyyy"},        // FINNISH
    {QLocale::Italian, QLocale::Italy, "d MMMM yyyy"},           // ITALIAN
    {QLocale::Czech, QLocale::CzechRepublic, "d. MMMM yyyy"},    // CZECH
    {QLocale::NorwegianBokmal, QLocale::Norway, "d. MMMM yyyy"}, // NORWEGIAN
}};

const TLanguageLocale& LocaleEntryOf(TLanguageType Language) {
    // An ordinal at or past LanguageTypeCount falls back to the ENGLISH entry (English, United
    // Kingdom, "d MMMM yyyy"), so at() never throws for it.
    return LanguageLocales.at(Language < LanguageTypeCount ? Language : ENGLISH);
}

} // namespace

QLocale LocaleOf(TLanguageType Language) {
    const TLanguageLocale& entry = LocaleEntryOf(Language);
    return QLocale(entry.Language, entry.Territory);
}

QString DateInWords(const QDate& Date, TLanguageType Language) {
    return LocaleOf(Language).toString(Date,
                                       QString::fromLatin1(LocaleEntryOf(Language).DatePattern));
}

bool EditionOffersLanguage(TLanguageType Language, bool USEdition) {
    // In the US edition only the ENGLISH and SPANISH ordinals pass, so GERMAN gives false there
    // without HasTextTables being called; in the European edition every language goes on to the
    // table check.
    const bool inEdition = !USEdition || Language == ENGLISH || Language == SPANISH;
    return inEdition && HasTextTables(Language);
}
