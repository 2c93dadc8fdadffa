/*
 * Implements the main window's case commands. A TCaseSession holds the open case, its file path
 * and whether it has unsaved work. BuildCaseMenu creates that session, so it must run before any
 * other method here. Edits on the selection page reach the session through SelectionPageEdited,
 * which ShowingPosition blocks while the window itself fills the page from the session. Every
 * command that would drop the current case asks SettleUnsavedChanges first. Opening and saving
 * both record the absolute path in the stored recent-cases list and refill its menu.
 */
#include "ui/MainWindow.h"

#include "core/MessageService.h"
#include "pages/case/CaseFile.h"
#include "pages/case/CaseSession.h"
#include "pages/case/RecentCases.h"
#include "settings/ProgramVersion.h"
#include "settings/StoredValues.h"
#include "ui/CaseDetailsDialog.h"
#include "ui/PageInputs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTabWidget>

// The File menu's case commands: a case kept as a file while the selection page shows its
// current position.

namespace {

const QString CaseExtension = QStringLiteral(".aircase");

} // namespace

void TMainWindow::BuildCaseMenu() {
    // Later methods dereference CaseSession unchecked.
    CaseSession = std::make_unique<TCaseSession>(TCasePosition());
    const auto item = [this](const QString& Name) {
        QAction* action = new QAction(FileMenu);
        action->setObjectName(Name);
        return action;
    };
    NewCaseMenuItem = item(QStringLiteral("mmNewCase"));
    OpenCaseMenuItem = item(QStringLiteral("mmOpenCase"));
    RecentCasesMenu = new QMenu(FileMenu);
    RecentCasesMenu->setObjectName(QStringLiteral("mmRecentCases"));
    RecentCasesMenu->menuAction()->setObjectName(QStringLiteral("mmRecentCasesItem"));
    SaveCaseMenuItem = item(QStringLiteral("mmSaveCase"));
    SaveCaseAsMenuItem = item(QStringLiteral("mmSaveCaseAs"));
    CloseCaseMenuItem = item(QStringLiteral("mmCloseCase"));
    CaseDetailsMenuItem = item(QStringLiteral("mmCaseDetails"));
    FileMenuSeparatorCase = new QAction(FileMenu);
    FileMenuSeparatorCase->setSeparator(true);
    FileMenuSeparatorCase->setObjectName(QStringLiteral("mmBarCase"));
    // The case items go before the menu's current first entry. For an empty menu, value(0) is null
    // and insertActions then appends.
    QAction* first = FileMenu->actions().value(0);
    FileMenu->insertActions(first, {NewCaseMenuItem, OpenCaseMenuItem});
    FileMenu->insertMenu(first, RecentCasesMenu);
    FileMenu->insertActions(first, {SaveCaseMenuItem, SaveCaseAsMenuItem, CloseCaseMenuItem,
                                    CaseDetailsMenuItem, FileMenuSeparatorCase});
    connect(NewCaseMenuItem, &QAction::triggered, this, &TMainWindow::NewCase);
    connect(OpenCaseMenuItem, &QAction::triggered, this, &TMainWindow::OpenCase);
    connect(SaveCaseMenuItem, &QAction::triggered, this, &TMainWindow::SaveCase);
    connect(SaveCaseAsMenuItem, &QAction::triggered, this, &TMainWindow::SaveCaseAs);
    // Closing a case means starting a new, empty one.
    connect(CloseCaseMenuItem, &QAction::triggered, this, &TMainWindow::NewCase);
    connect(CaseDetailsMenuItem, &QAction::triggered, this, &TMainWindow::EditCaseDetails);
    // The list is rebuilt each time the submenu opens, so it follows changes made by other windows
    // or runs.
    connect(RecentCasesMenu, &QMenu::aboutToShow, this, &TMainWindow::FillRecentCasesMenu);
    FillRecentCasesMenu();
    ConnectPositionsList();
}

