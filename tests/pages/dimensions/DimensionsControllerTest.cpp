/*
 * Drives TDimensionsController through the DimensionsPageTest fixture: a headless view, settings
 * kept in memory and recorded messages. The tests cover what choosing a series or a model shows,
 * the power line in each energy unit and in the US edition, storing and restoring the series and
 * model index, the errors when catalogue, oil or motor data are damaged or deleted, and which
 * drawing or ordering-key PDF is opened and what the user is told when it cannot be. Tests that
 * damage data or place sheets work on their own temporary folders. A last test checks that the
 * build's data hold every drawing and key.
 */
#include "tests/pages/dimensions/DimensionsTestPage.h"

#include "tests/support/DataFileEdits.h"
#include "units/Units.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

// The first note of every series.
const QString FreeSpace1 = QStringLiteral(
    "A free space corresponding to minimum half the height of the matrix should be available");

// What choosing a series shows.
struct TSeriesCase {
    TCoolerType Series;
    // The number of models listed, the first model's name and its power line.
    int Models;
    const char* FirstModel;
    const char* PowerLine;
    bool MotorData;
    const char* Note2; // the hydraulic-motor notes are their own texts, set apart by the key
};

class DimensionsSeries : public DimensionsPageTest,
                         public testing::WithParamInterface<TSeriesCase> {};

TEST_P(DimensionsSeries, ShowsItsModelsNotesButtonsAndData) {
    const TSeriesCase& c = GetParam();
    // The hydraulic note gets a text of its own, so the test can see which note the controller
    // chose.
    View.KeptCaptions.VhmFreeSpaceText2 = QStringLiteral("hydraulic note");
    // Starts opposite to what is expected, so the check proves the controller set the visibility.
    View.SetMotorDataVisible(!c.MotorData);
    Controller.ShowDimensionSeries(c.Series);

    EXPECT_EQ(Controller.SeriesListed(), c.Series);
    EXPECT_EQ(View.Series, c.Series);
    ASSERT_EQ(View.ModelItems.size(), c.Models);
    EXPECT_EQ(View.ModelItems[0], c.FirstModel);
    EXPECT_EQ(View.Index, 0);
    EXPECT_EQ(View.LineText(TDimensionLine::EnginPower), c.PowerLine);
    EXPECT_EQ(View.MotorDataVisible, c.MotorData);
    EXPECT_TRUE(View.CodeKeyVisible);
    EXPECT_EQ(View.Notes[0], FreeSpace1);
    EXPECT_EQ(View.Notes[1], c.Note2);
    // Nothing may have been shown to the user; on failure the recorded texts are printed.
    EXPECT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Series, DimensionsSeries,
    testing::Values(TSeriesCase{AcMotorSeries, 12, "KVAM 100-A", "Motor capacity  0.090 kW", false,
                                "in front of and behind the cooler."},
                    TSeriesCase{DcMotorSeries, 8, "KVDM 100", "Motor capacity  0.060 kW", false,
                                "in front of and behind the cooler."},
                    TSeriesCase{HydraulicMotorSeries, 18, "KVHM 200-1500 rpm",
                                "Fan power required  0.040 kW", true, "hydraulic note"},
                    TSeriesCase{CoolingSystemSeries, 19, "KVCS 150-D-A", "Motor capacity  0.25 kW",
                                false, "in front of and behind the cooler."}),
    [](const auto& info) { return std::to_string(info.param.Series); });

TEST_F(DimensionsPageTest, PickedModelShowsItsFourLines) {
    Controller.ShowDimensionSeries(DcMotorSeries);
    // Index 7 is the last of the eight DC models.
    View.SetModelIndex(7);
    Controller.OnDimensionModelPicked();
    EXPECT_EQ(View.Lines,
              (std::array<QString, 4>{"Motor capacity  0.41 kW", "Weight  22 kg",
                                      "Cooling area  0.19 m²", "Oil volume  1.34 liter"}));
}

// The power line follows the selection page's required-cooling unit.
struct TEnergyCase {
    int Unit;
    const char* PowerLine;
};

class DimensionsEnergyUnit : public DimensionsPageTest,
                             public testing::WithParamInterface<TEnergyCase> {};

