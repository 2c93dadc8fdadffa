#pragma once

#include "ui/PageInputs.h"
#include "ui/QtSelectionView.h"

class TMainWindow;

// The selection page's logic as the window registers it: the page wired to the selection
// controller, and the page change's store and restore of the page's choices.
class TSelectionPageLogic : public TSelectionPageHooks {
public:
    explicit TSelectionPageLogic(TMainWindow& Window);

    void StoreInputs() override;
    void RestoreInputs() override;
    void ClearResults(bool ClearAll) override;
    void LoadFixedTempMode() override;
    void TakeRequiredCooling(const QString& Text, int HeatUnit) override;
    void MarginsChanged() override;
    TSelectionReportData ReportData() override;
    QImage ReportDiagram(const TReportTexts& Texts) override;
    QByteArray ExportedResults() override;
    TCasePosition PositionShown(const TCasePosition& Position) override;
    void ShowPosition(const TCasePosition& Position) override;
    void WhenEdited(std::function<void()> Action) override;

    TQtSelectionView View;
};
