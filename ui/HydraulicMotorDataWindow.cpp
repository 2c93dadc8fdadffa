/*
 * Shows the hydraulic-motor table in a fixed-size dialog. FillMotorData writes a TMotorDataGrid
 * into a QTableWidget whose first rows are the heading lines. It then hides those rows and repeats
 * them as a two-line horizontal header, so they stay in place while the other rows scroll. The
 * print button is a child of the grid, laid over the lower half of the header's first column.
 * PrintTable reads the cells back through GridRows and hands them to PrintMotorTable with the
 * window's version, edition and message service. Column widths come from the grid's width, so the
 * layout is activated before they are set.
 */
#include "ui/HydraulicMotorDataWindow.h"

#include "settings/ProgramVersion.h"
#include "ui/MainWindow.h"
#include "ui/MotorTablePrinter.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The heading background, used by both the header's palette and the heading cells.
const QColor HeadingGrey(0xE0, 0xE0, 0xE0);
constexpr int GridLineWidth = 2;

// Cells with the grid's lines drawn two pixels wide on their right and lower edges.
class TWideGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Draws the cell as usual, then paints grey bars over its last GridLineWidth pixels on the
    // right and at the bottom. A cell spanning x 0 to 99 gets its right bar at x 98 and 99. With
    // the grid's own lines turned off, these bars are the only grid lines.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const QRect cell = option.rect;
        painter->fillRect(cell.right() - GridLineWidth + 1, cell.top(), GridLineWidth,
                          cell.height(), Qt::gray);
        painter->fillRect(cell.left(), cell.bottom() - GridLineWidth + 1, cell.width(),
                          GridLineWidth, Qt::gray);
    }
};

} // namespace

THydraulicMotorDataWindow::THydraulicMotorDataWindow(TMainWindow* Window)
    : QDialog(Window), Window(Window) {
    setObjectName(QStringLiteral("fVHMMotorData"));
    // A fixed border and only a close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The window cannot be resized from DesignedSize.
    setFixedSize(DesignedSize);

    // Starts with no rows; FillMotorData sets the row count.
    MotorGrid = new QTableWidget(0, MotorDataColumnCount, this);
    MotorGrid->setObjectName(QStringLiteral("sgVhmMotorData"));
    // The two heading rows stay in place while the variants scroll: the grid keeps them as its
    // first rows, hidden, and its header shows them as two lines.
    QHeaderView* header = MotorGrid->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Fixed sections, so the user cannot drag away the widths SetColumnWidths sets.
    header->setSectionResizeMode(QHeaderView::Fixed);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Button, HeadingGrey);
    palette.setColor(QPalette::Window, HeadingGrey);
    header->setPalette(palette);
    MotorGrid->verticalHeader()->hide();
    MotorGrid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The grid's own lines are turned off because TWideGridDelegate draws them.
    MotorGrid->setShowGrid(false);
    MotorGrid->setItemDelegate(new TWideGridDelegate(MotorGrid));
    // The table can only be read: no editing and no selection.
    MotorGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MotorGrid->setSelectionMode(QAbstractItemView::NoSelection);
    MotorDataFaultLabel = new QLabel(this);
    MotorDataFaultLabel->setObjectName(QStringLiteral("lbMotorDataFault"));
    MotorDataFaultLabel->setWordWrap(true);
    MotorDataFaultLabel->setTextFormat(Qt::PlainText);
    // The fault text is drawn in red through the label's palette.
    QPalette faultPalette = MotorDataFaultLabel->palette();
    faultPalette.setColor(QPalette::WindowText, Qt::red);
    MotorDataFaultLabel->setPalette(faultPalette);
    // Hidden until FillMotorData gets a fault text.
    MotorDataFaultLabel->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(MotorDataFaultLabel);
    layout->addWidget(MotorGrid);

    // The button's parent is the grid rather than the layout, so PlacePrintButton can set its
    // geometry over the header.
    PrintMotorTableButton = new QPushButton(MotorGrid);
    PrintMotorTableButton->setObjectName(QStringLiteral("bbPrintMotorData"));
    PrintMotorTableButton->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
    PrintMotorTableButton->setText(QStringLiteral("Print"));
    connect(PrintMotorTableButton, &QPushButton::clicked, this,
            &THydraulicMotorDataWindow::PrintTable);
}