TEST_P(DimensionsEnergyUnit, FormatsThePowerLine) {
    // The index into the energy units; the cases below run from 0 to 4: W, kW, kcal/h, BTU/h and
    // HP.
    View.EnergyUnit = GetParam().Unit;
    Controller.ShowDimensionSeries(AcMotorSeries);
    View.SetModelIndex(11); // KVAM 900-C, 11 kW
    Controller.OnDimensionModelPicked();
    EXPECT_EQ(View.LineText(TDimensionLine::EnginPower), GetParam().PowerLine);
}

INSTANTIATE_TEST_SUITE_P(Units, DimensionsEnergyUnit,
                         testing::Values(TEnergyCase{0, "Motor capacity  11000 W"},
                                         TEnergyCase{1, "Motor capacity  11 kW"},
                                         TEnergyCase{2, "Motor capacity  9464 kcal/h"},
                                         TEnergyCase{3, "Motor capacity  37532 BTU/h"},
                                         TEnergyCase{4, "Motor capacity  15 HP"}),
                         [](const auto& info) { return std::to_string(info.param.Unit); });

TEST_F(DimensionsPageTest, USEditionGivesThePowerInHorsepowerAndTheWeightInPounds) {
    View.ProgramEdition = TEdition::US;
    // The unit is set to W, yet the US edition shows horsepower: the first AC model's 0.090 kW
    // becomes 0.12 HP.
    View.EnergyUnit = Ord(THeatFlow::W);
    Controller.ShowDimensionSeries(AcMotorSeries);
    EXPECT_EQ(View.LineText(TDimensionLine::EnginPower), "Motor capacity  0.12 HP");
    EXPECT_EQ(View.LineText(TDimensionLine::Weight), "Weight  37 lb");
}

// The fixture's oil data hold ISO VG 22 alone, and its second KVAM model a weight that does not
// read.
class DimensionsFixturePage : public DimensionsPageTest {
protected:
    // The fixture data folder replaces the shipped one.
    DimensionsFixturePage() : DimensionsPageTest(QStringLiteral(AIRCOOLER_TEST_DATA_DIR "/")) {}
};

TEST_F(DimensionsFixturePage, WithoutAnOilGradeTheDataAreReadForIsoVg22) {
    // With no grade the page reads ISO VG 22, the one grade the fixture holds.
    View.OilGrade.clear();
    Controller.ShowDimensionSeries(AcMotorSeries);
    EXPECT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join('\n').toStdString();
    EXPECT_EQ(View.LineText(TDimensionLine::Weight), "Weight  17 kg");

    View.OilGrade = QStringLiteral("ISO VG 46");
    Controller.OnDimensionModelPicked();
    // The grade "ISO VG 46" is read from section ISO_VG_46, whose CoeffA is empty in the fixture.
    EXPECT_EQ(
        Recorded.Texts(),
        QStringList{"'' is not a valid floating point value for CoeffA (IsoOils.ini [ISO_VG_46])"});
}

TEST_F(DimensionsFixturePage, ModelWhoseDataDoNotReadShowsTheErrorAndNoOtherModelsLines) {
    Controller.ShowDimensionSeries(AcMotorSeries);
    ASSERT_FALSE(View.LineText(TDimensionLine::Weight).isEmpty());
    View.SetModelIndex(1);
    Controller.OnDimensionModelPicked();
    EXPECT_EQ(Recorded.Texts(), QStringList{"'heavy' is not a valid floating point value for "
                                            "Weight (CnfAcEur.ini [VAM2_150_4_A])"});
    // A model whose data fail to read clears all four lines rather than keeping those of the model
    // shown before.
    EXPECT_EQ(View.Lines, (std::array<QString, 4>{}));
}

TEST_F(DimensionsPageTest, RefreshWithoutAllChangesNothing) {
    Controller.ShowDimensionSeries(DcMotorSeries);
    const auto before = View.Lines;
    View.SetModelIndex(5);
    // With false as its second argument the call leaves every line as it was.
    Controller.ShowModelData(5, false);
    EXPECT_EQ(View.Lines, before);
}

// The page change restores the stored series and model, each clamped into its list.
struct TRestoreCase {
    TCoolerType Series;
    // The raw stored index; Shown is the index after clamping, for example 30 becomes 7 and -4
    // becomes 0 among the eight DC models.
    int32_t StoredModel;
    int Shown;
    const char* Model;
};

