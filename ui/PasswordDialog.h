#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The service password dialog: one hidden entry, OK and Cancel. It starts empty at every
// showing.
class TPasswordDialog : public QDialog {
public:
    explicit TPasswordDialog(QWidget* Parent);

    QString TypedPassword() const;

    QLabel* PromptLabel;
    QLineEdit* PasswordEntry;
    QPushButton* OkButton;
    QPushButton* CancelButton;

protected:
    void showEvent(QShowEvent* Event) override;
};
