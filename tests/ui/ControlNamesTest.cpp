/*
 * Checks that a freshly built main window still holds every control in the table under its exact
 * object name and Qt kind. The single test walks the table and looks each name up among all of the
 * window's descendants. The window's own name stands for the window itself, and every other name
 * must match exactly one descendant whose class inherits the listed kind. A missing name stops the
 * whole test at that entry, while a duplicate or a wrong kind is reported and the walk goes on.
 */
#include "tests/support/WindowTestSupport.h"

#include <QSet>

namespace {

// Settings files, the tests and the screenshot tour find the window's controls by their object
// names, misspellings included, so no name may change unnoticed. Each control of every page and
// of the menu, with the kind it is.
struct TNamedControl {
    // The object name, matched exactly and case-sensitively by findChildren, misspellings
    // included.
    const char* Name;
    // A Qt class name checked with QObject::inherits, so any subclass passes: a "QWidget" page may
    // be any widget class, and a menu separator passes as "QAction".
    const char* Kind;
};

// Order does not matter to the test, since each entry is looked up on its own; a name listed twice
// is simply checked twice.
constexpr TNamedControl NamedControls[]{
    // The window and its pages.
    {"fKylvane", "QMainWindow"},
    {"PageControl1", "QTabWidget"},
    {"tsMainGroup", "QWidget"},
    {"TabSheet1", "QWidget"},
    {"TabSheet2", "QWidget"},
    {"TabSheet3", "QWidget"},
    {"TabSheet5", "QWidget"},
    // The menu.
    {"mmKylvane", "QMenuBar"},
    {"mmFile", "QMenu"},
    {"mmNewCase", "QAction"},
    {"mmOpenCase", "QAction"},
    {"mmRecentCases", "QMenu"},
    {"mmRecentCasesItem", "QAction"},
    {"mmSaveCase", "QAction"},
    {"mmSaveCaseAs", "QAction"},
    {"mmCloseCase", "QAction"},
    {"mmBarCase", "QAction"},
    {"mmCooler", "QAction"},
    {"mmPower", "QAction"},
    {"mmDimension", "QAction"},
    {"mmBar2", "QAction"},
    {"mmLanguage", "QAction"},
    {"mmBar4", "QAction"},
    {"mmPrint", "QAction"},
    {"mmExportResults", "QAction"},
    {"mmBar5", "QAction"},
    {"mmExit", "QAction"},
    {"mmAbout", "QMenu"},
    {"mmVersion", "QAction"},
    {"mmBar21", "QAction"},
    // The start page.
    {"cbShadow", "QComboBox"},
    {"lbMainPageRights", "QLabel"},
    {"pnlEngineeringSuccessMain", "QFrame"},
    // The selection page.
    {"lbPage1CpyRights", "QLabel"},
    {"pnlEngineeringSuccessPage1", "QFrame"},
    {"Image2", "QLabel"},
    {"gbCoolerdata", "QGroupBox"},
    {"rbACCoolerData", "QRadioButton"},
    {"rbDCCoolerData", "QRadioButton"},
    {"rbCSCoolerData", "QRadioButton"},
    {"rbVCSCoolerData", "QRadioButton"},
    {"cbTypeCoolerData", "QComboBox"},
    {"gbOilType", "QGroupBox"},
    {"cbOilCoolerData", "QComboBox"},
    {"mmDisclamer", "QPlainTextEdit"},
    {"gbMode", "QGroupBox"},
    {"rbFixedPower", "QRadioButton"},
    {"rbFixedTemp", "QRadioButton"},
    {"gbOilflowCoolerData", "QGroupBox"},
    {"edOilflowCoolerData", "QLineEdit"},
    {"cbOilflowCoolerData", "QComboBox"},
    {"gbMaxTempCoolerData", "QGroupBox"},
    {"edMaxTempCoolerData", "QLineEdit"},
    {"cbMaxTempCoolerData", "QComboBox"},
    {"gbAirTempCoolerData", "QGroupBox"},
    {"edAirTempCoolerData", "QLineEdit"},
    {"cbAirTempCoolerData", "QComboBox"},
    {"gbAlittudeCoolerData", "QGroupBox"},
    {"edAlittudeCoolerData", "QLineEdit"},
    {"cbAlittudeCoolerData", "QComboBox"},
    {"gbcbHeatDissCoolerData", "QGroupBox"},
    {"edHeatDissCoolerData", "QLineEdit"},
    {"cbHeatDissCoolerData", "QComboBox"},
    {"gbOutputCoolerData", "QGroupBox"},
    {"lbOilInletTempCoolerText", "QLabel"},
    {"lbOilInletTempCoolerValue", "QLabel"},
    {"lbOilOutletTempCoolerText", "QLabel"},
    {"lbOilOutletTempCoolerValue", "QLabel"},
    {"lbAirOutletTempCoolerText", "QLabel"},
    {"lbAirOutletTempCoolerValue", "QLabel"},
    {"lbHeatLoadCoolerText", "QLabel"},
    {"lbHeatLoadCoolerValue", "QLabel"},
    {"lbOilPressureCoolerText", "QLabel"},
    {"lbOilPressureCoolerValue", "QLabel"},
    {"lbAirFlowCoolerText", "QLabel"},
    {"lbAirFlowCoolerValue", "QLabel"},
    {"lbMotorCapacityCoolerText", "QLabel"},
    {"lbMotorCapacityCoolerValue", "QLabel"},
    {"lbNoiseLevelCoolerText", "QLabel"},
    {"lbNoiseLevelCoolerValue", "QLabel"},
    {"lbProtectionStdCoolerText", "QLabel"},
    {"lbProtectionStdCoolerValue", "QLabel"},
    {"btCalcSelectedCooler", "QPushButton"},
    {"btCalcNewCooler", "QPushButton"},
    {"sbPrint", "QToolButton"},
    {"sgCoolerSamples", "QTableView"},
    {"acCopyCandidates", "QAction"},
    {"acCopyResults", "QAction"},
    {"pnlSelectionDiagram", "QWidget"},
    // The heat-load page.
    {"gbTextFrameHeatDissi", "QGroupBox"},
    {"lbFreeTextHeatDissi1", "QLabel"},
    {"lbFreeTextHeatDissi2", "QLabel"},
    {"lbFreeTextHeatDissi3", "QLabel"},
    {"lbFreeTextHeatDissi4", "QLabel"},
    {"lbFreeTextHeatDissi5", "QLabel"},
    {"lbFreeTextHeatDissi6", "QLabel"},
    {"gbOilVolumeHeatDissi", "QGroupBox"},
    {"edValueOilVolumeHeatDissi", "QLineEdit"},
    {"cbUnitOilVolumeHeatDissi", "QComboBox"},
    {"gbDensityHeatDissi", "QGroupBox"},
    {"edValueDensityHeatDissi", "QLineEdit"},
    {"cbUnitDensitylHeatDissi", "QComboBox"},
    {"gbHeatCapacitivityHeatDissi", "QGroupBox"},
    {"edValueHeatCapcitivityHeatDissi", "QLineEdit"},
    {"cbUnitHeatCapacitivityHeatDissi", "QComboBox"},
    {"gbStartTempHeatDissi", "QGroupBox"},
    {"edValueStartTempHeatDissi", "QLineEdit"},
    {"cbUnitStartTemplHeatDissi", "QComboBox"},
    {"gbEndTempHeatDissi", "QGroupBox"},
    {"edValueEndTempHeatDissi", "QLineEdit"},
    {"cbUnitlEndTempHeatDissi", "QComboBox"},
    {"gbTimeIntervalHeatDissi", "QGroupBox"},
    {"edValueTimeIntervalHeatDissi", "QLineEdit"},
    {"cbUnitTimeIntervalHeatDissi", "QComboBox"},
    {"gbResultlHeatDissi", "QGroupBox"},
    {"edValueResultHeatDissi", "QLineEdit"},
    {"cbUnitlResultHeatDissi", "QComboBox"},
    {"btCalculateHeatDissi", "QPushButton"},
    {"bbtReset", "QPushButton"},
    {"lbPage2CpyRights", "QLabel"},
    {"pnlEngineeringSuccessPage2", "QFrame"},
    // The dimensions page.
    {"lbPage3CpyRights", "QLabel"},
    {"pnlEngineeringSuccessPage3", "QFrame"},
    {"gbDimensionChoice", "QGroupBox"},
    {"rbACCooler", "QRadioButton"},
    {"rbDCCooler", "QRadioButton"},
    {"rbCoolerSystem", "QRadioButton"},
    {"rbVCSCooler", "QRadioButton"},
    {"cbDimension", "QComboBox"},
    {"gbDimensionData", "QGroupBox"},
    {"lbEnginPower", "QLabel"},
    {"lbWeight", "QLabel"},
    {"lbCoolerArea", "QLabel"},
    {"lbOilVolume", "QLabel"},
    {"lbDimensionText1", "QLabel"},
    {"lbDimensionText2", "QLabel"},
    {"lbDimensionText3", "QLabel"},
    {"plDimTg", "QFrame"},
    {"btPdfFile", "QPushButton"},
    {"btCodeKey", "QPushButton"},
    {"btVhmMotorData", "QPushButton"},
    // The language page.
    {"gbLanguage", "QGroupBox"},
    {"rbEnglish", "QRadioButton"},
    {"rbDeutsch", "QRadioButton"},
    {"rbDutch", "QRadioButton"},
    {"rbFrance", "QRadioButton"},
    {"rbPolsky", "QRadioButton"},
    {"rbSwedish", "QRadioButton"},
    {"rbDanish", "QRadioButton"},
    {"rbFinnish", "QRadioButton"},
    {"rbItalian", "QRadioButton"},
    {"rbSpanish", "QRadioButton"},
    {"rbCheckish", "QRadioButton"},
    {"rbNorwegian", "QRadioButton"},
    {"lbPage5CpyRights", "QLabel"},
    {"pnlEngineeringSuccessPage5", "QFrame"},
};

// One window serves the whole table, so the first missing control hides any later ones until it is
// found again.
TEST_F(WindowTest, EveryControlKeepsItsNameAndKind) {
    const std::unique_ptr<TMainWindow> window = NewWindow();
    for (const TNamedControl& control : NamedControls) {
        // findChildren searches recursively through children only, never the object it is called
        // on, so the window's own name gives an empty list here.
        const QList<QObject*> named = window->findChildren<QObject*>(control.Name);
        // The window is taken for a name only when that name is its own objectName, which is what
        // lets "fKylvane" be found. Any other name takes the first descendant found, or null when
        // there is none.
        const QObject* found = control.Name == window->objectName() ? window.get()
                               : named.isEmpty()                    ? nullptr
                                                                    : named.first();
        // ASSERT leaves the test on the first missing name, and the streamed name says which
        // control that was.
        ASSERT_NE(found, nullptr) << control.Name;
        // For the window's own name no descendant may share it, so the expected count is 0; every
        // other name must occur exactly once. For example, two descendants named "bbtReset" give a
        // count of 2 and fail here.
        EXPECT_EQ(named.size(), found == window.get() ? 0 : 1) << control.Name << " is not unique";
        // The message shows the actual meta-object class name, such as a QLabel found where a
        // QPushButton was listed.
        EXPECT_TRUE(found->inherits(control.Kind))
            << control.Name << " is a " << found->metaObject()->className();
    }
}

} // namespace
