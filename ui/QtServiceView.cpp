/*
 * Hangs the service entry on the selection page's logo: a mouse button released there goes to the
 * entry, and the window is told when the entry reports changed margins. The two dialogs are made
 * on first use, parented to the window, and reused after that.
 */
#include "ui/QtServiceView.h"

#include "ui/MainWindow.h"
#include "ui/MarginsDialog.h"
#include "ui/PasswordDialog.h"
#include "ui/SelectionPage.h"

#include <QLabel>
#include <QMouseEvent>

TQtServiceView::TQtServiceView(TMainWindow& Window)
    : Window(Window), Settings(Window.StoreRoots()),
      Entry(*this, Settings, Window.MessageService(), Window.ServiceMargins, Window.Edition()) {
    // The selection page must exist before this view is made.
    Window.SelectionPage->LogoLabel->installEventFilter(this);
}

bool TQtServiceView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && watched == Window.SelectionPage->LogoLabel) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (Entry.OnLogoClicked(mouse->button(), mouse->modifiers()))
            Window.MarginsChanged();
    }
    // The base filter lets the event through, so the logo still gets it.
    return QObject::eventFilter(watched, event);
}

TPasswordDialog& TQtServiceView::dlgWritePW() {
    if (!PasswordDialog)
        PasswordDialog = new TPasswordDialog(&Window);
    return *PasswordDialog;
}

TMarginsDialog& TQtServiceView::dlgTempDev() {
    if (!MarginsDialog)
        MarginsDialog = new TMarginsDialog(&Window, Window.MessageService());
    return *MarginsDialog;
}

bool TQtServiceView::ExecutePasswordDialog(QString& Password) {
    TPasswordDialog& dialog = dlgWritePW();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Password = dialog.TypedPassword();
    return true;
}

bool TQtServiceView::ExecuteMarginsDialog(TServiceMargins& Margins) {
    return dlgTempDev().Execute(Margins);
}
