#pragma once

#include <QString>

// The two margin entries of the margins dialog.
enum class TMarginEntry {
    AirOutOilOut, // OutletMarginEntry: OutputOilAirDev
    OilMaxOilOut  // InletMarginEntry: OilMaxOilDev
};

// Its three explanations.
enum class TMarginText {
    TempDev,          // MarginsCaption
    AirOutOilOutDiff, // OutletMarginCaption
    OilMaxOilOutDiff  // InletMarginCaption
};

// The margins dialog (TMarginsDialog) as its logic sees it. Setting a text through this interface
// runs nothing and leaves the entry nothing to undo; only the user's own edits and clicks reach
// the logic from the dialog.
class TMarginsView {
public:
    virtual ~TMarginsView() = default;
    virtual void SetCaption(const QString& caption) = 0;
    virtual void SetStaticText(TMarginText text, const QString& value) = 0;
    virtual QString EntryText(TMarginEntry entry) const = 0;
    virtual void SetEntryText(TMarginEntry entry, const QString& text) = 0;
    virtual void SelectEntryText(TMarginEntry entry) = 0;
    virtual void SetEntryFocus(TMarginEntry entry) = 0;
};
