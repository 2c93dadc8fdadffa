/*
 * Builds the selection page's widgets and keeps them in members. There are three columns, for the
 * series and oil, the inputs and the results, above a row of the candidate grid and the diagram
 * panel, with the footer last. Object names come from the tables below or from literals at each
 * widget. The positions buttons are joined to their actions here. The candidate grid and the
 * calculated data each get a copy action, and the grid starts hidden.
 */
#include "ui/SelectionPage.h"

#include "pages/selection/CandidateTableModel.h"
#include "pages/selection/SelectionPageItems.h"
#include "ui/Artwork.h"
#include "ui/Controls.h"
#include "ui/PageFooter.h"
#include "ui/SelectionDiagramPanel.h"
#include "ui/UnitEntry.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The input groups by the entry each holds, in tab order.
constexpr struct {
    TSelectionEntry Entry;
    TUnitEntryNames Names;
} InputNames[]{
    {TSelectionEntry::OilFlow,
     {"gbOilflowCoolerData", "edOilflowCoolerData", "cbOilflowCoolerData"}},
    {TSelectionEntry::MaxTemp,
     {"gbMaxTempCoolerData", "edMaxTempCoolerData", "cbMaxTempCoolerData"}},
    {TSelectionEntry::AirTemp,
     {"gbAirTempCoolerData", "edAirTempCoolerData", "cbAirTempCoolerData"}},
    {TSelectionEntry::Altitude,
     {"gbAlittudeCoolerData", "edAlittudeCoolerData", "cbAlittudeCoolerData"}},
    {TSelectionEntry::HeatDiss,
     {"gbcbHeatDissCoolerData", "edHeatDissCoolerData", "cbHeatDissCoolerData"}},
};
// Every entry needs a row here: Inputs is filled by entry value, and a missing row would leave its
// slot unset.
static_assert(std::size(InputNames) == SelectionEntries.size());

// The result lines, top to bottom: the object names of each caption and value.
constexpr struct {
    TResultLine Line;
    const char* Caption;
    const char* Value;
} ResultLineNames[]{
    {TResultLine::OilInletTemp, "lbOilInletTempCoolerText", "lbOilInletTempCoolerValue"},
    {TResultLine::OilOutletTemp, "lbOilOutletTempCoolerText", "lbOilOutletTempCoolerValue"},
    {TResultLine::AirOutletTemp, "lbAirOutletTempCoolerText", "lbAirOutletTempCoolerValue"},
    {TResultLine::HeatLoad, "lbHeatLoadCoolerText", "lbHeatLoadCoolerValue"},
    {TResultLine::OilPressure, "lbOilPressureCoolerText", "lbOilPressureCoolerValue"},
    {TResultLine::AirFlow, "lbAirFlowCoolerText", "lbAirFlowCoolerValue"},
    {TResultLine::MotorCapacity, "lbMotorCapacityCoolerText", "lbMotorCapacityCoolerValue"},
    {TResultLine::NoiseLevel, "lbNoiseLevelCoolerText", "lbNoiseLevelCoolerValue"},
    {TResultLine::ProtectionStd, "lbProtectionStdCoolerText", "lbProtectionStdCoolerValue"},
};
// Each result line needs a row. A line's grid row is its enum value, not its place in this table.
static_assert(std::size(ResultLineNames) == ResultLineCount);

// "Copy" on `Control`: Ctrl+C while it or a control in it has the focus, and its context menu's
// only item. The shortcut takes the key before the control's own handling of it.
QAction* NewCopyAction(const QString& Name, QWidget* Control) {
    // The action is parented to the control and gets no text here.
    auto* action = new QAction(Control);
    action->setObjectName(Name);
    action->setShortcut(QKeySequence::Copy);
    // The shortcut fires only while the focus is within `Control`, so the grid's copy and the
    // results' copy on the same page each answer only for their own control.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Control->addAction(action);
    Control->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

} // namespace

