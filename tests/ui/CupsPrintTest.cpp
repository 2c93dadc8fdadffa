// Real print jobs end to end: the motor table goes to the default printer of a CUPS server
// this test starts for itself (its own configuration, spool and socket, named by CUPS_SERVER),
// whose default destination is a cups-pdf queue writing into the test's folder. A job must
// complete with as many pages as the layout gives for that printer's page, on the edition's
// paper, its columns apart. The preview and the print dialog are played by a fake, since the
// real ones are modal.

#include "tests/support/FakePrintDialog.h"
#include "tests/support/PdfColumnGaps.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/WindowTestSupport.h"

#include "core/RegionalSettings.h"
#include "pages/dimensions/MotorDataTable.h"
#include "report/EditionPaper.h"
#include "report/MotorTablePainting.h"
#include "settings/Edition.h"
#include "ui/HydraulicMotorDataWindow.h"
#include "ui/MotorTablePrinter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

namespace {

const QString QueueName = QStringLiteral("AircoolerTestPdf");
// Columns stand at least this far apart on paper, in points: well over the space between the
// words of a cell (2.75 points in the row font), a little under the table's gap (7.2 points).
constexpr double MinimumColumnGap = 5.0;
const QString CupsPdfPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd");

void WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text.toUtf8());
}

// Runs a CUPS client program against the test's server; its standard output.
QString Client(const QString& program, const QStringList& arguments) {
    TProgramStart start;
    start.TimeoutMs = 30000;
    const TProgramRun run = RunProgram(program, arguments, start);
    EXPECT_EQ(run.Code, 0) << program.toStdString() << ": " << run.Err.toStdString();
    return run.Out;
}

// The variants of an edition's motor data as installed, in the window's grid.
QList<TMotorDataCells> ShippedGrid(TEdition edition) {
    const bool us = edition == TEdition::US;
    const TMotorVariants read =
        ReadMotorVariants(QStringLiteral(AIRCOOLER_SHIPPED_DATA_DIR "/motordata/") +
                          (us ? "VDM_MD-US.INI" : "VDM_MD-EU.INI"));
    EXPECT_TRUE(read.Fault.isEmpty()) << read.Fault.toStdString();
    return MotorDataGridRows(read.Variants, us);
}

class CupsPrinting : public WindowTest {
protected:
    static void SetUpTestSuite() {
        Root = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/aircooler-cups-XXXXXX"));
        ASSERT_TRUE(Root->isValid());
        const QString root = Root->path();
        // The scheduler's filters run as its own user, which must reach the spool.
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::ExeOther);
        for (const char* folder : {"conf", "spool/tmp", "cache", "state", "log", "pdf"})
            ASSERT_TRUE(QDir(root).mkpath(QLatin1String(folder)));

        WriteFile(root + "/conf/cupsd.conf", QStringLiteral("Listen %1/cups.sock\n"
                                                            "LogLevel info\n"
                                                            "Browsing No\n"
                                                            "DefaultPolicy open\n"
                                                            "<Policy open>\n"
                                                            "  <Limit All>\n"
                                                            "    Order deny,allow\n"
                                                            "    Allow all\n"
                                                            "  </Limit>\n"
                                                            "</Policy>\n"
                                                            "<Location />\n"
                                                            "  Order allow,deny\n"
                                                            "  Allow all\n"
                                                            "</Location>\n")
                                                 .arg(root));
        WriteFile(root + "/conf/cups-files.conf",
                  QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                                 "CacheDir %1/cache\nStateDir %1/state\n"
                                 "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                 "PageLog %1/log/page_log\n")
                      .arg(root));
        // cups-pdf reads the configuration of a named queue from the system's folder only.
        InstanceName = QStringLiteral("aircooler-%1").arg(QCoreApplication::applicationPid());
        CupsPdfConf = QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(InstanceName);
        WriteFile(CupsPdfConf, QStringLiteral("Out %1/pdf\nAnonDirName %1/pdf\n").arg(root));

