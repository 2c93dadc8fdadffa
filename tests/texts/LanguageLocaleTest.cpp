/*
 * Checks DateInWords against the written date each language expects, with one parameterised case
 * per language named after its Name, plus a day below ten in two languages.
 */
#include "texts/LanguageLocale.h"

#include <gtest/gtest.h>

namespace {

// Name becomes the generated test name, so it must be a valid identifier and unique among the
// cases.
struct DateCase {
    const char* Name;
    TLanguageType Language;
    QString Written;
};

class DateInWordsOf : public ::testing::TestWithParam<DateCase> {};

// Day, month name in the language's own form and four-digit year; never the computer's
// numeric short date.
TEST_P(DateInWordsOf, TheLanguageWritesDayMonthNameAndYear) {
    // One fixed date serves every language, so the cases differ only in day punctuation, month
    // form and connecting words.
    EXPECT_EQ(DateInWords(QDate(2026, 12, 10), GetParam().Language), GetParam().Written);
}

// English, US English and Australian English all expect the same day, month and year order here.
INSTANTIATE_TEST_SUITE_P(Languages, DateInWordsOf,
                         ::testing::Values(DateCase{"English", ENGLISH, "10 December 2026"},
                                           DateCase{"UsEnglish", US_ENGLISH, "10 December 2026"},
                                           DateCase{"AustralianEnglish", AUS_ENGLISH,
                                                    "10 December 2026"},
                                           DateCase{"German", GERMAN, "10. Dezember 2026"},
                                           DateCase{"Dutch", DUTCH, "10 december 2026"},
                                           DateCase{"French", FRENCH, "10 décembre 2026"},
                                           DateCase{"Polish", POLISH, "10 grudnia 2026"},
                                           DateCase{"Swedish", SWEDISH, "10 december 2026"},
                                           DateCase{"Spanish", SPANISH, "10 de diciembre de 2026"},
                                           DateCase{"Danish", DANISH, "10. december 2026"},
                                           DateCase{"Finnish", FINNISH, "10. joulukuuta 2026"},
                                           DateCase{"Italian", ITALIAN, "10 dicembre 2026"},
                                           DateCase{"Czech", CZECH, "10. prosince 2026"},
                                           DateCase{"Norwegian", NORWEGIAN, "10. desember 2026"}),
                         [](const auto& info) { return info.param.Name; });

// The first of a month shows whether the day is padded; Spanish also checks that its connecting
// words stay around a one-digit day.
TEST(DateInWords, ASingleDigitDayHasNoLeadingZero) {
    EXPECT_EQ(DateInWords(QDate(2027, 3, 1), ENGLISH), "1 March 2027");
    EXPECT_EQ(DateInWords(QDate(2027, 3, 1), SPANISH), "1 de marzo de 2027");
}

} // namespace