TSelectionPage::TSelectionPage(QWidget* Parent) : TPageWidget(Parent) {
    auto* footer = new TPageFooter(QStringLiteral("lbPage1CpyRights"),
                                   QStringLiteral("pnlEngineeringSuccessPage1"), this);
    // The service view installs its event filter on this label, so it must be set in the
    // constructor.
    LogoLabel = footer->Logo;
    LogoLabel->setObjectName(QStringLiteral("Image2"));
    SelectionPageRights = footer->Rights;
    SelectionPageSlogan = footer->Slogan;

    auto* columns = new QHBoxLayout;
    columns->setSpacing(14);
    // Stretch factors 10, 9 and 11 share the width, giving the results the most.
    columns->addWidget(NewSeriesColumn(), 10);
    columns->addWidget(NewInputColumn(), 9);
    columns->addWidget(NewResultColumn(), 11);

    auto* page = new QVBoxLayout(this);
    page->addLayout(columns);
    // The spare height goes to the candidates row, while the columns above keep their natural
    // height.
    page->addLayout(NewCandidatesRow(), 1);
    page->addWidget(footer);
}

QLayout* TSelectionPage::NewCandidatesRow() {
    // The candidates and their diagram share the row below the inputs. Both keep their places
    // while hidden, so that the grid's columns are sized to the width they will have.
    NewCandidatesGrid();
    DiagramPanel = new TSelectionDiagramPanel(this);
    for (QWidget* shownAfterNew :
         {static_cast<QWidget*>(CandidateGrid), static_cast<QWidget*>(DiagramPanel)}) {
        QSizePolicy keepPlace = shownAfterNew->sizePolicy();
        keepPlace.setRetainSizeWhenHidden(true);
        shownAfterNew->setSizePolicy(keepPlace);
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(14);
    // Grid and diagram split the row 3 to 2; the grid sits at the top, since its height is fixed.
    row->addWidget(CandidateGrid, 3, Qt::AlignTop);
    row->addWidget(DiagramPanel, 2);
    return row;
}

QWidget* TSelectionPage::NewSeriesColumn() {
    auto* column = new QWidget(this);
    SeriesGroup = NewGroup(QStringLiteral("gbCoolerdata"), column);
    SeriesButtons = NewSeriesButtons(
        {"rbACCoolerData", "rbDCCoolerData", "rbCSCoolerData", "rbVCSCoolerData"}, SeriesGroup);
    // The model list starts with no items.
    ModelList = NewList(QStringLiteral("cbTypeCoolerData"), {}, SeriesGroup);
    auto* series = new QVBoxLayout(SeriesGroup);
    for (QRadioButton* button : SeriesButtons)
        series->addWidget(button);
    series->addSpacing(4);
    series->addWidget(ModelList);

    OilGroup = NewGroup(QStringLiteral("gbOilType"), column);
    // The oil list gets its grades at once.
    OilList = NewList(QStringLiteral("cbOilCoolerData"), OilGradeItems(), OilGroup);
    (new QVBoxLayout(OilGroup))->addWidget(OilList);

    Disclaimer = new QPlainTextEdit(column);
    Disclaimer->setObjectName(QStringLiteral("mmDisclamer"));
    Disclaimer->setReadOnly(true);
    Disclaimer->setFrameShape(QFrame::NoFrame);
    Disclaimer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Disclaimer->setFocusPolicy(Qt::NoFocus);
    // Two lines of text plus 12 pixels for frame and margins: with a line spacing of 16 pixels the
    // box is 16 * 2 + 12 = 44 high.
    Disclaimer->setFixedHeight(Disclaimer->fontMetrics().lineSpacing() * 2 + 12);

    ModeGroup = NewGroup(QStringLiteral("gbMode"), column);
    HoldCoolingButton = NewRadio(QStringLiteral("rbFixedPower"), ModeGroup);
    HoldInletTempButton = NewRadio(QStringLiteral("rbFixedTemp"), ModeGroup);
    auto* modes = new QVBoxLayout(ModeGroup);
    modes->addWidget(HoldCoolingButton);
    modes->addWidget(HoldInletTempButton);
    // Hidden at first; while hidden it takes no room, so showing it moves the disclaimer and the
    // positions down.
    ModeGroup->hide();

    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(SeriesGroup);
    layout->addWidget(OilGroup);
    layout->addWidget(ModeGroup);
    layout->addWidget(Disclaimer);
    // The positions fill the room below the oil, so the page keeps its height.
    layout->addWidget(NewPositionsGroup(column));
    // The stretch takes the height left below the positions.
    layout->addStretch(1);
    return column;
}

QWidget* TSelectionPage::NewInputColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto& input : InputNames) {
        // The unit list is filled with the entry's units.
        TUnitEntry* group = new TUnitEntry(input.Names, UnitItems(input.Entry), column);
        // Stored by the entry's value, whatever its row in the table.
        Inputs[static_cast<std::size_t>(input.Entry)] = group;
        layout->addWidget(group);
    }
    layout->addStretch(1);
    return column;
}