class DimensionsRestore : public DimensionsPageTest,
                          public testing::WithParamInterface<TRestoreCase> {};

TEST_P(DimensionsRestore, SelectsTheStoredModelAndShowsItsData) {
    const TRestoreCase& c = GetParam();
    Settings.Series = c.Series;
    Settings.Model = c.StoredModel;
    Controller.RestoreInputs();
    EXPECT_EQ(View.Series, c.Series);
    EXPECT_EQ(Controller.SeriesListed(), c.Series);
    ASSERT_EQ(View.Index, c.Shown);
    EXPECT_EQ(View.ModelItems[c.Shown], c.Model);
    // The lines are those of the restored model, not of the first.
    View.SetModelIndex(c.Shown);
    const auto restored = View.Lines;
    Controller.OnDimensionModelPicked();
    EXPECT_EQ(View.Lines, restored);
}

INSTANTIATE_TEST_SUITE_P(Stored, DimensionsRestore,
                         testing::Values(TRestoreCase{DcMotorSeries, 30, 7, "KVDM 350"},
                                         TRestoreCase{DcMotorSeries, -4, 0, "KVDM 100"},
                                         TRestoreCase{HydraulicMotorSeries, 3, 3,
                                                      "KVHM 250-2000 rpm"},
                                         TRestoreCase{CoolingSystemSeries, 18, 18, "KVCS 800-A-A"}),
                         [](const auto& info) {
                             return std::to_string(info.param.Series) + "_" +
                                    std::to_string(info.index);
                         });

TEST_F(DimensionsPageTest, RestoringTheSeriesShownKeepsItsListAndPicksTheStoredModel) {
    Controller.ShowDimensionSeries(DcMotorSeries);
    // The series stored is the one already shown, so the list stays and only the model changes.
    Settings.Series = DcMotorSeries;
    Settings.Model = 2;
    Controller.RestoreInputs();
    EXPECT_EQ(View.Index, 2);
    EXPECT_EQ(View.LineText(TDimensionLine::Weight), "Weight  12 kg");
}

TEST_F(DimensionsPageTest, LeavingThePageStoresSeriesAndModel) {
    Controller.ShowDimensionSeries(HydraulicMotorSeries);
    View.SetModelIndex(5);
    Controller.StoreInputs();
    EXPECT_EQ(Settings.Series, HydraulicMotorSeries);
    // StoreInputs writes the series and the model index the view shows.
    EXPECT_EQ(Settings.Model, 5);
}

TEST_F(DimensionsPageTest, MotorDataButtonShowsTheWindow) {
    Controller.ShowDimensionSeries(HydraulicMotorSeries);
    Controller.ShowHydraulicMotorData();
    // MotorDataShown counts how often the window was opened.
    EXPECT_EQ(View.MotorDataShown, 1);
}

// A copy of the shipped data in the European edition's layout, which a test damages.
class DimensionsDamagedData : public DimensionsPageTest {
protected:
    // The base is built before the folder exists, so the folder is named afterwards.
    DimensionsDamagedData() {
        // Set before anything is read; the controller reads the folder only when a test calls it.
        View.CatalogueDirectory = Path;
        EXPECT_TRUE(CopyDataFiles(QStringLiteral(AIRCOOLER_SHIPPED_DATA_DIR "/IniFiles"), Path));
        // The European motor file is copied under the name the page opens.
        EXPECT_TRUE(
            QFile::copy(QStringLiteral(AIRCOOLER_SHIPPED_DATA_DIR "/motordata/VDM_MD-EU.INI"),
                        Path + "VDM_MD.INI"));
    }
    // Dir is declared before Path, so the folder exists when Path is built from it.
    QTemporaryDir Dir;
    const QString Path = Dir.path() + QLatin1Char('/');
};

// What is damaged (in the copy's folder, ending in a separator) and what the page tells.
struct TPageFaultCase {
    const char* Name;
    std::function<bool(const QString&)> Damage;
    const char* Message; // %1: the copy's folder
};

class DimensionsDataFault : public DimensionsDamagedData,
                            public testing::WithParamInterface<TPageFaultCase> {};

