#pragma once

#include "core/CoolerTypes.h"

#include <QDate>
#include <QLocale>
#include <QString>

// The locale whose month names, and whose way of writing a date, belong to a language of the
// texts.
QLocale LocaleOf(TLanguageType Language);

// A date as a reader of the language writes it in a letter: day, month name, four-digit year
// ("10 December 2026", "10. Dezember 2026", "10 de diciembre de 2026"). Unlike a short numeric
// date, it reads the same whatever the computer's regional settings.
QString DateInWords(const QDate& Date, TLanguageType Language);

// Whether an edition's window offers the language: the US edition English and Spanish, the
// European one every language with tables of its own.
bool EditionOffersLanguage(TLanguageType Language, bool USEdition);
