#include "pages/printsetup/PrintSetupSettings.h"

namespace {
const QString PrintPageKey = QStringLiteral("\\PrintPage");
const QString LanguageValue = QStringLiteral("LocalLaguage");
const QString YourRefValue = QStringLiteral("YourRef");
const QString OurRefValue = QStringLiteral("OurRef");
const QString FormatValue = QStringLiteral("ReportFormat");
const QString SaveAsFolderValue = QStringLiteral("SaveAsFolder");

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

// Anything but a stored 1 is the word processor's format, which the program wrote before PDF
// could be chosen.
TReportFormat TStorePrintSetupSettings::Format() const {
    int32_t format = 0;
    return Reg.ReadInteger(format, PrintPageKey, FormatValue) && format == 1 ? TReportFormat::Pdf
                                                                             : TReportFormat::Odf;
}

QString TStorePrintSetupSettings::SaveAsFolder() const {
    return Reg.ReadText(PrintPageKey, SaveAsFolderValue);
}

void TStorePrintSetupSettings::Store(int32_t Language, const QString& OurRef,
                                     const QString& YourRef, TReportFormat Format) {
    Reg.WriteInteger(Language, PrintPageKey, LanguageValue);
    Reg.WriteText(OurRef, PrintPageKey, OurRefValue);
    Reg.WriteText(YourRef, PrintPageKey, YourRefValue);
    Reg.WriteInteger(Format == TReportFormat::Pdf ? 1 : 0, PrintPageKey, FormatValue);
}

void TStorePrintSetupSettings::StoreSaveAsFolder(const QString& Folder) {
    // A text value holds 255 characters; a longer folder, cut short, would name another one, so
    // it is not kept and the next "Save as" proposes the documents folder again.
    if (Folder.size() <= TSettingsStore::MaxTextLength)
        Reg.WriteText(Folder, PrintPageKey, SaveAsFolderValue);
}

void TMemoryPrintSetupSettings::Store(int32_t Language, const QString& OurRef,
                                      const QString& YourRef, TReportFormat Format) {
    this->Language = Language;
    Our = OurRef;
    Your = YourRef;
    StoredFormat = Format;
}
