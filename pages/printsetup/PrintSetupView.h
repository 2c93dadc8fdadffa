#pragma once

#include "report/ReportFormat.h"

#include <QString>

#include <optional>

// The print setup dialog as its logic sees it. The window, the tests and the command-line tool
// each implement it. Checking a button or setting a text through this interface runs nothing;
// a click on a language button reaches the controller from the view.
class TPrintSetupView {
public:
    virtual ~TPrintSetupView() = default;

    // The captions of the groups `YourReferenceGroup` and `OurReferenceGroup`.
    virtual void SetReferenceCaptions(const QString& YourRef, const QString& OurRef) = 0;
    // The caption of `LanguageGroup` and of the language buttons (PrintLanguageButtons order).
    virtual void SetLanguageGroupCaption(const QString& Caption) = 0;
    virtual void SetLanguageButtonCaption(int Button, const QString& Caption) = 0;

    // Whether the button is offered to the user: the edition's languages.
    virtual bool LanguageOffered(int Button) const = 0;
    // Checks one button, the others not.
    virtual void CheckLanguageButton(int Button) = 0;
    // None when no button is checked.
    virtual std::optional<int> CheckedLanguageButton() const = 0;

    // The caption of `FormatGroup` and of its two buttons, and of the button `SaveAsButton`.
    virtual void SetFormatCaptions(const QString& Group, const QString& Odf,
                                   const QString& Pdf) = 0;
    virtual void SetSaveAsCaption(const QString& Caption) = 0;
    virtual void CheckFormat(TReportFormat Format) = 0;
    virtual TReportFormat CheckedFormat() const = 0;

    // The entries `YourReferenceEntry` and `OurReferenceEntry`.
    virtual QString YourRefText() const = 0;
    virtual void SetYourRefText(const QString& Text) = 0;
    virtual QString OurRefText() const = 0;
    virtual void SetOurRefText(const QString& Text) = 0;

    // Runs the dialog until the user closes it; true for OK and "Save as", false for Cancel or
    // the close box.
    virtual bool ShowModal() = 0;
    // Whether the dialog was last closed by "Save as", which lets the user pick the file.
    virtual bool SaveAsChosen() const = 0;
};
