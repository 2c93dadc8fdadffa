/*
 * Sizes a cooler from select arguments and writes the selection report as the window's print
 * command would, to an .odt or .pdf file. The output path is checked before any work. The
 * selection then runs against one reading of the catalogue, and its messages go to the error
 * stream. A headless print setup dialog is filled with the references and confirmed, and the print
 * command's callback builds, lays out and saves the report. Status is 2 for bad arguments, a
 * refused path or a selection that could not run. It is 1 for no result, a data fault or a failed
 * save, and 0 once the report is written.
 */
#include "app/cli/ReportCommand.h"

#include "app/cli/CommandLineSelection.h"
#include "app/cli/ReportArguments.h"
#include "core/DataFault.h"
#include "core/OutputPath.h"
#include "core/VisibleText.h"
#include "pages/printsetup/HeadlessPrintSetupView.h"
#include "pages/printsetup/PrintCommand.h"
#include "pages/printsetup/PrintSetupController.h"
#include "report/EditionPaper.h"
#include "report/ReportFile.h"
#include "report/SelectionReport.h"
#include "report/TextDocumentWriter.h"
#include "texts/Language.h"

#include <QDate>

int RunReportCommand(const QStringList& Arguments, const QString& IniFilePath, QTextStream& Out,
                     QTextStream& Err, const TDiagramDrawing& DrawDiagram) {
    TReportRequest request;
    QString error;
    if (!ParseReportArguments(Arguments, request, error)) {
        Err << error << "\nRun \"aircooler-cli report --help\" for the arguments.\n";
        return 2;
    }
    // A refused output path ends the run before the selection is calculated.
    const QString refusal = OutputPathRefusal(request.OutFile);
    if (!refusal.isEmpty()) {
        Err << QStringLiteral("The report could not be saved as \"%1\": %2.\n")
                   .arg(WithVisibleControlCharacters(request.OutFile), refusal);
        return 2;
    }

    // One reading of each data file serves every model the run rates.
    const KeptCatalogue catalogue(IniFilePath);
    const SelectionCaptions captions = CaptionsIn(request.Selection.Language);
    CommandLineSelection run;
    // With no --model given, the run chooses a new cooler; otherwise it calculates the named
    // model. The grid and the diagram are requested, since the report prints both.
    if (!RunCommandLineSelection(request.Selection, request.Selection.Model.isEmpty(), captions,
                                 catalogue, run, error, SelectionDetail::GridAndDiagram)) {
        Err << error << '\n';
        return 2;
    }
    for (const TShownMessage& message : run.Outcome.Messages)
        Err << message.Text << '\n';
    if (!run.Outcome.Succeeded()) {
        // A failure that recorded no message still prints one line, so the error stream is never
        // silent.
        if (run.Outcome.Messages.isEmpty())
            Err << "No result.\n";
        return 1;
    }

    // The print setup of a program's first print, filled in and confirmed as the user would.
    TMemoryPrintSetupSettings stored;
    // Overrides the stored language only when --report-language was given.
    if (request.ReportLanguage)
        stored.Language = *request.ReportLanguage;
    THeadlessPrintSetupView dialog;
    bool firstTime = true;
    // firstTime is true, as for the program's first print.
    TPrintSetupController printSetup(dialog, stored, firstTime);
    // Called when the dialog would open: the references are filled in and the dialog is confirmed
    // by returning true.
    dialog.OnShowModal = [&] {
        dialog.SetYourRefText(request.YourRef);
        dialog.SetOurRefText(request.OurRef);
        return true;
    };

    int status = 0;
    TLanguage language;
    language.SetLanguageType(request.Selection.Language);
    // status is captured by reference, so failures inside the callback reach the return below.
    RunPrintCommand(language, printSetup, [&](const TPrintSetupChoice& choice) {
        const TSelectionReport report{ReportDataOf(run.Request, run.Outcome, run.Models),
                                      choice.Texts, choice.References, run.Request.USEdition,
                                      IniFilePath};
        const QImage diagram =
            run.Outcome.Diagram ? DrawDiagram(InReportLanguage(*run.Outcome.Diagram, choice.Texts))
                                : QImage();
        TTextDocumentWriter writer;
        // A data fault while laying out the report sets status 1, and nothing is saved.
        try {
            WriteSelectionReport(writer, report, QDate::currentDate(), diagram);
        } catch (const EDataFault& e) {
            Err << e.Message() << '\n';
            status = 1;
            return;
        }
        if (!SaveReport(writer.Document(), request.OutFile, request.Format,
                        EditionPaper(report.USEdition), error)) {
            Err << QStringLiteral("The report could not be saved as \"%1\": %2.\n")
                       .arg(WithVisibleControlCharacters(request.OutFile), error);
            status = 1;
            return;
        }
        Out << QStringLiteral("Report written to \"%1\".\n")
                   .arg(WithVisibleControlCharacters(request.OutFile));
    });
    return status;
}
