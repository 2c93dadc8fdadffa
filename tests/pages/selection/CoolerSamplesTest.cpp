/*
 * Tests the selection page's candidate grid. After a sizing, the controller lists the chosen model
 * with its neighbouring models and marks those too small. It shows them in the view's grid, which
 * TCandidateTableModel can present to Qt. Picking a grid row rates that candidate in the panel
 * without hiding the grid. Editing an entry hides the grid, after which no row can be picked.
 */
#include "tests/pages/selection/SelectionTestPage.h"

#include "pages/selection/CandidateTableModel.h"

#include <QAbstractItemModelTester>

namespace {

using E = TSelectionEntry;
using L = TResultLine;

// The chosen model comes first, then its larger neighbour, then its smaller one. For example, 25
// kW lists M, L, S, with S too small. At 10 l/min only S admits the flow, so it stands alone.
TEST_F(SelectionPage, CandidatesAreTheChosenModelAndItsNeighbours) {
    const struct {
        const char* Name;
        float Flow, Heat;
        QStringList Models;
        QList<bool> Undersized;
    } cases[] = {
        // about 19, 37 and 72 kW, admitting 5-60, 20-150 and 50-300 l/min
        {"Middle", 60, 25, {"KFIX M", "KFIX L", "KFIX S"}, {false, false, true}},
        {"Smallest", 40, 10, {"KFIX S", "KFIX M"}, {false, false}},
        {"Largest", 60, 50, {"KFIX L", "KFIX M"}, {false, true}},
        {"LargerRejectsTheFlow", 10, 5, {"KFIX S"}, {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TypeOperatingPoint(c.Flow, 60, 20, 500, c.Heat);
        Controller.CalculateNewCooler();
        ASSERT_TRUE(View.GridShown);
        EXPECT_EQ(GridModels(), c.Models);
        QList<bool> undersized;
        for (const TCandidateRow& row : View.Grid.Rows)
            undersized.append(row.Undersized);
        EXPECT_EQ(undersized, c.Undersized);

        // Each candidate's Position indexes the model list, and the candidates follow the grid
        // rows one for one.
        const QList<Candidate> candidates = Controller.Candidates();
        ASSERT_EQ(candidates.size(), c.Models.size());
        const QStringList models = View.ListItems(TSelectionList::Model);
        for (qsizetype i = 0; i < candidates.size(); ++i) {
            EXPECT_EQ(models[candidates[i].Position], c.Models[i]);
            EXPECT_EQ(candidates[i].Undersized, c.Undersized[i]);
        }

        // The panel shows the first candidate, whose row is selected.
        EXPECT_EQ(View.SelectedGridRow, 0);
        EXPECT_EQ(View.ListIndex(TSelectionList::Model), candidates[0].Position);
        // Column 2 is the inlet oil temperature per the header, so the panel's value must equal
        // the first row's cell.
        EXPECT_EQ(Value(L::OilInletTemp), View.Grid.Rows[0].Cells[2]);
        EXPECT_TRUE(Controller.PrintingEnabled());
        EXPECT_TRUE(Shown.Shown.isEmpty());
    }
}

TEST_F(SelectionPage, GridNamesItsColumnsLikeThePanel) {
    TypeOperatingPoint(60, 60, 20, 500, 25);
    Controller.CalculateNewCooler();
    EXPECT_EQ(View.Grid.Header,
              (QStringList{"Cooler type ", "Sp. heat dissipation", "Inlet oil temperature",
                           "LpA, 1 m", "Oil pressure drop"}));
    const TCandidateRow& first = View.Grid.Rows[0];
    // Cell 1 is the panel's heat-load text with its first character dropped.
    EXPECT_EQ(first.Cells[1], Value(L::HeatLoad).mid(1)); // without the leading blank
    EXPECT_EQ(first.Cells[3], Value(L::NoiseLevel));
    EXPECT_EQ(first.Cells[4], Value(L::OilPressure));
}

// The grid's table model lists the formatted rows as they are, under the header, and keeps
// Qt's model rules through every change of the candidates.
TEST_F(SelectionPage, TheGridsTableModelListsTheCandidatesUnderTheirHeader) {
    TCandidateTableModel model;
    // Fatal mode aborts on the first broken model rule, so every SetGrid below is checked for
    // correct row and column signals.
    const QAbstractItemModelTester rules(&model,
                                         QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0) << "no header is measured before the first candidates";

    TypeOperatingPoint(60, 60, 20, 500, 25);
    Controller.CalculateNewCooler();
    model.SetGrid(View.Grid);
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), SampleColumnCount);
    for (int column = 0; column < SampleColumnCount; ++column) {
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), View.Grid.Header[column]);
        for (int row = 0; row < 3; ++row) {
            const QModelIndex cell = model.index(row, column);
            EXPECT_EQ(cell.data().toString(), View.Grid.Rows[row].Cells[column]);
            EXPECT_EQ(cell.data(TCandidateTableModel::UndersizedRole).toBool(),
                      View.Grid.Rows[row].Undersized);
            EXPECT_FALSE(model.flags(cell).testFlag(Qt::ItemIsEditable));
        }
    }
    EXPECT_EQ(model.index(2, 0).data().toString(), "KFIX S");
    EXPECT_TRUE(model.index(2, 0).data(TCandidateTableModel::UndersizedRole).toBool());

    // Shrinking from three rows to one and then to an empty grid exercises row removal and the
    // column count dropping back to zero.
    TypeOperatingPoint(10, 60, 20, 500, 5); // only the smallest admits the flow
    Controller.CalculateNewCooler();
    model.SetGrid(View.Grid);
    EXPECT_EQ(model.rowCount(), 1);
    model.SetGrid({});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
}

