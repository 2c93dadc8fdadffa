#pragma once

#include "pages/printsetup/PrintLanguages.h"
#include "pages/printsetup/PrintSetupView.h"

#include <array>
#include <functional>

// The print setup without a window: every control is a value. While the dialog is "shown",
// OnShowModal plays the user: it may type references or click a language through the
// controller, and answers OK (true) or Cancel.
class THeadlessPrintSetupView : public TPrintSetupView {
public:
    static std::array<bool, PrintLanguageButtonCount> AllOffered() {
        std::array<bool, PrintLanguageButtonCount> offered;
        offered.fill(true);
        return offered;
    }

    void SetReferenceCaptions(const QString& YourRef, const QString& OurRef) override;
    void SetLanguageGroupCaption(const QString& Caption) override {
        LanguageGroupCaption = Caption;
    }
    void SetLanguageButtonCaption(int Button, const QString& Caption) override;

    bool LanguageOffered(int Button) const override { return Offered.at(Button); }
    void CheckLanguageButton(int Button) override { Checked = Button; }
    std::optional<int> CheckedLanguageButton() const override { return Checked; }

    QString YourRefText() const override { return YourRef; }
    void SetYourRefText(const QString& Text) override { YourRef = Text; }
    QString OurRefText() const override { return OurRef; }
    void SetOurRefText(const QString& Text) override { OurRef = Text; }

    void SetFormatCaptions(const QString& Group, const QString& Odf, const QString& Pdf) override;
    void SetSaveAsCaption(const QString& Caption) override { SaveAsCaption = Caption; }
    void CheckFormat(TReportFormat Format) override { this->Format = Format; }
    TReportFormat CheckedFormat() const override { return Format; }

    bool ShowModal() override;
    bool SaveAsChosen() const override { return SaveAs; }
    std::function<bool()> OnShowModal;

    QString YourRefCaption;
    QString OurRefCaption;
    QString LanguageGroupCaption;
    std::array<QString, PrintLanguageButtonCount> ButtonCaptions;
    std::optional<int> Checked;
    // The command-line tool offers every language with texts.
    std::array<bool, PrintLanguageButtonCount> Offered = AllOffered();
    std::array<QString, 3> FormatCaptions;
    QString SaveAsCaption;
    TReportFormat Format = TReportFormat::Odf;
    bool SaveAs = false;
    QString YourRef;
    QString OurRef;
    int Showings = 0;
};
