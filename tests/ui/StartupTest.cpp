/*
 * Tests the window's start-up against its settings store. A fresh user gets a stored language and
 * the start page in English. A spoiled installation ends the start with its message and never
 * shows the window. A stored language number checks its radio button. Each case may edit or remove
 * the per-user or machine copy under WindowTest's Roots, then calls StartWindow and inspects the
 * window, the recorded messages and what was written back. RecordingSelectionHooks takes the place
 * of the selection page's logic and logs the order in which start-up calls it.
 */
#include "tests/support/WindowTestSupport.h"

#include "settings/SettingsStore.h"
#include "settings/SettingsTree.h"
#include "texts/Language.h"
#include "ui/LanguagePage.h"
#include "ui/PageInputs.h"

#include <QFile>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Expected texts compared with Recorded.Texts() by the failed-start cases.
const QString NoAccess =
    QStringLiteral("This user has no access to the program. The program will end!");
const QString CannotRead =
    QStringLiteral("Can NOT read data in Windows Registry. The program will end!");

TEST_F(WindowTest, FreshUserIsSeededAndSeesTheStartPageInEnglish) {
    auto window = StartWindow();

    EXPECT_TRUE(Recorded.Shown.isEmpty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->PageTabs->currentIndex(), StartPageIndex);
    EXPECT_EQ(TabCaptions(*window),
              (QStringList{"Start", "Cooler selection", "Capacity calculation", "Dimensions",
                           "Language"}));
    EXPECT_TRUE(window->LanguagePage->Button(ENGLISH)->isChecked());
    EXPECT_EQ(window->IniFilePath, QStringLiteral(AIRCOOLER_SHIPPED_DATA_DIR "/IniFiles/"));
    // The start writes its language number back to the store: ENGLISH for a fresh user.
    int32_t storedLanguage = -1;
    EXPECT_TRUE(TSettingsStore(window->StoreRoots()).ReadLanguageNumber(storedLanguage));
    EXPECT_EQ(storedLanguage, ENGLISH);
}

TEST_F(WindowTest, FirstEnglishStartMarksTheAcceleratorsOfTheWorkedExample) {
    auto window = StartWindow();

    EXPECT_EQ(TopLevelCaptions(*window), (QStringList{"&File", "&About"}));
    // "&" marks each accelerator and "-" a separator.
    EXPECT_EQ(Captions(window->FileMenu),
              (QStringList{"&New case", "&Open case...", "O&pen recent", "&Save case",
                           "Sa&ve case as...", "C&lose case", "Ca&se details...", "-",
                           "&Cooler selection", "C&apacity calculation", "&Dimensions", "-",
                           "&Language", "-", "&Printer", "E&xport results...", "-", "&Exit"}));
    EXPECT_EQ(Captions(window->HelpMenu), (QStringList{"&Version", "-"}));
}

// Declared ahead because FailedStartCase holds a function taking a FailedStart&.
class FailedStart;

struct FailedStartCase {
    const char* Name;
    // Spoils the installation before the start under test; Messages are the texts expected, in
    // order.
    void (*Break)(FailedStart&);
    QStringList Messages;
};

class FailedStart : public WindowTest, public ::testing::WithParamInterface<FailedStartCase> {
public:
    // One good start, so that the per-user copy exists as after the first run.
    void SeedUserCopy() { StartWindow().reset(); }
    void EditUserCopy(const std::function<void(TSettingsTree&)>& Change) {
        EditSettings(Roots.UserFile, Change);
    }
    void EditMachineCopy(const std::function<void(TSettingsTree&)>& Change) {
        EditSettings(Roots.MachineFile, Change);
    }
    void RemoveMachineCopy() { QFile::remove(Roots.MachineFile); }
};

TEST_P(FailedStart, EndsWithItsMessageAndNeverShowsTheWindow) {
    // Break may itself start a window, so its messages are cleared and only the failing start's
    // remain.
    GetParam().Break(*this);
    Recorded.Shown.clear();

    auto window = StartWindow();

    EXPECT_TRUE(window->MustClose);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(Recorded.Texts(), GetParam().Messages);
    // No language object is made when start-up stops early.
    EXPECT_EQ(window->TheLanguage, nullptr); // the steps that need the store were skipped
}

// No machine copy means no access. A machine copy without \Page3 makes seeding fail with no
// message at all. A user copy without \FilePath, or with a text for its language, cannot be read.
INSTANTIATE_TEST_SUITE_P(
    Installation, FailedStart,
    ::testing::Values(FailedStartCase{"NoAccessWithoutAnInstallation",
                                      [](FailedStart& t) { t.RemoveMachineCopy(); },
                                      {NoAccess}},
                      FailedStartCase{"SeedingFailsSilently",
                                      [](FailedStart& t) {
                                          t.EditMachineCopy([](TSettingsTree& tree) {
                                              tree.DeleteKeyTree(KeyPath("\\Page3"));
                                          });
                                      },
                                      {}},
                      FailedStartCase{"UnreadableProgramPath",
                                      [](FailedStart& t) {
                                          t.SeedUserCopy();
                                          t.EditUserCopy([](TSettingsTree& tree) {
                                              tree.DeleteKeyTree(KeyPath("\\FilePath"));
                                          });
                                      },
                                      {CannotRead}},
                      FailedStartCase{"UnreadableLanguage",
                                      [](FailedStart& t) {
                                          t.SeedUserCopy();
                                          t.EditUserCopy([](TSettingsTree& tree) {
                                              // A text where the language number belongs.
                                              tree.FindKey(KeyPath("\\Page5"))
                                                  ->Set("Language", QStringLiteral("8"));
                                          });
                                      },
                                      {CannotRead}}),
    [](const auto& info) { return std::string(info.param.Name); });

