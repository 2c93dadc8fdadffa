#pragma once

#include "core/CoolerTypes.h"
#include "ui/Controls.h"
#include "ui/PageWidget.h"

#include <QWidget>

#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TSloganPanel;

// Page 3: the technical data of one model of one series, with the buttons for its drawing,
// the series' ordering key and, for the hydraulic-motor series, the motor data. The page holds
// the controls only; the dimensions logic drives them from outside.
class TDimensionsPage : public TPageWidget {
public:
    explicit TDimensionsPage(QWidget* Parent);

    QGroupBox* DimensionSeriesGroup;
    QRadioButton* SeriesButton(TCoolerType Series) const {
        return SeriesButtonOf(SeriesButtons, Series);
    }
    QComboBox* DimensionModelList;

    QGroupBox* DimensionDataGroup;
    QLabel* MotorPowerLabel;
    QLabel* WeightLabel;
    QLabel* CoolingAreaLabel; // kept up to date but never shown
    QLabel* OilVolumeLabel;   // kept up to date but never shown
    QLabel* DimensionNote1;
    QLabel* DimensionNote2;
    QLabel* DimensionNote3;

    QFrame* DrawingPanel;
    QPushButton* DataSheetButton;
    QPushButton* OrderingKeyButton;
    QPushButton* HydraulicMotorDataButton; // shown for the hydraulic-motor series only

    QLabel* DimensionsPageRights;
    TSloganPanel* DimensionsPageSlogan;

private:
    TSeriesButtons SeriesButtons{};

    void NewChoice();
    void NewData();
    void NewButtons();
};
