#include "pages/case/CaseRecheck.h"

#include "engine/CatalogueSource.h"
#include "engine/Sizing.h"
#include "pages/case/DataStamp.h"
#include "pages/case/SizedPosition.h"
#include "pages/selection/OperatingPointTable.h"
#include "pages/selection/ScriptedSelection.h"
#include "pages/selection/SelectionPageItems.h"
#include "units/NumericText.h"

#include <QLocale>

namespace {

// An entry's value typed as the page reads it now: the saved text is in the regional settings
// of the computer that saved the case, which need not be those of this one.
QString TypedValue(double value) {
    return WithRegionalSeparator(QString::number(value, 'g', QLocale::FloatingPointShortest));
}

// Whether the saved model is the listed one, letter case aside. A hydraulic-motor model ends in
// the word for rpm of the language the list was shown in when the case was saved, which need not
// be `rpmWord`, the word of the list here: any one last word stands for it.
bool SameModel(const QString& listed, const QString& saved, const QString& rpmWord) {
    if (listed.compare(saved, Qt::CaseInsensitive) == 0)
        return true;
    const QString ending = QLatin1Char(' ') + rpmWord.trimmed();
    if (rpmWord.trimmed().isEmpty() || !listed.endsWith(ending))
        return false;
    const QString speed = listed.chopped(ending.size()) + QLatin1Char(' ');
    return saved.startsWith(speed, Qt::CaseInsensitive) &&
           !saved.mid(speed.size()).trimmed().isEmpty() &&
           !saved.mid(speed.size()).contains(QLatin1Char(' '));
}

// The position of the saved model in the series' list.
int ModelPosition(const ListedModels& models, const QString& name, const QString& rpmWord) {
    for (qsizetype i = 0; i < models.Names.size(); ++i) {
        if (SameModel(models.Names[i], name, rpmWord))
            return static_cast<int>(i);
    }
    return -1;
}

// The request that calculates `position` again, or a message why it cannot be made.
std::optional<SelectionRequest> RequestOf(const TCasePosition& position, bool usEdition,
                                          QString& error) {
    SelectionRequest request;
    request.Series = position.Series;
    request.USEdition = usEdition;
    request.WithCandidateRows = false;
    request.OilGrade = static_cast<int>(OilGradeItems().indexOf(position.OilGrade));
    if (request.OilGrade < 0) {
        error = QStringLiteral("the oil \"%1\" is none of the program's grades.")
                    .arg(position.OilGrade);
        return std::nullopt;
    }
    std::array<int, 5> units{};
    for (TSelectionEntry entry : SelectionEntries) {
        const TCaseEntry& saved = EntryOf(position, entry);
        const int unit = static_cast<int>(UnitItems(entry).indexOf(saved.Unit));
        if (unit < 0) {
            error = QStringLiteral("the unit \"%1\" is none of the entry's units (%2).")
                        .arg(saved.Unit, UnitItems(entry).join(QStringLiteral(", ")));
            return std::nullopt;
        }
        units[static_cast<int>(entry)] = unit;
        request.Typed[static_cast<int>(entry)] = TypedValue(saved.Value);
    }
    request.Units = {units[0], units[1], units[2], units[3], units[4]};
    return request;
}

// Whether a saved result text is the one found now. The texts are written in the regional
// settings of the computer that calculated them, and no result text holds a thousands
// separator, so a point and a comma are the same decimal sign here: a case saved with German
// settings holds on a computer with English ones.
bool SameResultText(QString saved, QString now) {
    return saved.replace(QLatin1Char(','), QLatin1Char('.')) ==
           now.replace(QLatin1Char(','), QLatin1Char('.'));
}

QList<TChangedResult> ChangesOf(const TCasePosition& position, const TPositionRecheck& now,
                                const QString& rpmWord) {
    QList<TChangedResult> changes;
    if (!SameModel(now.Model, position.Model, rpmWord))
        changes.append({QStringLiteral("model"), position.Model, now.Model});
    // Keys a newer version added are kept in the file but cannot be compared here.
    for (int i = 0; i < ResultLineCount; ++i) {
        const QString key = ResultKey(static_cast<TResultLine>(i));
        const QString old = position.Results->Texts.value(key);
        const QString found = now.Results->Texts.value(key);
        if (!SameResultText(old, found))
            changes.append({key, old, found});
    }
    return changes;
}

QString MessagesOf(const SelectionOutcome& outcome) {
    QStringList texts;
    for (const TShownMessage& message : outcome.Messages)
        texts.append(message.Text);
    return texts.isEmpty() ? QStringLiteral("no result.") : texts.join(QStringLiteral(" | "));
}

TPositionRecheck Recheck(const TCasePosition& position, const QString& directory,
                         const CatalogueSource& catalogue, const SelectionCaptions& captions,
                         bool usEdition) {
    TPositionRecheck answer;
    if (!position.Results || position.Model.isEmpty())
        return answer;
    const SeriesModelList& list = captions.ModelsOf(position.Series);
    const ListedModels models{list.Names, list.CatalogueNames};
    const int saved = ModelPosition(models, position.Model, captions.RpmWord);
    if (saved < 0) {
        answer.Verdict = TRecheckVerdict::ModelMissing;
        answer.Message = QStringLiteral("the series %1 has no model \"%2\".")
                             .arg(SeriesName(position.Series), position.Model);
        return answer;
    }
    std::optional<SelectionRequest> request = RequestOf(position, usEdition, answer.Message);
    if (!request) {
        answer.Verdict = TRecheckVerdict::Refused;
        return answer;
    }
    const bool sized = position.ModelChoice.value_or(TModelChoice::New) == TModelChoice::New;
    request->NewCooler = sized;
    request->Model = sized ? -1 : saved;
    const SelectionOutcome outcome = RunScriptedSelection(*request, captions, models, catalogue);
    if (!outcome.Calculated) {
        answer.Verdict = TRecheckVerdict::Refused;
        answer.Message = MessagesOf(outcome);
        return answer;
    }
    const std::optional<TDataStamp> stamp = DataStampOf(directory, position.Series, answer.Message);
    if (!stamp) {
        answer.Verdict = TRecheckVerdict::Refused;
        return answer;
    }
    answer.Model = models.Names.value(outcome.Model);
    answer.Results = SavedResultsOf(*request, outcome, *stamp);
    answer.Changes = ChangesOf(position, answer, captions.RpmWord);
    answer.Verdict = answer.Changes.isEmpty() ? TRecheckVerdict::Same : TRecheckVerdict::Differs;
    return answer;
}

} // namespace

QList<TPositionRecheck> RecheckCase(const TCase& Case, const QString& CatalogueDirectory,
                                    const SelectionCaptions& Captions, bool USEdition) {
    // One reading of each data file serves every position.
    const KeptCatalogue catalogue(CatalogueDirectory);
    QList<TPositionRecheck> answers;
    for (const TCasePosition& position : Case.Positions)
        answers.append(Recheck(position, CatalogueDirectory, catalogue, Captions, USEdition));
    return answers;
}

QString RecheckVerdictName(TRecheckVerdict Verdict) {
    switch (Verdict) {
    case TRecheckVerdict::Same:
        return QStringLiteral("same");
    case TRecheckVerdict::Differs:
        return QStringLiteral("differs");
    case TRecheckVerdict::ModelMissing:
        return QStringLiteral("modelMissing");
    case TRecheckVerdict::NotSized:
        break;
    case TRecheckVerdict::Refused:
        return QStringLiteral("refused");
    }
    return QStringLiteral("notSized");
}