struct StoredLanguageCase {
    const char* Name;
    // Written to the machine copy before the start. Button is the object name expected checked,
    // and StoredAfterStart is the number read back afterwards.
    int32_t Stored;
    const char* Button;
    int32_t StoredAfterStart;
};

class StoredLanguage : public WindowTest,
                       public ::testing::WithParamInterface<StoredLanguageCase> {};

TEST_P(StoredLanguage, SelectsItsButtonAndStoresThatButtonsLanguage) {
    // A fresh user starts from this machine copy, so its language number is the one the start
    // reads.
    EditSettings(Roots.MachineFile, [](TSettingsTree& tree) {
        tree.FindKey(KeyPath("\\Page5"))->Set("Language", GetParam().Stored);
    });

    auto window = StartWindow();

    EXPECT_TRUE(window->LanguagePage->findChild<QRadioButton*>(GetParam().Button)->isChecked());
    int32_t stored = -1;
    EXPECT_TRUE(TSettingsStore(window->StoreRoots()).ReadLanguageNumber(stored));
    EXPECT_EQ(stored, GetParam().StoredAfterStart);
    EXPECT_EQ(window->TheLanguage->GetLanguageType(), GetParam().StoredAfterStart);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, StoredLanguage,
    ::testing::Values(
        StoredLanguageCase{"Spanish", SPANISH, "rbSpanish", SPANISH},
        StoredLanguageCase{"German", GERMAN, "rbDeutsch", GERMAN},
        StoredLanguageCase{"USEnglishStartsInEnglish", US_ENGLISH, "rbEnglish", ENGLISH},
        StoredLanguageCase{"AusEnglishStartsInEnglish", AUS_ENGLISH, "rbEnglish", ENGLISH},
        StoredLanguageCase{"UnknownNumberStartsInEnglish", 20, "rbEnglish", ENGLISH}),
    [](const auto& info) { return std::string(info.param.Name); });

// Keeps, in order, what the window asked of the selection page's logic.
class RecordingSelectionHooks : public TSelectionPageHooks {
public:
    // Log is held by reference and must outlive the hooks.
    explicit RecordingSelectionHooks(QStringList& Log) : Log(Log) {}
    // Every other hook appends its word to Log and returns an empty result, except PositionShown,
    // which returns the position it is given.
    void StoreInputs() override { Log.append("store"); }
    void RestoreInputs() override { Log.append("restore"); }
    void ClearResults(bool ClearAll) override { Log.append(ClearAll ? "clear all" : "clear"); }
    void LoadFixedTempMode() override { Log.append("load mode"); }
    void TakeRequiredCooling(const QString& Text, int HeatUnit) override {
        Log.append(QStringLiteral("take %1 in %2").arg(Text).arg(HeatUnit));
    }
    void MarginsChanged() override { Log.append("margins"); }
    TSelectionReportData ReportData() override {
        Log.append("report");
        return {};
    }
    QImage ReportDiagram(const TReportTexts&) override {
        Log.append("diagram");
        return {};
    }
    QByteArray ExportedResults() override {
        Log.append("export");
        return {};
    }
    TCasePosition PositionShown(const TCasePosition& Position) override {
        Log.append("position shown");
        return Position;
    }
    void ShowPosition(const TCasePosition&) override { Log.append("show position"); }
    // Registering the follower asks nothing of the page.
    void WhenEdited(std::function<void()>) override {}

private:
    QStringList& Log;
};

TEST_F(WindowTest, StartUpClearsTheSelectionPageThenRestoresItsMode) {
    QStringList log;
    auto window = StartWindow([&](TMainWindow& w) {
        w.SetSelectionPageHooks(std::make_unique<RecordingSelectionHooks>(log));
    });

    // Start-up clears all results, then loads the fixed temperature mode, and nothing else;
    // printing stays off.
    EXPECT_EQ(log, (QStringList{"clear all", "load mode"}));
    EXPECT_FALSE(window->PrintMenuItem->isEnabled());
    EXPECT_FALSE(window->PrintingAllowed);
}

TEST_F(WindowTest, FailedStartUpLeavesTheSelectionPageAlone) {
    // Without the machine copy the start ends before any selection hook is called.
    QFile::remove(Roots.MachineFile);
    QStringList log;
    auto window = StartWindow([&](TMainWindow& w) {
        w.SetSelectionPageHooks(std::make_unique<RecordingSelectionHooks>(log));
    });

    EXPECT_TRUE(log.isEmpty());
}

} // namespace
