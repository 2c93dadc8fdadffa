/*
 * Shows every message in one modal QMessageBox with the program's title, parented to the active
 * window. The button pressed is turned into the answer that each method returns.
 */
#include "ui/QtMessageService.h"

#include <QApplication>
#include <QMessageBox>

namespace {

const QString BoxTitle = QStringLiteral("Air Oil Cooler Software");

QMessageBox::StandardButton Ask(QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons) {
    // Plain text: a caption typed by the user is quoted in some messages and must show as typed.
    QMessageBox box(icon, BoxTitle, text, buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void TQtMessageService::Error(const QString& text) {
    Ask(QMessageBox::Critical, text, QMessageBox::Ok);
}

void TQtMessageService::Information(const QString& text) {
    Ask(QMessageBox::Information, text, QMessageBox::Ok);
}

bool TQtMessageService::YesNo(const QString& text) {
    // Only Yes gives true; No, or closing the box some other way, gives false.
    return Ask(QMessageBox::Critical, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

TUnsavedChoice TQtMessageService::SaveDiscardCancel(const QString& text) {
    switch (Ask(QMessageBox::Warning, text,
                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
    case QMessageBox::Save:
        return TUnsavedChoice::Save;
    case QMessageBox::Discard:
        return TUnsavedChoice::Discard;
    // Cancel and any other way of closing the box count as Cancel, so nothing is saved or
    // discarded.
    default:
        return TUnsavedChoice::Cancel;
    }
}
