/*
 * Declares a TSelectionView without a window, whose controls are plain fields and maps. The
 * controller writes through the overridden setters. A caller reads the outcome back through
 * FocusedEntry, Entry, Line and the public fields. Entries and result lines carry text, colors and
 * flags, and lists carry their items and a picked index. The edition, catalogue directory,
 * margins, text store and kept captions are public fields that the getters return as they stand,
 * with no defaults beyond those written here.
 */
#pragma once

#include "pages/selection/SelectionView.h"

#include <QMap>

#include <functional>

// The selection page without a window: every control is a value that the command-line tool
// sets as a user would and reads back as the window would show it. Lists start with the
// page's fixed items; the unit lists at l/min, °C, m and kW.
class THeadlessSelectionView : public TSelectionView {
public:
    // A fresh entry is black on white, enabled and writable.
    struct TEntryState {
        QString Text;
        TColor FontColor = clBlack;
        TColor Background = clWhite;
        bool Enabled = true;
        bool ReadOnly = false;
    };
    // A fresh result line is visible, black on white, with empty caption and value.
    struct TResultLineState {
        QString Caption;
        QString Value;
        TColor Background = clWhite;
        TColor FontColor = clBlack;
        bool Visible = true;
    };

    THeadlessSelectionView();

    QString EntryText(TSelectionEntry entry) const override;
    void SetEntryText(TSelectionEntry entry, const QString& text) override;
    void SetEntryFontColor(TSelectionEntry entry, TColor color) override;
    void SetEntryColor(TSelectionEntry entry, TColor background) override;
    void SetEntryFocus(TSelectionEntry entry) override;
    // The entry the user is in; the only one without a window to type into unseen.
    std::optional<TSelectionEntry> FocusedEntry() const { return Focus; }
    // Only the focused entry counts as unread, so the list holds one entry at most.
    QList<TSelectionEntry> UnreadEntries() const override {
        return Focus ? QList<TSelectionEntry>{*Focus} : QList<TSelectionEntry>{};
    }
    void SetEntryEnabled(TSelectionEntry entry, bool enabled) override;
    void SetEntryReadOnly(TSelectionEntry entry, bool readOnly) override;

    int ListIndex(TSelectionList list) const override;
    void SetListIndex(TSelectionList list, int index) override;
    QStringList ListItems(TSelectionList list) const override;
    void SetListItems(TSelectionList list, const QStringList& items) override;

    QString GroupCaption(TSelectionGroup group) const override;
    void SetGroupCaption(TSelectionGroup group, const QString& caption);

    std::optional<TCoolerType> SelectedSeries() const override;
    void SetSelectedSeries(TCoolerType series) override;

    // ModeGroupShown starts false and nothing in this class changes it, so the mode group reads as
    // hidden unless a caller sets the field.
    bool ModeGroupVisible() const override { return ModeGroupShown; }
    // The choice is only recorded; no entry or result line changes with it.
    void SetFixedTempSelected(bool fixedTemp) override { FixedTempSelected = fixedTemp; }
    void ApplyLanguageTexts() override;
    // Run by ApplyLanguageTexts whenever it is set.
    std::function<void()> OnApplyLanguageTexts;

    QString ResultCaption(TResultLine line) const override;
    void SetResultCaption(TResultLine line, const QString& text) override;
    QString ResultValue(TResultLine line) const override;
    void SetResultValue(TResultLine line, const QString& text) override;
    void SetResultValueColors(TResultLine line, TColor background, TColor font) override;
    // Lines holds every line from the constructor on, so the const lookup finds the stored color.
    TColor ResultValueBackground(TResultLine line) const override { return Lines[line].Background; }
    void SetResultLineVisible(TResultLine line, bool visible) override;

    void SetDisclaimerText(const QString& text) override { DisclaimerText = text; }
    void SetPrintEnabled(bool enabled) override { PrintEnabled = enabled; }

    bool GridVisible() const override { return GridShown; }
    void SetGridVisible(bool visible) override { GridShown = visible; }
    // The grid is only stored. GridVisible reports the flag set by SetGridVisible, whether or not
    // a grid is held.
    void SetCandidateGrid(const TCandidateGrid& grid) override { Grid = grid; }
    // The row is stored without being checked against the grid's rows.
    void SetGridSelectedRow(int row) override { SelectedGridRow = row; }
    int GridSelectedRow() const override { return SelectedGridRow; }

    void ShowDiagram(const TSelectionDiagram& diagram) override { Diagram = diagram; }
    // Diagram is empty after a clear, so it tells whether a diagram is on show.
    void ClearDiagram() override { Diagram.reset(); }

    // The dimensions page has no headless counterpart.
    void ShowDimensionSeries(TCoolerType) override {}

    TEdition Edition() const override { return ProgramEdition; }
    // The catalogue directory is returned as it stands, not a file inside it.
    QString IniFilePath() const override { return CatalogueDirectory; }
    TServiceMargins ServiceMargins() const override { return Margins; }

    // Null until a caller sets Language.
    TLanguage* TextStore() const override { return Language; }
    QString MotorCapacityCaption() const override { return KeptCaptions.MotorCapacity; }
    QString PowerCapacityCaption() const override { return KeptCaptions.PowerCapacity; }
    QString ProtectionStandardCaption() const override { return KeptCaptions.ProtectionStd; }
    QString AlterationsNote() const override { return KeptCaptions.AlterationsNote; }
    QString RpmCaption() const override { return KeptCaptions.RpmText; }
    QString ThousandsReadings() const override { return KeptCaptions.ThousandsReadings; }

    TEdition ProgramEdition = TEdition::European;
    QString CatalogueDirectory; // ends in a directory separator
    TServiceMargins Margins;
    TLanguage* Language = nullptr;
    // Captions that the getters above hand back unchanged.
    struct {
        TShortText MotorCapacity;
        TShortText PowerCapacity;
        QString ProtectionStd;
        QString AlterationsNote;
        QString RpmText;
        QString ThousandsReadings;
    } KeptCaptions;

    const TEntryState& Entry(TSelectionEntry entry) const;
    const TResultLineState& Line(TResultLine line) const;
    bool ModeGroupShown = false; // the product keeps the mode choice hidden
    // Set by SetEntryFocus and never cleared in this class.
    std::optional<TSelectionEntry> Focus;
    bool FixedTempSelected = false;
    QString DisclaimerText;
    bool PrintEnabled = false;
    bool GridShown = false;
    TCandidateGrid Grid;
    // Stays -1 until SetGridSelectedRow is called.
    int SelectedGridRow = -1;
    std::optional<TSelectionDiagram> Diagram;

private:
    // An Index of -1 means no item is picked; SetListIndex and SetListItems both fall back to it.
    struct TListState {
        QStringList Items;
        int Index = -1;
    };

    // Entries and Lines are filled by the constructor, while GroupCaptions holds only the captions
    // that have been set.
    QMap<TSelectionEntry, TEntryState> Entries;
    QMap<TSelectionList, TListState> Lists;
    QMap<TSelectionGroup, QString> GroupCaptions;
    QMap<TResultLine, TResultLineState> Lines;
    // Empty until SetSelectedSeries is called.
    std::optional<TCoolerType> Series;
};
