/*
 * Connects the window's selection page to TSelectionController. Entry edits, unit and list picks,
 * series and mode buttons, the calculate buttons and moves in the candidate grid run controller
 * actions, most of them followed by OnUserAction. The controller sets the page through the
 * setters, which silence the signals they would raise, so its own changes run no action.
 * PickingInGrid, set while a grid pick is handled, stops SetGridSelectedRow from overriding the
 * selection the grid is making.
 */
#include "ui/QtSelectionView.h"

#include "pages/selection/CandidateTableModel.h"
#include "ui/CandidateRowDelegate.h"
#include "ui/ClipboardTable.h"
#include "ui/LanguageTexts.h"
#include "ui/MainWindow.h"
#include "ui/SelectionDiagramPanel.h"
#include "ui/SelectionPage.h"
#include "ui/UnitEntry.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTableView>

#include <algorithm>
#include <array>

namespace {

// QColor::fromRgb ignores the top byte of the value, so every colour set here is opaque.
void Paint(QWidget* control, QPalette::ColorRole role, TColor color) {
    QPalette palette = control->palette();
    palette.setColor(role, QColor::fromRgb(color));
    control->setPalette(palette);
}

} // namespace

TQtSelectionView::TQtSelectionView(TMainWindow& Window)
    : Window(Window), Page(*Window.SelectionPage), Settings(Window.StoreRoots()),
      SelectionController(*this, Settings, Window.MessageService()) {
    QTableView* grid = Page.CandidateGrid;
    // The delegate is parented to the grid, so Qt deletes it along with the grid.
    grid->setItemDelegate(new TCandidateRowDelegate(grid));
    // The header row names the columns; it is no candidate to pick.
    grid->horizontalHeader()->setSectionsClickable(false);
    ConnectControls();
}

void TQtSelectionView::ConnectControls() {
    TSelectionController& c = SelectionController;
    // The user's action, then whoever follows the page's changes.
    const auto acted = [this](std::function<void()> Action) {
        return [this, Action] {
            Action();
            if (OnUserAction)
                OnUserAction();
        };
    };
    for (TSelectionEntry entry : SelectionEntries) {
        TUnitEntry* input = EntryOf(entry);
        connect(input, &TUnitEntry::Changed, this, acted([&c, entry] { c.OnEntryChanged(entry); }));
        connect(input, &TUnitEntry::Left, this, acted([&c, entry] { c.OnEntryLeft(entry); }));
        connect(input, &TUnitEntry::UnitPicked, this,
                acted([&c, entry] { c.OnUnitPicked(entry); }));
    }
    // A press on the oil flow entry runs its action without OnUserAction.
    connect(EntryOf(TSelectionEntry::OilFlow), &TUnitEntry::Pressed, this,
            [&c] { c.OnFlowEntryClicked(); });
    connect(Page.OilList, &QComboBox::activated, this, acted([&c] { c.OnOilGradePicked(); }));
    connect(Page.ModelList, &QComboBox::activated, this, acted([&c] { c.OnModelPicked(); }));
    for (TCoolerType series :
         {AcMotorSeries, DcMotorSeries, HydraulicMotorSeries, CoolingSystemSeries}) {
        // Series and mode buttons act only when turned on; the button turned off emits
        // toggled(false), which returns at once.
        connect(SeriesButton(series), &QRadioButton::toggled, this,
                [&c, series, this](bool checked) {
                    if (!checked)
                        return;
                    c.OnSeriesPicked(series);
                    if (OnUserAction)
                        OnUserAction();
                });
    }
    connect(Page.HoldInletTempButton, &QRadioButton::toggled, this, [&c, this](bool checked) {
        if (!checked)
            return;
        c.HoldInletTemperature();
        if (OnUserAction)
            OnUserAction();
    });
    connect(Page.HoldCoolingButton, &QRadioButton::toggled, this, [&c, this](bool checked) {
        if (!checked)
            return;
        c.HoldCoolingRequired();
        if (OnUserAction)
            OnUserAction();
    });
    connect(Page.CalculateSelectedButton, &QPushButton::clicked, this,
            acted([&c] { c.CalculateSelectedCooler(); }));
    connect(Page.CalculateNewButton, &QPushButton::clicked, this,
            acted([&c] { c.CalculateNewCooler(); }));
    // currentChanged fires for mouse clicks and key moves alike; PickCandidate lets the controller
    // accept or refuse the row.
    connect(Page.CandidateGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TQtSelectionView::PickCandidate);
    connect(Page.CopyCandidatesAction, &QAction::triggered, this,
            &TQtSelectionView::CopyCandidates);
    connect(Page.CopyResultsAction, &QAction::triggered, this, &TQtSelectionView::CopyResults);
}

