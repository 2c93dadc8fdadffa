/*
 * Checks how the window asks pages to keep their inputs when the shown page changes: each change
 * stores the page left and restores the page entered. The recording inputs append "page store" or
 * "page restore" to a log shared with the fixture. Only the heat load and dimensions pages get
 * them, so only those pages leave entries.
 */
#include "tests/support/WindowTestSupport.h"

#include "texts/Language.h"
#include "ui/PageInputs.h"
#include "ui/SelectionPage.h"

#include <QAction>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Logs what the page change asks of a page.
class RecordingInputs : public TPageInputs {
public:
    RecordingInputs(QStringList& Log, int Page) : Log(Log), Page(Page) {}
    void StoreInputs() override { Log.append(QStringLiteral("%1 store").arg(Page)); }
    void RestoreInputs() override { Log.append(QStringLiteral("%1 restore").arg(Page)); }

private:
    QStringList& Log;
    int Page;
};

class PageChange : public WindowTest {
protected:
    void SetUp() override {
        Window = StartWindow([this](TMainWindow& w) {
            for (int page : {HeatLoadPageIndex, DimensionsPageIndex})
                w.SetPageInputs(page, std::make_unique<RecordingInputs>(Log, page));
        });
    }

    // Declared before Window, so the window and the inputs that hold a reference to this log are
    // destroyed first.
    QStringList Log;
    std::unique_ptr<TMainWindow> Window;
};

TEST_F(PageChange, StoresThePageLeftAndRestoresThePageEnteredWithItsTexts) {
    Window->PageTabs->setCurrentIndex(HeatLoadPageIndex);
    Window->PageTabs->setCurrentIndex(DimensionsPageIndex);

    // Entering page 2 first restores only, with no page stored before it; moving on stores 2, then
    // restores 3.
    EXPECT_EQ(Log, (QStringList{"2 restore", "2 store", "3 restore"}));
    EXPECT_EQ(Window->LastPageIndex, DimensionsPageIndex);
    EXPECT_EQ(Window->TheLanguage->GetLastLanguagePage(), Page_3);
}

TEST_F(PageChange, MenuItemRunsThePageChangeEvenOnThePageAlreadyShown) {
    Window->DimensionsMenuItem->trigger();
    Window->DimensionsMenuItem->trigger();

    EXPECT_EQ(Window->PageTabs->currentIndex(), DimensionsPageIndex);
    EXPECT_EQ(Log, (QStringList{"3 restore", "3 store", "3 restore"}));
}

TEST_F(PageChange, DisablesPrintingAndLoadsThePagesTexts) {
    // Printing is switched on first, so the checks below show that the page change turned it off.
    Window->SetPrintEnabled(true);

    Window->SelectionMenuItem->trigger();

    EXPECT_FALSE(Window->PrintMenuItem->isEnabled());
    EXPECT_FALSE(Window->SelectionPage->PrintButton->isEnabled());
    EXPECT_EQ(Window->TheLanguage->GetLastLanguagePage(), Page_1);
}

} // namespace
