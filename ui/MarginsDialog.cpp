/*
 * Builds the service margins dialog as the view that TMarginsController drives. The constructor
 * lays out captions, two short margin entries and their read-only unit boxes in a framed grid, and
 * wires entry edits, the defaults button and OK to the controller. Execute stores the margins to
 * start from in Shown and runs the dialog modally. Each showing hands Shown to the controller,
 * which fills the dialog through the view methods below. Only an OK ending copies the controller's
 * margins back to the caller.
 */
#include "ui/MarginsDialog.h"

#include "ui/Controls.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QColor SkyBlue(0xA6, 0xCA, 0xF0);

// A caption is a sunken, word-wrapped panel. Its palette colour only fills the background because
// autoFillBackground is switched on.
QLabel* NewStaticText(const QString& Name, QWidget* Parent) {
    QLabel* text = NewLabel(Name, Parent);
    text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text->setWordWrap(true);
    text->setMargin(3);
    QPalette palette = text->palette();
    palette.setColor(QPalette::Window, SkyBlue);
    text->setPalette(palette);
    text->setAutoFillBackground(true);
    return text;
}

// A margin entry takes at most two characters, right-aligned in a narrow fixed-width box.
QLineEdit* NewMarginEntry(const QString& Name, QWidget* Parent) {
    QLineEdit* entry = NewEntry(Name, Parent);
    entry->setMaxLength(2);
    entry->setFixedWidth(48);
    entry->setAlignment(Qt::AlignRight);
    return entry;
}

// The unit beside a margin: shown, never typed into or tabbed to.
QLineEdit* NewUnitText(const QString& Name, QWidget* Parent) {
    QLineEdit* unit = NewEntry(Name, Parent);
    unit->setText(QStringLiteral("°C"));
    unit->setReadOnly(true);
    unit->setFocusPolicy(Qt::NoFocus);
    unit->setFixedWidth(40);
    QFont bold = unit->font();
    bold.setBold(true);
    unit->setFont(bold);
    return unit;
}

} // namespace

// Controller is declared after every widget pointer, so it is constructed last. Every control
// therefore exists before the controller gets this dialog as its view.
TMarginsDialog::TMarginsDialog(QWidget* Parent, TMessageService& Messages)
    : QDialog(Parent), Frame(new QFrame(this)),
      MarginsCaption(NewStaticText(QStringLiteral("stTempDev"), Frame)),
      OutletMarginCaption(NewStaticText(QStringLiteral("stAirOutOilOutDiff"), Frame)),
      OutletMarginEntry(NewMarginEntry(QStringLiteral("edAirOutOilOutDiff"), Frame)),
      OutletMarginUnit(NewUnitText(QStringLiteral("edUnitAirOutOilOutDiff"), Frame)),
      InletMarginCaption(NewStaticText(QStringLiteral("stOilMaxOilOutDiff"), Frame)),
      InletMarginEntry(NewMarginEntry(QStringLiteral("edOilMaxOilOutDiff"), Frame)),
      InletMarginUnit(NewUnitText(QStringLiteral("edUnitOilMaxOilOutDiff"), Frame)),
      DefaultMarginsButton(NewButton(QStringLiteral("btDefaultValues"), Frame)),
      OkButton(NewButton(QStringLiteral("OKBtn"), this)),
      CancelButton(NewButton(QStringLiteral("CancelBtn"), this)), Controller(*this, Messages) {
    setObjectName(QStringLiteral("dlgTempDev"));
    setModal(true);
    Frame->setFrameStyle(QFrame::Box | QFrame::Sunken);

    DefaultMarginsButton->setText(QStringLiteral("Restore program default values"));
    QFont bold = DefaultMarginsButton->font();
    bold.setBold(true);
    DefaultMarginsButton->setFont(bold);
    OkButton->setText(QStringLiteral("OK"));
    OkButton->setDefault(true);
    CancelButton->setText(QStringLiteral("Cancel"));

    // Each entry's edits reach the controller tagged with the entry they came from. SetEntryText
    // blocks these signals, so the controller's own writes never come back as user edits.
    for (TMarginEntry entry : {TMarginEntry::AirOutOilOut, TMarginEntry::OilMaxOilOut})
        connect(EntryOf(entry), &QLineEdit::textChanged, this,
                [this, entry] { Controller.OnEntryChanged(entry); });
    connect(DefaultMarginsButton, &QPushButton::clicked, this,
            [this] { Controller.RestoreDefaultMargins(); });
    // The controller's Accept runs before the dialog closes as accepted, so Execute reads the
    // controller's margins only after Accept. Cancel only rejects and never reaches the
    // controller.
    connect(OkButton, &QPushButton::clicked, this, [this] {
        Controller.Accept();
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* area = new QGridLayout(Frame);
    // Captions sit in column 0, at least 320 wide. The heading caption and the defaults button
    // span all three columns.
    area->setColumnMinimumWidth(0, 320);
    area->addWidget(MarginsCaption, 0, 0, 1, 3);
    area->addWidget(OutletMarginCaption, 1, 0);
    area->addWidget(OutletMarginEntry, 1, 1);
    area->addWidget(OutletMarginUnit, 1, 2);
    area->addWidget(InletMarginCaption, 2, 0);
    area->addWidget(InletMarginEntry, 2, 1);
    area->addWidget(InletMarginUnit, 2, 2);
    area->addWidget(DefaultMarginsButton, 3, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame);
    layout->addLayout(buttons);
    // The dialog takes exactly its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// On Cancel, or when the dialog is closed from its title bar, exec gives Rejected and the caller's
// Margins stay as they were.
bool TMarginsDialog::Execute(TServiceMargins& Margins) {
    Shown = Margins;
    if (exec() != QDialog::Accepted)
        return false;
    Margins = Controller.Margins();
    return true;
}

QLineEdit* TMarginsDialog::EntryOf(TMarginEntry entry) const {
    return entry == TMarginEntry::AirOutOilOut ? OutletMarginEntry : InletMarginEntry;
}

// The controller is refilled from Shown on every showing, so a reused dialog starts from the
// latest Execute's margins, not from the last showing's edits. The dialog is then centred on its
// screen's available area; without a screen it stays where it is.
void TMarginsDialog::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    Controller.OnShown(Shown);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void TMarginsDialog::SetCaption(const QString& caption) {
    setWindowTitle(caption);
}

void TMarginsDialog::SetStaticText(TMarginText text, const QString& value) {
    switch (text) {
    case TMarginText::TempDev:
        MarginsCaption->setText(value);
        return;
    case TMarginText::AirOutOilOutDiff:
        OutletMarginCaption->setText(value);
        return;
    case TMarginText::OilMaxOilOutDiff:
        InletMarginCaption->setText(value);
        return;
    }
}

QString TMarginsDialog::EntryText(TMarginEntry entry) const {
    return EntryOf(entry)->text();
}

void TMarginsDialog::SetEntryText(TMarginEntry entry, const QString& text) {
    // Setting the text also forgets the entry's undo history.
    QLineEdit* edit = EntryOf(entry);
    // The blocker re-enables the entry's signals when it goes out of scope.
    const QSignalBlocker quiet(edit);
    edit->setText(text);
}

void TMarginsDialog::SelectEntryText(TMarginEntry entry) {
    EntryOf(entry)->selectAll();
}

void TMarginsDialog::SetEntryFocus(TMarginEntry entry) {
    EntryOf(entry)->setFocus();
}
