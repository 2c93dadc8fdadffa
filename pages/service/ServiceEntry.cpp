/*
 * Opens the service margins dialog from a Ctrl+right click on the logo, after a password check
 * whose expected text depends on the edition. The dialog edits the shared Margins in place. When
 * it ends with OK they are stored in Settings, and the caller learns whether they differ from
 * before.
 */
#include "pages/service/ServiceEntry.h"

#include "core/MessageService.h"
#include "pages/service/ServiceView.h"
#include "settings/ServiceMargins.h"

#include <QString>

TServiceEntry::TServiceEntry(TServiceView& View, TStoredValues& Settings, TMessageService& Messages,
                             TServiceMargins& Margins, TEdition Edition)
    : View(View), Settings(Settings), Messages(Messages), Margins(Margins), Edition(Edition) {}

bool TServiceEntry::OnLogoClicked(Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers) {
    if (Button != Qt::RightButton || !Modifiers.testFlag(Qt::ControlModifier))
        return false;
    const QString expected =
        Edition == TEdition::US ? QStringLiteral("ZK_735184_US") : QStringLiteral("ZK_735184_EU");
    QString password;
    // Loops until the password matches; cancelling the password dialog or declining another try
    // ends with false.
    while (true) {
        if (!View.ExecutePasswordDialog(password))
            return false;
        if (password == expected)
            break;
        if (!Messages.YesNo(QStringLiteral("Wrong password! Will you try again?")))
            return false;
    }
    // Copied before the dialog so the result can tell an OK that changed the margins from one that
    // did not.
    const TServiceMargins before = Margins;
    if (!View.ExecuteMarginsDialog(Margins))
        return false;
    StoreServiceMargins(Settings, Margins);
    return Margins != before;
}
