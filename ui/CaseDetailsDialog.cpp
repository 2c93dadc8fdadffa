/*
 * Provides a dialog for a case's header. It offers five single-line fields and a notes box,
 * captioned from the window's text variables, with OK and Cancel. ShowDetails copies the six
 * header fields of a case into the widgets. Details builds a new TCase from the widgets, so every
 * other member keeps TCase's defaults, and merging into a full case is left to the caller.
 */
#include "ui/CaseDetailsDialog.h"

#include "ui/WindowTextVariables.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TCaseDetailsDialog::TCaseDetailsDialog(const TWindowTextVariables& Texts, QWidget* Parent)
    : QDialog(Parent) {
    setObjectName(QStringLiteral("fCaseDetails"));
    // Uses the menu caption without its & marks and dots, so "Case &details..." becomes "Case
    // details".
    setWindowTitle(
        QString(Texts.CaseDetails).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
    const auto entry = [this](const char* Name) {
        auto* line = new QLineEdit(this);
        // Each field gets a fixed object name for lookup, like the other windows' controls.
        line->setObjectName(QLatin1String(Name));
        return line;
    };
    CustomerEntry = entry("edCustomer");
    ProjectEntry = entry("edProject");
    YourReferenceEntry = entry("edCaseYourRef");
    OurReferenceEntry = entry("edCaseOurRef");
    RevisionEntry = entry("edRevision");
    NotesEntry = new QPlainTextEdit(this);
    NotesEntry->setObjectName(QStringLiteral("mmCaseNotes"));
    auto* fields = new QFormLayout;
    fields->addRow(Texts.CustomerCaption, CustomerEntry);
    fields->addRow(Texts.ProjectCaption, ProjectEntry);
    fields->addRow(Texts.YourReferenceCaption, YourReferenceEntry);
    fields->addRow(Texts.OurReferenceCaption, OurReferenceEntry);
    fields->addRow(Texts.RevisionCaption, RevisionEntry);
    fields->addRow(Texts.NotesCaption, NotesEntry);
    // OK and Cancel end exec with Accepted or Rejected, which AskCaseDetailsInDialog checks.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
}

void TCaseDetailsDialog::ShowDetails(const TCase& Case) {
    CustomerEntry->setText(Case.Customer);
    ProjectEntry->setText(Case.Project);
    YourReferenceEntry->setText(Case.YourReference);
    OurReferenceEntry->setText(Case.OurReference);
    RevisionEntry->setText(Case.Revision);
    NotesEntry->setPlainText(Case.Notes);
}

TCase TCaseDetailsDialog::Details() const {
    // Starts from a default TCase, not from the case that ShowDetails received.
    TCase details;
    details.Customer = CustomerEntry->text();
    details.Project = ProjectEntry->text();
    details.YourReference = YourReferenceEntry->text();
    details.OurReference = OurReferenceEntry->text();
    details.Revision = RevisionEntry->text();
    details.Notes = NotesEntry->toPlainText();
    return details;
}
