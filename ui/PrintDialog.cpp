#include "ui/PrintDialog.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

bool TQtPrintDialog::PreviewAndPrint(QPrinter& Printer, const TPagePainter& Paint,
                                     QWidget* Parent) {
    QPrintPreviewDialog preview(&Printer, Parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&Paint](QPrinter* printer) { Paint(*printer); });
    // The preview is accepted only once its print dialog was accepted and the pages printed.
    return preview.exec() == QDialog::Accepted;
}
