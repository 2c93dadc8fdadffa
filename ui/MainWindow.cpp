/*
 * Builds the program's main window: five pages in a tab widget, each in its own scroll area, plus
 * the File and About menus. The constructor builds the controls. StartUp checks the installation,
 * reads the data directory and the language, and creates the language store; if any step fails it
 * sets MustClose, and setVisible then refuses to show the window. The first program-made show
 * applies texts, the rights notice, colours and the edition's languages. Tab changes and menu page
 * choices run through OnPageChanged. It stores the inputs of the page left and restores those of
 * the page entered, using the per-page objects owned by PageInputs. SelectionHooks points into the
 * selection page's object without owning it.
 */
#include "ui/MainWindow.h"

#include "core/MessageService.h"
#include "core/WholeFileWriter.h"
#include "engine/CatalogueNames.h"
#include "engine/ModelLists.h"
#include "pages/case/CaseSession.h"
#include "pages/printsetup/PrintCommand.h"
#include "pages/printsetup/PrintSetupChoice.h"
#include "report/ReportFile.h"
#include "report/SelectionReport.h"
#include "settings/ProgramVersion.h"
#include "settings/ServiceMargins.h"
#include "settings/SettingsStore.h"
#include "settings/StoredValues.h"
#include "texts/Language.h"
#include "ui/AboutBox.h"
#include "ui/DimensionsPage.h"
#include "ui/HeatLoadPage.h"
#include "ui/LanguagePage.h"
#include "ui/LanguagePageInputs.h"
#include "ui/LanguageTexts.h"
#include "ui/PageInputs.h"
#include "ui/PrintSetupDialog.h"
#include "ui/ReportDocument.h"
#include "ui/SelectionPage.h"
#include "ui/SloganPanel.h"
#include "ui/StartPage.h"
#include "ui/UnitEntry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

// These messages are fixed English texts. They are shown while start-up fails, before any language
// store exists.
const QString NoAccessMessage =
    QStringLiteral("This user has no access to the program. The program will end!");
const QString CannotReadMessage =
    QStringLiteral("Can NOT read data in Windows Registry. The program will end!");
const QString RightsNotice =
    QStringLiteral("Copyright \u00a9 2013 Brenvik Corporation. All rights reserved.");

// The text page each page of PageTabs loads when it is entered.
constexpr std::array<TLanguagePageType, PageCount> TextPageOfPage{MainGroup, Page_1, Page_2, Page_3,
                                                                  Page_4};

const QColor LightGrey(0xE0, 0xE0, 0xE0);

// The exported table is comma-separated values, as select --batch reads and writes them.
const QString ExportExtension = QStringLiteral(".csv");

// Changes one colour role on a copy of the control's palette and sets the copy back.
void Colour(QWidget* Control, QPalette::ColorRole Role, const QColor& Colour) {
    QPalette palette = Control->palette();
    palette.setColor(Role, Colour);
    Control->setPalette(palette);
}

// Without auto-fill, a child widget does not paint its Window colour, and its parent's background
// shows through.
void FillWith(QWidget* Control, const QColor& Background) {
    Colour(Control, QPalette::Window, Background);
    Control->setAutoFillBackground(true);
}

