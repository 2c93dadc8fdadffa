/*
 * Links the sizing kept in Sized to the candidate grid. CandidateGrid builds one row per
 * candidate, ShowCandidate shows one row's candidate on the page, and PickCandidateRow checks a
 * user's pick first. Grid row i, Sized->Result.Candidates[i] and Sized->Presented[i] all refer to
 * the same candidate.
 */
#include "pages/selection/SelectionController.h"

// Empty while there is no sizing or while the grid is hidden.
QList<Candidate> TSelectionController::Candidates() const {
    return Sized && View.GridVisible() ? Sized->Result.Candidates : QList<Candidate>();
}

TCandidateGrid TSelectionController::CandidateGrid() const {
    TCandidateGrid grid{
        {View.GroupCaption(TSelectionGroup::CoolerData), View.ResultCaption(TResultLine::HeatLoad),
         View.ResultCaption(TResultLine::OilInletTemp), View.ResultCaption(TResultLine::NoiseLevel),
         View.ResultCaption(TResultLine::OilPressure)},
        {}};
    // With no sizing, the grid has its header and no rows.
    if (!Sized)
        return grid;
    const QStringList names = View.ListItems(TSelectionList::Model);
    for (qsizetype i = 0; i < Sized->Result.Candidates.size(); ++i) {
        const Candidate& candidate = Sized->Result.Candidates[i];
        grid.Rows.append(CandidateRow(names.value(candidate.Position), Sized->Presented[i],
                                      candidate.Undersized));
    }
    return grid;
}

void TSelectionController::ShowCandidate(int Row) {
    // Row is not checked here. Callers pass 0 after a sizing or a row PickCandidateRow has
    // checked.
    const Candidate& candidate = Sized->Result.Candidates[Row];
    View.SetListIndex(TSelectionList::Model, candidate.Position);
    // Each cooling system is shown as it runs: at its own pump's flow.
    if (RunsAtPumpFlow(Sized->Point.Series)) {
        Point.OilFlow = candidate.Result.OilFlow;
        ShowOilFlow(Point.OilFlow);
    }
    ShowResults({candidate.Position, Sized->Models[candidate.Position], candidate.Result,
                 Sized->Presented[Row], std::nullopt, Sized->Units});
    View.SetGridSelectedRow(Row);
    ShowSelectionDiagram();
}

// Returns false without doing anything for a hidden grid, no sizing, or a row out of range.
bool TSelectionController::PickCandidateRow(int Row) {
    // Only a listed candidate can be picked, and nothing while the grid is hidden.
    if (!View.GridVisible() || !Sized || Row < 0 || Row >= Sized->Result.Candidates.size())
        return false;
    RunAction([&] { ShowCandidate(Row); });
    return true;
}
