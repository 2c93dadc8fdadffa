#pragma once

#include "pages/printsetup/PrintLanguages.h"
#include "pages/printsetup/PrintSetupController.h"
#include "pages/printsetup/PrintSetupSettings.h"
#include "pages/printsetup/PrintSetupView.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The print setup `TPrintSetupDialog`: the two references, the report's language and its format,
// as a small fixed modal dialog over the print setup's logic. OK writes the report into the
// documents folder, "Save as" lets the user pick the file. Its stored values are the user's.
class TPrintSetupDialog : public QDialog, public TPrintSetupView {
    Q_OBJECT

public:
    // Its stored values are in the settings store `Roots` names; it offers the languages the
    // edition's window offers.
    TPrintSetupDialog(QWidget* Parent, bool& PrintSetupNotYetShown, const TSettingsRoots& Roots,
                      bool USEdition);

    TPrintSetupController& Controller() { return PrintSetup; }
    TPrintSetupSettings& StoredSettings() { return Settings; }

    void SetReferenceCaptions(const QString& YourRef, const QString& OurRef) override;
    void SetLanguageGroupCaption(const QString& Caption) override;
    void SetLanguageButtonCaption(int Button, const QString& Caption) override;
    bool LanguageOffered(int Button) const override;
    void CheckLanguageButton(int Button) override;
    std::optional<int> CheckedLanguageButton() const override;
    QString YourRefText() const override;
    void SetYourRefText(const QString& Text) override;
    QString OurRefText() const override;
    void SetOurRefText(const QString& Text) override;
    void SetFormatCaptions(const QString& Group, const QString& Odf, const QString& Pdf) override;
    void SetSaveAsCaption(const QString& Caption) override;
    void CheckFormat(TReportFormat Format) override;
    TReportFormat CheckedFormat() const override;
    bool ShowModal() override;
    bool SaveAsChosen() const override { return SaveAsPressed; }

    QGroupBox* YourReferenceGroup;
    QLineEdit* YourReferenceEntry;
    QLineEdit* YourCommentEntry; // never shown
    QGroupBox* OurReferenceGroup;
    QLineEdit* OurReferenceEntry;
    QGroupBox* LanguageGroup;
    std::array<QRadioButton*, PrintLanguageButtonCount> LanguageButtons;
    QGroupBox* FormatGroup;
    QRadioButton* OdfButton;
    QRadioButton* PdfButton;
    QPushButton* OkButton;
    QPushButton* SaveAsButton;
    QPushButton* CancelButton;

protected:
    // Return in a reference field moves the focus on instead of pressing OK.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QWidget* NewReferenceColumn();
    QWidget* NewLanguageGroup();
    QWidget* NewFormatGroup();

    const bool USEdition;
    bool SaveAsPressed = false;
    TStorePrintSetupSettings Settings;
    TPrintSetupController PrintSetup;
};