// A page scrolls when the window is smaller than the page needs, rather than squeezing its
// controls; at the designed size no scroll bar shows.
QScrollArea* NewPageScroller(QWidget* Page) {
    // With a resizable widget, the page also stretches when the viewport is larger than the page.
    auto* scroller = new QScrollArea;
    scroller->setObjectName(Page->objectName() + QStringLiteral("Scroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(Page);
    return scroller;
}

} // namespace

// Roots is made from the program's directory and the edition in the initialiser list. BuildPages
// needs it already, for the language page's inputs.
TMainWindow::TMainWindow(TMessageService& Messages,
                         const TSettingsRootsChooser& ChooseSettingsRoots, TEdition Edition)
    : Messages(Messages), TheEdition(Edition),
      Roots(ChooseSettingsRoots(QCoreApplication::applicationDirPath(), Edition)) {
    setObjectName(QStringLiteral("fKylvane"));
    BuildPages();
    BuildMenu();
    // Every control is whole at the designed size; a smaller screen gets a window as large as it
    // allows and pages that scroll.
    const QSize designed = DesignedSize.boundedTo(screen()->availableSize());
    setMinimumSize(designed);
    resize(designed);
}

TMainWindow::~TMainWindow() = default;

void TMainWindow::BuildPages() {
    PageTabs = new QTabWidget(this);
    PageTabs->setObjectName(QStringLiteral("PageControl1"));
    StartPage = new TStartPage(PageTabs);
    SelectionPage = new TSelectionPage(PageTabs);
    HeatLoadPage = new THeatLoadPage(PageTabs);
    DimensionsPage = new TDimensionsPage(PageTabs);
    LanguagePage = new TLanguagePage(PageTabs);
    // Each page gets its object name before it is wrapped. NewPageScroller derives the scroll
    // area's name from it, for example "TabSheet1Scroller".
    const std::array<std::pair<QWidget*, QString>, PageCount> sheets{
        {{StartPage, QStringLiteral("tsMainGroup")},
         {SelectionPage, QStringLiteral("TabSheet1")},
         {HeatLoadPage, QStringLiteral("TabSheet2")},
         {DimensionsPage, QStringLiteral("TabSheet3")},
         {LanguagePage, QStringLiteral("TabSheet5")}}};
    for (const auto& [page, name] : sheets) {
        page->setObjectName(name);
        PageTabs->addTab(NewPageScroller(page), QString());
    }
    setCentralWidget(PageTabs);

    // Every tab change, whether by the user or by code without a signal blocker, passes through
    // OnPageChanged.
    connect(PageTabs, &QTabWidget::currentChanged, this, [this] { OnPageChanged(); });
    connect(LanguagePage, &TLanguagePage::LanguageSelected, this, &TMainWindow::LanguageSelected);
    connect(SelectionPage->PrintButton, &QToolButton::clicked, this, &TMainWindow::PrintSelection);
    // Only the language page's inputs are set here; other pages' inputs, and the selection hooks,
    // arrive through SetPageInputs and SetSelectionPageHooks.
    SetPageInputs(LanguagePageIndex, std::make_unique<TLanguagePageInputs>(*LanguagePage, Roots));
}

void TMainWindow::BuildMenu() {
    MenuBar = menuBar();
    MenuBar->setObjectName(QStringLiteral("mmKylvane"));
    // Adds a named action with its caption to a menu and returns it, so the caller can keep it and
    // connect it.
    const auto item = [](QMenu* Menu, const QString& Name, const QString& Caption) {
        QAction* action = Menu->addAction(Caption);
        action->setObjectName(Name);
        return action;
    };
    // Separators are named too, like the items.
    const auto separator = [](QMenu* Menu, const QString& Name) {
        QAction* action = Menu->addSeparator();
        action->setObjectName(Name);
        return action;
    };
    // The captions the window starts with take part in the first choice of accelerators.
    FileMenu = MenuBar->addMenu(QStringLiteral("&Arkiv"));
    FileMenu->setObjectName(QStringLiteral("mmFile"));
    SelectionMenuItem = item(FileMenu, QStringLiteral("mmCooler"), QStringLiteral("&Kylare"));
    HeatLoadMenuItem = item(FileMenu, QStringLiteral("mmPower"), QStringLiteral("Power"));
    DimensionsMenuItem = item(FileMenu, QStringLiteral("mmDimension"), QStringLiteral("&Mått"));
    FileMenuSeparator1 = separator(FileMenu, QStringLiteral("mmBar2"));
    LanguageMenuItem = item(FileMenu, QStringLiteral("mmLanguage"), QStringLiteral("S&pråk"));
    FileMenuSeparator2 = separator(FileMenu, QStringLiteral("mmBar4"));
    PrintMenuItem = item(FileMenu, QStringLiteral("mmPrint"), QStringLiteral("&Skrivare..."));
    ExportResultsMenuItem =
        item(FileMenu, QStringLiteral("mmExportResults"), QStringLiteral("Exportera &resultat..."));
    FileMenuSeparator3 = separator(FileMenu, QStringLiteral("mmBar5"));
    ExitMenuItem = item(FileMenu, QStringLiteral("mmExit"), QStringLiteral("A&vsluta"));
    HelpMenu = MenuBar->addMenu(QStringLiteral("A&bout"));
    HelpMenu->setObjectName(QStringLiteral("mmAbout"));
    AboutMenuItem = item(HelpMenu, QStringLiteral("mmVersion"), QStringLiteral("&Version"));
    HelpMenuSeparator = separator(HelpMenu, QStringLiteral("mmBar21"));

    connect(SelectionMenuItem, &QAction::triggered, this,
            [this] { ShowPageFromMenu(SelectionPageIndex); });
    connect(HeatLoadMenuItem, &QAction::triggered, this,
            [this] { ShowPageFromMenu(HeatLoadPageIndex); });
    connect(DimensionsMenuItem, &QAction::triggered, this,
            [this] { ShowPageFromMenu(DimensionsPageIndex); });
    connect(LanguageMenuItem, &QAction::triggered, this,
            [this] { ShowPageFromMenu(LanguagePageIndex); });
    connect(PrintMenuItem, &QAction::triggered, this, &TMainWindow::PrintSelection);
    connect(ExportResultsMenuItem, &QAction::triggered, this, &TMainWindow::ExportResults);
    connect(ExitMenuItem, &QAction::triggered, this, &QWidget::close);
    // Logging out may end the program without closing the window first.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { StoreOpenPageInputs(); });
    // The about box needs the language store, so before a successful start-up the item does
    // nothing.
    connect(AboutMenuItem, &QAction::triggered, this, [this] {
        if (TheLanguage)
            AboutBox().ShowModal(*TheLanguage);
    });
    BuildCaseMenu();
}

TAboutBox& TMainWindow::AboutBox() {
    // Made at its first showing: most runs never open it, and the start stays quicker.
    if (!AboutBoxDialog)
        AboutBoxDialog = new TAboutBox(this);
    return *AboutBoxDialog;
}

TPrintSetupDialog& TMainWindow::PrintSetupDialog() {
    // Made at the first print, as the about box is at its first showing.
    if (!PrintSetupWindow)
        PrintSetupWindow =
            new TPrintSetupDialog(this, PrintSetupNotYetShown, Roots, Edition() == TEdition::US);
    return *PrintSetupWindow;
}

void TMainWindow::PrintSelection() {
    // Printing needs both the language store and the selection page's hooks; without either it
    // does nothing.
    if (!TheLanguage || !SelectionHooks)
        return;
    TPrintSetupDialog& dialog = PrintSetupDialog();
    // The case's references are copied into the controller before each print, so the dialog shows
    // those of the case that is open now.
    dialog.Controller().CaseYourRef = CaseSession->Case().YourReference;
    dialog.Controller().CaseOurRef = CaseSession->Case().OurReference;
    RunPrintCommand(*TheLanguage, dialog.Controller(), [&](const TPrintSetupChoice& Choice) {
        const TSelectionReport report{SelectionHooks->ReportData(), Choice.Texts, Choice.References,
                                      Edition() == TEdition::US, IniFilePath};
        // An empty folder and no path question are kept unless the user asked to save the report.
        TReportPlace place{Choice.Format, QString(), nullptr};
        TPrintSetupSettings& stored = dialog.StoredSettings();
        if (Choice.SaveAs) {
            // The folder last saved into, while it is there; else the documents folder.
            const QString folder = stored.SaveAsFolder();
            if (!folder.isEmpty() && QFileInfo(folder).isDir())
                place.Folder = folder;
            place.AskPath = [this, &Choice](const QString& Proposed) {
                return AskReportPath(Proposed, Choice.Format);
            };
        }
        const QString saved = WriteAndOpenSelectionReport(
            report, SelectionHooks->ReportDiagram(Choice.Texts), place, Messages, OpenDocument);
        // The folder is remembered only after a save that produced a file; a cancelled or failed
        // save leaves the stored folder as it was.
        if (Choice.SaveAs && !saved.isEmpty())
            stored.StoreSaveAsFolder(QFileInfo(saved).absolutePath());
    });
}

QString TMainWindow::AskReportPathInFileDialog(const QString& Proposed, TReportFormat Format) {
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog asks before it lets an existing file be replaced.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    const QString odf = QStringLiteral("OpenDocument text (*.odt)");
    const QString pdf = QStringLiteral("PDF document (*.pdf)");
    // The requested format's filter comes first, so it is the one the dialog starts with.
    dialog.setNameFilters(Format == TReportFormat::Pdf ? QStringList{pdf, odf}
                                                       : QStringList{odf, pdf});
    // mid(1) drops the first character of the extension, as it does with ".csv" below, which
    // becomes "csv".
    dialog.setDefaultSuffix(ReportExtension(Format).mid(1));
    dialog.setDirectory(QFileInfo(Proposed).absolutePath());
    dialog.selectFile(QFileInfo(Proposed).fileName());
    // A cancelled dialog, or one that returned no file, gives an empty path; callers treat that as
    // nothing chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void TMainWindow::ExportResults() {
    if (!SelectionHooks)
        return;
    // The hooks give the table; an empty one means there is nothing to export, and no dialog
    // opens.
    const QByteArray table = SelectionHooks->ExportedResults();
    if (table.isEmpty())
        return;
    const QString folder = ReportFolder();
    // The proposal is an unused, dated name built from the selection page's name, in the report
    // folder, or in the home folder when no report folder is set.
    const QString path = AskExportPath(UnusedDatedPath(folder.isEmpty() ? QDir::homePath() : folder,
                                                       TextVariables.SelectionPageName,
                                                       QDate::currentDate(), ExportExtension));
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteWholeFile(path, table, error)) {
        QString message = TextVariables.ExportNotSaved;
        // The translated template takes the path for %1 and the error text for %2.
        message.replace(QStringLiteral("%1"), QDir::toNativeSeparators(path))
            .replace(QStringLiteral("%2"), error);
        Messages.Error(message);
    }
}

