#include "pages/printsetup/PrintSetupController.h"

#include "pages/printsetup/PrintLanguages.h"
#include "report/ReportTextKeys.h"
#include "texts/Language.h"
#include "texts/PageTexts.h"

namespace {

QString WithoutColons(QString Caption) {
    return Caption.remove(QLatin1Char(':'));
}

// A stored number that names no language, or one without texts, writes the report in English
// rather than without any captions.
TLanguageType ReportLanguageOf(int32_t Stored) {
    if (Stored < 0 || Stored >= LanguageTypeCount)
        return ENGLISH;
    const auto language = static_cast<TLanguageType>(Stored);
    return HasTextTables(language) ? language : ENGLISH;
}

} // namespace

TPrintSetupController::TPrintSetupController(TPrintSetupView& View, TPrintSetupSettings& Settings,
                                             bool& PrintSetupNotYetShown)
    : View(View), Settings(Settings), PrintSetupNotYetShown(PrintSetupNotYetShown) {}

std::optional<TPrintSetupChoice> TPrintSetupController::Execute(TLanguage& Store) {
    OnShown(Store);
    const bool ok = View.ShowModal();
    const TPrintSetupChoice choice = OnClosed(Store);
    return ok ? std::optional(choice) : std::nullopt;
}

void TPrintSetupController::OnShown(TLanguage& Store) {
    // The reference captions in the user-interface language, the language names in the
    // language the window was in.
    Store.LoadPage(MainGroup);
    View.SetReferenceCaptions(WithoutColons(Store.GetTxt(ReportTextKey::YourRef)),
                              WithoutColons(Store.GetTxt(ReportTextKey::OurRef)));
    Store.SetLanguageType(WindowLanguage);
    Store.LoadPage(Page_5);
    View.SetLanguageGroupCaption(Store.GetTxt(PrintSetupTextKey::LanguageGroup));
    for (int i = 0; i < PrintLanguageButtonCount; ++i)
        View.SetLanguageButtonCaption(i, Store.GetTxt(PrintLanguageButtons()[i].CaptionKey));
    View.SetFormatCaptions(Store.GetTxt(PrintSetupTextKey::FormatGroup),
                           Store.GetTxt(PrintSetupTextKey::OdfFormat),
                           Store.GetTxt(PrintSetupTextKey::PdfFormat));
    View.SetSaveAsCaption(Store.GetTxt(PrintSetupTextKey::SaveAs));

    // A stored language whose button the dialog does not offer (a settings file carried over
    // from the other edition) would check a hidden button: the report is offered in English
    // instead. A language without a button of its own (US English) is written as stored.
    ChosenLanguage = ReportLanguageOf(Settings.ReportLanguage().value_or(ENGLISH));
    const std::optional<int> button = PrintLanguageButtonOf(ChosenLanguage);
    if (button && !View.LanguageOffered(*button))
        ChosenLanguage = ENGLISH;
    View.CheckLanguageButton(PrintLanguageButtonOf(ChosenLanguage).value_or(0));
    View.CheckFormat(Settings.Format());

    // Each run starts with empty references; later showings offer the last ones again.
    if (PrintSetupNotYetShown) {
        View.SetYourRefText(QString());
        View.SetOurRefText(QString());
    } else {
        // Cut as the report keeps them.
        View.SetYourRefText(TShortText(Settings.YourRef()));
        View.SetOurRefText(TShortText(Settings.OurRef()));
    }
    if (!CaseYourRef.isEmpty() || !CaseOurRef.isEmpty()) {
        View.SetYourRefText(TShortText(CaseYourRef));
        View.SetOurRefText(TShortText(CaseOurRef));
    }
    PrintSetupNotYetShown = false;
}

void TPrintSetupController::OnLanguagePicked(TLanguageType Language) {
    ChosenLanguage = Language;
}

TPrintSetupChoice TPrintSetupController::OnClosed(TLanguage& Store) {
    TPrintSetupChoice choice;
    choice.References.OurRef = View.OurRefText();
    choice.References.YourRef = View.YourRefText();
    choice.ReportLanguage = ChosenLanguage;
    choice.Format = View.CheckedFormat();
    choice.SaveAs = View.SaveAsChosen();
    Store.SetLanguageType(ChosenLanguage);
    choice.Texts = ReadReportTexts(Store);
    const std::optional<int> checked = View.CheckedLanguageButton();
    const int32_t language = checked ? PrintLanguageButtons()[*checked].Language : ENGLISH;
    Settings.Store(language, choice.References.OurRef, choice.References.YourRef, choice.Format);
    return choice;
}