        Scheduler = std::make_unique<QProcess>();
        Scheduler->setProcessChannelMode(QProcess::ForwardedChannels);
        Scheduler->start(
            "cupsd", {"-f", "-c", root + "/conf/cupsd.conf", "-s", root + "/conf/cups-files.conf"});
        ASSERT_TRUE(Scheduler->waitForStarted(10000)) << "cupsd did not start";
        qputenv("CUPS_SERVER", (root + "/cups.sock").toLocal8Bit());
        // No other default may come between the server's and the program.
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        qputenv("HOME", root.toLocal8Bit());

        QDeadlineTimer ready(20000);
        while (!QFile::exists(root + "/cups.sock") && !ready.hasExpired())
            QThread::msleep(50);
        ASSERT_TRUE(QFile::exists(root + "/cups.sock")) << "cupsd made no socket";
        AddQueue();
        Client("lpadmin", {"-d", QueueName});
    }

    // The queue's PostScript is made by pdftocairo, which keeps the text of the fonts, so that
    // the printout can be read back; the other renderers leave only glyph numbers.
    static void AddQueue() {
        Client("lpadmin", {"-p", QueueName, "-E", "-v", "cups-pdf:/" + InstanceName, "-P",
                           CupsPdfPpd, "-o", "pdftops-renderer-default=pdftocairo"});
    }

    static void TearDownTestSuite() {
        if (Scheduler) {
            Scheduler->terminate();
            if (!Scheduler->waitForFinished(10000))
                Scheduler->kill();
            Scheduler.reset();
        }
        if (!CupsPdfConf.isEmpty())
            QFile::remove(CupsPdfConf);
        Root.reset();
    }

    void SetUp() override {
        ASSERT_EQ(Scheduler->state(), QProcess::Running);
        ForgetEarlierJobs();
    }

    // A job starts without printed files, counting the jobs that came before.
    void ForgetEarlierJobs() {
        QDir printed(Root->path() + "/pdf");
        for (const QString& file : printed.entryList({"*.pdf"}, QDir::Files))
            ASSERT_TRUE(printed.remove(file));
        JobsBefore = Jobs("all");
    }

    // The queue's jobs in a state of lpstat's -W ("completed", "all"), one line each.
    static qsizetype Jobs(const QString& which) {
        return Client("lpstat", {"-W", which, "-o", QueueName}).count(QueueName + '-');
    }

    // The PDF the queue wrote for the test's job, once it has completed and the file reads whole.
    QString PrintedFile() const {
        QDeadlineTimer done(120000);
        while (!done.hasExpired()) {
            const bool completed = Jobs("completed") > JobsBefore;
            const QStringList files = QDir(Root->path() + "/pdf").entryList({"*.pdf"}, QDir::Files);
            if (completed && !files.isEmpty())
                return Root->path() + "/pdf/" + files.first();
            QThread::msleep(200);
        }
        return QString();
    }

    // The pages of a printed file in points, and their number.
    static void ExpectPaper(const QString& printed, const QPageSize& paper, qsizetype pages) {
        const QString info = Client("pdfinfo", {printed});
        const QRegularExpressionMatch size =
            QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+) pts").match(info);
        ASSERT_TRUE(size.hasMatch()) << info.toStdString();
        const QSizeF expected = paper.size(QPageSize::Point);
        EXPECT_NEAR(size.captured(1).toDouble(), expected.width(), 1.0) << info.toStdString();
        EXPECT_NEAR(size.captured(2).toDouble(), expected.height(), 1.0) << info.toStdString();
        const QRegularExpressionMatch count = QRegularExpression("Pages:\\s+(\\d+)").match(info);
        ASSERT_TRUE(count.hasMatch()) << info.toStdString();
        EXPECT_EQ(count.captured(1).toLongLong(), pages);
    }

    // The pages `grid` takes on the default printer on `edition`'s paper.
    static qsizetype LaidOutPages(const QList<TMotorDataCells>& grid, TEdition edition) {
        const std::unique_ptr<QPrinter> printer = MotorTablePrinter(edition);
        EXPECT_NE(printer, nullptr) << "the test's queue is not the default printer";
        if (!printer)
            return 0;
        TMotorTableInput input;
        input.Grid = grid;
        input.PageWidth = printer->width();
        input.PageHeight = printer->height();
        input.DotsPerInch = printer->logicalDpiX();
        input.Title = MotorDataCaption;
        return LayOutMotorTable(input, TDeviceTextMetrics(*printer)).size();
    }

    qsizetype JobsBefore = 0;
    TScopedRegionalSettings Point{QLatin1Char('.')};

    static inline std::unique_ptr<QTemporaryDir> Root;
    static inline std::unique_ptr<QProcess> Scheduler;
    static inline QString InstanceName;
    static inline QString CupsPdfConf;
};

