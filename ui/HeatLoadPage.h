#pragma once

#include "pages/heatload/HeatLoadView.h"
#include "ui/PageWidget.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class TSloganPanel;
class TUnitEntry;

// Page 2: the required cooling from a measured temperature rise of the oil. The page holds
// the controls only; the heat-load logic drives them from outside.
class THeatLoadPage : public TPageWidget {
public:
    explicit THeatLoadPage(QWidget* Parent);

    QGroupBox* ExplanationGroup;
    QLabel* Explanation1;
    QLabel* Explanation2;
    QLabel* Explanation3;
    QLabel* Explanation4;
    QLabel* Explanation5;
    QLabel* Explanation6;

    // The entries, each in its group beside its unit list, in tab order.
    TUnitEntry* Input(THeatLoadEntry Entry) const {
        return Inputs[static_cast<std::size_t>(Entry)];
    }

    QPushButton* CalculateHeatLoadButton;
    QPushButton* ResetButton;

    QLabel* HeatLoadPageRights;
    TSloganPanel* HeatLoadPageSlogan;

private:
    std::array<TUnitEntry*, HeatLoadEntries.size()> Inputs{};

    void NewDescription();
};
