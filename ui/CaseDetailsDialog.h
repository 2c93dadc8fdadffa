#pragma once

#include "pages/case/CaseDocument.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
struct TWindowTextVariables;

// File > Case details...: who asked and the references, the revision and notes of the case.
// The references fill the print setup's when the report is printed.
class TCaseDetailsDialog : public QDialog {
public:
    TCaseDetailsDialog(const TWindowTextVariables& Texts, QWidget* Parent);

    // The dialog's fields from `Case`'s header, and the header as the fields hold it.
    void ShowDetails(const TCase& Case);
    TCase Details() const;

    QLineEdit* CustomerEntry;
    QLineEdit* ProjectEntry;
    QLineEdit* YourReferenceEntry;
    QLineEdit* OurReferenceEntry;
    QLineEdit* RevisionEntry;
    QPlainTextEdit* NotesEntry;
};