void TMainWindow::FillRecentCasesMenu() {
    RecentCasesMenu->clear();
    const QStringList paths = RecentCases(TStoreStoredValues(Roots));
    for (const QString& path : paths) {
        QAction* open = RecentCasesMenu->addAction(QDir::toNativeSeparators(path));
        connect(open, &QAction::triggered, this, [this, path] {
            // Returns when the user cancels the unsaved-work question or the file opens. Only a
            // failed open reaches the removal.
            if (!SettleUnsavedChanges() || OpenCaseFile(path))
                return;
            // A case that cannot be opened (moved, deleted, damaged) leaves the list.
            TStoreStoredValues settings(Roots);
            // The menu shows the shortened list the next time it opens.
            ForgetRecentCase(settings, path);
        });
    }
    RecentCasesMenu->setEnabled(!paths.isEmpty());
}

QString TMainWindow::ProgramTitle() const {
    const QString edition = TheEdition == TEdition::US ? QStringLiteral("  U.S. Version ")
                                                       : QStringLiteral("  European version ");
    // With no ProgramVersion, the title carries the edition only.
    return edition + (ProgramVersion ? ProgramVersion->VersionNumberText() : QString());
}

void TMainWindow::ShowCaseTitle() {
    const QString path = CaseSession->Path();
    if (path.isEmpty()) {
        // A case in no file keeps the program's title, marked once it holds unsaved work.
        setWindowTitle(ProgramTitle() +
                       (CaseSession->HasUnsavedWork() ? QStringLiteral(" [*]") : QString()));
    } else {
        setWindowTitle(QFileInfo(path).fileName() +
                       QStringLiteral("[*] \u2013 Air Oil Cooler Software"));
    }
    // Drives the "[*]" placeholder in both title forms.
    setWindowModified(CaseSession->HasUnsavedWork());
}

void TMainWindow::SelectionPageEdited() {
    // While ShowingPosition is set, the page is being filled from the session, so its changes are
    // not the user's edits.
    if (ShowingPosition || !SelectionHooks)
        return;
    CaseSession->UpdateCurrent(SelectionHooks->PositionShown(CaseSession->CurrentPosition()));
    ShowCaseTitle();
}

bool TMainWindow::SettleUnsavedChanges() {
    // Pulls in edits still only on the page, so HasUnsavedWork counts them.
    SelectionPageEdited();
    if (!CaseSession->HasUnsavedWork())
        return true;
    const QString name = CaseSession->Path().isEmpty() ? TextVariables.UntitledCase
                                                       : QFileInfo(CaseSession->Path()).fileName();
    QString question = TextVariables.UnsavedCaseQuestion;
    question.replace(QStringLiteral("%1"), name);
    switch (Messages.SaveDiscardCancel(question)) {
    case TUnsavedChoice::Save:
        // A failed or cancelled save returns false, and the caller then stops.
        return SaveCase();
    case TUnsavedChoice::Discard:
        return true;
    // Cancel, or any other answer, keeps the current case and stops the caller.
    default:
        return false;
    }
}

void TMainWindow::NewCase() {
    if (!SettleUnsavedChanges())
        return;
    if (SelectionHooks) {
        SelectionHooks->ClearResults(true);
        // The new case starts from whatever the page shows once its results are cleared.
        CaseSession->StartNew(SelectionHooks->PositionShown(TCasePosition()));
    } else {
        CaseSession->StartNew(TCasePosition());
    }
    ShowPositionsList();
    ShowCaseTitle();
}

void TMainWindow::OpenCase() {
    if (!SettleUnsavedChanges())
        return;
    const QString path = AskOpenCasePath();
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        OpenCaseFile(path);
}