QGroupBox* TSelectionPage::NewPositionsGroup(QWidget* Parent) {
    PositionsGroup = NewGroup(QStringLiteral("gbPositions"), Parent);
    PositionsList = new QListWidget(PositionsGroup);
    PositionsList->setObjectName(QStringLiteral("lbPositions"));
    // Three lines plus 8 pixels of frame.
    PositionsList->setFixedHeight(PositionsList->fontMetrics().lineSpacing() * 3 + 8);
    // Names are edited in place on a double click or the platform's edit key.
    PositionsList->setEditTriggers(QAbstractItemView::DoubleClicked |
                                   QAbstractItemView::EditKeyPressed);
    // The menu lists the list's own actions, which are the six commands added below.
    PositionsList->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    // Symbols on the buttons, where six words of most languages would not fit; the commands'
    // words are their tips and the list's context menu.
    const auto command = [&](QAction*& Action, const char* ActionName, const char* ButtonName,
                             const QString& Symbol) {
        Action = new QAction(PositionsList);
        Action->setObjectName(QLatin1String(ActionName));
        PositionsList->addAction(Action);
        auto* button = new QToolButton(PositionsGroup);
        button->setObjectName(QLatin1String(ButtonName));
        button->setText(Symbol);
        // Button and menu item run the same command.
        connect(button, &QToolButton::clicked, Action, &QAction::trigger);
        // QAction::changed comes with each change of text or enabled state. The button copies
        // both, dropping the & of mnemonics, so "&Add" becomes the tip "Add". Until the first
        // change, the button has no tip and stays enabled.
        connect(Action, &QAction::changed, button, [Action, button] {
            button->setToolTip(Action->text().remove(QLatin1Char('&')));
            button->setEnabled(Action->isEnabled());
        });
        buttons->addWidget(button);
    };
    // The buttons stand in the order of these calls.
    command(AddPositionAction, "acAddPosition", "sbAddPosition", QStringLiteral("+"));
    command(DuplicatePositionAction, "acDuplicatePosition", "sbDuplicatePosition",
            QStringLiteral("++"));
    command(RenamePositionAction, "acRenamePosition", "sbRenamePosition", QStringLiteral("Aa"));
    command(DeletePositionAction, "acDeletePosition", "sbDeletePosition", QStringLiteral("\u2212"));
    command(MovePositionUpAction, "acMovePositionUp", "sbMovePositionUp", QStringLiteral("\u25B2"));
    command(MovePositionDownAction, "acMovePositionDown", "sbMovePositionDown",
            QStringLiteral("\u25BC"));
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(PositionsGroup);
    layout->addWidget(PositionsList);
    layout->addLayout(buttons);
    return PositionsGroup;
}

