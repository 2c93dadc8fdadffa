/*
 * Turns a parsed select request into the selection page's own request and runs it as a script.
 * Captions are read from the texts of one language, and the model named on the command line is
 * looked up in the series' list under several spellings. Each typed entry is checked to be
 * readable, in the page's typing order, before the run. RunCommandLineSelection fills the
 * CommandLineSelection it is given and keeps a pointer to the captions, so the captions must
 * outlive it.
 */
#include "app/cli/CommandLineSelection.h"

#include "app/cli/CommandOptions.h"
#include "core/VisibleText.h"
#include "engine/CatalogueNames.h"
#include "engine/ModelLists.h"
#include "pages/selection/SelectionPageItems.h"
#include "settings/Edition.h"
#include "texts/Language.h"

#include <algorithm>

namespace {

// Entries are checked in this order, so when several cannot be read, the message is about the
// first of them in this list.
const QList<TSelectionEntry> TypingOrder{TSelectionEntry::OilFlow, TSelectionEntry::MaxTemp,
                                         TSelectionEntry::AirTemp, TSelectionEntry::Altitude,
                                         TSelectionEntry::HeatDiss};

// The words for rpm that end the hydraulic-motor model names, one for each language with texts.
const QStringList& RpmWords() {
    // Built once, on the first call: the words in language order, trimmed, with blank words and
    // words already found left out.
    static const QStringList words = [] {
        QStringList found;
        for (int i = 0; i < LanguageTypeCount; ++i) {
            const QString word = CaptionsIn(static_cast<TLanguageType>(i)).RpmWord.trimmed();
            if (!word.isEmpty() && !found.contains(word))
                found.append(word);
        }
        return found;
    }();
    return words;
}

// A model name without the word for rpm it ends in, whichever language that word is in.
QString WithoutRpmWord(const QString& name) {
    // The first word found after a space at the end of the name is chopped off together with the
    // space, ignoring case; a name without any of the words comes back as it is.
    for (const QString& word : RpmWords()) {
        if (name.endsWith(QLatin1Char(' ') + word, Qt::CaseInsensitive))
            return name.chopped(word.size() + 1);
    }
    return name;
}

// A model as the list names it in any language, with or without the word for rpm, or by the
// section of the catalogue that holds it ("VHM_500_1500").
int ModelIndex(const ListedModels& models, TCoolerType series, const QString& wanted) {
    // Names are compared without the rpm word on either side, and section names against the text
    // as typed, both ignoring case; the first model that matches wins, and -1 means none does.
    const QString name = WithoutRpmWord(wanted);
    const TCatalogueNames names;
    for (int i = 0; i < models.Names.size(); ++i) {
        if (WithoutRpmWord(models.Names[i]).compare(name, Qt::CaseInsensitive) == 0 ||
            names.SectionName(models.CatalogueNames[i], series)
                    .compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

QString CommandLineSelection::PumpFlowText() const {
    // The flow entry's text as the outcome holds it, then a space and the label of the request's
    // flow unit; value() gives an empty label for an index outside the list.
    return Outcome.EntryTexts[static_cast<int>(TSelectionEntry::OilFlow)] + QLatin1Char(' ') +
           UnitItems(TSelectionEntry::OilFlow).value(Request.Units.Flow);
}

SelectionCaptions CaptionsIn(TLanguageType Language) {
    TLanguage texts;
    texts.SetLanguageType(Language);
    return SelectionCaptions::Read(texts);
}

bool RunCommandLineSelection(const TSelectRequest& Request, bool NewCooler,
                             const SelectionCaptions& Captions, const CatalogueSource& Catalogue,
                             CommandLineSelection& Run, QString& Error, SelectionDetail Detail) {
    // Only the address of the captions is kept, so `Captions` must live as long as `Run` is used.
    Run.Captions = &Captions;
    const SeriesModelList& list = Captions.ModelsOf(Request.Series);
    Run.Models = {list.Names, list.CatalogueNames};

    SelectionRequest& request = Run.Request;
    request.Series = Request.Series;
    request.OilGrade = Request.OilGrade;
    const auto unit = [&](TSelectionEntry entry) { return Request.UnitIndex.value(entry); };
    request.Units = {unit(TSelectionEntry::OilFlow), unit(TSelectionEntry::MaxTemp),
                     unit(TSelectionEntry::AirTemp), unit(TSelectionEntry::Altitude),
                     unit(TSelectionEntry::HeatDiss)};
    request.NewCooler = NewCooler;
    request.USEdition = BuildIsUSEdition();
    // ShownResult asks for neither the candidate rows nor the diagram; every other detail asks for
    // the rows, and only GridAndDiagram asks for the diagram as well.
    request.WithCandidateRows = Detail != SelectionDetail::ShownResult;
    request.WithDiagram = Detail == SelectionDetail::GridAndDiagram;
    // With no model named, request.Model is left as it is; a name that matches no model is refused
    // with the list of the series' models.
    if (!Request.Model.isEmpty()) {
        request.Model = ModelIndex(Run.Models, Request.Series, Request.Model);
        if (request.Model < 0) {
            Error = QStringLiteral("Unknown model \"%1\": the series has %2.")
                        .arg(EchoedValue(Request.Model), Run.Models.Names.join(", "));
            return false;
        }
    }
    for (TSelectionEntry entry : TypingOrder) {
        if (!Request.Typed.contains(entry))
            continue;
        // The page reads the first 255 characters of an entry.
        const QString typed = Request.Typed.value(entry);
        // Only the first 255 characters are checked, as the page reads them, but the whole typed
        // text is stored below.
        Error = UnreadValueMessage(typed.left(255), EntryValueOption(entry),
                                   Captions.ThousandsReadings);
        if (!Error.isEmpty())
            return false;
        request.Typed[static_cast<int>(entry)] = typed;
    }
    // The outcome is set only after every entry has read, so after a failure Run holds captions
    // and models but no outcome.
    Run.Outcome = RunScriptedSelection(request, Captions, Run.Models, Catalogue);
    return true;
}
