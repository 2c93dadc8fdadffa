/*
 * Checks a fresh window from the WindowTest fixture in three ways: a sample of controls by name
 * and kind, the item lists of the unit and oil combo boxes, and the order of the File menu's
 * actions. Controls and unit lists are value-parameterized suites. Each case is named after its
 * control's object name, so a failing case reports which control it was.
 */
#include "tests/support/WindowTestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

namespace {

// The logic of the pages and the tests find the controls by these names.
struct ControlCase {
    const char* Name;
    const char* Kind;
};

// The fixture gives a new window per case, and GetParam yields the ControlCase under test.
class Control : public WindowTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(Control, ExistsByItsNameAndKind) {
    const std::unique_ptr<TMainWindow> window = NewWindow();
    // findChild returns a single match and, unlike the name table test, does not check that the
    // name is unique.
    const QObject* control = window->findChild<QObject*>(GetParam().Name);
    ASSERT_NE(control, nullptr);
    // inherits accepts subclasses, so "sbPrint" listed as QAbstractButton passes for a
    // QToolButton.
    EXPECT_TRUE(control->inherits(GetParam().Kind)) << control->metaObject()->className();
}

// gtest requires the generated case names to be unique and made only of letters, digits and
// underscores, which these object names satisfy. A name listed twice would fail when the suite is
// registered.
INSTANTIATE_TEST_SUITE_P(
    Window, Control,
    ::testing::Values(
        ControlCase{"PageControl1", "QTabWidget"}, ControlCase{"tsMainGroup", "QWidget"},
        ControlCase{"TabSheet1", "QWidget"}, ControlCase{"TabSheet5", "QWidget"},
        ControlCase{"cbShadow", "QComboBox"}, ControlCase{"lbMainPageRights", "QLabel"},
        ControlCase{"pnlEngineeringSuccessMain", "QFrame"},
        ControlCase{"rbVCSCoolerData", "QRadioButton"},
        ControlCase{"cbTypeCoolerData", "QComboBox"}, ControlCase{"mmDisclamer", "QPlainTextEdit"},
        ControlCase{"edAlittudeCoolerData", "QLineEdit"},
        ControlCase{"gbcbHeatDissCoolerData", "QGroupBox"},
        ControlCase{"btCalcNewCooler", "QPushButton"}, ControlCase{"sbPrint", "QAbstractButton"},
        ControlCase{"rbFixedPower", "QRadioButton"},
        ControlCase{"lbProtectionStdCoolerValue", "QLabel"},
        ControlCase{"sgCoolerSamples", "QTableView"}, ControlCase{"Image2", "QLabel"},
        ControlCase{"lbFreeTextHeatDissi6", "QLabel"},
        ControlCase{"edValueTimeIntervalHeatDissi", "QLineEdit"},
        ControlCase{"cbUnitlResultHeatDissi", "QComboBox"}, ControlCase{"bbtReset", "QPushButton"},
        ControlCase{"lbOilVolume", "QLabel"}, ControlCase{"plDimTg", "QFrame"},
        ControlCase{"btVhmMotorData", "QPushButton"}, ControlCase{"rbNorwegian", "QRadioButton"},
        ControlCase{"pnlEngineeringSuccessPage5", "QFrame"}, ControlCase{"mmFile", "QMenu"},
        ControlCase{"mmBar21", "QAction"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct UnitListCase {
    const char* Name;
    // The expected item texts, in index order.
    QStringList Items;
};

class UnitList : public WindowTest, public ::testing::WithParamInterface<UnitListCase> {};

// The positions are the unit ordinals the settings store keeps.
TEST_P(UnitList, HoldsItsItemsInOrder) {
    const std::unique_ptr<TMainWindow> window = NewWindow();
    // findChild<QComboBox*> returns null both when the name is absent and when the named object is
    // not a combo box, so either case fails the ASSERT below.
    const auto* list = window->findChild<QComboBox*>(GetParam().Name);
    ASSERT_NE(list, nullptr);
    QStringList items;
    // Reads indexes 0 to count-1, so an empty combo box yields an empty list.
    for (int i = 0; i < list->count(); ++i)
        items.append(list->itemText(i));
    // QStringList equality compares length and order, so an extra, missing or swapped unit fails.
    // For example, swapping "m" and "ft" would put ft at ordinal 0.
    EXPECT_EQ(items, GetParam().Items);
}

// "cbUnitTimeIntervalHeatDissi" is expected to hold exactly one unit.
INSTANTIATE_TEST_SUITE_P(
    Pages, UnitList,
    ::testing::Values(
        UnitListCase{"cbOilflowCoolerData", {"m³/h", "l/min", "kg/s", "ft³/h", "US gpm", "lb/h"}},
        UnitListCase{"cbAlittudeCoolerData", {"m", "ft"}},
        UnitListCase{"cbHeatDissCoolerData", {"W", "kW", "kcal/hr", "Btu/hr", "HP"}},
        UnitListCase{"cbOilCoolerData",
                     {"ISO VG 22", "ISO VG 32", "ISO VG 46", "ISO VG 68", "ISO VG 100",
                      "ISO VG 150", "ISO VG 220", "ISO VG 320", "ISO VG 460", "ISO VG 680"}},
        UnitListCase{"cbUnitOilVolumeHeatDissi", {"liter", "m³", "quarts", "in³", "US gal"}},
        UnitListCase{"cbUnitDensitylHeatDissi", {"kg/dm³", "lb/ft³", "lb/in³"}},
        UnitListCase{"cbUnitHeatCapacitivityHeatDissi", {"KJ/Kg°K", "Btu/lb°F"}},
        UnitListCase{"cbUnitTimeIntervalHeatDissi", {"min"}},
        UnitListCase{"cbUnitlResultHeatDissi", {"W", "kW", "kcal/h", "BTU/h", "HP"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The accelerator choice and the text application address menu items by position.
TEST_F(WindowTest, FileMenuHoldsItsItemsAndSeparatorsInOrder) {
    const std::unique_ptr<TMainWindow> window = NewWindow();
    QStringList names;
    // actions() lists the menu's actions in insertion order, with each separator present as its
    // own QAction.
    for (const QAction* item : window->FileMenu->actions())
        names.append(item->objectName());
    // The separators "mmBarCase", "mmBar2", "mmBar4" and "mmBar5" count as positions, so
    // inserting, removing or moving any action, separators included, fails here.
    EXPECT_EQ(names, (QStringList{"mmNewCase", "mmOpenCase", "mmRecentCasesItem", "mmSaveCase",
                                  "mmSaveCaseAs", "mmCloseCase", "mmCaseDetails", "mmBarCase",
                                  "mmCooler", "mmPower", "mmDimension", "mmBar2", "mmLanguage",
                                  "mmBar4", "mmPrint", "mmExportResults", "mmBar5", "mmExit"}));
}

} // namespace
