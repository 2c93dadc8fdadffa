#pragma once

#include "pages/selection/SelectionView.h"
#include "ui/PageWidget.h"

#include <QWidget>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class TCandidateTableModel;
class QToolButton;
class TSelectionDiagramPanel;
class TSloganPanel;
class TUnitEntry;

// Page 1, where a cooler is sized: series, model and oil grade, the five inputs with their
// units, the two calculate buttons, the result panel and the candidates grid. The page holds
// the controls only; the selection logic drives them from outside.
class TSelectionPage : public TPageWidget {
public:
    explicit TSelectionPage(QWidget* Parent);

    QGroupBox* SeriesGroup;
    QRadioButton* AcMotorSeriesButton;
    QRadioButton* DcMotorSeriesButton;
    QRadioButton* HydraulicMotorSeriesButton;
    QRadioButton* CoolingSystemSeriesButton;
    QComboBox* ModelList;
    QPlainTextEdit* Disclaimer;

    QGroupBox* OilGroup;
    QComboBox* OilList;

    // The five inputs of the operating point, in tab order.
    TUnitEntry* Input(TSelectionEntry Entry) const {
        return Inputs[static_cast<std::size_t>(Entry)];
    }

    QPushButton* CalculateSelectedButton;
    QPushButton* CalculateNewButton;
    QToolButton* PrintButton;

    // The calculation mode; the group is never shown in this product.
    QGroupBox* ModeGroup;
    QRadioButton* HoldCoolingButton;
    QRadioButton* HoldInletTempButton;

    QGroupBox* ResultsGroup;
    QLabel* OilInletTempCaption;
    QLabel* OilInletTempValue;
    QLabel* OilOutletTempCaption;
    QLabel* OilOutletTempValue;
    QLabel* AirOutletTempCaption;
    QLabel* AirOutletTempValue;
    QLabel* HeatLoadCaption;
    QLabel* HeatLoadValue;
    QLabel* OilPressureCaption;
    QLabel* OilPressureValue;
    QLabel* AirFlowCaption;
    QLabel* AirFlowValue;
    QLabel* MotorCapacityCaptionLabel;
    QLabel* MotorCapacityValue;
    QLabel* NoiseLevelCaption;
    QLabel* NoiseLevelValue;
    QLabel* ProtectionCaption;
    QLabel* ProtectionValue;

    QTableView* CandidateGrid;
    TCandidateTableModel* CandidateRows; // what CandidateGrid lists
    TSelectionDiagramPanel* DiagramPanel;

    QLabel* LogoLabel; // the logo; the service entry listens on it
    QLabel* SelectionPageRights;
    TSloganPanel* SelectionPageSlogan;

private:
    std::array<TUnitEntry*, SelectionEntries.size()> Inputs{};

    QWidget* NewSeriesColumn();
    QWidget* NewInputColumn();
    QWidget* NewResultColumn();
    // One result line: caption at the left, value right-aligned at the right.
    void AddResultLine(int Row, QLabel*& Caption, const QString& CaptionName, QLabel*& Value,
                       const QString& ValueName);
    void NewCandidatesGrid();
    QLayout* NewCandidatesRow();
};
