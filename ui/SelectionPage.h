#pragma once

#include "pages/selection/SelectionView.h"
#include "ui/Controls.h"
#include "ui/PageWidget.h"

#include <QWidget>

#include <array>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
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
    QRadioButton* SeriesButton(TCoolerType Series) const {
        return SeriesButtonOf(SeriesButtons, Series);
    }
    QComboBox* ModelList;
    QPlainTextEdit* Disclaimer;

    QGroupBox* OilGroup;
    QComboBox* OilList;

    // The five inputs of the operating point, in tab order.
    TUnitEntry* Input(TSelectionEntry Entry) const {
        return Inputs[static_cast<std::size_t>(Entry)];
    }

    // The case's positions below the inputs: the list, whose names are edited in place, and its
    // commands, in its context menu and as the buttons below it.
    QGroupBox* PositionsGroup;
    QListWidget* PositionsList;
    QAction* AddPositionAction;
    QAction* DuplicatePositionAction;
    QAction* RenamePositionAction;
    QAction* DeletePositionAction;
    QAction* MovePositionUpAction;
    QAction* MovePositionDownAction;

    QPushButton* CalculateSelectedButton;
    QPushButton* CalculateNewButton;
    QToolButton* PrintButton;

    // The calculation mode; the group is never shown in this product.
    QGroupBox* ModeGroup;
    QRadioButton* HoldCoolingButton;
    QRadioButton* HoldInletTempButton;

    QGroupBox* ResultsGroup;
    // A result line: its caption at the left, its value right-aligned at the right.
    QLabel* ResultCaption(TResultLine Line) const {
        return ResultLines[static_cast<std::size_t>(Line)].Caption;
    }
    QLabel* ResultValue(TResultLine Line) const {
        return ResultLines[static_cast<std::size_t>(Line)].Value;
    }

    QTableView* CandidateGrid;
    TCandidateTableModel* CandidateRows; // what CandidateGrid lists

    // "Copy" of the candidates grid's selected rows and of the calculated data: Ctrl+C while
    // either has the focus, and the item of its context menu.
    QAction* CopyCandidatesAction;
    QAction* CopyResultsAction;
    TSelectionDiagramPanel* DiagramPanel;

    QLabel* LogoLabel; // the logo; the service entry listens on it
    QLabel* SelectionPageRights;
    TSloganPanel* SelectionPageSlogan;

private:
    struct TResultLineLabels {
        QLabel* Caption = nullptr;
        QLabel* Value = nullptr;
    };

    TSeriesButtons SeriesButtons{};
    std::array<TUnitEntry*, SelectionEntries.size()> Inputs{};
    std::array<TResultLineLabels, ResultLineCount> ResultLines{};

    QWidget* NewSeriesColumn();
    QWidget* NewInputColumn();
    QGroupBox* NewPositionsGroup(QWidget* Parent);
    QWidget* NewResultColumn();
    void AddResultLine(TResultLine Line, const char* CaptionName, const char* ValueName);
    void NewCandidatesGrid();
    QLayout* NewCandidatesRow();
};