TEST_F(SelectionPage, PickingAnUndersizedCandidateCalculatesItAndKeepsTheGrid) {
    TypeOperatingPoint(60, 60, 20, 500, 25);
    Controller.CalculateNewCooler();
    const TCandidateGrid grid = View.Grid;
    ASSERT_TRUE(grid.Rows[2].Undersized);

    // Row 2 is KFIX S, which sits at index 0 of the model list, while the first row's model sits
    // at index 1.
    EXPECT_TRUE(Controller.PickCandidateRow(2));
    EXPECT_EQ(View.SelectedGridRow, 2);
    EXPECT_EQ(View.ListIndex(TSelectionList::Model), 0);
    EXPECT_EQ(Value(L::OilInletTemp), grid.Rows[2].Cells[2]);
    EXPECT_EQ(View.Grid, grid);
    EXPECT_TRUE(View.GridShown);
    // Falling short at the maximum, it needs a hotter inlet than the user allows.
    EXPECT_EQ(View.Entry(E::MaxTemp).Background, clRed);
    EXPECT_EQ(View.Line(L::OilInletTemp).Background, clRed);

    // Picking the fitting candidate again clears the red backgrounds the undersized one set.
    EXPECT_TRUE(Controller.PickCandidateRow(0));
    EXPECT_EQ(View.ListIndex(TSelectionList::Model), 1);
    EXPECT_EQ(View.Entry(E::MaxTemp).Background, clWhite);
    EXPECT_TRUE(Shown.Shown.isEmpty());
}

TEST_F(SelectionPage, OnlyCandidateRowsCanBePicked) {
    TypeOperatingPoint(60, 60, 20, 500, 25);
    Controller.CalculateNewCooler();
    const QString inletTemp = Value(L::OilInletTemp);
    // Rows -1 and -2 and row 3, one past the last of three, are refused and leave the selection,
    // model and panel as they were.
    for (int row : {-1, 3, -2}) {
        EXPECT_FALSE(Controller.PickCandidateRow(row)) << row;
        EXPECT_EQ(View.SelectedGridRow, 0);
        EXPECT_EQ(View.ListIndex(TSelectionList::Model), 1);
        EXPECT_EQ(Value(L::OilInletTemp), inletTemp);
    }
    Type(E::HeatDiss, "26"); // hides the grid
    EXPECT_FALSE(Controller.PickCandidateRow(1));
    EXPECT_EQ(View.ListIndex(TSelectionList::Model), 1);
}

TEST_F(SelectionPage, CoolingSystemCandidatesShowTheirPumpFlow) {
    PickSeries(CoolingSystemSeries);
    TypeOperatingPoint(60, 60, 20, 500, 45);
    Controller.CalculateNewCooler();
    ASSERT_EQ(GridModels(), (QStringList{"KVCS C", "KVCS B"}));
    // The chosen system's pump flow, at which it was chosen and calculated.
    EXPECT_EQ(Entry(E::OilFlow), "80.0");
    EXPECT_EQ(Controller.EnteredPoint().OilFlow, 80);

    EXPECT_TRUE(Controller.PickCandidateRow(1));
    EXPECT_EQ(Entry(E::OilFlow), "40.0");
    EXPECT_EQ(Controller.EnteredPoint().OilFlow, 40);
    EXPECT_TRUE(View.GridShown);
}

} // namespace
