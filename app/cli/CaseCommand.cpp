/*
 * Runs the case command. RunCaseCommand parses the arguments into an action and one file, reads
 * the case file and has RecheckCase recalculate every position. It then prints the case as aligned
 * text or indented JSON, or lists each position's verdict and turns the verdicts into an exit
 * status. Every printer reads `rechecks[i]` for position `i`, so the rechecks list needs an entry
 * for each kept position, in the same order. Bad arguments return 2 and an unreadable file returns
 * 1; only check can return 1 for the verdicts themselves.
 */
#include "app/cli/CaseCommand.h"

#include "app/cli/CommandLine.h"
#include "app/cli/CommandLineSelection.h"
#include "app/cli/ExitStatus.h"
#include "core/VisibleText.h"
#include "pages/case/CaseFields.h"
#include "pages/case/CaseFile.h"
#include "pages/case/CaseRecheck.h"
#include "pages/selection/OperatingPointTable.h"
#include "settings/Edition.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// Action is kept only once it is checked to be show or check; File is the single argument that
// does not start with "--"; Json can be set only after show.
struct TCaseArguments {
    QString Action; // "show" or "check"
    QString File;
    bool Json = false;
};

// The first argument must be the action; the rest are walked once, and the first problem found is
// put in `error` with false returned, e.g. "check f.aircase --json" fails with Unknown option
// "--json".
bool ParseCaseArguments(const QStringList& arguments, TCaseArguments& parsed, QString& error) {
    parsed.Action = arguments.value(0);
    if (parsed.Action != QStringLiteral("show") && parsed.Action != QStringLiteral("check")) {
        // With no arguments at all the action is empty, and the message asks for one instead of
        // quoting an empty name back.
        error = parsed.Action.isEmpty()
                    ? QStringLiteral("case needs an action: show or check.")
                    : QStringLiteral("Unknown action \"%1\": case takes show or check.")
                          .arg(EchoedValue(parsed.Action));
        return false;
    }
    // mid(1) skips the action, so options and the file may come in any order after it.
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QStringLiteral("--json") && parsed.Action == QStringLiteral("show")) {
            if (parsed.Json) {
                error = QStringLiteral("--json is given twice.");
                return false;
            }
            parsed.Json = true;
        } else if (argument.startsWith(QStringLiteral("--"))) {
            error = QStringLiteral("Unknown option \"%1\".").arg(EchoedValue(argument));
            return false;
        } else if (!parsed.File.isEmpty()) {
            error = QStringLiteral("case %1 takes one file, not also \"%2\".")
                        .arg(parsed.Action, EchoedValue(argument));
            return false;
        } else {
            parsed.File = argument;
        }
    }
    // Options alone, e.g. "show --json", leave File empty and are refused here.
    if (parsed.File.isEmpty()) {
        error = QStringLiteral("case %1 needs a case file (.aircase).").arg(parsed.Action);
        return false;
    }
    return true;
}

// Gives an empty string when the position keeps no choice, so the JSON "modelChoice" member is
// always present, as "" in that case.
QString ModelChoiceName(const TCasePosition& position) {
    if (!position.ModelChoice)
        return QString();
    return *position.ModelChoice == TModelChoice::New ? QStringLiteral("New")
                                                      : QStringLiteral("Selected");
}

// A position as messages name it: its place in the list, counted from 0, and its name.
QString PositionLabel(qsizetype index, const TCasePosition& position) {
    // The index is counted from 0, e.g. positions[2] "Pump B"; control characters in the name are
    // made visible so that a name cannot break the message's line.
    return QStringLiteral("positions[%1] \"%2\"")
        .arg(index)
        .arg(WithVisibleControlCharacters(position.Name));
}

// What the check found, in a sentence, with a line for each change.
QString VerdictText(const TPositionRecheck& recheck) {
    // NotSized breaks out to the return after the switch, and that return also answers any verdict
    // value the switch does not list.
    switch (recheck.Verdict) {
    case TRecheckVerdict::Same:
        return QStringLiteral("the saved results still hold.");
    case TRecheckVerdict::Differs: {
        // Each change goes on its own indented line, and an empty old or new text is written
        // "(none)": a key K with old "" and new "12" gives "    K: (none) → 12".
        QString text = QStringLiteral("differs from the saved results:");
        for (const TChangedResult& change : recheck.Changes)
            text +=
                QStringLiteral("\n    %1: %2 → %3")
                    .arg(change.Key, change.Old.isEmpty() ? QStringLiteral("(none)") : change.Old,
                         change.New.isEmpty() ? QStringLiteral("(none)") : change.New);
        return text;
    }
    case TRecheckVerdict::ModelMissing:
        return QStringLiteral("model missing: %1").arg(recheck.Message);
    case TRecheckVerdict::NotSized:
        break;
    case TRecheckVerdict::Refused:
        return QStringLiteral("cannot be sized: %1").arg(recheck.Message);
    }
    return QStringLiteral("not checked: it keeps no results.");
}

