/*
 * Drives the dimensions page through TDimensionsView: choosing a series fills the model list and
 * shows the first model's data lines, picking a model rereads its catalogue record, and the
 * buttons open PDF files from the catalogue directory. The controller keeps the catalogue names of
 * the listed models and the series they came from, so the listed series can differ from the
 * selected radio button. ShowDimensionSeries must run before model data or drawings are asked for,
 * since both index those names. Catalogue read faults become error messages in RunAction, and the
 * settings carry series and model across page changes.
 */
#include "pages/dimensions/DimensionsController.h"

#include "core/DataFault.h"
#include "core/MessageService.h"
#include "engine/CatalogueNames.h"
#include "engine/CoolerCatalogue.h"
#include "engine/ModelLists.h"
#include "engine/OilGrade.h"
#include "units/QuantityTexts.h"
#include "units/Units.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

const QString TDimensionsController::PdfReadingError = QStringLiteral("PDF reading ERROR!");

TDimensionsController::TDimensionsController(TDimensionsView& View, TDimensionsSettings& Settings,
                                             TMessageService& Messages)
    : View(View), Settings(Settings), Messages(Messages) {}

// Only EDataFault is caught and told as an error; other exceptions pass on, and whatever Body set
// on the view before the throw stays, which is why ShowModelData clears its lines first.
void TDimensionsController::RunAction(const std::function<void()>& Body) {
    try {
        Body();
    } catch (const EDataFault& e) {
        Messages.Error(e.Message());
    }
}

void TDimensionsController::ShowDimensionSeries(TCoolerType Series) {
    const TDimensionCaptions texts = View.Captions();
    // The electric-motor notes are set for every series and replaced just below only for the
    // hydraulic one.
    View.SetNoteTexts(texts.FreeSpaceText1, texts.FreeSpaceText2);
    View.SetCodeKeyVisible(true);
    // The selection page changes the series too; the buttons always show the listed one.
    View.SetSelectedSeries(Series);

    QStringList models;
    // Both lists are filled at the same positions, which ShowModelData and DrawingFileName rely on
    // when they index CatalogueModelNames with the view's model index.
    FillSeriesModelList(Series, texts.RpmText, models, CatalogueModelNames);
    // Set after the list is filled, so the model data read below comes from this series' file.
    ListedSeries = Series;
    View.SetModelItems(models);
    View.SetModelIndex(0);

    const bool hydraulic = Series == HydraulicMotorSeries;
    if (hydraulic)
        View.SetNoteTexts(texts.VhmFreeSpaceText1, texts.VhmFreeSpaceText2);
    View.SetMotorDataVisible(hydraulic);
    // The index is read back from the view; if it lies outside CatalogueModelNames, for example on
    // an empty list, the data lines are left as they were.
    ShowModelData(View.ModelIndex(), true);
}

void TDimensionsController::OnDimensionModelPicked() {
    ShowModelData(View.ModelIndex(), true);
}

void TDimensionsController::ShowModelData(int ItemIndex, bool All) {
    // A false All or an index outside the list returns before anything is cleared, for example -1
    // when nothing is picked, or 3 when three models are listed.
    if (!All || ItemIndex < 0 || ItemIndex >= CatalogueModelNames.size())
        return;
    RunAction([&] {
        // The lines of the model picked before must not stand beside this one when its data
        // cannot be read.
        for (int line = 0; line < DimensionLineCount; ++line)
            View.SetLineText(static_cast<TDimensionLine>(line), QString());

        // An empty selection-page grade falls back to DefaultOilGrade.
        const QString grade =
            View.SelectionOilGrade().isEmpty() ? DefaultOilGrade : View.SelectionOilGrade();
        const TCatalogueNames names;
        // The grade the selection page sizes with is read first, though no line here depends
        // on it: a damaged oil file is told on this page too, before the model's data.
        OilGrade::Read(names.ValidFileName(grade), View.IniFilePath());
        // The listed models are read from their own series' file.
        const ModelRecord value =
            ReadModelRecord(names.SectionName(CatalogueModelNames[ItemIndex], ListedSeries),
                            View.IniFilePath(), names.CatalogueFileName(ListedSeries));
        const TDimensionCaptions captions = View.Captions();
        const QString gap = QStringLiteral("  ");
        // Hydraulic-motor models label the power line as fan power, every other series as motor
        // capacity.
        const QString powerCaption = ListedSeries == HydraulicMotorSeries
                                         ? captions.FanPowerText.str()
                                         : captions.FixMotorCapacity.str();
        // The US catalogue gives the power in HP and the weight in pounds.
        const bool us = View.Edition() == TEdition::US;
        // Outside the US edition the power follows the selection page's energy unit, while the
        // weight is always in kg.
        const int powerUnit = us ? Ord(THeatFlow::HP) : View.SelectionEnergyUnit();
        const int weightUnit = us ? Ord(TWeight::lb) : Ord(TWeight::kg);
        View.SetLineText(TDimensionLine::EnginPower,
                         powerCaption + gap +
                             MotorPowerText(value[Catalogue::MotorPower], powerUnit));
        View.SetLineText(TDimensionLine::Weight,
                         captions.FixWeight.str() + gap +
                             WeightText(value[Catalogue::Weight], weightUnit));
        View.SetLineText(TDimensionLine::CoolerArea,
                         captions.FixCoolArea.str() + gap +
                             CoolingAreaText(value[Catalogue::CoolArea]));
        View.SetLineText(TDimensionLine::OilVolume, captions.FixOilVolume.str() + gap +
                                                        OilVolumeText(value[Catalogue::OilVolume]));
    });
}