// Copies every selected row; with no selection it copies the current row, and with neither it
// passes an empty list.
void TQtSelectionView::CopyCandidates() {
    const QItemSelectionModel* picked = Page.CandidateGrid->selectionModel();
    QList<int> rows;
    for (const QModelIndex& row : picked->selectedRows())
        rows.append(row.row());
    if (rows.isEmpty() && picked->currentIndex().isValid())
        rows.append(picked->currentIndex().row());
    PutOnClipboard(SelectionController.CopiedCandidates(rows));
}

void TQtSelectionView::CopyResults() {
    PutOnClipboard(SelectionController.CopiedResults());
}

// Ignores moves within the same row, such as a change of column, and a move to no cell at all.
void TQtSelectionView::PickCandidate(const QModelIndex& current, const QModelIndex& previous) {
    if (!current.isValid() || current.row() == previous.row())
        return;
    bool picked = false;
    {
        // The grid goes on to select what the user clicked or moved over, with Shift or Ctrl
        // adding to the rows selected before: the pick must leave the selection to it.
        const QScopedValueRollback userPick(PickingInGrid, true);
        picked = SelectionController.PickCandidateRow(current.row());
    }
    // On refusal the previous row is restored silently, so this slot does not run a second time.
    if (!picked)
        SetCurrentCandidate(previous);
    else if (OnUserAction)
        OnUserAction();
}

// Selects the whole row and makes it current, with the selection model's signals blocked so that
// no PickCandidate follows.
void TQtSelectionView::SetCurrentCandidate(const QModelIndex& index) {
    QItemSelectionModel* picked = Page.CandidateGrid->selectionModel();
    const QSignalBlocker quiet(picked);
    picked->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The view repaints the rows on the selection model's signals, which stayed quiet.
    Page.CandidateGrid->viewport()->update();
}

TUnitEntry* TQtSelectionView::EntryOf(TSelectionEntry entry) const {
    return Page.Input(entry);
}

// For unit lists, the distance from OilFlowUnit gives the entry: OilFlowUnit itself maps to entry
// number 0, and the next unit list to entry number 1.
QComboBox* TQtSelectionView::ListOf(TSelectionList list) const {
    switch (list) {
    case TSelectionList::Model:
        return Page.ModelList;
    case TSelectionList::Oil:
        return Page.OilList;
    default:
        // The unit lists follow the entries in the same order.
        return EntryOf(static_cast<TSelectionEntry>(static_cast<int>(list) -
                                                    static_cast<int>(TSelectionList::OilFlowUnit)))
            ->Units();
    }
}

// For entry groups, the distance from OilFlow gives the entry, and each unit entry is itself the
// group box that carries the caption.
QGroupBox* TQtSelectionView::GroupOf(TSelectionGroup group) const {
    switch (group) {
    case TSelectionGroup::CoolerData:
        return Page.SeriesGroup;
    case TSelectionGroup::OilType:
        return Page.OilGroup;
    case TSelectionGroup::Output:
        return Page.ResultsGroup;
    default:
        // The entries' groups follow the entries in the same order.
        return EntryOf(static_cast<TSelectionEntry>(static_cast<int>(group) -
                                                    static_cast<int>(TSelectionGroup::OilFlow)));
    }
}

QLabel* TQtSelectionView::CaptionOf(TResultLine line) const {
    return Page.ResultCaption(line);
}

QLabel* TQtSelectionView::ValueOf(TResultLine line) const {
    return Page.ResultValue(line);
}

QRadioButton* TQtSelectionView::SeriesButton(TCoolerType series) const {
    return Page.SeriesButton(series);
}

QString TQtSelectionView::EntryText(TSelectionEntry entry) const {
    return EntryOf(entry)->Text();
}

void TQtSelectionView::SetEntryText(TSelectionEntry entry, const QString& text) {
    EntryOf(entry)->SetText(text);
}

void TQtSelectionView::SetEntryFontColor(TSelectionEntry entry, TColor color) {
    Paint(EntryOf(entry)->Edit(), QPalette::Text, color);
}

