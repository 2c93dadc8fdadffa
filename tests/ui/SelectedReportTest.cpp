// The report of a model that "Selected" rated on its own carries that model's diagram: written
// from the window and read back by LibreOffice.
#include "tests/support/ProgramRun.h"
#include "tests/support/WindowTestSupport.h"

#include "ui/PrintSetupDialog.h"
#include "ui/SelectionPage.h"
#include "ui/SelectionPageLogic.h"
#include "ui/UnitEntry.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

namespace {

// The time allowed to the soffice conversion below, in milliseconds: 300000 ms is five minutes.
constexpr int ConversionTimeoutMs = 300000;

class SelectedReport : public WindowTest {
protected:
    // Each test gets its own empty home folder, so the report is the only file in its Documents
    // folder and soffice keeps its profile there too.
    QTemporaryDir Home;
};

TEST_F(SelectedReport, CarriesTheSelectedModelsDiagram) {
    // HOME is set before the window starts, so the report lands in Home/Documents, where exactly
    // one file is expected below.
    qputenv("HOME", Home.path().toUtf8());
    TSelectionPageLogic* logic = nullptr;
    const std::unique_ptr<TMainWindow> window = StartOnSelectionPage(logic);
    // The written report is not opened in another program; returning true lets the window go on as
    // if it had been.
    window->OpenDocument = [](const QString&) { return true; };
    TSelectionPage* page = window->SelectionPage;
    for (const auto& [entry, text] : {std::pair{TSelectionEntry::OilFlow, "26,4"},
                                      {TSelectionEntry::MaxTemp, "140"},
                                      {TSelectionEntry::AirTemp, "86"},
                                      {TSelectionEntry::Altitude, "0"},
                                      {TSelectionEntry::HeatDiss, "68240"}})
        Type(page->Input(entry)->Edit(), text);
    // The fourth model (index 3) is calculated on its own, and printing is enabled only after
    // that; on failure the recorded messages are shown.
    Pick(page->ModelList, 3);
    page->CalculateSelectedButton->click();
    ASSERT_TRUE(window->PrintMenuItem->isEnabled()) << Recorded.Texts().join('|').toStdString();

    // The print setup dialog is modal, so trigger() below does not return until it closes; the
    // zero-delay timer runs inside the dialog's event loop and accepts it.
    QTimer::singleShot(0, window.get(), [&window] {
        window->findChild<TPrintSetupDialog*>(QStringLiteral("fPrePrint"))->OkButton->click();
    });
    window->PrintMenuItem->trigger();
    const QString documents = Home.filePath("Documents");
    const QStringList reports = QDir(documents).entryList(QDir::Files);
    ASSERT_EQ(reports.size(), 1) << Recorded.Texts().join('|').toStdString();
    const QString odt = QDir(documents).filePath(reports[0]);

    TProgramStart start;
    start.Environment.insert("HOME", Home.path());
    start.TimeoutMs = ConversionTimeoutMs;
    // The -env:UserInstallation argument gives soffice a profile folder under Home, and the PDF is
    // written to Home itself.
    const TProgramRun convert = RunProgram(
        "soffice",
        {"-env:UserInstallation=" + QUrl::fromLocalFile(Home.filePath("profile")).toString(),
         "--headless", "--norestore", "--convert-to", "pdf", "--outdir", Home.path(), odt},
        start);
    ASSERT_EQ(convert.Code, 0) << convert.Err.toStdString();
    // The conversion keeps the report's base name, so Home/X.odt becomes Home/X.pdf.
    const QString pdf = Home.filePath(QFileInfo(odt).completeBaseName() + ".pdf");
    const QString images = RunProgram("pdfimages", {"-list", pdf}).Out;
    // The logo, and the diagram at the size the window renders it for a report.
    EXPECT_TRUE(QRegularExpression("\\simage\\s+900\\s+560\\s").match(images).hasMatch())
        << images.toStdString();
    // pdftotext writes to standard output when given "-", and the model picked on the page must
    // appear in that text.
    EXPECT_TRUE(RunProgram("pdftotext", {pdf, "-"}).Out.contains(page->ModelList->currentText()));
}

} // namespace
