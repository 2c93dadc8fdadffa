/*
 * Drives the dimensions page of the main window through its widgets and checks what it shows. The
 * fixture builds the window with selection and dimensions logic and points the window at the
 * build's data folder. Tests switch tabs, click series buttons and pick models, then read the
 * labels, the settings store and the hydraulic motor data window. That window is modal, so each
 * test that opens it queues its checks on a zero-delay timer before the click. A flag set inside
 * the timer proves the checks ran.
 */
#include "tests/support/WindowTestSupport.h"

#include "engine/MotorVariants.h"
#include "settings/SettingsStore.h"
#include "tests/support/DataFileEdits.h"
#include "tests/support/FakePrintDialog.h"
#include "ui/DimensionsPage.h"
#include "ui/DimensionsPageLogic.h"
#include "ui/HydraulicMotorDataWindow.h"
#include "ui/MotorTablePrinter.h"
#include "ui/SelectionPage.h"
#include "ui/SelectionPageLogic.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The window with the logic of the selection and dimensions pages, as the program starts it,
// reading the data the build lays out (drawings and motor data included).
class DimensionsView : public WindowTest {
protected:
    void SetUp() override {
        // The dimensions logic is built on the selection logic's View, so the selection object
        // must exist first. Moving both unique_ptrs hands them to the window, and Dimensions keeps
        // only a non-owning pointer to one of them.
        Window = StartWindow([this](TMainWindow& w) {
            auto selection = std::make_unique<TSelectionPageLogic>(w);
            auto dimensions = std::make_unique<TDimensionsPageLogic>(w, selection->View);
            Dimensions = dimensions.get();
            w.SetPageInputs(DimensionsPageIndex, std::move(dimensions));
            w.SetSelectionPageHooks(std::move(selection));
        });
        // The path is set after the window starts. The file-fault test changes it again before
        // opening the motor data window, so the data file is looked up when that window opens.
        Window->IniFilePath = QStringLiteral(AIRCOOLER_BUILD_DATA_DIR "/IniFiles/");
        Page = Window->DimensionsPage;
    }

    std::unique_ptr<TMainWindow> Window;
    TDimensionsPageLogic* Dimensions = nullptr;
    TDimensionsPage* Page = nullptr;
};

TEST_F(DimensionsView, EnteringThePageShowsTheStoredSeriesWithItsFirstModelsData) {
    Window->PageTabs->setCurrentIndex(DimensionsPageIndex);
    EXPECT_TRUE(Page->SeriesButton(AcMotorSeries)->isChecked());
    EXPECT_EQ(Page->DimensionModelList->count(), 12);
    EXPECT_EQ(Page->DimensionModelList->currentText(), "KVAM 100-A");
    // The US edition gives motor power in horsepower and weight in pounds.
    EXPECT_EQ(Page->MotorPowerLabel->text(), "Motor capacity  0.12 HP");
    EXPECT_EQ(Page->WeightLabel->text(), "Weight  37 lb");
    // isVisibleTo(Page) judges visibility relative to the page, whether or not the top-level
    // window is on screen. The button belongs only to the hydraulic series, so it is hidden here.
    EXPECT_FALSE(Page->HydraulicMotorDataButton->isVisibleTo(Page));
    // If this fails, every recorded message text is printed, one per line.
    EXPECT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join('\n').toStdString();
}

TEST_F(DimensionsView, HydraulicMotorSeriesShowsItsButtonNotesAndFanPower) {
    Window->PageTabs->setCurrentIndex(DimensionsPageIndex);
    // The note is set before the click, so the refresh that the click starts shows the new text.
    Window->TextVariables.HydraulicFreeSpaceNote1 = QStringLiteral("hydraulic note 1");
    Page->SeriesButton(HydraulicMotorSeries)->click();
    EXPECT_TRUE(Page->HydraulicMotorDataButton->isVisibleTo(Page));
    EXPECT_EQ(Page->DimensionNote2->text(), "hydraulic note 1");
    EXPECT_EQ(Page->DimensionModelList->currentText(), "KVHM 200-1500 rpm");
    EXPECT_TRUE(Page->MotorPowerLabel->text().startsWith("Fan power required  "));

    // Leaving the hydraulic series puts back the general free-space note and hides the button. The
    // controller of the logic also records the series now listed.
    Page->SeriesButton(CoolingSystemSeries)->click();
    EXPECT_FALSE(Page->HydraulicMotorDataButton->isVisibleTo(Page));
    EXPECT_EQ(Page->DimensionNote2->text(), Window->TextVariables.FreeSpaceNote1);
    EXPECT_EQ(Dimensions->View.Controller().SeriesListed(), CoolingSystemSeries);
}

