/*
 * Connects the window's dimensions page to TDimensionsController in both directions. The user's
 * series clicks, model picks and the three buttons run controller actions. The controller in turn
 * sets the page through this object's setters, none of which triggers those actions. Values kept
 * elsewhere are read from TMainWindow on each call: the selection page's oil grade and energy
 * unit, the captions, the edition and the ini path. The hydraulic motor data window is created on
 * first use.
 */
#include "ui/QtDimensionsView.h"

#include "ui/DimensionsPage.h"
#include "ui/HydraulicMotorDataWindow.h"
#include "ui/MainWindow.h"
#include "ui/SelectionPage.h"
#include "ui/UnitEntry.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

// Members are built in declaration order, so Settings exists before DimensionsController receives
// it; reordering them in the class would hand the controller an unbuilt store.
TQtDimensionsView::TQtDimensionsView(TMainWindow& Window)
    : Window(Window), Page(*Window.DimensionsPage), Settings(Window.StoreRoots()),
      DimensionsController(*this, Settings, Window.MessageService()) {
    ConnectControls();
}

TQtDimensionsView::~TQtDimensionsView() = default;

void TQtDimensionsView::ConnectControls() {
    TDimensionsController& c = DimensionsController;
    for (TCoolerType series :
         {AcMotorSeries, DcMotorSeries, HydraulicMotorSeries, CoolingSystemSeries}) {
        // Only the button turning on shows its series; the one turning off emits toggled(false),
        // which is ignored.
        connect(SeriesButton(series), &QRadioButton::toggled, this, [&c, series](bool checked) {
            if (checked)
                c.ShowDimensionSeries(series);
        });
    }
    // QComboBox emits activated only for the user's own picks, so SetModelIndex and SetModelItems
    // never reach OnDimensionModelPicked.
    connect(Page.DimensionModelList, &QComboBox::activated, this,
            [&c] { c.OnDimensionModelPicked(); });
    connect(Page.DataSheetButton, &QPushButton::clicked, this, [&c] { c.ShowDataSheet(); });
    connect(Page.OrderingKeyButton, &QPushButton::clicked, this, [&c] { c.ShowOrderingKey(); });
    connect(Page.HydraulicMotorDataButton, &QPushButton::clicked, this,
            [&c] { c.ShowHydraulicMotorData(); });
}

QRadioButton* TQtDimensionsView::SeriesButton(TCoolerType series) const {
    return Page.SeriesButton(series);
}

// Gives the first checked button in series order, or nullopt when none is checked.
std::optional<TCoolerType> TQtDimensionsView::SelectedSeries() const {
    for (TCoolerType series :
         {AcMotorSeries, DcMotorSeries, HydraulicMotorSeries, CoolingSystemSeries}) {
        if (SeriesButton(series)->isChecked())
            return series;
    }
    return std::nullopt;
}

void TQtDimensionsView::SetSelectedSeries(TCoolerType series) {
    // The button that clears itself reports it too, which no action listens to.
    QRadioButton* button = SeriesButton(series);
    const QSignalBlocker quiet(button);
    button->setChecked(true);
}

int TQtDimensionsView::ModelIndex() const {
    return Page.DimensionModelList->currentIndex();
}

void TQtDimensionsView::SetModelIndex(int index) {
    Page.DimensionModelList->setCurrentIndex(index);
}

void TQtDimensionsView::SetModelItems(const QStringList& items) {
    Page.DimensionModelList->clear();
    Page.DimensionModelList->addItems(items);
}

// A value outside the four lines listed leaves every label unchanged.
void TQtDimensionsView::SetLineText(TDimensionLine line, const QString& text) {
    switch (line) {
    case TDimensionLine::EnginPower:
        Page.MotorPowerLabel->setText(text);
        break;
    case TDimensionLine::Weight:
        Page.WeightLabel->setText(text);
        break;
    case TDimensionLine::CoolerArea:
        Page.CoolingAreaLabel->setText(text);
        break;
    case TDimensionLine::OilVolume:
        Page.OilVolumeLabel->setText(text);
        break;
    }
}

// The first text goes to DimensionNote2 and the second to DimensionNote3.
void TQtDimensionsView::SetNoteTexts(const QString& first, const QString& second) {
    Page.DimensionNote2->setText(first);
    Page.DimensionNote3->setText(second);
}

void TQtDimensionsView::SetCodeKeyVisible(bool visible) {
    Page.OrderingKeyButton->setVisible(visible);
}

void TQtDimensionsView::SetMotorDataVisible(bool visible) {
    Page.HydraulicMotorDataButton->setVisible(visible);
}

QString TQtDimensionsView::SelectionOilGrade() const {
    return Window.SelectionPage->OilList->currentText();
}

int TQtDimensionsView::SelectionEnergyUnit() const {
    return Window.SelectionPage->Input(TSelectionEntry::HeatDiss)->UnitIndex();
}

// The braces fill TDimensionCaptions by position, so this order must match its members' order.
TDimensionCaptions TQtDimensionsView::Captions() const {
    const TWindowTextVariables& texts = Window.TextVariables;
    return {texts.MotorCapacityLabel,      texts.WeightCaption,
            texts.CoolingAreaCaption,      texts.OilVolumeCaption,
            texts.FreeSpaceNote1,          texts.FreeSpaceNote2,
            texts.HydraulicFreeSpaceNote1, texts.HydraulicFreeSpaceNote2,
            texts.FanPowerCaption,         texts.RpmCaption};
}

TEdition TQtDimensionsView::Edition() const {
    return Window.Edition();
}

QString TQtDimensionsView::IniFilePath() const {
    return Window.IniFilePath;
}

bool TQtDimensionsView::OpenDocument(const QString& fileName) {
    return Window.OpenDocument(fileName);
}

// Created with the window as parent, so Qt deletes it along with the window and the default
// destructor leaves it alone. Later calls reuse the same window.
THydraulicMotorDataWindow& TQtDimensionsView::MotorDataWindow() {
    if (!MotorData)
        MotorData = new THydraulicMotorDataWindow(&Window);
    return *MotorData;
}

void TQtDimensionsView::ShowMotorData(const TMotorDataGrid& Grid) {
    MotorDataWindow().ShowModal(Grid);
}
