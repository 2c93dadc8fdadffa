#pragma once

#include <functional>

class QPrinter;
class QWidget;

// Draws the pages on a printer: the one the user chose, or the preview's.
using TPagePainter = std::function<void(QPrinter& Printer)>;

// How the user looks at pages before they are printed and chooses how to print them: a preview
// of the pages on the printer offered, and the standard print dialog with the printer, the
// copies and the pages. Both are modal, so the window reaches them through this interface and
// the tests put a fake in their place.
class TPrintDialog {
public:
    virtual ~TPrintDialog() = default;
    // Shows the pages `Paint` draws on `Printer`; when the user prints them, `Paint` draws them
    // once more on `Printer` as the user set it up in the print dialog. True once printed, false
    // when the user cancelled and nothing was printed.
    virtual bool PreviewAndPrint(QPrinter& Printer, const TPagePainter& Paint, QWidget* Parent) = 0;
};

// The Qt dialogs: the print preview, whose Print button opens the print dialog.
class TQtPrintDialog : public TPrintDialog {
public:
    bool PreviewAndPrint(QPrinter& Printer, const TPagePainter& Paint, QWidget* Parent) override;
};
