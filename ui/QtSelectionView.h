#pragma once

#include "pages/selection/SelectionController.h"
#include "pages/selection/SelectionSettings.h"
#include "pages/selection/SelectionView.h"

#include <QObject>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QModelIndex;
class QRadioButton;
class TMainWindow;
class TSelectionPage;
class TUnitEntry;

// The window's selection page as the view of the selection logic, and its widgets wired to
// that logic: leaving an entry reads it, the user's edits, picks and clicks run their actions
// and a picked candidate row is calculated. What the logic sets runs nothing.
class TQtSelectionView : public QObject, public TSelectionView {
public:
    explicit TQtSelectionView(TMainWindow& Window);

    TSelectionController& Controller() { return SelectionController; }

    // The dimensions page's series change, for that page's logic to fill in.
    std::function<void(TCoolerType)> OnShowDimensionSeries;
    // Runs after each of the user's edits, picks and clicks has run its action.
    std::function<void()> OnUserAction;

    QString EntryText(TSelectionEntry entry) const override;
    void SetEntryText(TSelectionEntry entry, const QString& text) override;
    void SetEntryFontColor(TSelectionEntry entry, TColor color) override;
    void SetEntryColor(TSelectionEntry entry, TColor background) override;
    void SetEntryFocus(TSelectionEntry entry) override;
    QList<TSelectionEntry> UnreadEntries() const override;
    void SetEntryEnabled(TSelectionEntry entry, bool enabled) override;
    void SetEntryReadOnly(TSelectionEntry entry, bool readOnly) override;

    int ListIndex(TSelectionList list) const override;
    void SetListIndex(TSelectionList list, int index) override;
    QStringList ListItems(TSelectionList list) const override;
    void SetListItems(TSelectionList list, const QStringList& items) override;

    QString GroupCaption(TSelectionGroup group) const override;

    std::optional<TCoolerType> SelectedSeries() const override;
    void SetSelectedSeries(TCoolerType series) override;

    bool ModeGroupVisible() const override;
    void SetFixedTempSelected(bool fixedTemp) override;
    void ApplyLanguageTexts() override;

    QString ResultCaption(TResultLine line) const override;
    void SetResultCaption(TResultLine line, const QString& text) override;
    QString ResultValue(TResultLine line) const override;
    void SetResultValue(TResultLine line, const QString& text) override;
    void SetResultValueColors(TResultLine line, TColor background, TColor font) override;
    TColor ResultValueBackground(TResultLine line) const override;
    void SetResultLineVisible(TResultLine line, bool visible) override;

    void SetDisclaimerText(const QString& text) override;
    void SetPrintEnabled(bool enabled) override;

    bool GridVisible() const override;
    void SetGridVisible(bool visible) override;
    void SetCandidateGrid(const TCandidateGrid& grid) override;
    void SetGridSelectedRow(int row) override;
    int GridSelectedRow() const override;

    void ShowDiagram(const TSelectionDiagram& diagram) override;
    void ClearDiagram() override;
    // The diagram the page shows; none while cleared.
    const std::optional<TSelectionDiagram>& ShownDiagram() const;

    void ShowDimensionSeries(TCoolerType series) override;

    TEdition Edition() const override;
    QString IniFilePath() const override;
    TServiceMargins ServiceMargins() const override;
    TLanguage* TextStore() const override;
    QString MotorCapacityCaption() const override;
    QString PowerCapacityCaption() const override;
    QString AlterationsNote() const override;
    QString RpmCaption() const override;
    QString ThousandsReadings() const override;
    QString ProtectionStandardCaption() const override;

    // "Copy" on the grid: its selected rows, or the row picked when none is selected. On the
    // calculated data: all its lines. Each goes onto the clipboard as text and as HTML.
    void CopyCandidates();
    void CopyResults();

private:
    void ConnectControls();
    void PickCandidate(const QModelIndex& current, const QModelIndex& previous);
    // Makes `index` the grid's current cell and picks its row without the pick's reaction.
    void SetCurrentCandidate(const QModelIndex& index);
    void ShareGridWidth();

    TUnitEntry* EntryOf(TSelectionEntry entry) const;
    QComboBox* ListOf(TSelectionList list) const;
    QGroupBox* GroupOf(TSelectionGroup group) const;
    QLabel* CaptionOf(TResultLine line) const;
    QLabel* ValueOf(TResultLine line) const;
    QRadioButton* SeriesButton(TCoolerType series) const;

    TMainWindow& Window;
    TSelectionPage& Page;
    TStoreStoredValues Settings;
    TSelectionController SelectionController;
    // While the user picks a row in the grid itself.
    bool PickingInGrid = false;
};
