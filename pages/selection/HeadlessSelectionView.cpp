/*
 * Keeps the headless selection page's state in maps keyed by entry, list, group and result line.
 * Each setter stores its value and each getter reads it back. The constructor fills the starting
 * state, SetListIndex keeps the pick within the items, and ApplyLanguageTexts hands off to an
 * optional callback.
 */
#include "pages/selection/HeadlessSelectionView.h"

#include "pages/selection/SelectionPageItems.h"
#include "units/Units.h"

THeadlessSelectionView::THeadlessSelectionView() {
    // Every entry in SelectionEntries and every line below ResultLineCount gets a default state
    // here. Entry and Line dereference find without checking, so they depend on these keys being
    // present.
    for (TSelectionEntry entry : SelectionEntries)
        Entries[entry] = {};
    for (int line = 0; line < ResultLineCount; ++line)
        Lines[static_cast<TResultLine>(line)] = {};
    // The model list starts empty with nothing picked, and the oil list starts at its first grade.
    Lists[TSelectionList::Model] = {};
    Lists[TSelectionList::Oil] = {OilGradeItems(), 0};
    // Each unit list holds its entry's units. Its starting index is Ord of the default unit.
    Lists[TSelectionList::OilFlowUnit] = {UnitItems(TSelectionEntry::OilFlow), Ord(TFlow::l_min)};
    Lists[TSelectionList::MaxTempUnit] = {UnitItems(TSelectionEntry::MaxTemp),
                                          Ord(TTemperature::C)};
    Lists[TSelectionList::AirTempUnit] = {UnitItems(TSelectionEntry::AirTemp),
                                          Ord(TTemperature::C)};
    Lists[TSelectionList::AltitudeUnit] = {UnitItems(TSelectionEntry::Altitude), Ord(TLength::m)};
    Lists[TSelectionList::HeatDissUnit] = {UnitItems(TSelectionEntry::HeatDiss),
                                           Ord(THeatFlow::kW)};
}

QString THeadlessSelectionView::EntryText(TSelectionEntry entry) const {
    // On a const QMap, operator[] returns a copy and inserts nothing, so an entry never stored
    // reads as an empty text.
    return Entries[entry].Text;
}
void THeadlessSelectionView::SetEntryText(TSelectionEntry entry, const QString& text) {
    // The non-const operator[] inserts a default state for a missing key before the text is set.
    Entries[entry].Text = text;
}
void THeadlessSelectionView::SetEntryFontColor(TSelectionEntry entry, TColor color) {
    Entries[entry].FontColor = color;
}
void THeadlessSelectionView::SetEntryColor(TSelectionEntry entry, TColor background) {
    Entries[entry].Background = background;
}
void THeadlessSelectionView::SetEntryFocus(TSelectionEntry entry) {
    Focus = entry;
}
void THeadlessSelectionView::SetEntryEnabled(TSelectionEntry entry, bool enabled) {
    Entries[entry].Enabled = enabled;
}
void THeadlessSelectionView::SetEntryReadOnly(TSelectionEntry entry, bool readOnly) {
    Entries[entry].ReadOnly = readOnly;
}
const THeadlessSelectionView::TEntryState&
THeadlessSelectionView::Entry(TSelectionEntry entry) const {
    return *Entries.find(entry);
}

int THeadlessSelectionView::ListIndex(TSelectionList list) const {
    return Lists[list].Index;
}
void THeadlessSelectionView::SetListIndex(TSelectionList list, int index) {
    // A list picks nothing for a position outside its items, as a drop-down list does.
    TListState& state = Lists[list];
    // With three items, 2 stays 2, while 3 or -5 becomes -1, which means no item is picked.
    state.Index = index >= 0 && index < state.Items.size() ? index : -1;
}
QStringList THeadlessSelectionView::ListItems(TSelectionList list) const {
    return Lists[list].Items;
}
void THeadlessSelectionView::SetListItems(TSelectionList list, const QStringList& items) {
    // Replacing the items also clears the pick, so a caller sets the index after the items.
    Lists[list] = {items, -1};
}

QString THeadlessSelectionView::GroupCaption(TSelectionGroup group) const {
    // value() gives an empty caption for a group never set.
    return GroupCaptions.value(group);
}
void THeadlessSelectionView::SetGroupCaption(TSelectionGroup group, const QString& caption) {
    GroupCaptions[group] = caption;
}

std::optional<TCoolerType> THeadlessSelectionView::SelectedSeries() const {
    return Series;
}
void THeadlessSelectionView::SetSelectedSeries(TCoolerType series) {
    Series = series;
}

void THeadlessSelectionView::ApplyLanguageTexts() {
    // When no callback is set, this does nothing.
    if (OnApplyLanguageTexts)
        OnApplyLanguageTexts();
}

QString THeadlessSelectionView::ResultCaption(TResultLine line) const {
    return Lines[line].Caption;
}
void THeadlessSelectionView::SetResultCaption(TResultLine line, const QString& text) {
    Lines[line].Caption = text;
}
QString THeadlessSelectionView::ResultValue(TResultLine line) const {
    return Lines[line].Value;
}
void THeadlessSelectionView::SetResultValue(TResultLine line, const QString& text) {
    Lines[line].Value = text;
}
void THeadlessSelectionView::SetResultValueColors(TResultLine line, TColor background,
                                                  TColor font) {
    Lines[line].Background = background;
    Lines[line].FontColor = font;
}
void THeadlessSelectionView::SetResultLineVisible(TResultLine line, bool visible) {
    Lines[line].Visible = visible;
}
const THeadlessSelectionView::TResultLineState&
THeadlessSelectionView::Line(TResultLine line) const {
    // Like Entry, this depends on the constructor having inserted every line.
    return *Lines.find(line);
}
