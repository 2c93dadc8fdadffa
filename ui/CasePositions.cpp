/*
 * Keeps the selection page's positions list and its actions in step with the case session. List
 * signals and action triggers become session calls, and after each change the list and the case
 * title are drawn again. Picking, adding, duplicating and moving first pass the page's pending
 * edits to the session through SelectionPageEdited, so those edits land on the position the page
 * showed. Before adding, duplicating, moving or deleting, unnamed positions are given the numbered
 * names they were shown with, so those names stay as they were after the order changes.
 * ShowPositionsList blocks the list's signals while it refills, so a refill is never read as a
 * pick or a rename.
 */
#include "ui/MainWindow.h"

#include "pages/case/CaseSession.h"
#include "ui/PageInputs.h"
#include "ui/SelectionPage.h"

#include <QAction>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QSignalBlocker>

// The case's positions listed beside the selection page's inputs.

void TMainWindow::ConnectPositionsList() {
    const TSelectionPage& page = *SelectionPage;
    // Row -1 (no current item) and the row the session already shows are ignored, so only a new
    // pick reaches PositionPicked.
    connect(page.PositionsList, &QListWidget::currentRowChanged, this, [this](int Row) {
        if (Row >= 0 && Row != CaseSession->CurrentIndex())
            PositionPicked(Row);
    });
    // Runs when an item's text has been edited in place; the trimmed text becomes the name of the
    // position at the item's row.
    connect(page.PositionsList, &QListWidget::itemChanged, this, [this](QListWidgetItem* Item) {
        const int row = SelectionPage->PositionsList->row(Item);
        const QString name = Item->text().trimmed();
        if (row < 0)
            return;
        if (name.isEmpty()) {
            // A position keeps a name: the one it had comes back.
            const QSignalBlocker quiet(SelectionPage->PositionsList);
            // Without the blocker above, this setText would raise itemChanged again and come back
            // here; value() gives a default position, and so an empty name, for a row past the
            // case's positions.
            Item->setText(CaseSession->Case().Positions.value(row).Name);
            return;
        }
        CaseSession->RenamePosition(row, name);
        ShowCaseTitle();
    });
    connect(page.AddPositionAction, &QAction::triggered, this, &TMainWindow::AddPosition);
    connect(page.DuplicatePositionAction, &QAction::triggered, this,
            &TMainWindow::DuplicatePosition);
    connect(page.RenamePositionAction, &QAction::triggered, this, &TMainWindow::RenamePosition);
    connect(page.DeletePositionAction, &QAction::triggered, this, &TMainWindow::DeletePosition);
    // Step -1 moves the current position one place up, 1 one place down.
    connect(page.MovePositionUpAction, &QAction::triggered, this, [this] { MovePosition(-1); });
    connect(page.MovePositionDownAction, &QAction::triggered, this, [this] { MovePosition(1); });
    // Filled once the signals are connected, so the list shows the case from the start.
    ShowPositionsList();
}

// Replaces every %1 in the text variable with the number: a text "Position %1" with Number 3 gives
// "Position 3". A text without %1 is returned unchanged.
QString TMainWindow::NumberedPositionName(int Number) const {
    QString name = TextVariables.NumberedPosition;
    return name.replace(QStringLiteral("%1"), QString::number(Number));
}

// Stores, for each position with an empty name, the name the list shows for it: its index plus
// one, so index 0 gets number 1.
void TMainWindow::NameUnnamedPositions() {
    const QList<TCasePosition>& positions = CaseSession->Case().Positions;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        if (positions[i].Name.isEmpty())
            CaseSession->RenamePosition(static_cast<int>(i),
                                        NumberedPositionName(static_cast<int>(i) + 1));
    }
}

void TMainWindow::ShowPositionsList() {
    QListWidget* list = SelectionPage->PositionsList;
    // The blocker holds for the whole refill, so clear(), the new items and setCurrentRow raise no
    // currentRowChanged or itemChanged, and so no pick or rename.
    const QSignalBlocker quiet(list);
    list->clear();
    const QList<TCasePosition>& positions = CaseSession->Case().Positions;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        const QString& name = positions[i].Name;
        // The list owns each item it is made with. An unnamed position shows a numbered name that
        // is not stored in the case.
        auto* item = new QListWidgetItem(
            name.isEmpty() ? NumberedPositionName(static_cast<int>(i) + 1) : name, list);
        // Editable, so that RenamePosition can open the in-place editor on it.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    list->setCurrentRow(CaseSession->CurrentIndex());
    const int current = CaseSession->CurrentIndex();
    // Delete is offered only when two or more positions exist. Up is offered unless the current
    // index is 0, down unless it is the last: with 3 positions and current 2, 2 + 1 < 3 fails and
    // down is off.
    SelectionPage->DeletePositionAction->setEnabled(positions.size() > 1);
    SelectionPage->MovePositionUpAction->setEnabled(current > 0);
    SelectionPage->MovePositionDownAction->setEnabled(current + 1 < positions.size());
}

void TMainWindow::ShowCurrentPosition() {
    if (SelectionHooks) {
        // ShowingPosition is true only while the hooks fill the page; the rollback restores the
        // old value when the scope ends.
        const QScopedValueRollback showing(ShowingPosition, true);
        SelectionHooks->ShowPosition(CaseSession->CurrentPosition());
    }
    ShowPositionsList();
    ShowCaseTitle();
}

void TMainWindow::PositionPicked(int Index) {
    // The page's last edits belong to the position it showed.
    SelectionPageEdited();
    CaseSession->PickPosition(Index);
    ShowCurrentPosition();
}

void TMainWindow::AddPosition() {
    // The new position is named with the number after the last: with 2 positions it gets number 3.
    // When hooks are set, it passes through their PositionShown before it is added.
    SelectionPageEdited();
    NameUnnamedPositions();
    TCasePosition added;
    added.Name = NumberedPositionName(static_cast<int>(CaseSession->Case().Positions.size()) + 1);
    CaseSession->AddPosition(SelectionHooks ? SelectionHooks->PositionShown(added) : added);
    ShowPositionsList();
    ShowCaseTitle();
}

void TMainWindow::DuplicatePosition() {
    SelectionPageEdited();
    NameUnnamedPositions();
    // The copy takes the current position's data, but the next number's name rather than the
    // current one.
    TCasePosition copy = CaseSession->CurrentPosition();
    copy.Name = NumberedPositionName(static_cast<int>(CaseSession->Case().Positions.size()) + 1);
    CaseSession->AddPosition(copy);
    ShowPositionsList();
    ShowCaseTitle();
}

// Only opens the in-place editor; the rename itself happens in the itemChanged handler when
// editing ends. With no current item nothing happens.
void TMainWindow::RenamePosition() {
    QListWidget* list = SelectionPage->PositionsList;
    if (QListWidgetItem* item = list->currentItem())
        list->editItem(item);
}

// Unlike the other changes, the page's edits are not passed to the session first. The view is
// refreshed only when RemovePosition reports success.
void TMainWindow::DeletePosition() {
    NameUnnamedPositions();
    if (CaseSession->RemovePosition(CaseSession->CurrentIndex()))
        ShowCurrentPosition();
}

void TMainWindow::MovePosition(int Step) {
    SelectionPageEdited();
    NameUnnamedPositions();
    // The list and title are redrawn only when the session reports that the move was done.
    if (CaseSession->MovePosition(CaseSession->CurrentIndex(), Step)) {
        ShowPositionsList();
        ShowCaseTitle();
    }
}
