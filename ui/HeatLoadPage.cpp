/*
 * Builds the heat-load page: a description group, one unit entry per row of InputNames, a
 * calculate button and a reset button, in three columns above the footer. InputNames ties each
 * entry kind to the object names of its group, edit and unit list. The constructor stores each
 * entry at its kind's index in Inputs, which Input() reads back. Heat capacity and the result are
 * read-only, and the unit lists take focus by click only, so Tab walks through the typed entries
 * alone.
 */
#include "ui/HeatLoadPage.h"

#include "pages/heatload/HeatLoadPageItems.h"
#include "ui/Artwork.h"
#include "ui/Controls.h"
#include "ui/PageFooter.h"
#include "ui/UnitEntry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The entries by what each holds, in tab order.
constexpr struct {
    // Which entry the row makes; its value is also the entry's index in Inputs.
    THeatLoadEntry Entry;
    // Object names of the group, the edit and the unit list, in that order.
    TUnitEntryNames Names;
} InputNames[]{
    {THeatLoadEntry::OilVolume,
     {"gbOilVolumeHeatDissi", "edValueOilVolumeHeatDissi", "cbUnitOilVolumeHeatDissi"}},
    {THeatLoadEntry::Density,
     {"gbDensityHeatDissi", "edValueDensityHeatDissi", "cbUnitDensitylHeatDissi"}},
    {THeatLoadEntry::HeatCapacity,
     {"gbHeatCapacitivityHeatDissi", "edValueHeatCapcitivityHeatDissi",
      "cbUnitHeatCapacitivityHeatDissi"}},
    {THeatLoadEntry::StartTemp,
     {"gbStartTempHeatDissi", "edValueStartTempHeatDissi", "cbUnitStartTemplHeatDissi"}},
    {THeatLoadEntry::EndTemp,
     {"gbEndTempHeatDissi", "edValueEndTempHeatDissi", "cbUnitlEndTempHeatDissi"}},
    {THeatLoadEntry::TimeInterval,
     {"gbTimeIntervalHeatDissi", "edValueTimeIntervalHeatDissi", "cbUnitTimeIntervalHeatDissi"}},
    {THeatLoadEntry::Result,
     {"gbResultlHeatDissi", "edValueResultHeatDissi", "cbUnitlResultHeatDissi"}},
};
// The table must have exactly as many rows as HeatLoadEntries has entries, or the build stops.
static_assert(std::size(InputNames) == HeatLoadEntries.size());

// Stacks the groups from the top, with the spare height below them, so each group keeps its
// natural height.
QVBoxLayout* Column(std::initializer_list<QWidget*> Groups) {
    auto* column = new QVBoxLayout;
    for (QWidget* group : Groups)
        column->addWidget(group);
    column->addStretch(1);
    return column;
}

} // namespace

THeatLoadPage::THeatLoadPage(QWidget* Parent) : TPageWidget(Parent) {
    NewDescription();

    // Made in table order; each entry's unit list is filled with UnitListItems for its kind.
    for (const auto& input : InputNames)
        Inputs[static_cast<std::size_t>(input.Entry)] =
            new TUnitEntry(input.Names, UnitListItems(input.Entry), this);
    using E = THeatLoadEntry;
    // These two entries hold computed values, so they cannot be typed into.
    for (E calculated : {E::HeatCapacity, E::Result})
        Input(calculated)->Edit()->setReadOnly(true);
    // The result can still be clicked and its text selected, but Tab skips it.
    Input(E::Result)->Edit()->setFocusPolicy(Qt::ClickFocus);
    // The unit lists are picked with the mouse; Tab walks only through the entries.
    for (E entry : HeatLoadEntries)
        Input(entry)->Units()->setFocusPolicy(Qt::ClickFocus);

    CalculateHeatLoadButton = NewButton(QStringLiteral("btCalculateHeatDissi"), this);
    ResetButton = NewButton(QStringLiteral("bbtReset"), this);
    ResetButton->setIcon(ResetIcon());
    ResetButton->setIconSize(QSize(24, 24));

    auto* resultColumn = new QVBoxLayout;
    resultColumn->addWidget(CalculateHeatLoadButton, 0, Qt::AlignLeft);
    resultColumn->addWidget(Input(E::Result));
    resultColumn->addStretch(1);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(14);
    // Three equal columns: oil volume, density and heat capacity; start temperature, end
    // temperature and time interval; then the button with the result below it.
    columns->addLayout(Column({Input(E::OilVolume), Input(E::Density), Input(E::HeatCapacity)}), 1);
    columns->addLayout(Column({Input(E::StartTemp), Input(E::EndTemp), Input(E::TimeInterval)}), 1);
    columns->addLayout(resultColumn, 1);

    auto* footer = new TPageFooter(QStringLiteral("lbPage2CpyRights"),
                                   QStringLiteral("pnlEngineeringSuccessPage2"), this);
    HeatLoadPageRights = footer->Rights;
    HeatLoadPageSlogan = footer->Slogan;

    auto* page = new QVBoxLayout(this);
    page->addWidget(ExplanationGroup);
    page->addSpacing(6);
    page->addLayout(columns);
    page->addStretch(1);
    // Reset sits alone at the left, below the columns and above the footer.
    page->addWidget(ResetButton, 0, Qt::AlignLeft);
    page->addWidget(footer);
}

void THeatLoadPage::NewDescription() {
    ExplanationGroup = NewGroup(QStringLiteral("gbTextFrameHeatDissi"), this);
    auto* lines = new QVBoxLayout(ExplanationGroup);
    lines->setSpacing(1);
    // Counted up before use, so the labels are named lbFreeTextHeatDissi1 to lbFreeTextHeatDissi6.
    int number = 0;
    // Pointers to the members, so one loop can make each label and store it in its own field.
    for (QLabel** line : {&Explanation1, &Explanation2, &Explanation3, &Explanation4, &Explanation5,
                          &Explanation6}) {
        *line = NewLabel(QStringLiteral("lbFreeTextHeatDissi%1").arg(++number), ExplanationGroup);
        lines->addWidget(*line);
    }
}
