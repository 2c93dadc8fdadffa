#include "ui/MotorTablePrinter.h"

#include "core/MessageService.h"
#include "core/RegionalSettings.h"
#include "pages/dimensions/MotorDataTable.h"
#include "report/EditionPaper.h"
#include "report/MotorTablePainting.h"
#include "ui/PrintDialog.h"

#include <QPrinter>
#include <QPrinterInfo>

std::unique_ptr<QPrinter> MotorTablePrinter(TEdition Edition) {
    // Without a printer Qt would quietly write a PDF file nobody asked for. Printers without a
    // default are offered in the print dialog, starting with the first.
    QPrinterInfo destination = QPrinterInfo::defaultPrinter();
    if (destination.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
        destination = QPrinterInfo::availablePrinters().constFirst();
    if (destination.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(destination, QPrinter::HighResolution);
    printer->setResolution(MotorTableResolution);
    printer->setPageSize(EditionPaper(Edition == TEdition::US));
    printer->setDocName(MotorDataCaption);
    return printer;
}

bool PrintMotorTable(const QList<TMotorDataCells>& Grid, const QString& Version, TEdition Edition,
                     TMessageService& Messages, TPrintDialog& Dialog, QWidget* Parent) {
    const std::unique_ptr<QPrinter> printer = MotorTablePrinter(Edition);
    if (!printer) {
        Messages.Error(NoPrinterMessage);
        return false;
    }

    TMotorTableInput input;
    input.Grid = Grid;
    input.Title = MotorDataCaption;
    input.VersionLine = MotorDataVersionLine(Version, QDate::currentDate());
    input.DecimalSeparator = Regional().DecimalSeparator;
    // The preview draws first; the printout is the last drawing.
    bool drawn = false;
    const bool printed = Dialog.PreviewAndPrint(
        *printer, [&](QPrinter& chosen) { drawn = PaintMotorTable(chosen, input); }, Parent);
    if (printed && !drawn) {
        Messages.Error(PrinterFailedMessage);
        return false;
    }
    return printed;
}