QString TMainWindow::AskExportPathInFileDialog(const QString& Proposed) {
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog asks before it lets an existing file be replaced.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // The filter reads the translated file-type caption followed by " (*.csv)".
    dialog.setNameFilter(TextVariables.CsvFileType + QStringLiteral(" (*") + ExportExtension +
                         QLatin1Char(')'));
    dialog.setDefaultSuffix(ExportExtension.mid(1));
    dialog.setDirectory(QFileInfo(Proposed).absolutePath());
    dialog.selectFile(QFileInfo(Proposed).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void TMainWindow::SetPageInputs(int PageIndex, std::unique_ptr<TPageInputs> Inputs) {
    // The hooks object is owned by the selection page's inputs, which the move below destroys. The
    // pointer is cleared first so that it never points at a deleted object.
    if (PageIndex == SelectionPageIndex)
        SelectionHooks = nullptr;
    // at() throws std::out_of_range for an index outside PageInputs.
    PageInputs.at(PageIndex) = std::move(Inputs);
}

void TMainWindow::SetSelectionPageHooks(std::unique_ptr<TSelectionPageHooks> Hooks) {
    // The pointer is taken before ownership moves. It is set only after SetPageInputs, which
    // clears it.
    TSelectionPageHooks* hooks = Hooks.get();
    SetPageInputs(SelectionPageIndex, std::move(Hooks));
    SelectionHooks = hooks;
    // Every edit reported by the hooks reaches SelectionPageEdited.
    SelectionHooks->WhenEdited([this] { SelectionPageEdited(); });
}

void TMainWindow::StartUp() {
    // Each check below runs only while MustClose is still false; the first failure skips the rest
    // and leaves the window unshown.
    MustClose = false;
    ProgramVersion = std::make_unique<TProgramVersion>(TheEdition);
    CatalogueNames = std::make_unique<TCatalogueNames>();

    MustClose = !CheckInstallation();
    // This default is replaced by ReadProgramPath, which succeeds even with an empty stored
    // directory and then leaves ProgramPath empty.
    ProgramPath = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    if (!MustClose)
        MustClose = !ReadProgramPath();
    int32_t languageNumber = ENGLISH;
    if (!MustClose)
        MustClose = !ReadLanguage(languageNumber);

    if (!MustClose) {
        // The store exists only after every check has passed; ApplyLanguageTexts and
        // LanguageSelected do nothing before this point.
        TheLanguage = std::make_unique<TLanguage>();
        TheLanguage->Initiate();
        IniFilePath = ProgramPath + QStringLiteral("IniFiles/");
        // The store must exist first: the language selection that runs here writes texts through
        // it.
        SelectStoredLanguage(languageNumber);
        // -1 means no page is open, so the first page change stores no inputs.
        LastPageIndex = -1;
        SelectionPage->CandidateGrid->hide();
        SetPrintEnabled(false);
        PrintingAllowed = false;
        if (SelectionHooks)
            SelectionHooks->ClearResults(true);
        PrintSetupNotYetShown = true;
        ReportOpened = false;
        ServiceMargins = ReadServiceMargins(TStoreStoredValues(Roots));
    }
    // This runs even after a failed start-up.
    if (TheEdition == TEdition::US) {
        SelectionPage->ResultCaption(TResultLine::ProtectionStd)->hide();
        SelectionPage->ResultValue(TResultLine::ProtectionStd)->hide();
    }
    // The start page is shown with page-change signals blocked, so LastPageIndex stays -1 and no
    // text page is loaded.
    ShowStartPage();
    if (!MustClose && SelectionHooks)
        SelectionHooks->LoadFixedTempMode();
}

bool TMainWindow::CheckInstallation() {
    const TSettingsStore store(Roots);
    switch (store.InstallationState()) {
    // The only refusal that shows a message.
    case TSettingsStore::ProgramRefused:
        Messages.Error(NoAccessMessage);
        return false;
    case TSettingsStore::UserCopyOutdated:
        // A failed seeding has already removed the half-made copy; there is nothing to say
        // that the user could act on.
        return store.CopyToCurrentUser();
    // Every other state counts as a usable installation.
    default:
        return true;
    }
}

bool TMainWindow::ReadProgramPath() {
    QString path;
    if (!TSettingsStore(Roots).ReadDataDirectory(path, TSettingsStore::MaxTextLength)) {
        Messages.Error(CannotReadMessage);
        return false;
    }
    // Catalogue names are appended to the directory directly, so it must end in a separator.
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    ProgramPath = path;
    return true;
}

bool TMainWindow::ReadLanguage(int32_t& LanguageNumber) {
    // A failed read shows the same message as a failed read of the data directory.
    if (!TSettingsStore(Roots).ReadLanguageNumber(LanguageNumber)) {
        Messages.Error(CannotReadMessage);
        return false;
    }
    return true;
}

void TMainWindow::SelectStoredLanguage(int32_t LanguageNumber) {
    // ButtonFor gives English's button for a number that names no usable language.
    QRadioButton* button = LanguagePage->ButtonFor(LanguageNumber);
    {
        // Selected quietly, then its selection runs once, explicitly.
        const QSignalBlocker quiet(button);
        button->setChecked(true);
    }
    // Calls LanguageSelected once, for the entry whose button was checked. This happens even when
    // the button was already checked and setChecked emitted nothing.
    for (const TLanguageButton& entry : LanguagePage->Buttons())
        if (entry.Button == button)
            LanguageSelected(entry.Language);
}

void TMainWindow::ShowStartPage() {
    // Blocking currentChanged skips OnPageChanged: the open page's inputs are not stored and no
    // page's inputs are restored.
    const QSignalBlocker noPageChange(PageTabs);
    PageTabs->setCurrentIndex(StartPageIndex);
}

void TMainWindow::LanguageSelected(TLanguageType Language) {
    if (!TheLanguage)
        return;
    // The store switches language before any text is read from it below.
    TheLanguage->SetLanguageType(Language);
    // A write takes a lock and a disk sync; the number that is stored already stays as it is.
    const TSettingsStore store(Roots);
    // -1 makes a failed read count as different, so the number is written then.
    int32_t stored = -1;
    if (!store.ReadLanguageNumber(stored) || stored != Language)
        store.WriteInteger(Language, QStringLiteral("\\Page5"), QStringLiteral("Language"));
    ApplyLanguageTexts(*this);
}

void TMainWindow::StoreOpenPageInputs() {
    // Does nothing while no page is open or the open page has no inputs object.
    if (LastPageIndex >= 0 && PageInputs[LastPageIndex])
        PageInputs[LastPageIndex]->StoreInputs();
}

void TMainWindow::closeEvent(QCloseEvent* Event) {
    // A false answer leaves the window open and nothing stored.
    if (!SettleUnsavedChanges()) {
        Event->ignore();
        return;
    }
    // The open page's inputs are stored only once the close is certain.
    StoreOpenPageInputs();
    QMainWindow::closeEvent(Event);
}

void TMainWindow::MarginsChanged() {
    if (SelectionHooks)
        SelectionHooks->MarginsChanged();
}

void TMainWindow::OnPageChanged() {
    // Printing and export are switched off on every page change.
    SetPrintEnabled(false);
    // Stores the page being left before LastPageIndex moves to the new one.
    StoreOpenPageInputs();
    LastPageIndex = PageTabs->currentIndex();
    // currentIndex() is -1 only when the tab widget has no pages.
    if (LastPageIndex < 0)
        return;
    // The entered page's text page is loaded before its inputs are restored.
    if (TheLanguage)
        TheLanguage->LoadPage(TextPageOfPage[LastPageIndex]);
    if (PageInputs[LastPageIndex])
        PageInputs[LastPageIndex]->RestoreInputs();
}

void TMainWindow::ShowPageFromMenu(int PageIndex) {
    {
        // The signal is blocked and OnPageChanged is then called directly, so it runs once even
        // when the chosen page is already open. The language page then re-reads its stored
        // language.
        const QSignalBlocker noPageChange(PageTabs);
        PageTabs->setCurrentIndex(PageIndex);
    }
    OnPageChanged();
}

void TMainWindow::SetPrintEnabled(bool Enabled) {
    // The File menu's print and export items and the selection page's print button are always
    // switched together.
    PrintMenuItem->setEnabled(Enabled);
    ExportResultsMenuItem->setEnabled(Enabled);
    SelectionPage->PrintButton->setEnabled(Enabled);
}

void TMainWindow::HandOverRequiredCooling(const QString& Text, int HeatUnit) {
    // Forwarded only when the selection page has hooks; otherwise the value is dropped.
    if (SelectionHooks)
        SelectionHooks->TakeRequiredCooling(Text, HeatUnit);
}

void TMainWindow::setVisible(bool Visible) {
    // After a failed start-up the window never appears; the program ends instead.
    if (Visible && MustClose)
        return;
    // Hiding is never refused.
    QMainWindow::setVisible(Visible);
}

void TMainWindow::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window. Only shows made by the program run OnShown.
    if (!Event->spontaneous())
        OnShown();
}

void TMainWindow::OnShown() {
    ShowCaseTitle();

    // Texts are applied at each such show, and again at every language selection.
    ApplyLanguageTexts(*this);

    for (QLabel* rights : {StartPage->StartPageRights, SelectionPage->SelectionPageRights,
                           HeatLoadPage->HeatLoadPageRights, DimensionsPage->DimensionsPageRights,
                           LanguagePage->LanguagePageRights})
        rights->setText(RightsNotice);

    PaintColours();

    // Runs after the texts, so the edition's buttons keep the captions just set.
    LanguagePage->ShowEditionLanguages(TheEdition == TEdition::US);
}

void TMainWindow::PaintColours() {
    FillWith(this, Qt::white);
    for (int page = 0; page < PageCount; ++page) {
        // Each tab holds the scroll area made by NewPageScroller, so the cast holds for every
        // page.
        const auto* scroller = static_cast<QScrollArea*>(PageTabs->widget(page));
        // Both the viewport and the page are filled, so no part of the scrolled area keeps the
        // default colour.
        FillWith(scroller->viewport(), Qt::white);
        FillWith(scroller->widget(), Qt::white);
    }
    const TSelectionPage& s = *SelectionPage;
    const THeatLoadPage& h = *HeatLoadPage;
    const TDimensionsPage& d = *DimensionsPage;
    for (QWidget* white : std::initializer_list<QWidget*>{
             s.ModeGroup, s.SeriesGroup, s.ResultsGroup, s.CandidateGrid, s.Disclaimer,
             h.Input(THeatLoadEntry::Result), h.ExplanationGroup, d.DimensionSeriesGroup,
             d.DrawingPanel, d.DimensionDataGroup, LanguagePage->LanguageGroup})
        FillWith(white, Qt::white);
    // The oil group and each input group are grey; the other groups listed above are white.
    FillWith(s.OilGroup, LightGrey);
    for (TSelectionEntry entry : SelectionEntries)
        FillWith(s.Input(entry), LightGrey);
    for (THeatLoadEntry entry : HeatLoadInputs)
        FillWith(h.Input(entry), LightGrey);
    // The grid's header row is its fixed row.
    Colour(s.CandidateGrid->horizontalHeader(), QPalette::Button, LightGrey);
}