TEST_F(DimensionsView, PickingAModelShowsItsData) {
    Window->PageTabs->setCurrentIndex(DimensionsPageIndex);
    Page->SeriesButton(DcMotorSeries)->click();
    Page->DimensionModelList->setCurrentIndex(7);
    // In Qt, setCurrentIndex does not emit activated, which fires only on a user pick and is the
    // signal the logic follows. The test therefore emits it by hand with the same index.
    emit Page->DimensionModelList->activated(7);
    EXPECT_EQ(Page->WeightLabel->text(), "Weight  49 lb");
}

TEST_F(DimensionsView, SelectionPagesSeriesGoesOverToTheDimensionsPageAndIsKept) {
    Window->PageTabs->setCurrentIndex(SelectionPageIndex);
    // The series chosen on the selection page reaches the dimensions page before that tab is
    // entered, as the 18 listed models show.
    Window->SelectionPage->SeriesButton(HydraulicMotorSeries)->click();
    EXPECT_TRUE(Page->SeriesButton(HydraulicMotorSeries)->isChecked());
    EXPECT_EQ(Page->DimensionModelList->count(), 18);

    Window->PageTabs->setCurrentIndex(DimensionsPageIndex);
    EXPECT_TRUE(Page->SeriesButton(HydraulicMotorSeries)->isChecked());
    EXPECT_TRUE(Page->HydraulicMotorDataButton->isVisibleTo(Page));
    Page->DimensionModelList->setCurrentIndex(4);
    // Leaving for the start page should store the series and the model index under the Page3
    // section. A fresh store on the window's roots reads them back, expecting the hydraulic series
    // and index 4.
    Window->PageTabs->setCurrentIndex(StartPageIndex);

    int32_t series = -1;
    int32_t model = -1;
    const TSettingsStore store(Window->StoreRoots());
    EXPECT_TRUE(store.ReadInteger(series, "\\Page3", "CoolerType"));
    EXPECT_TRUE(store.ReadInteger(model, "\\Page3", "CoolerTypeCombo"));
    EXPECT_EQ(series, HydraulicMotorSeries);
    EXPECT_EQ(model, 4);
}

TEST_F(DimensionsView, MotorDataWindowShowsTheInstalledVariantsInTheEditionsUnits) {
    Window->PageTabs->setCurrentIndex(DimensionsPageIndex);
    Page->SeriesButton(HydraulicMotorSeries)->click();
    bool inspected = false;
    // With zero delay this runs once the modal window's event loop is running, still inside the
    // click below. A failing ASSERT_NE returns only from the lambda, so inspected stays false and
    // the check after the click fails as well.
    QTimer::singleShot(0, [&] {
        auto* window = Window->findChild<THydraulicMotorDataWindow*>();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isModal());
        EXPECT_EQ(window->windowTitle(), "VHM Motor Data");
        const QTableWidget* grid = window->MotorGrid;
        // The columns take their shares of the grid's own width and fit in it without
        // scrolling; the print button covers the first column's unit cell, its caption whole.
        const std::array<int, MotorDataColumnCount> shares = MotorDataColumnWidths(grid->width());
        int columns = 0;
        for (int column = 0; column < MotorDataColumnCount; ++column) {
            EXPECT_EQ(grid->columnWidth(column), shares[column]) << column;
            columns += grid->columnWidth(column);
        }
        // The sum is compared with the viewport, the area inside the frame, so the columns fit
        // without a horizontal scroll bar.
        EXPECT_LE(columns, grid->viewport()->width());
        const QPushButton* print = window->PrintMotorTableButton;
        EXPECT_EQ(print->width(), grid->columnWidth(0));
        EXPECT_GE(print->width(), print->sizeHint().width());
        // Row 1 holds the unit cells, and they show the US units: HP for power, psi for pressure
        // and gpm for flow.
        EXPECT_EQ(grid->item(1, 2)->text(), "[HP]");
        EXPECT_EQ(grid->item(1, 4)->text(), "[psi]");
        EXPECT_EQ(grid->item(1, 5)->text(), "[gpm]");
        // The heading rows stand still above the scrolling variants, in the grid's header.
        EXPECT_TRUE(grid->isRowHidden(0) && grid->isRowHidden(1));
        // Although rows 0 and 1 are hidden, the header carries their text, with caption and unit
        // joined by a newline.
        EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), "Fan power\n[HP]");
        EXPECT_EQ(grid->horizontalHeader()->palette().color(QPalette::Button),
                  QColor(0xE0, 0xE0, 0xE0));
        EXPECT_GT(grid->rowCount(), 2);
        EXPECT_EQ(grid->item(2, 0)->text(), "KVHM 200-1500");
        EXPECT_EQ(grid->item(3, 0)->text(), "");
        EXPECT_FALSE(window->MotorDataFaultLabel->isVisible());
        inspected = true;
        window->close();
    });
    Page->HydraulicMotorDataButton->click();
    EXPECT_TRUE(inspected);
}