// A position that keeps no results counts as holding, so check never fails on it; Differs,
// ModelMissing and Refused do not hold.
bool Holds(const TPositionRecheck& recheck) {
    return recheck.Verdict == TRecheckVerdict::Same || recheck.Verdict == TRecheckVerdict::NotSized;
}

QString EditionName(TEdition edition) {
    // Any edition other than US is named European.
    return edition == TEdition::US ? QStringLiteral("US") : QStringLiteral("European");
}

// The header captions with their colon are padded to 16 characters after two spaces, so every
// value starts in the 19th column; a longer caption is not cut.
void ShowText(const QString& file, const TCase& kept, const QList<TPositionRecheck>& rechecks,
              QTextStream& out) {
    const QList<std::pair<QString, QString>> header{
        {QStringLiteral("Customer"), kept.Customer},
        {QStringLiteral("Project"), kept.Project},
        {QStringLiteral("Your reference"), kept.YourReference},
        {QStringLiteral("Our reference"), kept.OurReference},
        {QStringLiteral("Revision"), kept.Revision},
        {QStringLiteral("Created"), CaseDateTimeText(kept.Created)},
        {QStringLiteral("Modified"), CaseDateTimeText(kept.Modified)},
        {QStringLiteral("Saved by"), QStringLiteral("version %1, %2 edition")
                                         .arg(kept.ProgramVersion, EditionName(kept.Edition))}};
    out << "Case " << WithVisibleControlCharacters(file) << '\n';
    for (const auto& [caption, value] : header) {
        QString line = QStringLiteral("  ") + (caption + QLatin1Char(':')).leftJustified(16) +
                       WithVisibleControlCharacters(value);
        // An empty value would leave the padding behind, so trailing spaces are chopped: an empty
        // Revision prints just "  Revision:".
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        out << line << '\n';
    }
    if (!kept.Notes.isEmpty()) {
        out << "  Notes:\n";
        // Each line of the notes is indented by four spaces, so notes with several lines stay
        // under the Notes caption.
        for (const QString& line : kept.Notes.split(QLatin1Char('\n')))
            out << "    " << WithVisibleControlCharacters(line) << '\n';
    }
    for (qsizetype i = 0; i < kept.Positions.size(); ++i) {
        const TCasePosition& position = kept.Positions[i];
        // A position without a chosen model shows "(none chosen)", and a position without a model
        // choice gets no note of how the model was chosen.
        QString model = position.Model.isEmpty() ? QStringLiteral("(none chosen)")
                                                 : WithVisibleControlCharacters(position.Model);
        if (position.ModelChoice == TModelChoice::New)
            model += QStringLiteral(", chosen by the sizing (New)");
        else if (position.ModelChoice == TModelChoice::Selected)
            model += QStringLiteral(", selected and rated (Selected)");
        out << '\n'
            << PositionLabel(i, position) << '\n'
            << "  Quantity:  " << position.Quantity << '\n'
            << "  Series:    " << SeriesName(position.Series) << '\n'
            << "  Model:     " << model << '\n'
            << "  Check:     " << VerdictText(rechecks[i]) << '\n';
    }
}

// One JSON member per text, the text's key naming its value; QMap keys are unique, so no member is
// overwritten.
QJsonObject TextsJson(const QMap<QString, QString>& texts) {
    QJsonObject object;
    for (auto text = texts.cbegin(); text != texts.cend(); ++text)
        object.insert(text.key(), text.value());
    return object;
}

// The values go in as kept, without WithVisibleControlCharacters, because the JSON writer escapes
// control characters in strings itself.
void ShowJson(const TCase& kept, const QList<TPositionRecheck>& rechecks, QTextStream& out) {
    QJsonArray positions;
    for (qsizetype i = 0; i < kept.Positions.size(); ++i) {
        const TCasePosition& position = kept.Positions[i];
        const TPositionRecheck& recheck = rechecks[i];
        QJsonObject shown{{"index", static_cast<int>(i)},
                          {"name", position.Name},
                          {"quantity", position.Quantity},
                          {"series", SeriesName(position.Series)},
                          {"oil", position.OilGrade},
                          {"model", position.Model},
                          {"modelChoice", ModelChoiceName(position)},
                          {"verdict", RecheckVerdictName(recheck.Verdict)},
                          {"message", recheck.Message}};
        // "changes" is always present, as an empty array when the verdict has no changes.
        QJsonArray changes;
        for (const TChangedResult& change : recheck.Changes)
            changes.append(
                QJsonObject{{"key", change.Key}, {"old", change.Old}, {"new", change.New}});
        shown.insert("changes", changes);
        // "modelNow" and "resultsNow" appear only when the recheck produced results, so a reader
        // of the JSON must treat them as optional.
        if (recheck.Results) {
            shown.insert("modelNow", recheck.Model);
            shown.insert("resultsNow", TextsJson(recheck.Results->Texts));
        }
        positions.append(shown);
    }
    const QJsonObject document{{"customer", kept.Customer},
                               {"project", kept.Project},
                               {"yourReference", kept.YourReference},
                               {"ourReference", kept.OurReference},
                               {"revision", kept.Revision},
                               {"notes", kept.Notes},
                               {"created", CaseDateTimeText(kept.Created)},
                               {"modified", CaseDateTimeText(kept.Modified)},
                               {"programVersion", kept.ProgramVersion},
                               {"edition", EditionName(kept.Edition)},
                               {"positions", positions}};
    // toJson gives UTF-8 bytes, which are decoded back to a QString for the text stream.
    out << QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
}