QWidget* TSelectionPage::NewResultColumn() {
    auto* column = new QWidget(this);
    ResultsGroup = NewGroup(QStringLiteral("gbOutputCoolerData"), column);
    auto* lines = new QGridLayout(ResultsGroup);
    lines->setHorizontalSpacing(12);
    lines->setVerticalSpacing(5);
    // Spare width goes to the captions; the values keep their 120 pixels.
    lines->setColumnStretch(0, 1);
    for (const auto& line : ResultLineNames)
        AddResultLine(line.Line, line.Caption, line.Value);
    // A click into the calculated data gives it the focus, so that Ctrl+C copies it.
    ResultsGroup->setFocusPolicy(Qt::ClickFocus);
    CopyResultsAction = NewCopyAction(QStringLiteral("acCopyResults"), ResultsGroup);

    CalculateSelectedButton = NewButton(QStringLiteral("btCalcSelectedCooler"), column);
    CalculateNewButton = NewButton(QStringLiteral("btCalcNewCooler"), column);
    // Print is an icon without text, raised only under the mouse.
    PrintButton = new QToolButton(column);
    PrintButton->setObjectName(QStringLiteral("sbPrint"));
    PrintButton->setIcon(PrinterIcon());
    PrintButton->setIconSize(QSize(24, 24));
    PrintButton->setAutoRaise(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CalculateSelectedButton);
    buttons->addWidget(CalculateNewButton);
    // The stretch pushes Print to the right edge.
    buttons->addStretch(1);
    buttons->addWidget(PrintButton);

    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ResultsGroup);
    layout->addLayout(buttons);
    layout->addStretch(1);
    return column;
}

void TSelectionPage::AddResultLine(TResultLine Line, const char* CaptionName,
                                   const char* ValueName) {
    // The line's enum value is both its grid row and its slot in ResultLines.
    const int row = static_cast<int>(Line);
    QLabel* caption = NewLabel(QLatin1String(CaptionName), ResultsGroup);
    QLabel* value = NewLabel(QLatin1String(ValueName), ResultsGroup);
    ResultLines[row] = {caption, value};
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setMinimumWidth(120);
    // A value sits in a box of its own, whose background turns red when a model falls short.
    value->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    value->setAutoFillBackground(true);
    value->setContentsMargins(4, 0, 4, 0);
    // Font height plus 8 pixels: a 15-pixel font gives 23.
    value->setMinimumHeight(value->fontMetrics().height() + 8);
    // The cast holds because NewResultColumn gives ResultsGroup its QGridLayout before any line is
    // added.
    auto* lines = static_cast<QGridLayout*>(ResultsGroup->layout());
    lines->addWidget(caption, row, 0);
    lines->addWidget(value, row, 1);
}

void TSelectionPage::NewCandidatesGrid() {
    CandidateGrid = new QTableView(this);
    CandidateGrid->setObjectName(QStringLiteral("sgCoolerSamples"));
    // The model belongs to the grid and is deleted with it.
    CandidateRows = new TCandidateTableModel(CandidateGrid);
    CandidateGrid->setModel(CandidateRows);
    // Whole rows are selected, so a copy takes full candidates.
    CandidateGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The row picked is the current one; Shift and Ctrl add rows to copy.
    CandidateGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    CandidateGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CandidateGrid->verticalHeader()->hide();
    // The user can drag the column widths.
    CandidateGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    CandidateGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The columns are sized to the page when the candidates are listed; a page made narrower
    // afterwards scrolls them rather than hiding the last.
    CandidateGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The header and three candidates, and room for that scroll bar below them.
    CandidateGrid->setFixedHeight(4 * CandidateGrid->verticalHeader()->defaultSectionSize() +
                                  2 * CandidateGrid->frameWidth() + 4 +
                                  style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // Hidden at first, yet its place is kept by the size policy set in NewCandidatesRow.
    CandidateGrid->hide();
    CopyCandidatesAction = NewCopyAction(QStringLiteral("acCopyCandidates"), CandidateGrid);
}