QString TDimensionsController::DrawingFileName(int ItemIndex) const {
    // An empty name tells ShowDataSheet there is no such model, which it reports as the PDF
    // reading error.
    if (ItemIndex < 0 || ItemIndex >= CatalogueModelNames.size())
        return QString();
    // The drawing is named from the listed series, not from the selected radio button.
    return View.IniFilePath() + TCatalogueNames().ImageFileName(CatalogueModelNames[ItemIndex],
                                                                QStringLiteral(".pdf"),
                                                                ListedSeries);
}

QString TDimensionsController::CodeKeyFileName() const {
    const char* name = "VCS_key.pdf";
    // Unlike the drawing, the key follows the selected radio button; with none selected, and for
    // any series without its own case, the VCS key is used.
    switch (View.SelectedSeries().value_or(CoolingSystemSeries)) {
    case AcMotorSeries:
        name = "VAM_key.pdf";
        break;
    case DcMotorSeries:
        name = "VDM_key.pdf";
        break;
    case HydraulicMotorSeries:
        name = "VHM_key.pdf";
        break;
    default:
        break;
    }
    return View.IniFilePath() + QLatin1String(name);
}

void TDimensionsController::OpenDataSheet(const QString& FileName) {
    // The desktop's opener accepts a missing file as readily as a present one, so the file is
    // looked at first.
    const QFileInfo file(FileName);
    // A directory or an unreadable file gets the same error as a missing one.
    if (!file.isFile() || !file.isReadable()) {
        Messages.Error(PdfReadingError);
        return;
    }
    const QString path = file.absoluteFilePath();
    // A false answer means the file exists but nothing took it, so it is told as information
    // rather than as an error.
    if (!View.OpenDocument(path))
        Messages.Information(NotOpenedMessage(path));
}

QString TDimensionsController::NotOpenedMessage(const QString& Path) {
    // Native separators make the path read as the platform's file manager shows it.
    return QStringLiteral("No program could be found to open \"%1\". Open it from there with a "
                          "PDF viewer.")
        .arg(QDir::toNativeSeparators(Path));
}

void TDimensionsController::ShowDataSheet() {
    // With nothing picked the index is -1, which yields an empty name and the reading error.
    const QString fileName = DrawingFileName(View.ModelIndex());
    if (fileName.isEmpty()) {
        Messages.Error(PdfReadingError);
        return;
    }
    OpenDataSheet(fileName);
}

void TDimensionsController::ShowOrderingKey() {
    OpenDataSheet(CodeKeyFileName());
}

void TDimensionsController::ShowHydraulicMotorData() {
    // The motor data file is read again at each click, so a fault in it is shown with whatever
    // rows could still be read.
    View.ShowMotorData(InstalledMotorDataGrid(View.IniFilePath(), View.Edition()));
}

void TDimensionsController::StoreInputs() {
    // With no radio button selected yet, the AC motor series is stored.
    Settings.Store(View.SelectedSeries().value_or(AcMotorSeries), View.ModelIndex());
}

void TDimensionsController::RestoreInputs() {
    const TCoolerType stored = Settings.StoredSeries();
    // The list is rebuilt only when the stored series differs from the selected one, so an
    // unchanged list keeps its items.
    if (View.SelectedSeries() != stored) {
        View.SetSelectedSeries(stored);
        ShowDimensionSeries(stored);
    }
    const int last = static_cast<int>(CatalogueModelNames.size()) - 1;
    // The stored position is clamped into the list: with 5 models a stored 9 becomes 4 and -2
    // becomes 0; with an empty list last is -1, and the max keeps the bounds ordered at 0 as
    // std::clamp requires.
    View.SetModelIndex(std::clamp(Settings.StoredModel(), 0, std::max(last, 0)));
    // Setting the index through the view runs nothing, so the data is reread here even when the
    // index did not change.
    OnDimensionModelPicked();
}
