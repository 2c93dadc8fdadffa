#pragma once

#include "pages/service/MarginsController.h"
#include "pages/service/MarginsView.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The service margins dialog: the two margins in whole kelvin, a button for the program's
// defaults, OK and Cancel. Its logic is TMarginsController; the dialog is its view. A refused
// entry is told through `Messages`.
class TMarginsDialog : public QDialog, public TMarginsView {
public:
    TMarginsDialog(QWidget* Parent, TMessageService& Messages);

    void SetCaption(const QString& caption) override;
    void SetStaticText(TMarginText text, const QString& value) override;
    QString EntryText(TMarginEntry entry) const override;
    void SetEntryText(TMarginEntry entry, const QString& text) override;
    void SelectEntryText(TMarginEntry entry) override;
    void SetEntryFocus(TMarginEntry entry) override;

    // Shows the dialog modally for `Margins`; true when it ends with OK, `Margins` then set
    // from it.
    bool Execute(TServiceMargins& Margins);

    QFrame* Frame;
    QLabel* MarginsCaption;
    QLabel* OutletMarginCaption;
    QLineEdit* OutletMarginEntry;
    QLineEdit* OutletMarginUnit;
    QLabel* InletMarginCaption;
    QLineEdit* InletMarginEntry;
    QLineEdit* InletMarginUnit;
    QPushButton* DefaultMarginsButton;
    QPushButton* OkButton;
    QPushButton* CancelButton;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    QLineEdit* EntryOf(TMarginEntry entry) const;

    TMarginsController Controller;
    TServiceMargins Shown; // what the next showing starts from
};
