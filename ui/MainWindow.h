#pragma once

#include "core/CoolerTypes.h"
#include "core/Editions.h"
#include "pages/case/CaseDocument.h"
#include "report/ReportFormat.h"
#include "settings/Edition.h"
#include "settings/ServiceMargins.h"
#include "settings/SettingsRoots.h"
#include "ui/DesktopOpener.h"
#include "ui/WindowTextVariables.h"

#include <QMainWindow>
#include <QSize>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QTabWidget;
class TAboutBox;
class TDimensionsPage;
class THeatLoadPage;
class TLanguage;
class TLanguagePage;
class TMessageService;
class TPageInputs;
class TSelectionPage;
class TSelectionPageHooks;
class TStartPage;
class TPrintSetupDialog;
class TCatalogueNames;
class TCaseSession;
class TProgramVersion;

// The page indexes of PageTabs.
enum TPageIndex : int {
    StartPageIndex = 0,     // tsMainGroup
    SelectionPageIndex = 1, // TabSheet1
    HeatLoadPageIndex = 2,  // TabSheet2
    DimensionsPageIndex = 3,
    LanguagePageIndex = 4,
    PageCount = 5
};

// The program's only window: five pages, the main menu, the start-up and the page change.
//
// The window is built in two steps. Constructing it builds the controls; StartUp then runs
// the start-up, after the pages' logic has been registered, because start-up already clears
// the selection page. Showing a window whose start-up failed shows nothing; the program then
// ends.
class TMainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Where the settings store lives, given the program's directory and edition, which names
    // the store's files; chosen once, when the window is made, and handed to every store of
    // the window and its pages. The program uses the user's real settings; tests hand in
    // temporary ones.
    using TSettingsRootsChooser =
        std::function<TSettingsRoots(const QString& ProgramDir, TEdition Edition)>;

    // Every message of the window and its pages goes to `Messages`: message boxes in the
    // program, a recording in the tests. The program runs as the edition it was built as;
    // tests may run the other.
    TMainWindow(TMessageService& Messages, const TSettingsRootsChooser& ChooseSettingsRoots,
                TEdition Edition = BuildEdition());
    ~TMainWindow() override;

    // The size the pages are laid out for; also the window's smallest, unless the screen is
    // smaller.
    static constexpr QSize DesignedSize{1000, 720};

    // What pages 1 to 3 store when left and restore when entered. Pages without logic of
    // their own keep nothing.
    void SetPageInputs(int PageIndex, std::unique_ptr<TPageInputs> Inputs);
    // Registers the selection page's logic, which is also its page inputs.
    void SetSelectionPageHooks(std::unique_ptr<TSelectionPageHooks> Hooks);

    // The start-up: installation check, stored directory and language, texts, cleared pages.
    // Sets MustClose when the program cannot run.
    void StartUp();

    // Runs after every change of the shown page: stores the inputs of the page left, loads the
    // text page of the page entered and restores its inputs.
    void OnPageChanged();
    // The menu's page items: show the page, then run the page change as a tab click would.
    void ShowPageFromMenu(int PageIndex);
    // A language radio button became selected.
    void LanguageSelected(TLanguageType Language);
    // What acts on the selection page's results, together: the print menu item, the print
    // button and the export menu item.
    void SetPrintEnabled(bool Enabled);
    // The open page's inputs into the settings store, as leaving the page stores them.
    void StoreOpenPageInputs();
    // The service margins changed.
    void MarginsChanged();
    // The heat-load page's result becomes the selection page's required cooling.
    void HandOverRequiredCooling(const QString& Text, int HeatUnit);
    // Their action: the print setup, then the report of the selection page's result, opened
    // in the desktop's word processor.
    void PrintSelection();
    // File > Export results...: the selection page's candidates and results as a table of
    // operating points (CSV) in a file the user names, proposed in the documents folder as the
    // page's name and today's date. A file that cannot be written is told.
    void ExportResults();

    // The case the window works on (CaseSession.h), kept as a file through the File menu.
    TCaseSession& Session() { return *CaseSession; }
    // File > New case and Close case: after unsaved changes are settled, a new case of the page
    // cleared, in no file.
    void NewCase();
    // File > Open...: after unsaved changes are settled, the case in a file the user names.
    void OpenCase();
    // The case in the file `Path`, its first position shown on the selection page. A file that
    // cannot be read is told with the reader's message and changes nothing; false then.
    bool OpenCaseFile(const QString& Path);
    // File > Save: the case in its file, or where the user names for a case in none yet.
    // False when it was not saved (cancelled, or a write that failed, which is told).
    bool SaveCase();
    // File > Save as...: the case in a file the user names.
    bool SaveCaseAs();
    // File > Case details...: the case's header edited in its dialog.
    void EditCaseDetails();
    // Before the case is left: unsaved work is saved, discarded or keeps the case, as the user
    // answers; true when the case may be left.
    bool SettleUnsavedChanges();
    // Follows the selection page's edits into the case's current position.
    void SelectionPageEdited();
    // The positions list beside the selection page's inputs. Picking a position shows it on the
    // page, calculated as its model was chosen; adding takes the page as it stands as a new
    // position; a name is edited in place.
    void PositionPicked(int Index);
    void AddPosition();
    void DuplicatePosition();
    void RenamePosition();
    void DeletePosition();
    void MovePosition(int Step);

    QTabWidget* PageTabs;
    TStartPage* StartPage;           // tsMainGroup
    TSelectionPage* SelectionPage;   // TabSheet1
    THeatLoadPage* HeatLoadPage;     // TabSheet2
    TDimensionsPage* DimensionsPage; // TabSheet3
    TLanguagePage* LanguagePage;     // TabSheet5

    QMenuBar* MenuBar;
    QMenu* FileMenu;
    QAction* NewCaseMenuItem;
    QAction* OpenCaseMenuItem;
    QMenu* RecentCasesMenu;
    QAction* SaveCaseMenuItem;
    QAction* SaveCaseAsMenuItem;
    QAction* CloseCaseMenuItem;
    QAction* CaseDetailsMenuItem;
    QAction* FileMenuSeparatorCase;
    QAction* SelectionMenuItem;
    QAction* HeatLoadMenuItem;
    QAction* DimensionsMenuItem;
    QAction* FileMenuSeparator1;
    QAction* LanguageMenuItem;
    QAction* FileMenuSeparator2;
    QAction* PrintMenuItem;
    QAction* ExportResultsMenuItem;
    QAction* FileMenuSeparator3;
    QAction* ExitMenuItem;
    QMenu* HelpMenu;
    QAction* AboutMenuItem;
    QAction* HelpMenuSeparator;

    // The about box, hidden between its showings.
    TAboutBox& AboutBox();
    // The print setup, hidden between its showings.
    TPrintSetupDialog& PrintSetupDialog();

    TEdition Edition() const { return TheEdition; }
    TMessageService& MessageService() const { return Messages; }
    const TSettingsRoots& StoreRoots() const { return Roots; }

    // How a saved report or data sheet is handed to the desktop, and how "Save as" asks for the
    // report's file (the file dialog, proposing a path); tests put their own.
    std::function<bool(const QString& Path)> OpenDocument = &OpenWithDesktop;
    std::function<QString(const QString& Proposed, TReportFormat Format)> AskReportPath =
        [this](const QString& Proposed, TReportFormat Format) {
            return AskReportPathInFileDialog(Proposed, Format);
        };
    // How the export asks for its file: the file dialog, proposing a path, which asks before it
    // lets an existing file be replaced; empty when the user cancels. Tests put their own.
    std::function<QString(const QString& Proposed)> AskExportPath =
        [this](const QString& Proposed) { return AskExportPathInFileDialog(Proposed); };

    // How the case's files are asked for: the file dialogs, empty when the user cancels; Save as
    // proposes a path. Tests put their own.
    std::function<QString()> AskOpenCasePath = [this] { return AskOpenCasePathInFileDialog(); };
    std::function<QString(const QString& Proposed)> AskSaveCasePath =
        [this](const QString& Proposed) { return AskSaveCasePathInFileDialog(Proposed); };

    // How the case's header is edited: the details dialog, modal, which changes `Details` and
    // gives true for OK. Tests put their own.
    std::function<bool(TCase& Details)> AskCaseDetails = [this](TCase& Details) {
        return AskCaseDetailsInDialog(Details);
    };

    QString ProgramPath; // ends in a directory separator
    // The catalogue directory the pages read, ending in a directory separator; set by
    // StartUp.
    QString IniFilePath;
    // The service margins of the running program, read from the store at start-up and edited
    // through the hidden service entry.
    TServiceMargins ServiceMargins;
    // Also set until StartUp has run, so a window that never started cannot be shown.
    bool MustClose = true;
    int32_t LastPageIndex = -1;
    bool PrintingAllowed = false;
    bool PrintSetupNotYetShown = true;
    bool ReportOpened = false;

    TWindowTextVariables TextVariables;

    // Created by StartUp and kept until the window goes; TheLanguage and the model lists
    // exist only after a successful start-up.
    std::unique_ptr<TProgramVersion> ProgramVersion;
    std::unique_ptr<TCatalogueNames> CatalogueNames;
    std::unique_ptr<TLanguage> TheLanguage;

    void setVisible(bool Visible) override;

