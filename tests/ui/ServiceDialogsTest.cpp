/*
 * Tests the hidden service entry on the selection page. A release of the right button with Ctrl
 * held over the logo asks for a password, then opens the margins dialog, whose values are stored
 * and used by the next calculation. Each test builds the window with the real selection logic,
 * makes it the active window on the selection page, and attaches a TQtServiceView. The dialogs are
 * modal, so a test arms WhenShown before the release that opens them. Its polling timer then runs
 * inside the dialog's own event loop and appends each matching dialog's object name to Opened, in
 * the order they appeared.
 */
#include "tests/support/WindowTestSupport.h"

#include "core/RegionalSettings.h"
#include "settings/SettingsStore.h"
#include "ui/MarginsDialog.h"
#include "ui/PasswordDialog.h"
#include "ui/QtServiceView.h"
#include "ui/SelectionPage.h"
#include "ui/SelectionPageLogic.h"
#include "ui/UnitEntry.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>

namespace {

// The window with the selection logic and the service entry, showing the selection page.
class ServiceDialogs : public WindowTest {
protected:
    void SetUp() override {
        Window = StartWindow([](TMainWindow& w) {
            w.SetSelectionPageHooks(std::make_unique<TSelectionPageLogic>(w));
        });
        QApplication::setActiveWindow(Window.get());
        Window->PageTabs->setCurrentIndex(SelectionPageIndex);
        Service = std::make_unique<TQtServiceView>(*Window);
    }
    // The service view is dropped here, while the window it was built on still exists.
    void TearDown() override { Service.reset(); }

    // A mouse button released over the logo.
    void ReleaseOnLogo(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
        QLabel* logo = Window->SelectionPage->LogoLabel;
        const QPointF at(logo->width() / 2.0, logo->height() / 2.0);
        // The release leaves no button held, hence Qt::NoButton; the global position is mapped
        // from the logo's own centre.
        QMouseEvent release(QEvent::MouseButtonRelease, at, logo->mapToGlobal(at), button,
                            Qt::NoButton, modifiers);
        // sendEvent delivers at once, so any modal dialog the release opens runs its loop inside
        // this call. The tests read Opened right after it returns.
        QApplication::sendEvent(logo, &release);
    }

    // Runs `use` on the modal dialog named `name` once it is shown; `use` closes it. A dialog
    // that does not show within a few seconds, or another one in its place, is rejected, so a
    // failing test never hangs in a dialog.
    void WhenShown(const QString& name, const std::function<void(QDialog*)>& use) {
        // Parented to the window, so a timer left over from a failed test dies with the window.
        auto* poll = new QTimer(Window.get());
        const QDeadlineTimer deadline(5000);
        // name and use are copied into the lambda, so they outlive the caller's arguments.
        QObject::connect(poll, &QTimer::timeout, [this, poll, deadline, name, use] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            const bool shown = dialog && dialog->isVisible() && dialog->objectName() == name;
            if (!shown && !deadline.hasExpired())
                return;
            // Stopped before use runs, so each armed timer handles exactly one dialog; deleteLater
            // because the timer is still inside its own timeout.
            poll->stop();
            poll->deleteLater();
            // On timeout a wrong dialog is rejected so its exec returns; nothing is appended, so
            // the test's check of Opened fails instead of hanging.
            if (!shown) {
                if (dialog)
                    dialog->reject();
                return;
            }
            Opened.append(name);
            use(dialog);
        });
        // A 1 ms interval checks on nearly every pass of whatever event loop is running, including
        // a dialog's.
        poll->start(1);
    }

    void EnterPassword(const QString& password) {
        WhenShown("dlgWritePW", [password](QDialog* dialog) {
            auto* pw = static_cast<TPasswordDialog*>(dialog);
            pw->PasswordEntry->setText(password);
            pw->OkButton->click();
        });
    }

    TScopedRegionalSettings Point{QLatin1Char('.')};
    std::unique_ptr<TMainWindow> Window;
    std::unique_ptr<TQtServiceView> Service;
    QStringList Opened;
};

