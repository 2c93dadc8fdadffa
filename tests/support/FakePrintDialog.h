#pragma once

#include "ui/PrintDialog.h"

#include <QList>
#include <QPageSize>
#include <QPrinter>
#include <QString>

// Plays the user in the preview and the print dialog: prints on the printer as offered, or
// cancels; either way it keeps what it was offered.
class TFakePrintDialog : public TPrintDialog {
public:
    struct TOffer {
        QString PrinterName;
        QPageSize Paper;
        int Resolution = 0;
    };

    explicit TFakePrintDialog(bool Accept) : Accept(Accept) {}
    bool PreviewAndPrint(QPrinter& Printer, const TPagePainter& Paint, QWidget*) override {
        Offers.append(
            {Printer.printerName(), Printer.pageLayout().pageSize(), Printer.resolution()});
        if (Accept)
            Paint(Printer);
        return Accept;
    }

    bool Accept;
    QList<TOffer> Offers;
};
