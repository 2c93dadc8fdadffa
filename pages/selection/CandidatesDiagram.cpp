/*
 * Draws the selection diagram for the result on show. A model rated on its own is drawn alone.
 * After a sizing, every candidate is drawn with the shown one marked. In both cases the operating
 * point takes the shown result's oil flow, and the view supplies the units and captions.
 */
#include "pages/selection/SelectionController.h"

#include <algorithm>

void TSelectionController::ShowSelectionDiagram() {
    // Without a shown result, nothing is drawn.
    if (!Shown)
        return;
    const QStringList names = View.ListItems(TSelectionList::Model);
    // The operating point at the flow the results shown are calculated at: a cooling system's
    // is its pump's.
    if (Shown->RatedAloneIn) {
        OperatingPoint point = CurrentPoint();
        point.OilFlow = Shown->Result.OilFlow;
        ShowDiagramOf(point, *Shown->RatedAloneIn,
                      {{names.value(Shown->Position), ChooseRecordOf(Shown->Model), true}});
        return;
    }
    // A shown result that was neither rated alone nor sized draws nothing.
    if (!Sized)
        return;
    QList<int> positions;
    for (const Candidate& candidate : Sized->Result.Candidates)
        positions.append(candidate.Position);
    // Sorting by position lists the candidates in the order of the model list, not in the order
    // the sizing returned them.
    std::sort(positions.begin(), positions.end());
    QList<TDiagramModel> models;
    for (int position : positions)
        models.append({names.value(position), ChooseRecordOf(Sized->Models[position]),
                       position == Shown->Position});

    OperatingPoint point = Sized->Point;
    point.OilFlow = Shown->Result.OilFlow;
    ShowDiagramOf(point, Sized->Oil, models);
}

void TSelectionController::ShowDiagramOf(const OperatingPoint& Point, const OilGrade& Oil,
                                         const QList<TDiagramModel>& Models) {
    // The unit indices are read at call time, so the diagram follows the units currently picked in
    // the lists.
    TSelectionDiagram diagram =
        ComputeSelectionDiagram(Point, Oil, Models, View.ListIndex(TSelectionList::OilFlowUnit),
                                View.ListIndex(TSelectionList::HeatDissUnit));
    diagram.FlowCaption = View.GroupCaption(TSelectionGroup::OilFlow);
    // The quantity, whichever the heat line of the results shows in the page's mode.
    diagram.DissipationCaption = Captions().SpecificDissipation;
    View.ShowDiagram(diagram);
}
