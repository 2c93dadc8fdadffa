/*
 * Each hook passes straight to the controller of the Qt view this object owns, so the window
 * reaches the selection page only through the hooks interface. The report diagram is the one hook
 * that reads the view instead: it renders the diagram the page shows, put into the report's
 * language. Positions are read from and shown on the page through the shared page-position
 * helpers, with this page's controller and view.
 */
#include "ui/SelectionPageLogic.h"

#include "pages/case/PagePosition.h"

#include "ui/SelectionDiagramChart.h"

TSelectionPageLogic::TSelectionPageLogic(TMainWindow& Window) : View(Window) {}

void TSelectionPageLogic::StoreInputs() {
    View.Controller().StoreInputs();
}

void TSelectionPageLogic::RestoreInputs() {
    View.Controller().RestoreInputs();
}

void TSelectionPageLogic::ClearResults(bool ClearAll) {
    View.Controller().ClearResults(ClearAll);
}

void TSelectionPageLogic::LoadFixedTempMode() {
    View.Controller().LoadFixedTempMode();
}

void TSelectionPageLogic::TakeRequiredCooling(const QString& Text, int HeatUnit) {
    View.Controller().TakeRequiredCooling(Text, HeatUnit);
}

void TSelectionPageLogic::MarginsChanged() {
    View.Controller().MarginsChanged();
}

TSelectionReportData TSelectionPageLogic::ReportData() {
    return View.Controller().ReportData();
}

QImage TSelectionPageLogic::ReportDiagram(const TReportTexts& Texts) {
    const std::optional<TSelectionDiagram>& shown = View.ShownDiagram();
    // With no diagram on the page the result is a null QImage; otherwise the diagram is drawn at
    // the report's picture size and scale, not at the page's.
    return shown ? RenderSelectionDiagram(InReportLanguage(*shown, Texts), DiagramPictureSize,
                                          ReportDiagramScale)
                 : QImage();
}

QByteArray TSelectionPageLogic::ExportedResults() {
    return View.Controller().ExportedResults();
}

TCasePosition TSelectionPageLogic::PositionShown(const TCasePosition& Position) {
    return PositionOfPage(Position, View.Controller(), View);
}

void TSelectionPageLogic::ShowPosition(const TCasePosition& Position) {
    ShowPositionOnPage(Position, View.Controller(), View);
}

void TSelectionPageLogic::WhenEdited(std::function<void()> Action) {
    // The view holds one action only, so a later call replaces the action set before.
    View.OnUserAction = std::move(Action);
}
