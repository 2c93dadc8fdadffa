/*
 * Names the columns of the operating-point table and builds the result cells of a row. The fixed
 * name lists are built once in function statics and looked up by enum position. The result columns
 * are "chosen", then one per entry of ResultLines, then candidates, status and messages.
 * ResultCells and UnsizedResultCells each give one cell per result column, and SizedWithoutFault
 * relies on that to find the status by name.
 */
#include "pages/selection/OperatingPointTable.h"

#include <array>

namespace {

// The separators that ResultCells and UnsizedResultCells join messages and candidates with.
const QString MessageSeparator = QStringLiteral(" | ");
const QString CandidateSeparator = QStringLiteral("; ");
const QString StatusColumn = QStringLiteral("status");

// The result lines in the order of their columns, which is the order of the panel's lines.
constexpr std::array<TResultLine, ResultLineCount> ResultLines{
    TResultLine::OilInletTemp,  TResultLine::OilOutletTemp, TResultLine::AirOutletTemp,
    TResultLine::HeatLoad,      TResultLine::OilPressure,   TResultLine::AirFlow,
    TResultLine::MotorCapacity, TResultLine::NoiseLevel,    TResultLine::ProtectionStd};

} // namespace

const QStringList& PointColumns() {
    static const QStringList names{QStringLiteral("series"),       QStringLiteral("oil"),
                                   QStringLiteral("flow"),         QStringLiteral("flow-unit"),
                                   QStringLiteral("max-oil-temp"), QStringLiteral("oil-temp-unit"),
                                   QStringLiteral("air-temp"),     QStringLiteral("air-temp-unit"),
                                   QStringLiteral("altitude"),     QStringLiteral("altitude-unit"),
                                   QStringLiteral("heat"),         QStringLiteral("heat-unit"),
                                   QStringLiteral("model"),        QStringLiteral("language")};
    return names;
}

QString PointColumnName(TPointColumn Column) {
    // The enum's values run from 0 upward in the order of the names, so the cast indexes the list
    // directly.
    return PointColumns()[static_cast<int>(Column)];
}

// The entry numbered 0 gets column 2 ("flow"). The entry numbered 1 gets column 4
// ("max-oil-temp"), and its unit goes in column 5.
TPointColumn EntryColumn(TSelectionEntry Entry) {
    // Each entry's value column is followed by its unit column, in the order of the entries.
    return static_cast<TPointColumn>(static_cast<int>(TPointColumn::OilFlow) +
                                     2 * static_cast<int>(Entry));
}

TPointColumn EntryUnitColumn(TSelectionEntry Entry) {
    // The unit column is always the one right after the value column.
    return static_cast<TPointColumn>(static_cast<int>(EntryColumn(Entry)) + 1);
}

const QStringList& SeriesNames() {
    static const QStringList names{QStringLiteral("VAM"), QStringLiteral("VDM"),
                                   QStringLiteral("VHM"), QStringLiteral("VCS")};
    return names;
}

QString SeriesName(TCoolerType Series) {
    // value() gives an empty name for a series outside the four listed.
    return SeriesNames().value(Series);
}

QString ResultKey(TResultLine Line) {
    static const std::array<QString, ResultLineCount> keys{
        QStringLiteral("OilTempInStr"),     QStringLiteral("OilTempOutStr"),
        QStringLiteral("AirTempOutStr"),    QStringLiteral("HeatLoadStr"),
        QStringLiteral("PressureDropStr"),  QStringLiteral("AirFlowStr"),
        QStringLiteral("MotorCapacityStr"), QStringLiteral("NoiseLevelStr"),
        QStringLiteral("ProtectionStr")};
    // The keys are indexed by the line's enum value, while the columns follow the order of
    // ResultLines.
    return keys[static_cast<int>(Line)];
}

const QStringList& ResultColumns() {
    // Built once, on first use, by an immediately run lambda.
    static const QStringList columns = [] {
        QStringList names{QStringLiteral("chosen")};
        for (TResultLine line : ResultLines)
            names.append(ResultKey(line));
        return names << QStringLiteral("candidates") << StatusColumn << QStringLiteral("messages");
    }();
    return columns;
}

QStringList ResultCells(const TRowResults& Results) {
    QStringList cells{Results.Model};
    for (TResultLine line : ResultLines) {
        // The protection cell stays empty when protection is not shown, even if the result holds a
        // text for it.
        const bool shown = line != TResultLine::ProtectionStd || Results.ProtectionShown;
        cells.append(shown ? Results.Result.Value(line) : QString());
    }
    // The status is written as a decimal number, the form SizedWithoutFault compares with "0".
    return cells << Results.Candidates.join(CandidateSeparator) << QString::number(Results.Status)
                 << Results.Messages.join(MessageSeparator);
}

QStringList UnsizedResultCells(int Status, const QStringList& Messages) {
    // All cells but the last two stay empty, so an unsized row is as wide as a sized one. Its
    // status and messages land under their own headers.
    QStringList cells(ResultColumns().size() - 2);
    return cells << QString::number(Status) << Messages.join(MessageSeparator);
}

bool SizedWithoutFault(const QStringList& ResultCells) {
    // The status index is looked up once. value() gives an empty string for a row too short to
    // reach it, and that string is not "0".
    static const qsizetype status = ResultColumns().indexOf(StatusColumn);
    return ResultCells.value(status) == QLatin1String("0");
}
