#pragma once

#include "core/Editions.h"
#include "engine/MotorVariants.h"

#include <QList>
#include <QString>

#include <memory>

class QPrinter;
class QWidget;
class TMessageService;
class TPrintDialog;

// The printer the table goes to first: the default printer, at 600 dots per inch on the
// edition's paper (A4 in the European edition, Letter in the US edition); none without a
// default printer.
std::unique_ptr<QPrinter> MotorTablePrinter(TEdition Edition);

// Prints the hydraulic-motor table: the user sees its pages on the default printer in `Dialog`,
// chooses the printer, the copies and the pages there, and prints them or cancels. `Grid` is
// the window's grid with its two heading rows; `Version` the program's version text. Without a
// default printer, or when the chosen one cannot be opened, the user is told through
// `Messages` and nothing is printed. True once printed; false when nothing was printed.
bool PrintMotorTable(const QList<TMotorDataCells>& Grid, const QString& Version, TEdition Edition,
                     TMessageService& Messages, TPrintDialog& Dialog, QWidget* Parent = nullptr);

inline const QString NoPrinterMessage =
    QStringLiteral("No printer is set up as the default printer. The motor data were not printed.");
inline const QString PrinterFailedMessage =
    QStringLiteral("The printer could not be opened. The motor data were not printed.");