void TQtSelectionView::SetEntryColor(TSelectionEntry entry, TColor background) {
    Paint(EntryOf(entry)->Edit(), QPalette::Base, background);
}

void TQtSelectionView::SetEntryFocus(TSelectionEntry entry) {
    EntryOf(entry)->ReturnFocus();
}

QList<TSelectionEntry> TQtSelectionView::UnreadEntries() const {
    QList<TSelectionEntry> unread;
    for (TSelectionEntry entry : SelectionEntries) {
        if (EntryOf(entry)->Unread())
            unread.append(entry);
    }
    return unread;
}

void TQtSelectionView::SetEntryEnabled(TSelectionEntry entry, bool enabled) {
    EntryOf(entry)->Edit()->setEnabled(enabled);
}

void TQtSelectionView::SetEntryReadOnly(TSelectionEntry entry, bool readOnly) {
    EntryOf(entry)->Edit()->setReadOnly(readOnly);
}

// -1 when the list has no current item.
int TQtSelectionView::ListIndex(TSelectionList list) const {
    return ListOf(list)->currentIndex();
}

void TQtSelectionView::SetListIndex(TSelectionList list, int index) {
    QComboBox* combo = ListOf(list);
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index);
}

QStringList TQtSelectionView::ListItems(TSelectionList list) const {
    const QComboBox* combo = ListOf(list);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

// Leaves no item current (index -1) until the controller sets one; the blocker keeps clear and
// fill from raising the list's signals.
void TQtSelectionView::SetListItems(TSelectionList list, const QStringList& items) {
    QComboBox* combo = ListOf(list);
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(-1);
}

QString TQtSelectionView::GroupCaption(TSelectionGroup group) const {
    return GroupOf(group)->title();
}

std::optional<TCoolerType> TQtSelectionView::SelectedSeries() const {
    for (TCoolerType series :
         {AcMotorSeries, DcMotorSeries, HydraulicMotorSeries, CoolingSystemSeries}) {
        if (SeriesButton(series)->isChecked())
            return series;
    }
    return std::nullopt;
}

void TQtSelectionView::SetSelectedSeries(TCoolerType series) {
    // Checking one button unchecks the one checked before; neither may run its action.
    const QSignalBlocker ac(SeriesButton(AcMotorSeries));
    const QSignalBlocker dc(SeriesButton(DcMotorSeries));
    const QSignalBlocker hydraulic(SeriesButton(HydraulicMotorSeries));
    const QSignalBlocker system(SeriesButton(CoolingSystemSeries));
    SeriesButton(series)->setChecked(true);
}

// isHidden reflects only an explicit hide; isVisible would also be false while the page itself is
// not shown.
bool TQtSelectionView::ModeGroupVisible() const {
    return !Page.ModeGroup->isHidden();
}

void TQtSelectionView::SetFixedTempSelected(bool fixedTemp) {
    const QSignalBlocker temp(Page.HoldInletTempButton);
    const QSignalBlocker power(Page.HoldCoolingButton);
    (fixedTemp ? Page.HoldInletTempButton : Page.HoldCoolingButton)->setChecked(true);
}

void TQtSelectionView::ApplyLanguageTexts() {
    ::ApplyLanguageTexts(Window);
}

QString TQtSelectionView::ResultCaption(TResultLine line) const {
    return CaptionOf(line)->text();
}

void TQtSelectionView::SetResultCaption(TResultLine line, const QString& text) {
    CaptionOf(line)->setText(text);
}

QString TQtSelectionView::ResultValue(TResultLine line) const {
    return ValueOf(line)->text();
}

void TQtSelectionView::SetResultValue(TResultLine line, const QString& text) {
    ValueOf(line)->setText(text);
}

void TQtSelectionView::SetResultValueColors(TResultLine line, TColor background, TColor font) {
    QLabel* value = ValueOf(line);
    Paint(value, QPalette::Window, background);
    Paint(value, QPalette::WindowText, font);
}

TColor TQtSelectionView::ResultValueBackground(TResultLine line) const {
    // QRgb carries alpha in its top byte; the mask keeps only red, green and blue. Opaque white,
    // 0xFFFFFFFF, becomes 0xFFFFFF.
    return ValueOf(line)->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
}

void TQtSelectionView::SetResultLineVisible(TResultLine line, bool visible) {
    CaptionOf(line)->setVisible(visible);
    ValueOf(line)->setVisible(visible);
}

void TQtSelectionView::SetDisclaimerText(const QString& text) {
    Page.Disclaimer->setPlainText(text);
}

// Sets both the window's print controls and its PrintingAllowed flag, so the two always agree.
void TQtSelectionView::SetPrintEnabled(bool enabled) {
    Window.SetPrintEnabled(enabled);
    Window.PrintingAllowed = enabled;
}

// Like ModeGroupVisible, this answers whether the grid is hidden itself, whatever the page's
// state.
bool TQtSelectionView::GridVisible() const {
    return !Page.CandidateGrid->isHidden();
}

void TQtSelectionView::SetGridVisible(bool visible) {
    Page.CandidateGrid->setVisible(visible);
}

// Blocks the selection model while the rows change, so a current-row change caused by the new grid
// reaches no PickCandidate.
void TQtSelectionView::SetCandidateGrid(const TCandidateGrid& grid) {
    const QSignalBlocker quiet(Page.CandidateGrid->selectionModel());
    Page.CandidateRows->SetGrid(grid);
    ShareGridWidth();
}

// Returns early while a grid pick is being handled, because the grid is then making the selection
// itself.
void TQtSelectionView::SetGridSelectedRow(int row) {
    // The user's pick of the row, which is current already.
    if (PickingInGrid)
        return;
    // Keeps the current column; with no current cell the column is -1, and max turns it into 0.
    const int column = std::max(Page.CandidateGrid->currentIndex().column(), 0);
    SetCurrentCandidate(Page.CandidateRows->index(row, column));
}

int TQtSelectionView::GridSelectedRow() const {
    return Page.CandidateGrid->currentIndex().row();
}

// With the four listed shares, a 400-pixel grid gets columns of 100, 84, 80 and 56. The last
// column gets 396 minus 320, which is 76.
void TQtSelectionView::ShareGridWidth() {
    // Shares of the grid's width by column; the last column takes what is left of 99 %. The
    // grid keeps its place on the page while it is hidden.
    constexpr std::array<int, SampleColumnCount - 1> columnPercent{25, 21, 20, 14};
    QTableView* grid = Page.CandidateGrid;
    const int width = grid->width();
    int used = 0;
    for (int column = 0; column < SampleColumnCount - 1; ++column) {
        grid->setColumnWidth(column, width * columnPercent[column] / 100);
        // The width is read back rather than the requested one, so the last column absorbs any
        // difference.
        used += grid->columnWidth(column); // the grid may not take a width exactly
    }
    grid->setColumnWidth(SampleColumnCount - 1, width * 99 / 100 - used);
}

void TQtSelectionView::ShowDiagram(const TSelectionDiagram& diagram) {
    Page.DiagramPanel->ShowDiagram(diagram);
}

const std::optional<TSelectionDiagram>& TQtSelectionView::ShownDiagram() const {
    return Page.DiagramPanel->ShownDiagram();
}

void TQtSelectionView::ClearDiagram() {
    Page.DiagramPanel->ClearDiagram();
}

// Does nothing when OnShowDimensionSeries is not set.
void TQtSelectionView::ShowDimensionSeries(TCoolerType series) {
    if (OnShowDimensionSeries)
        OnShowDimensionSeries(series);
}

TEdition TQtSelectionView::Edition() const {
    return Window.Edition();
}

QString TQtSelectionView::IniFilePath() const {
    return Window.IniFilePath;
}

TServiceMargins TQtSelectionView::ServiceMargins() const {
    return Window.ServiceMargins;
}

// The window's smart pointer keeps ownership; the result is null when the window holds no
// language.
TLanguage* TQtSelectionView::TextStore() const {
    return Window.TheLanguage.get();
}

QString TQtSelectionView::MotorCapacityCaption() const {
    return Window.TextVariables.MotorCapacityCaption;
}

QString TQtSelectionView::AlterationsNote() const {
    return Window.TextVariables.AlterationsNote;
}

QString TQtSelectionView::RpmCaption() const {
    return Window.TextVariables.RpmCaption;
}

QString TQtSelectionView::ThousandsReadings() const {
    return Window.TextVariables.ThousandsReadings;
}

QString TQtSelectionView::PowerCapacityCaption() const {
    return Window.TextVariables.PowerCapacityCaption;
}

QString TQtSelectionView::ProtectionStandardCaption() const {
    return Window.TextVariables.ProtectionStandardCaption;
}