bool TMainWindow::OpenCaseFile(const QString& Path) {
    QString error;
    const std::optional<TCase> read = ReadCaseFile(Path, error);
    if (!read) {
        Messages.Error(error);
        return false;
    }
    CaseSession->Opened(*read, Path);
    ShowPositionsList();
    TStoreStoredValues settings(Roots);
    // Storing the absolute path lets the same file appear once, however it was named.
    RememberRecentCase(settings, QFileInfo(Path).absoluteFilePath());
    FillRecentCasesMenu();
    if (SelectionHooks) {
        PageTabs->setCurrentIndex(SelectionPageIndex);
        // ShowingPosition stays true until the end of this block, so the page changes ShowPosition
        // causes are not taken for edits.
        const QScopedValueRollback showing(ShowingPosition, true);
        SelectionHooks->ShowPosition(CaseSession->CurrentPosition());
    }
    ShowCaseTitle();
    return true;
}

bool TMainWindow::WriteCase(const QString& Path) {
    SelectionPageEdited();
    // Naming happens before the copy below, so the file gets the names.
    NameUnnamedPositions();
    TCase written = CaseSession->Case();
    // The file records the edition of the running program.
    written.Edition = TheEdition;
    QString error;
    if (!WriteCaseFile(Path, written, error)) {
        Messages.Error(error);
        return false;
    }
    // Read back for the times and version the writer gave it, as the file now holds them.
    const std::optional<TCase> saved = ReadCaseFile(Path, error);
    // If the read back fails, the session takes the case as it was written.
    CaseSession->Saved(saved ? *saved : written, Path);
    TStoreStoredValues settings(Roots);
    RememberRecentCase(settings, QFileInfo(Path).absoluteFilePath());
    FillRecentCasesMenu();
    ShowCaseTitle();
    return true;
}

bool TMainWindow::SaveCase() {
    if (CaseSession->Path().isEmpty())
        return SaveCaseAs();
    return WriteCase(CaseSession->Path());
}

bool TMainWindow::SaveCaseAs() {
    const QString current = CaseSession->Path();
    // If UntitledCase were "Untitled", the proposal would be Untitled.aircase in the home
    // directory.
    const QString proposed = current.isEmpty()
                                 ? QDir::home().filePath(TextVariables.UntitledCase + CaseExtension)
                                 : current;
    QString path = AskSaveCasePath(proposed);
    if (path.isEmpty())
        return false;
    // "plan" becomes "plan.aircase". "Plan.AIRCASE" is kept as it is.
    if (!path.endsWith(CaseExtension, Qt::CaseInsensitive))
        path += CaseExtension;
    return WriteCase(path);
}

QString TMainWindow::AskOpenCasePathInFileDialog() {
    return QFileDialog::getOpenFileName(this, QString(), QDir::homePath(),
                                        TextVariables.CaseFileType + QStringLiteral(" (*") +
                                            CaseExtension + QLatin1Char(')'));
}

QString TMainWindow::AskSaveCasePathInFileDialog(const QString& Proposed) {
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog asks before it lets an existing file be replaced.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setNameFilter(TextVariables.CaseFileType + QStringLiteral(" (*") + CaseExtension +
                         QLatin1Char(')'));
    // mid(1) drops the leading dot, which setDefaultSuffix does not want.
    dialog.setDefaultSuffix(CaseExtension.mid(1));
    dialog.setDirectory(QFileInfo(Proposed).absolutePath());
    dialog.selectFile(QFileInfo(Proposed).fileName());
    // Cancel, or an accept with no file, gives the empty path that callers treat as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void TMainWindow::EditCaseDetails() {
    // The dialog returns a fresh TCase holding only the header fields, and SetDetails receives
    // that.
    TCase details = CaseSession->Case();
    if (!AskCaseDetails(details))
        return;
    CaseSession->SetDetails(details);
    ShowCaseTitle();
}

bool TMainWindow::AskCaseDetailsInDialog(TCase& Details) {
    TCaseDetailsDialog dialog(TextVariables, this);
    dialog.ShowDetails(Details);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Details = dialog.Details();
    return true;
}
