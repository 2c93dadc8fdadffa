/*
 * Runs the select command without a window: it parses the arguments into a request, rates it
 * against a catalogue read once from the ini path, and writes the outcome either as aligned text
 * or as one indented JSON document. RunSelectCommand sets the order: parse, run, collect the
 * outcome's messages, then print. The printers only read the CommandLineSelection the run filled.
 * Text output sends messages to Err and tables to Out, while JSON carries the messages inside the
 * document.
 */
#include "app/cli/SelectCommand.h"

#include "app/cli/CommandLineSelection.h"
#include "pages/selection/OperatingPointTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// The JSON key of each candidate grid column, by position; PrintJson indexes it by column up to
// SampleColumnCount, so it must hold at least that many names.
const QStringList CandidateKeys{"model", "heat", "inletTemp", "noise", "pressureDrop"};

// The keys of the results' numbers, by the panel line that shows them; the protection class is
// no number.
const QList<std::pair<TResultLine, QString>> ValueKeys{
    {TResultLine::OilInletTemp, "inletOilTemp"},   {TResultLine::OilOutletTemp, "outletOilTemp"},
    {TResultLine::AirOutletTemp, "outletAirTemp"}, {TResultLine::HeatLoad, "heat"},
    {TResultLine::OilPressure, "pressureDrop"},    {TResultLine::AirFlow, "airFlow"},
    {TResultLine::MotorCapacity, "motorPower"},    {TResultLine::NoiseLevel, "noise"}};

QJsonObject ValueJson(const ResultValue& value) {
    return {{"value", value.Value}, {"unit", value.Unit}};
}

// Only lines whose optional number is set get a key, so a line without a number is left out rather
// than written as null; Values is indexed by the line's integer value.
QJsonObject ValuesJson(const ShownNumbers& numbers) {
    QJsonObject values;
    for (const auto& [line, key] : ValueKeys) {
        if (const std::optional<ResultValue>& value = numbers.Values[static_cast<int>(line)])
            values.insert(key, ValueJson(*value));
    }
    return values;
}

// One printed result line; PrintText marks the Highlighted ones with "! ".
struct ShownLine {
    QString Caption;
    QString Value;
    bool Highlighted = false;
};

// What the page shows: the visible result lines with their captions; a cooling system's flow
// first, since it runs at its pump's.
QList<ShownLine> ShownLines(const CommandLineSelection& run) {
    const SelectionRequest& request = run.Request;
    QList<ShownLine> lines;
    if (RunsAtPumpFlow(request.Series))
        lines.append({run.Captions->Group(TSelectionGroup::OilFlow), run.PumpFlowText()});
    // A line is dropped only when both its caption and its value are empty, so a value without a
    // caption still prints.
    for (int i = 0; i < ResultLineCount; ++i) {
        const auto line = static_cast<TResultLine>(i);
        // The US catalogue states no protection class.
        if (line == TResultLine::ProtectionStd && request.USEdition)
            continue;
        const QString caption =
            run.Captions->ResultCaption(line, request.Series, request.Units.Altitude != 0, false);
        const QString& value = run.Outcome.Result.Value(line);
        if (!(caption.isEmpty() && value.isEmpty()))
            lines.append({caption, value, run.Outcome.Result.Highlighted(line)});
    }
    return lines;
}

// Removes only the spaces that leftJustified padding leaves after the last column.
QString WithoutTrailingBlanks(QString line) {
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}

void PrintText(const CommandLineSelection& run, QTextStream& out) {
    const TCandidateGrid& grid = run.Outcome.Grid;
    if (!grid.Header.isEmpty()) {
        // Each column is as wide as its longest trimmed cell across the header and all rows, plus
        // two blanks: a column whose longest cell has 5 characters takes 7.
        std::array<qsizetype, SampleColumnCount> widths{};
        const auto widen = [&widths](const auto& cells) {
            for (int column = 0; column < SampleColumnCount; ++column)
                widths[column] = std::max(widths[column], cells[column].trimmed().size());
        };
        const auto print = [&widths, &out](bool undersized, const auto& cells) {
            // The two-character prefix keeps rows marked "* " aligned with unmarked ones.
            QString line = undersized ? QStringLiteral("* ") : QStringLiteral("  ");
            for (int column = 0; column < SampleColumnCount; ++column)
                line += cells[column].trimmed().leftJustified(widths[column] + 2);
            out << WithoutTrailingBlanks(line) << '\n';
        };
        widen(grid.Header);
        for (const TCandidateRow& row : grid.Rows)
            widen(row.Cells);
        print(false, grid.Header);
        for (const TCandidateRow& row : grid.Rows)
            print(row.Undersized, row.Cells);
        if (std::any_of(grid.Rows.cbegin(), grid.Rows.cend(),
                        [](const TCandidateRow& row) { return row.Undersized; }))
            out << "  * cannot remove the cooling required below the max. inlet oil temperature\n";
        out << '\n';
    }
    out << run.Captions->Group(TSelectionGroup::Output) << ": " << run.ResultModel() << '\n';
    const QList<ShownLine> lines = ShownLines(run);
    // Captions are padded to the longest caption plus two, so every value starts in the same
    // column.
    qsizetype width = 0;
    for (const ShownLine& line : lines)
        width = std::max(width, line.Caption.size());
    for (const ShownLine& line : lines)
        out << WithoutTrailingBlanks(
                   (line.Highlighted ? QStringLiteral("! ") : QStringLiteral("  ")) +
                   line.Caption.leftJustified(width + 2) + line.Value)
            << '\n';
    if (std::any_of(lines.cbegin(), lines.cend(), [](const ShownLine& l) { return l.Highlighted; }))
        out << "  ! shown in red: the cooler falls short of the operating point here\n";
}