// A motor data file that is not there is told in the window, where the table would stand.
TEST_F(DimensionsView, MotorDataWindowSaysWhatIsWrongWithItsFile) {
    // The build's data files are copied into a temporary folder that is removed when dir goes out
    // of scope, so deleting the motor data file affects only this test.
    QTemporaryDir dir;
    const QString path = dir.path() + QLatin1Char('/');
    ASSERT_TRUE(CopyDataFiles(QStringLiteral(AIRCOOLER_BUILD_DATA_DIR "/IniFiles"), path));
    ASSERT_TRUE(QFile::remove(path + "VDM_MD.INI"));
    Window->IniFilePath = path;
    Window->PageTabs->setCurrentIndex(DimensionsPageIndex);
    Page->SeriesButton(HydraulicMotorSeries)->click();
    bool inspected = false;
    QTimer::singleShot(0, [&] {
        auto* window = Window->findChild<THydraulicMotorDataWindow*>();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->MotorDataFaultLabel->isVisible());
        // The message names the full path of the missing file, built from the temporary folder.
        EXPECT_EQ(window->MotorDataFaultLabel->text(), "file not found: " + path + "VDM_MD.INI");
        EXPECT_FALSE(window->MotorGrid->isVisible());
        inspected = true;
        window->close();
    });
    Page->HydraulicMotorDataButton->click();
    EXPECT_TRUE(inspected);
    // The fault is shown only in the window's own label; no message box is recorded.
    EXPECT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join('\n').toStdString();
}

TEST_F(DimensionsView, PrintingWithoutADefaultPrinterSaysSoAndPrintsNothing) {
    // A print server that is not there has no printers, so there is no default one.
    qputenv("CUPS_SERVER", QByteArray(AIRCOOLER_BUILD_DATA_DIR "/no-such-cups.sock"));
    // PRINTER and LPDEST can also name a default printer, so they are cleared along with the
    // unreachable server.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    Window->PageTabs->setCurrentIndex(DimensionsPageIndex);
    Page->SeriesButton(HydraulicMotorSeries)->click();
    // The test keeps the raw pointer after PrintDialog.reset takes the object, so it can read
    // Offers once the click is over.
    auto* dialog = new TFakePrintDialog(true);
    QTimer::singleShot(0, [&] {
        auto* window = Window->findChild<THydraulicMotorDataWindow*>();
        ASSERT_NE(window, nullptr);
        window->PrintDialog.reset(dialog);
        window->PrintMotorTableButton->click();
        window->close();
    });
    Page->HydraulicMotorDataButton->click();
    // Exactly one message is recorded, and it is the no-printer text.
    EXPECT_EQ(Recorded.Texts(), QStringList{NoPrinterMessage});
    // Nothing to preview or choose from.
    EXPECT_TRUE(dialog->Offers.isEmpty());
}

} // namespace