TEST_F(CupsPrinting, MotorTableJobCompletesWithTheLaidOutPages) {
    // Enough variants for the table to run over two pages.
    QList<TMotorDataCells> variants;
    for (int number = 0; number < 120; ++number)
        variants.append(TMotorDataCells{QStringLiteral("KVHM %1").arg(200 + 100 * (number / 15)),
                                        QString::number(1000 + number), "1,25", "8,0", "120",
                                        "12,0", "G 1/2\"", "G 1/4\""});
    const QList<TMotorDataCells> grid = MotorDataGridRows(variants, true);
    const qsizetype expectedPages = LaidOutPages(grid, BuildEdition());
    ASSERT_GE(expectedPages, 2);

    TFakePrintDialog dialog(true);
    ASSERT_TRUE(PrintMotorTable(grid, "Version 2.03", BuildEdition(), Recorded, dialog));
    EXPECT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join('\n').toStdString();
    ASSERT_EQ(dialog.Offers.size(), 1);
    EXPECT_EQ(dialog.Offers[0].PrinterName, QueueName);
    EXPECT_EQ(dialog.Offers[0].Resolution, MotorTableResolution);

    const QString printed = PrintedFile();
    ASSERT_FALSE(printed.isEmpty()) << "the job did not complete";
    ExpectPaper(printed, EditionPaper(BuildIsUSEdition()), expectedPages);
}

// Each edition's variants on its paper, read back from the printer's PDF: every row's texts
// stand apart, none runs into the next column ("KVHM 200-15001500"). One server serves the
// whole program, so the editions are cases of one test.
TEST_F(CupsPrinting, MotorTablePrintsOnTheEditionsPaperWithItsColumnsApart) {
    for (const TEdition edition : {TEdition::US, TEdition::European}) {
        SCOPED_TRACE(edition == TEdition::US ? "US edition on Letter" : "European edition on A4");
        ForgetEarlierJobs();
        const QList<TMotorDataCells> grid = ShippedGrid(edition);
        ASSERT_GT(grid.size(), MotorDataHeadingRows);
        const QPageSize paper = EditionPaper(edition == TEdition::US);

        TFakePrintDialog dialog(true);
        ASSERT_TRUE(PrintMotorTable(grid, "Version 2.03", edition, Recorded, dialog))
            << Recorded.Texts().join('\n').toStdString();
        ASSERT_EQ(dialog.Offers.size(), 1);
        EXPECT_TRUE(dialog.Offers[0].Paper.isEquivalentTo(paper))
            << dialog.Offers[0].Paper.name().toStdString();
        const QString printed = PrintedFile();
        ASSERT_FALSE(printed.isEmpty()) << "the job did not complete";
        ExpectPaper(printed, paper, LaidOutPages(grid, edition));

        const QString text = Client("pdftotext", {"-layout", printed, "-"});
        ASSERT_TRUE(text.contains("KVHM 200-1500")) << text.toStdString();
        const QList<QList<TPdfWord>> lines = PdfLines(printed);
        QString model;
        for (qsizetype row = MotorDataHeadingRows; row < grid.size(); ++row) {
            const TMotorDataCells& cells = grid[row];
            model = cells[0].isEmpty() ? model : cells[0];
            EXPECT_FALSE(text.contains(model + cells[1])) << model.toStdString();
            QStringList shown;
            for (const QString& cell : cells) {
                if (!cell.isEmpty())
                    shown.append(cell);
            }
            const std::optional<QList<double>> gaps = ColumnGaps(lines, shown);
            ASSERT_TRUE(gaps) << "row " << row << " not found: " << shown.join('|').toStdString();
            for (const double gap : *gaps)
                EXPECT_GE(gap, MinimumColumnGap)
                    << "row " << row << ": " << shown.join('|').toStdString();
        }
    }
}