void PrintJson(const CommandLineSelection& run, const QStringList& messages, QTextStream& out) {
    const SelectionOutcome& outcome = run.Outcome;
    QJsonArray candidates;
    // CandidateNumbers is read with the grid's row index, so it needs at least as many entries as
    // Grid.Rows.
    for (qsizetype row = 0; row < outcome.Grid.Rows.size(); ++row) {
        QJsonObject candidate;
        for (int column = 0; column < SampleColumnCount; ++column)
            candidate.insert(CandidateKeys[column], outcome.Grid.Rows[row].Cells[column]);
        candidate.insert("undersized", outcome.Grid.Rows[row].Undersized);
        candidate.insert("values", ValuesJson(outcome.CandidateNumbers[row]));
        candidate.insert("verdict", outcome.CandidateNumbers[row].Verdict);
        candidates.append(candidate);
    }
    QJsonObject results;
    QJsonArray highlighted;
    for (int i = 0; i < ResultLineCount; ++i) {
        const auto line = static_cast<TResultLine>(i);
        const QString key = ResultKey(line);
        // Unlike the text output, which omits the hidden protection line, JSON keeps its key with
        // an empty string and never lists it as highlighted.
        const bool visible = !(line == TResultLine::ProtectionStd && run.Request.USEdition);
        results.insert(key, visible ? outcome.Result.Value(line) : QString());
        if (visible && outcome.Result.Highlighted(line))
            highlighted.append(key);
    }
    QJsonObject document{{"candidates", candidates},
                         {"results", results},
                         {"highlighted", highlighted},
                         {"messages", QJsonArray::fromStringList(messages)}};
    // Without a result there is no model the results belong to.
    if (outcome.Calculated) {
        document.insert("model", run.ResultModel());
        QJsonObject values = ValuesJson(outcome.Numbers);
        // A series that runs at its pump's flow also reports that flow, both as text and as a
        // value with its unit.
        if (RunsAtPumpFlow(run.Request.Series)) {
            document.insert("pumpFlow", run.PumpFlowText());
            values.insert("pumpFlow", ValueJson(run.PumpFlowValue()));
        }
        document.insert("values", values);
        document.insert("verdict", outcome.Numbers.Verdict);
    }
    out << QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
}

QStringList MessageTexts(const SelectionOutcome& outcome) {
    QStringList texts;
    for (const TShownMessage& message : outcome.Messages)
        texts.append(message.Text);
    return texts;
}

} // namespace

int RunSelectCommand(const QStringList& Arguments, const QString& IniFilePath, QTextStream& Out,
                     QTextStream& Err) {
    TSelectRequest request;
    QString error;
    // Status 2 means the arguments themselves were wrong, before any data file is read.
    if (!ParseSelectArguments(Arguments, request, error)) {
        Err << error << "\nRun \"aircooler-cli select --help\" for the arguments.\n";
        return 2;
    }

    // One reading of each data file serves every model the run rates.
    const KeptCatalogue catalogue(IniFilePath);
    const SelectionCaptions captions = CaptionsIn(request.Language);
    CommandLineSelection run;
    // With no model named, the run calculates a new cooler; otherwise it rates the named model.
    if (!RunCommandLineSelection(request, request.Model.isEmpty(), captions, catalogue, run,
                                 error)) {
        Err << error << '\n';
        return 2;
    }

    const QStringList shown = MessageTexts(run.Outcome);
    if (request.Json) {
        PrintJson(run, shown, Out);
    } else {
        for (const QString& message : shown)
            Err << message << '\n';
        // When nothing was calculated and no message explains why, "No result." ensures the user
        // still sees an answer.
        if (run.Outcome.Calculated)
            PrintText(run, Out);
        else if (shown.isEmpty())
            Err << "No result.\n";
    }
    // The status depends only on the outcome, not on what was printed: 0 when it succeeded, 1
    // otherwise.
    return run.Outcome.Succeeded() ? 0 : 1;
}