protected:
    void showEvent(QShowEvent* Event) override;
    // Closing the window keeps what the open page holds, as leaving the page would.
    void closeEvent(QCloseEvent* Event) override;

private:
    void BuildMenu();
    void BuildPages();
    bool CheckInstallation();
    bool ReadProgramPath();
    bool ReadLanguage(int32_t& LanguageNumber);
    void SelectStoredLanguage(int32_t LanguageNumber);
    void ShowStartPage();
    void OnShown();
    void PaintColours();
    QString AskReportPathInFileDialog(const QString& Proposed, TReportFormat Format);
    QString AskExportPathInFileDialog(const QString& Proposed);
    QString AskOpenCasePathInFileDialog();
    bool AskCaseDetailsInDialog(TCase& Details);
    QString AskSaveCasePathInFileDialog(const QString& Proposed);
    void BuildCaseMenu();
    // The window's title: the program's, or the case file's name with the modified mark.
    void ShowCaseTitle();
    void FillRecentCasesMenu();
    void ConnectPositionsList();
    // A position without a name takes its number's, as the list shows it, before the list
    // changes or the case is saved: a name then stays with its position.
    void NameUnnamedPositions();
    // The list as the case holds it, its current position picked.
    void ShowPositionsList();
    void ShowCurrentPosition();
    // "Position 2" in the window's language, for a position numbered `Number` from 1.
    QString NumberedPositionName(int Number) const;
    bool WriteCase(const QString& Path);
    QString ProgramTitle() const;

    TMessageService& Messages;
    TEdition TheEdition;
    TSettingsRoots Roots;
    std::array<std::unique_ptr<TPageInputs>, PageCount> PageInputs;
    TSelectionPageHooks* SelectionHooks = nullptr; // owned as page 1's inputs
    TAboutBox* AboutBoxDialog = nullptr;
    TPrintSetupDialog* PrintSetupWindow = nullptr;
    std::unique_ptr<TCaseSession> CaseSession;
    // Set while a position is put on the page, whose actions are then no edits of the user.
    bool ShowingPosition = false;
};
