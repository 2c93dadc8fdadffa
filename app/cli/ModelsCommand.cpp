/*
 * Lists every model of one cooler series as the dimensions page shows it, by driving the
 * dimensions controller through headless views. The arguments give the series, the power unit, the
 * language and the choice of JSON. The selection page's texts are applied only to obtain its rpm
 * caption. Each model is picked in turn, and its shown lines, catalogue section and drawing file
 * are collected. Recorded messages and faults of the drawing and key sheets then go to the error
 * stream, each told once. The list is still printed, and the exit status is 1 when any fault was
 * told, 2 for bad arguments, and 0 otherwise.
 */
#include "app/cli/ModelsCommand.h"

#include "app/cli/CommandOptions.h"
#include "app/cli/ExitStatus.h"
#include "core/DataFault.h"
#include "core/MessageService.h"
#include "core/VisibleText.h"
#include "engine/CatalogueNames.h"
#include "pages/dimensions/DimensionsController.h"
#include "pages/dimensions/DimensionsTexts.h"
#include "pages/dimensions/HeadlessDimensionsView.h"
#include "pages/selection/HeadlessSelectionView.h"
#include "pages/selection/SelectionTexts.h"
#include "settings/Edition.h"
#include "texts/Language.h"
#include "units/UnitLabels.h"
#include "units/Units.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// Position in this list becomes the TCoolerType value, so the order must follow that enumeration.
const QStringList SeriesNames{"VAM", "VDM", "VHM", "VCS"};
// Used when --energy-unit is not given.
constexpr int DefaultEnergyUnit = Ord(THeatFlow::kW);

struct TModelsRequest {
    TCoolerType Series = AcMotorSeries;
    int EnergyUnit = DefaultEnergyUnit;
    TLanguageType Language = ENGLISH;
    bool Json = false;
};

bool ParseModelsArguments(const QStringList& arguments, TModelsRequest& request, QString& error) {
    TCommandOptions options;
    if (!CollectOptions(arguments, {"--series", "--energy-unit", "--language"}, {"--json"}, options,
                        error))
        return false;
    // --json is the only flag CollectOptions accepts here, so any flag at all means JSON.
    request.Json = !options.FlagsGiven.isEmpty();
    const QString series = options.Values.value("--series");
    // A missing --series reads as an empty string, which is never in the list and produces the
    // "required" message. toUpper lets "vam" match "VAM".
    if (!SeriesNames.contains(series.toUpper())) {
        error = options.Values.contains("--series")
                    ? QStringLiteral("Unknown series \"%1\": use VAM, VDM, VHM or VCS.")
                          .arg(EchoedValue(series))
                    : QStringLiteral("--series is required: VAM, VDM, VHM or VCS.");
        return false;
    }
    request.Series = static_cast<TCoolerType>(SeriesNames.indexOf(series.toUpper()));
    if (options.Values.contains("--energy-unit")) {
        // The typed label is matched to an index in the heat unit list. An empty result means the
        // label is unknown, and the error lists the accepted labels.
        const std::optional<int> unit = TypedHeatUnitIndex(options.Values.value("--energy-unit"));
        if (!unit) {
            error = QStringLiteral("Unknown energy unit \"%1\": use one of %2.")
                        .arg(EchoedValue(options.Values.value("--energy-unit")),
                             HeatUnitLabels().join(", "));
            return false;
        }
        request.EnergyUnit = *unit;
    }
    if (options.Values.contains("--language")) {
        const std::optional<TLanguageType> language =
            LanguageNamed(options.Values.value("--language"));
        if (!language) {
            error = QStringLiteral("Unknown language \"%1\": use one of %2.")
                        .arg(EchoedValue(options.Values.value("--language")),
                             LanguageNames().join(", "));
            return false;
        }
        request.Language = *language;
    }
    return true;
}

// One model's record as printed: its shown name, its catalogue section, the page's lines for it,
// and its drawing file name.
struct TListedModel {
    QString Name;
    QString Section;
    QStringList Lines;
    QString Drawing;
};

// Each model prints as "name  [section]", followed by its lines and its drawing, each indented by
// two spaces. The series' key sheet comes last, once.
void PrintText(const QList<TListedModel>& models, const QString& keySheet, QTextStream& out) {
    for (const TListedModel& model : models) {
        out << model.Name << "  [" << model.Section << "]\n";
        for (const QString& line : model.Lines)
            out << "  " << line << '\n';
        out << "  " << model.Drawing << '\n';
    }
    out << keySheet << '\n';
}

void PrintJson(const QList<TListedModel>& models, const QString& keySheet, QTextStream& out) {
    QJsonArray list;
    for (const TListedModel& model : models) {
        list.append(QJsonObject{{"name", model.Name},
                                {"section", model.Section},
                                {"lines", QJsonArray::fromStringList(model.Lines)},
                                {"drawing", model.Drawing}});
    }
    const QJsonObject document{{"models", list}, {"keySheet", keySheet}};
    // Top-level object: "models", an array of the per-model objects, and "keySheet".
    out << QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
}