void THydraulicMotorDataWindow::ShowModal(const TMotorDataGrid& Grid) {
    FillMotorData(Grid);
    // Centres the dialog in the primary screen's free area; with no screen it stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    exec();
}

void THydraulicMotorDataWindow::FillMotorData(const TMotorDataGrid& Grid) {
    setWindowTitle(MotorDataCaption);
    const QList<TMotorDataCells>& rows = Grid.Rows;
    MotorDataFaultLabel->setText(Grid.Fault);
    // The fault label is shown only when Grid.Fault has text.
    MotorDataFaultLabel->setVisible(!Grid.Fault.isEmpty());
    // A file that gave no variant is told instead of an empty table.
    MotorGrid->setVisible(Grid.Fault.isEmpty() || rows.size() > MotorDataHeadingRows);
    // The grid has its designed width before the window is first shown.
    layout()->activate();
    // Column widths read MotorGrid->width() after the activation above, and are set before the
    // rows are filled.
    SetColumnWidths();
    MotorGrid->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < MotorDataColumnCount; ++column) {
            // Every cell, heading rows included, gets an item, so GridRows finds text in each.
            auto* item = new QTableWidgetItem(rows[row][column]);
            if (row < MotorDataHeadingRows)
                item->setBackground(HeadingGrey);
            MotorGrid->setItem(row, column, item);
        }
    }
    QStringList headings;
    for (int column = 0; column < MotorDataColumnCount; ++column)
        headings.append(rows.value(0)[column] + QLatin1Char('\n') + rows.value(1)[column]);
    MotorGrid->setHorizontalHeaderLabels(headings);
    // The heading rows stay in the grid's data, and so in GridRows, but are hidden because the
    // header shows them.
    for (int row = 0; row < MotorDataHeadingRows; ++row)
        MotorGrid->setRowHidden(row, true);
    // Placed after the labels are set, since the header's height depends on its two-line labels.
    PlacePrintButton();
}

void THydraulicMotorDataWindow::SetColumnWidths() {
    // MotorDataColumnWidths splits the grid's current width among the columns.
    const std::array<int, MotorDataColumnCount> widths = MotorDataColumnWidths(MotorGrid->width());
    for (int column = 0; column < MotorDataColumnCount; ++column)
        MotorGrid->setColumnWidth(column, widths[column]);
}

void THydraulicMotorDataWindow::PlacePrintButton() {
    // Over the first column of the unit line, which stays empty for it.
    // The header takes its two lines' height when it is next laid out; it is measured here.
    const QHeaderView* header = MotorGrid->horizontalHeader();
    // The button fills the lower half of the header: its top is at height / 2 and it takes the
    // rest, so a header 41 pixels high gives a top of 20 and a button height of 21.
    const int height = header->sizeHint().height();
    PrintMotorTableButton->setGeometry(header->x() + header->sectionViewportPosition(0),
                                       header->y() + height / 2, MotorGrid->columnWidth(0),
                                       height - height / 2);
    // Raised so it is drawn above the header, which shares the grid as parent.
    PrintMotorTableButton->raise();
    PrintMotorTableButton->show();
}

QList<TMotorDataCells> THydraulicMotorDataWindow::GridRows() const {
    QList<TMotorDataCells> rows;
    for (int row = 0; row < MotorGrid->rowCount(); ++row) {
        TMotorDataCells cells;
        for (int column = 0; column < MotorDataColumnCount; ++column) {
            // A cell without an item stays empty in the copy.
            if (const QTableWidgetItem* item = MotorGrid->item(row, column))
                cells[column] = item->text();
        }
        rows.append(cells);
    }
    return rows;
}

void THydraulicMotorDataWindow::PrintTable() {
    // When no ProgramVersion is set, an empty version text is passed.
    PrintMotorTable(GridRows(),
                    Window->ProgramVersion ? Window->ProgramVersion->VersionText() : QString(),
                    Window->Edition(), Window->MessageService(), *PrintDialog, this);
}
