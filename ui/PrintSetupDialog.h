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

// The print setup `TPrintSetupDialog`: the report's language and the two references, as a small
// fixed modal dialog over the print setup's logic. Its stored values are the user's.
class TPrintSetupDialog : public QDialog, public TPrintSetupView {
    Q_OBJECT

public:
    // Its stored values are in the settings store `Roots` names.
    TPrintSetupDialog(QWidget* Parent, bool& PrintSetupNotYetShown, const TSettingsRoots& Roots);

    TPrintSetupController& Controller() { return PrintSetup; }

    void SetReferenceCaptions(const QString& YourRef, const QString& OurRef) override;
    void SetLanguageGroupCaption(const QString& Caption) override;
    void SetLanguageButtonCaption(int Button, const QString& Caption) override;
    void CheckLanguageButton(int Button) override;
    std::optional<int> CheckedLanguageButton() const override;
    QString YourRefText() const override;
    void SetYourRefText(const QString& Text) override;
    QString OurRefText() const override;
    void SetOurRefText(const QString& Text) override;
    bool ShowModal() override;

    QGroupBox* YourReferenceGroup;
    QLineEdit* YourReferenceEntry;
    QLineEdit* YourCommentEntry; // never shown
    QGroupBox* OurReferenceGroup;
    QLineEdit* OurReferenceEntry;
    QGroupBox* LanguageGroup;
    std::array<QRadioButton*, PrintLanguageButtonCount> LanguageButtons;
    QPushButton* OkButton;
    QPushButton* CancelButton;

protected:
    // Return in a reference field moves the focus on instead of pressing OK.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QWidget* NewReferenceColumn();
    QWidget* NewLanguageGroup();

    TStorePrintSetupSettings Settings;
    TPrintSetupController PrintSetup;
};
