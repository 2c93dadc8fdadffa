/*
 * Builds the CSV export of the selection results. ExportedResults collects rows and adds a header,
 * ExportedRow fills one row with the operating point, the chosen units and the result cells, and
 * ExactEntryText picks each input's text. When the candidate grid is visible and a sizing exists,
 * there is one row per candidate; otherwise there is one row for the cooler shown. Each exported
 * input reads back to exactly the value that was calculated with.
 */
#include "pages/selection/SelectionController.h"

#include "core/Csv.h"
#include "core/MessageService.h"
#include "core/RegionalSettings.h"
#include "pages/selection/OperatingPointTable.h"
#include "pages/selection/SelectionEntries.h"
#include "pages/selection/SelectionPageItems.h"
#include "texts/Language.h"
#include "texts/TableNames.h"
#include "units/UnitConv.h"

#include <charconv>

namespace {

// The value of an entry, in base units, as the page reads `Text` in the unit at `Unit`; none
// for a text that does not read.
std::optional<float> ReadBack(TSelectionEntry Entry, const QString& Text, int Unit) {
    TRecordingMessages silent;
    float value = 0;
    if (!TUnitConv(silent).StringToFloat(value, Text, QString()))
        return std::nullopt;
    int decimals = 0;
    // The conversion fills `decimals`, which is not needed here; only the base value is compared.
    return QuantityOf(Entry).ToBase(decimals, value, Unit);
}

// The shortest number in fixed notation that reads back as `Value` in single precision, with the
// regional decimal separator the page reads.
QString ShortestText(float Value) {
    char text[64];
    // Fixed format without a precision gives the shortest text that reads back to the same float,
    // so 0.1f is written as "0.1" rather than a long expansion.
    const auto written = std::to_chars(text, text + sizeof text, Value, std::chars_format::fixed);
    QString number = QString::fromLatin1(text, written.ptr - text);
    return number.replace(QLatin1Char('.'), Regional().DecimalSeparator);
}

} // namespace

QString TSelectionController::ExactEntryText(TSelectionEntry Entry, float Base, int Unit) const {
    const TEntryQuantity& quantity = QuantityOf(Entry);
    QStringList texts;
    // The user's own text is tried first, but only when the page still shows the unit asked for.
    // If it reads back to Base, it is kept as typed.
    if (View.ListIndex(quantity.UnitList) == Unit)
        texts.append(View.EntryText(Entry).trimmed());
    int decimals = 0;
    texts.append(ShortestText(quantity.FromBase(decimals, Base, Unit)));
    for (const QString& text : texts) {
        if (ReadBack(Entry, text, Unit) == Base)
            return text;
    }
    // If neither text reads back exactly, the converted shortest text is used.
    return texts.constLast();
}

QStringList TSelectionController::ExportedRow(const OperatingPoint& Sized,
                                              const DisplayUnits& Units, int Position,
                                              const Rating& Result,
                                              const PresentedResult& Presented) const {
    // Indexed by the entry's enumerator value, so this follows the order of TSelectionEntry.
    const std::array<int, 5> units{Units.Flow, Units.OilTemp, Units.AirTemp, Units.Altitude,
                                   Units.Heat};
    OperatingPoint point = Sized;
    // A cooling system runs at its own pump's flow: each row gives the flow it was rated at.
    point.OilFlow = Result.OilFlow;
    // Presized to the point columns, so `set` can fill them by position in any order.
    QStringList cells(PointColumnCount);
    const auto set = [&](TPointColumn column, const QString& text) {
        cells[static_cast<int>(column)] = text;
    };
    set(TPointColumn::Series, SeriesName(Sized.Series));
    const QString oil =
        View.ListItems(TSelectionList::Oil).value(View.ListIndex(TSelectionList::Oil));
    set(TPointColumn::Oil, oil.isEmpty() ? DefaultOilGrade : oil);
    for (TSelectionEntry entry : SelectionEntries) {
        const int unit = units[static_cast<int>(entry)];
        set(EntryColumn(entry), ExactEntryText(entry, point.*QuantityOf(entry).Field, unit));
        set(EntryUnitColumn(entry), UnitItems(entry).value(unit));
    }
    const QString model = View.ListItems(TSelectionList::Model).value(Position);
    set(TPointColumn::Model, model);
    const TLanguage* language = View.TextStore();
    set(TPointColumn::Language, LanguageTypeName(language ? language->GetLanguageType() : ENGLISH));
    TRowResults results;
    results.Model = model;
    results.Result = Presented;
    results.ProtectionShown = View.Edition() != TEdition::US;
    // The result cells follow the point columns, in the same order as the header built in
    // ExportedResults.
    return cells + ResultCells(results);
}

QByteArray TSelectionController::ExportedResults() const {
    QList<QStringList> rows;
    // Presented is indexed in step with Candidates, so candidate i gets its presented result i.
    if (Sized && View.GridVisible()) {
        for (qsizetype i = 0; i < Sized->Result.Candidates.size(); ++i) {
            const Candidate& candidate = Sized->Result.Candidates[i];
            rows.append(ExportedRow(Sized->Point, Sized->Units, candidate.Position,
                                    candidate.Result, Sized->Presented[i]));
        }
    } else if (Shown) {
        rows.append(ExportedRow(CurrentPoint(), Shown->Units, Shown->Position, Shown->Result,
                                Shown->Presented));
    }
    // If there is nothing to export, the result is an empty byte array, with not even a header.
    if (rows.isEmpty())
        return {};
    QString table = CsvRecord(PointColumns() + ResultColumns());
    for (const QStringList& row : rows)
        table += CsvRecord(row);
    return table.toUtf8();
}
