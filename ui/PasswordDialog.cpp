/*
 * A modal password prompt with a masked entry, OK and Cancel, laid out in a fixed-size grid. The
 * caller runs it and reads TypedPassword afterwards. Every showing empties the entry, so nothing
 * typed before carries over to the next prompt.
 */
#include "ui/PasswordDialog.h"

#include "ui/Controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

TPasswordDialog::TPasswordDialog(QWidget* Parent)
    : QDialog(Parent), PromptLabel(NewLabel(QStringLiteral("Label1"), this)),
      PasswordEntry(NewEntry(QStringLiteral("edPW"), this)),
      OkButton(NewButton(QStringLiteral("OKBtn"), this)),
      CancelButton(NewButton(QStringLiteral("CancelBtn"), this)) {
    setObjectName(QStringLiteral("dlgWritePW"));
    setWindowTitle(QStringLiteral("Password Dialog"));
    // A close box and nothing else in the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    PromptLabel->setText(QStringLiteral("Enter password:"));
    PasswordEntry->setEchoMode(QLineEdit::Password);
    PasswordEntry->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // "*"
    PasswordEntry->setMinimumWidth(220);
    OkButton->setText(QStringLiteral("OK"));
    // As the default button, OK accepts the dialog when Enter is pressed in the entry.
    OkButton->setDefault(true);
    CancelButton->setText(QStringLiteral("Cancel"));
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QGridLayout(this);
    layout->addWidget(PromptLabel, 0, 0);
    layout->addWidget(PasswordEntry, 1, 0);
    layout->addLayout(buttons, 2, 0);
    // The dialog takes exactly its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The entry is emptied only when the dialog is next shown, so the text is still readable after
// exec returns. It is empty when nothing was typed.
QString TPasswordDialog::TypedPassword() const {
    return PasswordEntry->text();
}

// Focus goes to the emptied entry so typing starts at once. The dialog is then centred on its
// screen's available area, which is skipped when it has no screen.
void TPasswordDialog::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    PasswordEntry->clear();
    PasswordEntry->setFocus();
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}