// Prints one verdict line per position and counts those that do not hold; it returns 0 when none
// fail, else 1 with a count that picks its own wording, e.g. 3 gives "3 positions do not hold what
// the case keeps."
int Check(const TCase& kept, const QList<TPositionRecheck>& rechecks, QTextStream& out) {
    qsizetype failing = 0;
    for (qsizetype i = 0; i < kept.Positions.size(); ++i) {
        out << PositionLabel(i, kept.Positions[i]) << ": " << VerdictText(rechecks[i]) << '\n';
        failing += Holds(rechecks[i]) ? 0 : 1;
    }
    if (failing == 0) {
        out << "Every saved result still holds.\n";
        return 0;
    }
    out << failing << (failing == 1 ? " position does" : " positions do")
        << " not hold what the case keeps.\n";
    return 1;
}

} // namespace

// A help option anywhere wins over everything else, even over bad arguments: "case frob -h" prints
// the usage and returns 0.
int RunCaseCommand(const QStringList& Arguments, const QString& IniFilePath, QTextStream& Out,
                   QTextStream& Err) {
    // The case commands take no option with a value, so a help option may stand anywhere.
    if (std::any_of(Arguments.cbegin(), Arguments.cend(), IsHelpOption)) {
        Out << CaseUsage();
        return 0;
    }
    TCaseArguments arguments;
    QString error;
    if (!ParseCaseArguments(Arguments, arguments, error)) {
        Err << error << "\nRun \"aircooler-cli case --help\" for the arguments.\n";
        return 2;
    }
    // `error` is reused here: ReadCaseFile puts the reason the file cannot be read into it.
    const std::optional<TCase> kept = ReadCaseFile(arguments.File, error);
    if (!kept) {
        Err << WithVisibleControlCharacters(error) << '\n';
        return 1;
    }
    // The positions are recalculated with English captions and the edition this program was built
    // for, before either action runs.
    const SelectionCaptions captions = CaptionsIn(ENGLISH);
    const QList<TPositionRecheck> rechecks =
        RecheckCase(*kept, IniFilePath, captions, BuildIsUSEdition());
    // check returns its own status; show returns 0 whatever the verdicts are.
    if (arguments.Action == QStringLiteral("check"))
        return Check(*kept, rechecks, Out);
    if (arguments.Json)
        ShowJson(*kept, rechecks, Out);
    else
        ShowText(arguments.File, *kept, rechecks, Out);
    return 0;
}

// The command's usage, followed by the help on exit statuses that the other commands' usages end
// with too.
QString CaseUsage() {
    return QStringLiteral(
               "Usage: aircooler-cli case show FILE.aircase [--json]\n"
               "       aircooler-cli case check FILE.aircase\n"
               "\n"
               "A case file keeps a customer's inquiry: its positions, each an operating point\n"
               "with the model chosen for it and, once calculated, its results. Both actions\n"
               "calculate every position again on the installed catalogue, as its model was\n"
               "chosen: a model chosen by the sizing (New) is sized again, and the model the\n"
               "sizing takes now is compared; a model selected and rated (Selected) is rated\n"
               "again alone. Each position's verdict is one of:\n"
               "  same          the same model and every result text as saved\n"
               "  differs       another model or another result text (old → new)\n"
               "  modelMissing  the series no longer has the saved model\n"
               "  notSized      the position keeps no results: not checked\n"
               "  refused       the operating point no longer sizes, with the page's message\n"
               "\n"
               "show    the case's header and each position: name, quantity, series, model and\n"
               "        how it was chosen, with its verdict; --json gives the same as JSON.\n"
               "check   lists each position with its verdict; the status is 0 when every saved\n"
               "        result still holds (positions without results do not count), 1 when\n"
               "        one differs, misses its model or cannot be sized.\n"
               "\n"
               "A file that cannot be read as a case (missing, damaged, of a newer version) is\n"
               "named with what is wrong, and makes the status 1.\n"
               "\n") +
           ExitStatusHelp();
}