TEST_P(DimensionsDataFault, IsToldAndNoLinesStay) {
    const TPageFaultCase& c = GetParam();
    // The damage is done before the series is shown, so the first reading meets it.
    ASSERT_TRUE(c.Damage(Path));
    Controller.ShowDimensionSeries(AcMotorSeries);
    EXPECT_EQ(Recorded.Shown, (QList<TShownMessage>{
                                  {TMessageKind::Error, QString::fromUtf8(c.Message).arg(Path)}}));
    EXPECT_EQ(View.Lines, (std::array<QString, 4>{}));
    // Picking the model again reads it again, and the user is told again.
    Controller.OnDimensionModelPicked();
    EXPECT_EQ(Recorded.Shown.size(), 2);
}

std::function<bool(const QString&)> Edit(const char* file, const char* section, const char* key,
                                         const char* value) {
    // The lambda captures the pointers by value; they point to string literals, which last for the
    // whole run.
    return [=](const QString& path) {
        return EditDataFile(path + QLatin1String(file), QLatin1String(section), QLatin1String(key),
                            QString::fromUtf8(value));
    };
}

std::function<bool(const QString&)> Remove(const char* file) {
    return [=](const QString& path) { return QFile::remove(path + QLatin1String(file)); };
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DimensionsDataFault,
    testing::Values(
        TPageFaultCase{"OutOfRange", Edit("CnfAcEur.ini", "VAM2_100_4_A", "Weight", "-1"),
                       "'-1' is outside the range of Weight (CnfAcEur.ini [VAM2_100_4_A])"},
        TPageFaultCase{"FlowLimitsSwapped", Edit("CnfAcEur.ini", "VAM2_100_4_A", "MinFlow", "500"),
                       "MinFlow '500' is above MaxFlow '80' (CnfAcEur.ini [VAM2_100_4_A])"},
        // The page reads ISO VG 22 while the selection page has picked no grade.
        TPageFaultCase{"OilOutOfRange", Edit("IsoOils.ini", "ISO_VG_22", "CoeffA", "-1e6"),
                       "'-1e6' is outside the range of CoeffA (IsoOils.ini [ISO_VG_22])"},
        TPageFaultCase{"CatalogueDeleted", Remove("CnfAcEur.ini"),
                       "file not found: %1CnfAcEur.ini"},
        TPageFaultCase{"OilDataDeleted", Remove("IsoOils.ini"), "file not found: %1IsoOils.ini"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The motor data window says what is wrong with its file instead of showing a table that is
// empty or short; it is the window's own text, not a message box.
enum class TMotorFile { Shipped, Deleted, Written };

struct TMotorDataCase {
    const char* Name;
    TMotorFile File;
    // Used only for the Written case.
    QByteArray Bytes; // what is written
    // The rows after the heading rows that the window must show.
    qsizetype Variants;
    // Empty for the shipped file, which the window reads without fault.
    const char* Fault; // %1: the copy's folder
};

class DimensionsMotorData : public DimensionsDamagedData,
                            public testing::WithParamInterface<TMotorDataCase> {};

TEST_P(DimensionsMotorData, WindowSaysWhatIsWrongWithTheFile) {
    const TMotorDataCase& c = GetParam();
    QFile file(Path + "VDM_MD.INI");
    if (c.File == TMotorFile::Deleted) {
        ASSERT_TRUE(file.remove());
    } else if (c.File == TMotorFile::Written) {
        // Truncate first, so that only the given bytes remain in the file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.Bytes);
        file.close();
    }
    Controller.ShowDimensionSeries(HydraulicMotorSeries);
    Controller.ShowHydraulicMotorData();
    EXPECT_EQ(View.MotorDataShown, 1);
    EXPECT_EQ(View.MotorData.Fault, QString::fromUtf8(c.Fault).arg(Path));
    // The table keeps its heading rows even when no variant is read.
    EXPECT_EQ(View.MotorData.Rows.size(), MotorDataHeadingRows + c.Variants);
    EXPECT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, DimensionsMotorData,
    testing::Values(
        TMotorDataCase{"Shipped", TMotorFile::Shipped, {}, 53, ""},
        TMotorDataCase{"Deleted", TMotorFile::Deleted, {}, 0, "file not found: %1VDM_MD.INI"},
        TMotorDataCase{"Empty", TMotorFile::Written, {}, 0, "file is empty: %1VDM_MD.INI"},
        TMotorDataCase{"Garbage", TMotorFile::Written, QByteArray::fromHex("00ff5b31005d0a803d9f"),
                       0, "no section [1] in %1VDM_MD.INI: it holds no motor variants"},
        TMotorDataCase{"SectionMissing", TMotorFile::Written,
                       "[1]\r\nCoolerType=KVHM 200-1500\r\n[3]\r\n", 1,
                       "section [2] is missing in %1VDM_MD.INI: the variants from [3] on are not "
                       "read"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Drawings and ordering keys: which file, and the message when it cannot be opened.
class DimensionsDataSheets : public DimensionsPageTest {
protected:
    // The base is built before the folder exists, so the folder is named afterwards.
    // A catalogue folder of its own, where the tests put data sheets or leave them out.
    DimensionsDataSheets() {
        // Only the catalogue and oil files are copied and no PDFs, so each test decides which
        // sheets exist.
        View.CatalogueDirectory = Dir.path() + QLatin1Char('/');
        for (const char* file :
             {"CnfAcEur.ini", "CnfDcEur.ini", "CnfCsEur.ini", "CnfVcEur.ini", "IsoOils.ini"})
            QFile::copy(QStringLiteral(AIRCOOLER_SHIPPED_DATA_DIR "/IniFiles/") + file,
                        Dir.filePath(file));
    }
    void Put(const QString& name) {
        QFile file(Dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Starts with a PDF header, so the file can pass for a sheet.
        file.write("%PDF-1.4\n");
    }
    QTemporaryDir Dir;
};

TEST_F(DimensionsDataSheets, HydraulicMotorSpeedsOfOneSizeShareTheirDrawing) {
    Controller.ShowDimensionSeries(HydraulicMotorSeries);
    // Hydraulic models 8 and 9 share one drawing; index 18 lies past the last of the 18 models (0
    // to 17), so it gives no name.
    EXPECT_EQ(Controller.DrawingFileName(8), Dir.filePath("VHM_400.pdf"));
    EXPECT_EQ(Controller.DrawingFileName(9), Dir.filePath("VHM_400.pdf"));
    EXPECT_EQ(Controller.DrawingFileName(18), QString());
    Controller.ShowDimensionSeries(CoolingSystemSeries);
    EXPECT_EQ(Controller.DrawingFileName(0), Dir.filePath("VCS2_150_4_D_A.pdf"));
}

TEST_F(DimensionsDataSheets, ExistingDrawingIsHandedToTheDesktop) {
    Put("VDM_250.pdf");
    Controller.ShowDimensionSeries(DcMotorSeries);
    // Model 5 of the DC series, whose drawing is VDM_250.pdf.
    View.SetModelIndex(5);
    Controller.ShowDataSheet();
    EXPECT_EQ(View.OpenedDocuments, QStringList{Dir.filePath("VDM_250.pdf")});
    EXPECT_TRUE(Recorded.Shown.isEmpty());
}

// Each way a data sheet can be missing gives the one message, and nothing else changes.
struct TFailureCase {
    const char* Name;
    bool PutFile;
    // A folder takes the sheet's name, so a path exists but no file.
    bool FolderInstead;
    bool DesktopAccepts;
    // How many documents the view must have been handed.
    qsizetype HandedOver;
};

class DataSheetFailure : public DimensionsDataSheets,
                         public testing::WithParamInterface<TFailureCase> {};

TEST_P(DataSheetFailure, SaysPdfReadingError) {
    const TFailureCase& c = GetParam();
    if (c.PutFile)
        Put("VAM_key.pdf");
    if (c.FolderInstead) {
        ASSERT_TRUE(QDir(Dir.path()).mkdir("VAM_key.pdf"));
    }
    View.DesktopAccepts = c.DesktopAccepts;
    Controller.ShowDimensionSeries(AcMotorSeries);
    const auto lines = View.Lines;
    Controller.ShowOrderingKey();
    // Either way the user gets the one error, nothing is handed to the desktop and the lines stay.
    EXPECT_EQ(Recorded.Shown,
              (QList<TShownMessage>{{TMessageKind::Error, QStringLiteral("PDF reading ERROR!")}}));
    EXPECT_EQ(View.OpenedDocuments.size(), c.HandedOver);
    EXPECT_EQ(View.Lines, lines);
}

INSTANTIATE_TEST_SUITE_P(Failures, DataSheetFailure,
                         testing::Values(TFailureCase{"Missing", false, false, true, 0},
                                         TFailureCase{"FolderInItsPlace", false, true, true, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A sheet that is there but that no program takes is not a reading error: the message says
// where the file lies so that the user can open it another way.
TEST_F(DimensionsDataSheets, SheetNoProgramTakesIsNamedWithItsPath) {
    Put("VAM_key.pdf");
    // The file exists but the desktop refuses it.
    View.DesktopAccepts = false;
    Controller.ShowDimensionSeries(AcMotorSeries);
    const auto lines = View.Lines;
    Controller.ShowOrderingKey();
    // The message shows the path with the platform's separators.
    const QString path = QDir::toNativeSeparators(Dir.filePath("VAM_key.pdf"));
    EXPECT_EQ(Recorded.Shown,
              (QList<TShownMessage>{
                  {TMessageKind::Information, "No program could be found to open \"" + path +
                                                  "\". Open it from there with a PDF viewer."}}));
    // The view records the attempt, so the document counts as handed over even though the desktop
    // refused it.
    EXPECT_EQ(View.OpenedDocuments, QStringList{Dir.filePath("VAM_key.pdf")});
    EXPECT_EQ(View.Lines, lines);
}

// The ordering key follows the series button; none selected counts as the cooling systems.
struct TKeyCase {
    std::optional<TCoolerType> Series;
    const char* File;
};

class OrderingKey : public DimensionsDataSheets, public testing::WithParamInterface<TKeyCase> {};

TEST_P(OrderingKey, NamesTheSeriesSheet) {
    // Sets the series on the view directly; the key name is read from it without showing a series.
    View.Series = GetParam().Series;
    EXPECT_EQ(Controller.CodeKeyFileName(), Dir.filePath(GetParam().File));
}

INSTANTIATE_TEST_SUITE_P(Series, OrderingKey,
                         testing::Values(TKeyCase{AcMotorSeries, "VAM_key.pdf"},
                                         TKeyCase{DcMotorSeries, "VDM_key.pdf"},
                                         TKeyCase{HydraulicMotorSeries, "VHM_key.pdf"},
                                         TKeyCase{CoolingSystemSeries, "VCS_key.pdf"},
                                         TKeyCase{std::nullopt, "VCS_key.pdf"}),
                         [](const auto& info) {
                             // Named by the first three letters of the key file, or "None" when no
                             // series is set.
                             return info.param.Series ? std::string(info.param.File).substr(0, 3)
                                                      : std::string("None");
                         });

// Every model of every series has its drawing in the build's data, and every series its key.
TEST(BuiltDataSheets, EveryModelHasItsDrawingAndEverySeriesItsKey) {
    // Builds its own view, settings and controller on the build's data rather than on a temporary
    // copy.
    THeadlessDimensionsView view;
    view.CatalogueDirectory = QStringLiteral(AIRCOOLER_BUILD_DATA_DIR "/IniFiles/");
    TMemoryDimensionsSettings settings;
    TRecordingMessages recorded;
    TDimensionsController controller(view, settings, recorded);
    int drawings = 0;
    for (TCoolerType series :
         {AcMotorSeries, DcMotorSeries, HydraulicMotorSeries, CoolingSystemSeries}) {
        controller.ShowDimensionSeries(series);
        for (int model = 0; model < view.ModelItems.size(); ++model) {
            QFile drawing(controller.DrawingFileName(model));
            ASSERT_TRUE(drawing.open(QIODevice::ReadOnly)) << drawing.fileName().toStdString();
            // Each drawing must open and start with "%PDF-".
            EXPECT_TRUE(drawing.read(5) == "%PDF-") << drawing.fileName().toStdString();
            ++drawings;
        }
        EXPECT_TRUE(QFile::exists(controller.CodeKeyFileName()))
            << controller.CodeKeyFileName().toStdString();
    }
    // The sum of the model counts listed in the series cases above: 12, 8, 18 and 19.
    EXPECT_EQ(drawings, 12 + 8 + 18 + 19);
}

} // namespace
