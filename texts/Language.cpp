/*
 * Keeps the current language and the raw "key=text" lines of one loaded page; GetTxt looks texts
 * up in those lines through FindText. LoadPage reads the lines for the language set at that
 * moment, so SetLanguageType must come before LoadPage to change what GetTxt returns.
 */
#include "texts/Language.h"

#include "texts/PageTexts.h"
#include "texts/TextLimits.h"

void TLanguage::Initiate() {
    // Only the lines are cleared; the language and the last page stay as they are.
    Texts.clear();
}

void TLanguage::SetLanguageType(TLanguageType Language) {
    ThisLanguageType = Language;
}

TLanguageType TLanguage::GetLanguageType() const {
    return ThisLanguageType;
}

void TLanguage::LoadPage(TLanguagePageType LanguagePage) {
    LastLanguagePage = LanguagePage;
    // Cleared first, so no line of the previous page can answer a lookup after the load.
    Texts.clear();
    LoadPageTexts(ThisLanguageType, LanguagePage, Texts);
}

TLanguagePageType TLanguage::GetLastLanguagePage() const {
    return LastLanguagePage;
}

QString TLanguage::GetTxt(const TTextKey& Key) const {
    return FindText(Texts, Key);
}

QString FindText(const QStringList& Lines, const TTextKey& Key) {
    for (const QString& line : Lines) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        // The key is cut to four characters, so the line "TITLE=x" never matches: "TITLE" is
        // compared with "TITL".
        if (QStringView(line).left(equals).compare(Key.str(), Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1, MaxTextLength);
    }
    return {};
}
