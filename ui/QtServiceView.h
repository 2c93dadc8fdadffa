#pragma once

#include "pages/service/ServiceEntry.h"
#include "pages/service/ServiceView.h"
#include "settings/StoredValues.h"

#include <QObject>

class TMarginsDialog;
class TPasswordDialog;
class TMainWindow;

// The hidden service entry on the selection page's logo, with the password and margins dialogs
// as its view. The dialogs are made at their first showing and belong to the window.
class TQtServiceView : public QObject, public TServiceView {
public:
    explicit TQtServiceView(TMainWindow& Window);

    bool ExecutePasswordDialog(QString& Password) override;
    bool ExecuteMarginsDialog(TServiceMargins& Margins) override;

    TPasswordDialog& dlgWritePW();
    TMarginsDialog& dlgTempDev();

protected:
    // A mouse button released over the logo.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TMainWindow& Window;
    TStoreStoredValues Settings;
    TServiceEntry Entry;
    TPasswordDialog* PasswordDialog = nullptr;
    TMarginsDialog* MarginsDialog = nullptr;
};
