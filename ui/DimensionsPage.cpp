/*
 * Lays out the dimensions page. A left column holds the series choice and model list above the
 * drawing buttons, a wider right column holds the technical data, and the shared footer sits
 * below. The constructor first runs NewChoice, NewData and NewButtons, which set the member
 * pointers the layout code then places, so those calls must come before any layout line.
 */
#include "ui/DimensionsPage.h"

#include "ui/Controls.h"
#include "ui/PageFooter.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TDimensionsPage::TDimensionsPage(QWidget* Parent) : TPageWidget(Parent) {
    NewChoice();
    NewData();
    NewButtons();

    auto* left = new QVBoxLayout;
    left->addWidget(DimensionSeriesGroup);
    left->addWidget(DrawingPanel);
    left->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(14);
    // Stretch factors 2 and 3 give the left column two fifths of the spare width and the data
    // three fifths; the data group stays at the top instead of growing down.
    columns->addLayout(left, 2);
    columns->addWidget(DimensionDataGroup, 3, Qt::AlignTop);

    // The footer's rights label and slogan panel are exposed as members of the page.
    auto* footer = new TPageFooter(QStringLiteral("lbPage3CpyRights"),
                                   QStringLiteral("pnlEngineeringSuccessPage3"), this);
    DimensionsPageRights = footer->Rights;
    DimensionsPageSlogan = footer->Slogan;

    auto* page = new QVBoxLayout(this);
    page->addLayout(columns);
    // The stretch keeps the columns at the top and the footer at the bottom.
    page->addStretch(1);
    page->addWidget(footer);
}

void TDimensionsPage::NewChoice() {
    DimensionSeriesGroup = NewGroup(QStringLiteral("gbDimensionChoice"), this);
    // The names must stay in series order, since NewSeriesButtons pairs them with the series by
    // index.
    SeriesButtons = NewSeriesButtons({"rbACCooler", "rbDCCooler", "rbCoolerSystem", "rbVCSCooler"},
                                     DimensionSeriesGroup);
    DimensionModelList = NewList(QStringLiteral("cbDimension"), {}, DimensionSeriesGroup);
    auto* layout = new QVBoxLayout(DimensionSeriesGroup);
    // The buttons in series order, then the model list after a small gap.
    for (QRadioButton* button : SeriesButtons)
        layout->addWidget(button);
    layout->addSpacing(4);
    layout->addWidget(DimensionModelList);
}

void TDimensionsPage::NewData() {
    DimensionDataGroup = NewGroup(QStringLiteral("gbDimensionData"), this);
    MotorPowerLabel = NewLabel(QStringLiteral("lbEnginPower"), DimensionDataGroup);
    WeightLabel = NewLabel(QStringLiteral("lbWeight"), DimensionDataGroup);
    CoolingAreaLabel = NewLabel(QStringLiteral("lbCoolerArea"), DimensionDataGroup);
    OilVolumeLabel = NewLabel(QStringLiteral("lbOilVolume"), DimensionDataGroup);
    DimensionNote1 = NewLabel(QStringLiteral("lbDimensionText1"), DimensionDataGroup);
    DimensionNote2 = NewLabel(QStringLiteral("lbDimensionText2"), DimensionDataGroup);
    DimensionNote3 = NewLabel(QStringLiteral("lbDimensionText3"), DimensionDataGroup);
    // Made and hidden; while hidden they take no space in the layout.
    CoolingAreaLabel->hide();
    OilVolumeLabel->hide();
    // The notes wrap, so long texts stay within the group's width.
    for (QLabel* note : {DimensionNote1, DimensionNote2, DimensionNote3})
        note->setWordWrap(true);

    auto* layout = new QVBoxLayout(DimensionDataGroup);
    layout->setSpacing(3);
    for (QLabel* line : {MotorPowerLabel, WeightLabel, CoolingAreaLabel, OilVolumeLabel})
        layout->addWidget(line);
    // The 14-pixel gap separates the data lines from the notes.
    layout->addSpacing(14);
    // The two free-space lines are one sentence split in two; they read as one paragraph.
    layout->addWidget(DimensionNote1);
    layout->addSpacing(6);
    layout->addWidget(DimensionNote2);
    layout->addWidget(DimensionNote3);
}

void TDimensionsPage::NewButtons() {
    DrawingPanel = new QFrame(this);
    DrawingPanel->setObjectName(QStringLiteral("plDimTg"));
    DataSheetButton = NewButton(QStringLiteral("btPdfFile"), DrawingPanel);
    OrderingKeyButton = NewButton(QStringLiteral("btCodeKey"), DrawingPanel);
    HydraulicMotorDataButton = NewButton(QStringLiteral("btVhmMotorData"), DrawingPanel);
    // Hidden at the start; while hidden it takes no space in the button row.
    HydraulicMotorDataButton->hide();
    auto* layout = new QHBoxLayout(DrawingPanel);
    // The 6-pixel top margin separates the buttons from the series group above.
    layout->setContentsMargins(0, 6, 0, 0);
    for (QPushButton* button : {DataSheetButton, OrderingKeyButton, HydraulicMotorDataButton}) {
        // The 120-pixel minimum width keeps short captions from shrinking their buttons; the
        // trailing stretch keeps the row at the left.
        button->setMinimumWidth(120);
        layout->addWidget(button);
    }
    layout->addStretch(1);
}
