#include "pages/printsetup/PrintSetupSettings.h"

namespace {
const QString PrintPageKey = QStringLiteral("\\PrintPage");
const QString LanguageValue = QStringLiteral("LocalLaguage");
const QString YourRefValue = QStringLiteral("YourRef");
const QString OurRefValue = QStringLiteral("OurRef");

QString StoredReference(const TSettingsStore& Reg, const QString& Value) {
    QString text;
    Reg.ReadShortText(text, TPrintSetupSettings::MaxReferenceLength, PrintPageKey, Value);
    return text;
}
} // namespace

std::optional<int32_t> TStorePrintSetupSettings::ReportLanguage() const {
    int32_t language = 0;
    if (!Reg.ReadInteger(language, PrintPageKey, LanguageValue))
        return std::nullopt;
    return language;
}

QString TStorePrintSetupSettings::YourRef() const {
    return StoredReference(Reg, YourRefValue);
}

QString TStorePrintSetupSettings::OurRef() const {
    return StoredReference(Reg, OurRefValue);
}

void TStorePrintSetupSettings::Store(int32_t Language, const QString& OurRef,
                                     const QString& YourRef) {
    Reg.WriteInteger(Language, PrintPageKey, LanguageValue);
    Reg.WriteText(OurRef, PrintPageKey, OurRefValue);
    Reg.WriteText(YourRef, PrintPageKey, YourRefValue);
}

void TMemoryPrintSetupSettings::Store(int32_t Language, const QString& OurRef,
                                      const QString& YourRef) {
    this->Language = Language;
    Our = OurRef;
    Your = YourRef;
}
