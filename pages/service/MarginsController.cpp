/*
 * Edits the two service margins in a dialog. OnShown copies the margins and writes them into the
 * entries. Each entry change is checked and either remembered or undone. Accept copies the
 * entries' integers back into the copy that Margins() returns. WriteEntry runs the change check
 * itself after setting a text, because setting a text through the view runs nothing; this keeps
 * Accepted in step with what the entries show.
 */
#include "pages/service/MarginsController.h"

#include "core/MessageService.h"
#include "units/NumericText.h"

#include <QRegularExpression>

#include <optional>

namespace {

constexpr int IntegerPrecision = 10; // every 32-bit integer in full

std::optional<int> IntegerOf(const QString& text) {
    // Only an optional sign followed by digits matches, so spaces, decimals and an empty text fail
    // here. toInt can still fail on a value beyond int, such as 99999999999.
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    if (!integer.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

int32_t& MarginOf(TServiceMargins& margins, TMarginEntry entry) {
    // Any entry other than AirOutOilOut maps to OilMaxOilDev.
    return entry == TMarginEntry::AirOutOilOut ? margins.OutputOilAirDev : margins.OilMaxOilDev;
}

QString& AcceptedOf(std::array<QString, 2>& accepted, TMarginEntry entry) {
    // Indexed by the enumeration's value, 0 or 1.
    return accepted[static_cast<std::size_t>(entry)];
}

} // namespace

TMarginsController::TMarginsController(TMarginsView& View, TMessageService& Messages)
    : View(View), Messages(Messages) {}

void TMarginsController::OnShown(const TServiceMargins& Current) {
    Edited = Current;
    View.SetCaption(QStringLiteral("Temperature Deviations"));
    View.SetStaticText(TMarginText::TempDev,
                       QStringLiteral("Temperature in Celcius degrees. Integers only."));
    View.SetStaticText(TMarginText::AirOutOilOutDiff,
                       QStringLiteral("Minimum temperature deviation Air to Oil Out"));
    View.SetStaticText(
        TMarginText::OilMaxOilOutDiff,
        QStringLiteral("Maximum temperature deviation for Set Oil temperature vs. Calculated"));
    for (TMarginEntry entry : {TMarginEntry::AirOutOilOut, TMarginEntry::OilMaxOilOut})
        WriteEntry(entry, FormatFixed(MarginOf(Edited, entry), IntegerPrecision, 0));
    View.SetEntryFocus(TMarginEntry::AirOutOilOut);
}

void TMarginsController::WriteEntry(TMarginEntry Entry, const QString& Text) {
    View.SetEntryText(Entry, Text);
    OnEntryChanged(Entry);
}

void TMarginsController::OnEntryChanged(TMarginEntry Entry) {
    const QString text = View.EntryText(Entry);
    // An empty text is accepted and becomes the text to undo to; Accept then leaves that margin
    // unchanged.
    if (text.isEmpty()) {
        AcceptedOf(Accepted, Entry) = text;
        return;
    }
    const std::optional<int> value = IntegerOf(text);
    // For example, "-3" parses but is refused as below zero, and "abc" is refused as not an
    // integer. Both restore the last accepted text and select it so it can be retyped.
    if (value && *value >= 0) {
        AcceptedOf(Accepted, Entry) = text;
        return;
    }
    const QString quoted = QLatin1Char('"') + text + QLatin1Char('"');
    Messages.Error(quoted + (value ? QStringLiteral(" is less than zero.")
                                   : QStringLiteral(" is not an integer.")));
    View.SetEntryText(Entry, AcceptedOf(Accepted, Entry));
    View.SelectEntryText(Entry);
}

void TMarginsController::RestoreDefaultMargins() {
    // A default-constructed TServiceMargins supplies the defaults. Writing them through WriteEntry
    // marks them accepted, while Edited changes only at Accept.
    const TServiceMargins defaults;
    WriteEntry(TMarginEntry::AirOutOilOut,
               FormatFixed(defaults.OutputOilAirDev, IntegerPrecision, 0));
    WriteEntry(TMarginEntry::OilMaxOilOut, FormatFixed(defaults.OilMaxOilDev, IntegerPrecision, 0));
}

void TMarginsController::Accept() {
    for (TMarginEntry entry : {TMarginEntry::AirOutOilOut, TMarginEntry::OilMaxOilOut}) {
        // An empty or unparsable entry leaves its margin as OnShown copied it.
        if (const std::optional<int> value = IntegerOf(View.EntryText(entry)))
            MarginOf(Edited, entry) = *value;
    }
}