TEST_F(ServiceDialogs, OnlyCtrlWithTheRightButtonOpensThePasswordDialog) {
    ReleaseOnLogo(Qt::LeftButton, Qt::ControlModifier);
    ReleaseOnLogo(Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(Window->findChild<TPasswordDialog*>(), nullptr);

    WhenShown("dlgWritePW", [](QDialog* dialog) {
        static_cast<TPasswordDialog*>(dialog)->CancelButton->click();
    });
    ReleaseOnLogo(Qt::RightButton, Qt::ControlModifier);
    // Cancel ends the chain, so only the password dialog was opened; the two wrong releases opened
    // nothing.
    EXPECT_EQ(Opened, QStringList{"dlgWritePW"});
}

TEST_F(ServiceDialogs, PasswordDialogHidesWhatIsTypedAndStartsEmptyEachTime) {
    TPasswordDialog& dialog = Service->dlgWritePW();
    EXPECT_EQ(dialog.windowTitle(), "Password Dialog");
    EXPECT_EQ(dialog.PromptLabel->text(), "Enter password:");
    EXPECT_EQ(dialog.PasswordEntry->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dialog.OkButton->isDefault());
    // Text set before show is gone afterwards, so the dialog clears its entry each time it is
    // shown.
    dialog.PasswordEntry->setText("left from before");
    dialog.show();
    EXPECT_EQ(dialog.TypedPassword(), "");
    dialog.hide();
}

// The whole entry as a service engineer goes through it: the password, the defaults, OK. The
// very next calculation on the selection page works with the new margin.
TEST_F(ServiceDialogs, NewMarginsAreStoredAndUsedByTheNextCalculation) {
    TSelectionPage& page = *Window->SelectionPage;
    page.Input(TSelectionEntry::OilFlow)->Edit()->setText("26,4"); // US gpm
    page.Input(TSelectionEntry::MaxTemp)->Edit()->setText("140");  // °F
    page.Input(TSelectionEntry::AirTemp)->Edit()->setText("86");
    page.Input(TSelectionEntry::Altitude)->Edit()->setText("0");
    page.Input(TSelectionEntry::HeatDiss)->Edit()->setText("68240"); // Btu/hr
    // A tab-reason FocusOut reads each entry in its unit, as leaving it by Tab would.
    for (QLineEdit* entry : {page.Input(TSelectionEntry::OilFlow)->Edit(),
                             page.Input(TSelectionEntry::MaxTemp)->Edit(),
                             page.Input(TSelectionEntry::AirTemp)->Edit(),
                             page.Input(TSelectionEntry::Altitude)->Edit(),
                             page.Input(TSelectionEntry::HeatDiss)->Edit()}) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(entry, &out);
    }
    page.CalculateNewButton->click();
    const QString inletBefore = page.ResultValue(TResultLine::OilInletTemp)->text();
    // A result must exist before the margins change, or the comparison below would prove nothing.
    ASSERT_FALSE(inletBefore.isEmpty()) << Recorded.Texts().join(" | ").toStdString();

    EnterPassword("ZK_735184_US");
    // Both timers poll at the same time; this one ignores the password dialog and waits for its
    // own name.
    WhenShown("dlgTempDev", [](QDialog* dialog) {
        auto* margins = static_cast<TMarginsDialog*>(dialog);
        margins->OutletMarginEntry->setText("40");
        margins->OkButton->click();
    });
    ReleaseOnLogo(Qt::RightButton, Qt::ControlModifier);

    EXPECT_EQ(Opened, (QStringList{"dlgWritePW", "dlgTempDev"}));
    // The margin is checked in memory and under \Page1 in the store.
    EXPECT_EQ(Window->ServiceMargins.OutputOilAirDev, 40);
    int32_t stored = 0;
    EXPECT_TRUE(
        TSettingsStore(Window->StoreRoots()).ReadInteger(stored, "\\Page1", "OutputOilAirDev"));
    EXPECT_EQ(stored, 40);

    // The page already shows what sizing under the new margin gives.
    const QString inletAfter = page.ResultValue(TResultLine::OilInletTemp)->text();
    // OK already recalculated the page. Clicking New again must give the same inlet value and
    // print state, so that refresh equals a fresh calculation.
    const bool printingAfter = Window->PrintMenuItem->isEnabled();
    EXPECT_NE(inletAfter, inletBefore);
    page.CalculateNewButton->click();
    EXPECT_EQ(page.ResultValue(TResultLine::OilInletTemp)->text(), inletAfter);
    EXPECT_EQ(Window->PrintMenuItem->isEnabled(), printingAfter);
}

TEST_F(ServiceDialogs, MarginsDialogUndoesATypedMinusAndCancelKeepsTheMargins) {
    EnterPassword("ZK_735184_US");
    WhenShown("dlgTempDev", [](QDialog* dialog) {
        auto* margins = static_cast<TMarginsDialog*>(dialog);
        EXPECT_EQ(margins->windowTitle(), "Temperature Deviations");
        EXPECT_EQ(margins->OutletMarginEntry->text(), "3");
        EXPECT_EQ(margins->OutletMarginEntry->maxLength(), 2);
        // A lone minus is undone; the message it raises is checked below.
        margins->InletMarginEntry->clear();
        margins->InletMarginEntry->insert("-");
        EXPECT_EQ(margins->InletMarginEntry->text(), "");
        margins->DefaultMarginsButton->click();
        EXPECT_EQ(margins->InletMarginEntry->text(), "6");
        margins->CancelButton->click();
    });
    // Set before opening, so the check below shows that Cancel did not overwrite it with the
    // dialog's values.
    Window->ServiceMargins.OilMaxOilDev = 8;
    ReleaseOnLogo(Qt::RightButton, Qt::ControlModifier);

    EXPECT_EQ(Opened, (QStringList{"dlgWritePW", "dlgTempDev"}));
    EXPECT_EQ(Recorded.Texts(), QStringList{"\"-\" is not an integer."});
    EXPECT_EQ(Window->ServiceMargins.OilMaxOilDev, 8);
    int32_t stored = 0;
    // Cancel also wrote nothing for that key to the store.
    EXPECT_FALSE(
        TSettingsStore(Window->StoreRoots()).ReadInteger(stored, "\\Page1", "OilMaxOilDev"));
}

} // namespace