// The motor data window's Print: the pages go to the printer the dialog accepted.
TEST_F(CupsPrinting, MotorDataWindowPrintsWhenThePrintDialogIsAccepted) {
    const std::unique_ptr<TMainWindow> window = NewWindow();
    THydraulicMotorDataWindow motorData(window.get());
    motorData.FillMotorData({ShippedGrid(window->Edition()), {}});
    auto* dialog = new TFakePrintDialog(true);
    motorData.PrintDialog.reset(dialog);

    motorData.PrintMotorTableButton->click();
    ASSERT_EQ(dialog->Offers.size(), 1);
    EXPECT_EQ(dialog->Offers[0].PrinterName, QueueName);
    EXPECT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join('\n').toStdString();
    const QString printed = PrintedFile();
    ASSERT_FALSE(printed.isEmpty()) << "the job did not complete";
    ExpectPaper(printed, EditionPaper(window->Edition() == TEdition::US),
                LaidOutPages(motorData.GridRows(), window->Edition()));
    const QString text = Client("pdftotext", {"-layout", printed, "-"});
    EXPECT_TRUE(text.contains("VHM Motor Data")) << text.toStdString();
    EXPECT_TRUE(text.contains("KVHM 800-1200"));
}

// Cancelled in the preview or the print dialog: no job reaches the printer, nothing is said.
TEST_F(CupsPrinting, MotorDataWindowPrintsNothingWhenThePrintIsCancelled) {
    const std::unique_ptr<TMainWindow> window = NewWindow();
    THydraulicMotorDataWindow motorData(window.get());
    motorData.FillMotorData({ShippedGrid(window->Edition()), {}});
    auto* dialog = new TFakePrintDialog(false);
    motorData.PrintDialog.reset(dialog);

    motorData.PrintMotorTableButton->click();
    EXPECT_EQ(dialog->Offers.size(), 1);
    EXPECT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join('\n').toStdString();
    // A job is queued before the printing returns; none was.
    EXPECT_EQ(Jobs("all"), JobsBefore);
    EXPECT_TRUE(QDir(Root->path() + "/pdf").entryList({"*.pdf"}, QDir::Files).isEmpty());
}

// A server with printers but no default: the print dialog offers its printer rather than the
// window refusing to print. Deleting the default queue is the one way to leave a server
// without a default; the queue is added again and made the default once more afterwards.
TEST_F(CupsPrinting, MotorDataWindowOffersAPrinterWhenNoneIsTheDefault) {
    Client("lpadmin", {"-x", QueueName});
    AddQueue();
    struct TDefaultAgain {
        ~TDefaultAgain() { Client("lpadmin", {"-d", QueueName}); }
    } defaultAgain;
    ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull());
    ForgetEarlierJobs();

    const std::unique_ptr<TMainWindow> window = NewWindow();
    THydraulicMotorDataWindow motorData(window.get());
    motorData.FillMotorData({ShippedGrid(window->Edition()), {}});
    auto* dialog = new TFakePrintDialog(true);
    motorData.PrintDialog.reset(dialog);

    motorData.PrintMotorTableButton->click();
    ASSERT_EQ(dialog->Offers.size(), 1);
    EXPECT_EQ(dialog->Offers[0].PrinterName, QueueName);
    EXPECT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join('\n').toStdString();
    EXPECT_FALSE(PrintedFile().isEmpty()) << "the job did not complete";
}

} // namespace