// What keeps each data sheet from being opened, each sheet told once (the two speeds of a KVHM
// size share their drawing), in list order.
QStringList DataSheetFaults(const QList<TListedModel>& models, const QString& keySheet) {
    // The key sheet is appended after the drawings, and removeDuplicates keeps the first
    // occurrence, so the faults follow the list order. DataFileFault returns an empty text for a
    // sheet with nothing wrong.
    QStringList sheets;
    for (const TListedModel& model : models)
        sheets.append(model.Drawing);
    sheets.append(keySheet);
    sheets.removeDuplicates();
    QStringList faults;
    for (const QString& sheet : sheets) {
        if (const QString fault = DataFileFault(sheet, true); !fault.isEmpty())
            faults.append(fault);
    }
    return faults;
}

} // namespace

int RunModelsCommand(const QStringList& Arguments, const QString& IniFilePath, QTextStream& Out,
                     QTextStream& Err) {
    TModelsRequest request;
    QString error;
    // Argument errors end the run with status 2, before any data is read.
    if (!ParseModelsArguments(Arguments, request, error)) {
        Err << error << "\nRun \"aircooler-cli models --help\" for the arguments.\n";
        return 2;
    }

    TRecordingMessages messages;
    TLanguage language;
    language.SetLanguageType(request.Language);
    // The model names end in the main group's "rpm" word, which the selection page's texts
    // apply, as the window applies every page's texts.
    THeadlessSelectionView selectionTexts;
    // The selection view reads its texts through this pointer, so the language must stay alive
    // while the texts are applied.
    selectionTexts.Language = &language;
    ApplySelectionTexts(selectionTexts);
    THeadlessDimensionsView view;
    view.ProgramEdition = BuildEdition();
    // The catalogue's data files are looked up under the given path.
    view.CatalogueDirectory = IniFilePath;
    view.EnergyUnit = request.EnergyUnit;
    // The rpm caption is set before the dimensions texts are applied, since the model names end in
    // that word.
    view.KeptCaptions.RpmText = selectionTexts.RpmCaption();
    ApplyDimensionsTexts(language, view);
    TMemoryDimensionsSettings settings;
    TDimensionsController controller(view, settings, messages);

    // Fills view.ModelItems with the series' models, and the loop below runs over them.
    controller.ShowDimensionSeries(request.Series);
    QList<TListedModel> models;
    const TCatalogueNames names;
    for (int index = 0; index < view.ModelItems.size(); ++index) {
        // The model index must be set before the pick handler runs, because the handler fills
        // view.Lines for the picked model.
        view.SetModelIndex(index);
        controller.OnDimensionModelPicked();
        QStringList lines;
        for (const QString& line : view.Lines)
            lines.append(line);
        models.append({view.ModelItems[index],
                       names.SectionName(controller.ListedCatalogueNames()[index], request.Series),
                       lines, controller.DrawingFileName(index)});
    }
    const QString keySheet = controller.CodeKeyFileName();

    // A fault of a file the whole series reads (the oil data, the catalogue) is the same for
    // every model; it is told once.
    QStringList faults = messages.Texts();
    faults.removeDuplicates();
    faults += DataSheetFaults(models, keySheet);
    for (const QString& fault : faults)
        Err << fault << '\n';
    if (request.Json)
        PrintJson(models, keySheet, Out);
    else
        PrintText(models, keySheet, Out);
    // The list is printed even when faults were told. Only the status shows them.
    return faults.isEmpty() ? 0 : 1;
}

QString ModelsUsage() {
    // %1 receives the heat unit labels and %2 the language names.
    const QString usage =
        QStringLiteral(
            "Usage: aircooler-cli models --series VAM|VDM|VHM|VCS [--energy-unit UNIT]\n"
            "           [--language LANGUAGE] [--json]\n"
            "\n"
            "Lists the models of a series as the dimensions page shows them: the model's name,\n"
            "its catalogue section, its motor (or fan) power, weight, cooling area and oil\n"
            "volume lines, and the full name of its drawing; then the series' ordering key.\n"
            "\n"
            "  --energy-unit  unit of the power line (the selection page's required-cooling\n"
            "                 unit; the US edition always gives HP), one of %1; default kW\n"
            "  --language     language of the captions, one of\n"
            "                 %2\n"
            "  --json         print {\"models\": [{\"name\", \"section\", \"lines\", "
            "\"drawing\"}],\n"
            "                 \"keySheet\"}\n"
            "\n"
            "A model whose data cannot be read, and a drawing or ordering key that is missing\n"
            "or empty, is named with what is wrong; the rest is still listed.\n"
            "\n")
            .arg(HeatUnitLabels().join(", "), LanguageNames().join(", "));
    return usage + ExitStatusHelp();
}
