/*
 * Builds the print setup dialog's widgets and serves as the view that its TPrintSetupController
 * reads and sets. The constructor lays out the reference column, the language group, the format
 * group and the button row. It wires only the language buttons to the controller; the references
 * and the format are read back when the controller asks for them. ShowModal resets what belongs to
 * one showing and returns true for both OK and Save as, and SaveAsChosen tells the two apart.
 * Checks made by the controller are silenced, so only the user's clicks reach OnLanguagePicked.
 */
#include "ui/PrintSetupDialog.h"

#include "texts/LanguageLocale.h"
#include "ui/Artwork.h"
#include "ui/SloganPanel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The Your reference group's fixed height in pixels; ReferenceColumnWidth below is only the
// column's minimum width, and the layout may widen it.
constexpr int YourRefGroupHeight = 73;
constexpr int ReferenceColumnWidth = 300;
// Languages are listed in rows of two, in the order of their buttons.
constexpr int LanguageColumns = 2;

// Sets the Window colour and turns on background filling. Without setAutoFillBackground a child
// widget does not paint its palette's Window colour, and its parent's background would show
// through instead.
void Fill(QWidget* Control, const QColor& Background) {
    QPalette palette = Control->palette();
    palette.setColor(QPalette::Window, Background);
    Control->setPalette(palette);
    Control->setAutoFillBackground(true);
}

QLineEdit* NewReferenceEntry(const QString& Name, QWidget* Parent) {
    auto* entry = new QLineEdit(Parent);
    entry->setObjectName(Name);
    // The report keeps 50 characters of a reference; the entry takes no more, so nothing
    // typed is dropped unseen.
    entry->setMaxLength(TPrintSetupSettings::MaxReferenceLength);
    return entry;
}

} // namespace

// Members are built in declaration order, so USEdition and Settings exist before PrintSetup
// receives them. PrintSetup is handed this dialog before any of its widgets exist.
TPrintSetupDialog::TPrintSetupDialog(QWidget* Parent, bool& PrintSetupNotYetShown,
                                     const TSettingsRoots& Roots, bool USEdition)
    : QDialog(Parent), USEdition(USEdition), Settings(Roots),
      PrintSetup(*this, Settings, PrintSetupNotYetShown) {
    setObjectName(QStringLiteral("fPrePrint"));
    setWindowTitle(QStringLiteral("Print Page Setup"));
    Fill(this, Qt::white);

    auto* top = new QHBoxLayout;
    top->addWidget(NewReferenceColumn(), 1);
    top->addWidget(NewLanguageGroup(), 1);

    OkButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    OkButton->setObjectName(QStringLiteral("bbOkPrint"));
    SaveAsButton =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QString(), this);
    SaveAsButton->setObjectName(QStringLiteral("bbSaveAsPrint"));
    CancelButton =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    CancelButton->setObjectName(QStringLiteral("bbCancelPrint"));
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    // Save as sets the flag before accepting. ShowModal then returns true just as for OK, and
    // SaveAsChosen reports which button closed the dialog.
    connect(SaveAsButton, &QPushButton::clicked, this, [this] {
        SaveAsPressed = true;
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* logo = new QLabel(this);
    logo->setPixmap(LogoPixmap(QSize(107, 41)));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(logo);
    bottom->addStretch(1);
    bottom->addWidget(OkButton);
    bottom->addWidget(SaveAsButton);
    bottom->addWidget(CancelButton);
    bottom->addWidget(new TSloganPanel(QStringLiteral("pnlEngineeringSuccessPrint"), this));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(NewFormatGroup());
    layout->addLayout(bottom);
    // As large as its captions need in the language shown, and no larger.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Top to bottom, as the user reads the dialog: the references, the language, the format,
    // then the buttons. Of each group of buttons, Tab reaches the checked one.
    QList<QWidget*> chain{YourReferenceEntry, OurReferenceEntry};
    // LanguageButtons holds every language button, hidden ones included; Qt passes over hidden
    // widgets when Tab moves the focus, so only offered languages are reached.
    chain.append(QList<QWidget*>(LanguageButtons.begin(), LanguageButtons.end()));
    chain.append({OdfButton, PdfButton, OkButton, SaveAsButton, CancelButton});
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    // Return in a reference moves on to the next control: a reference is often typed and
    // confirmed with Return, which must not write the report before the rest is filled in.
    for (QLineEdit* entry : {YourReferenceEntry, OurReferenceEntry})
        entry->installEventFilter(this);
}

// Installed only on the two reference entries, so Watched needs no check. Return and Enter are
// swallowed here and never reach the default OK button; every other key and event goes on to
// QDialog.
bool TPrintSetupDialog::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

QWidget* TPrintSetupDialog::NewReferenceColumn() {
    auto* column = new QWidget(this);
    column->setMinimumWidth(ReferenceColumnWidth);
    YourReferenceGroup = new QGroupBox(column);
    YourReferenceGroup->setObjectName(QStringLiteral("gbYourRef"));
    YourReferenceGroup->setFixedHeight(YourRefGroupHeight);
    YourReferenceEntry = NewReferenceEntry(QStringLiteral("edYourRef"), YourReferenceGroup);
    // Made inside the Your reference group but added to no layout, and hidden; ShowModal empties
    // it at each showing.
    YourCommentEntry = NewReferenceEntry(QStringLiteral("edYourComm"), YourReferenceGroup);
    YourCommentEntry->hide();
    (new QVBoxLayout(YourReferenceGroup))->addWidget(YourReferenceEntry);

    OurReferenceGroup = new QGroupBox(column);
    OurReferenceGroup->setObjectName(QStringLiteral("gbOurRef"));
    OurReferenceEntry = NewReferenceEntry(QStringLiteral("edOurRef"), OurReferenceGroup);
    (new QVBoxLayout(OurReferenceGroup))->addWidget(OurReferenceEntry);

    const QColor lightGrey(0xE0, 0xE0, 0xE0);
    Fill(YourReferenceGroup, lightGrey);
    Fill(OurReferenceGroup, lightGrey);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(YourReferenceGroup);
    layout->addWidget(OurReferenceGroup);
    layout->addStretch(1);
    return column;
}

// Every button is made, offered or not, so LanguageButtons[i] always matches
// PrintLanguageButtons()[i]. Only offered buttons take a grid cell, counted by shown: if buttons
// 0, 1 and 3 are offered, they land at row 0 column 0, row 0 column 1 and row 1 column 0, and
// button 2 stays hidden. All share LanguageGroup as parent, so they form one exclusive set.
QWidget* TPrintSetupDialog::NewLanguageGroup() {
    LanguageGroup = new QGroupBox(this);
    LanguageGroup->setObjectName(QStringLiteral("gbLanguage"));
    Fill(LanguageGroup, Qt::white);
    auto* grid = new QGridLayout(LanguageGroup);
    int shown = 0;
    for (int i = 0; i < PrintLanguageButtonCount; ++i) {
        const TPrintLanguageButton& entry = PrintLanguageButtons()[i];
        QRadioButton* button = new QRadioButton(LanguageGroup);
        button->setObjectName(QString::fromLatin1(entry.Name));
        LanguageButtons[i] = button;
        if (EditionOffersLanguage(entry.Language, USEdition)) {
            grid->addWidget(button, shown / LanguageColumns, shown % LanguageColumns);
            ++shown;
        } else {
            button->hide();
        }
        // Only the button turning on acts; the one turning off also emits toggled(false), which
        // does nothing here.
        connect(button, &QRadioButton::toggled, this, [this, language = entry.Language](bool on) {
            if (on)
                PrintSetup.OnLanguagePicked(language);
        });
    }
    return LanguageGroup;
}

QWidget* TPrintSetupDialog::NewFormatGroup() {
    FormatGroup = new QGroupBox(this);
    FormatGroup->setObjectName(QStringLiteral("gbFormat"));
    Fill(FormatGroup, Qt::white);
    // Sharing FormatGroup as parent makes the two buttons exclusive. Neither is connected, because
    // the choice is read through CheckedFormat.
    OdfButton = new QRadioButton(FormatGroup);
    OdfButton->setObjectName(QStringLiteral("rbFormatOdt"));
    PdfButton = new QRadioButton(FormatGroup);
    PdfButton->setObjectName(QStringLiteral("rbFormatPdf"));
    auto* row = new QHBoxLayout(FormatGroup);
    row->addWidget(OdfButton);
    row->addWidget(PdfButton);
    row->addStretch(1);
    return FormatGroup;
}

void TPrintSetupDialog::SetReferenceCaptions(const QString& YourRef, const QString& OurRef) {
    YourReferenceGroup->setTitle(YourRef);
    OurReferenceGroup->setTitle(OurRef);
}

void TPrintSetupDialog::SetLanguageGroupCaption(const QString& Caption) {
    LanguageGroup->setTitle(Caption);
}

// LanguageButtons.at throws std::out_of_range for an index outside 0 to PrintLanguageButtonCount -
// 1.
void TPrintSetupDialog::SetLanguageButtonCaption(int Button, const QString& Caption) {
    LanguageButtons.at(Button)->setText(Caption);
}

bool TPrintSetupDialog::LanguageOffered(int Button) const {
    return EditionOffersLanguage(PrintLanguageButtons().at(Button).Language, USEdition);
}

void TPrintSetupDialog::CheckLanguageButton(int Button) {
    // Checked by the logic, not clicked: no click action runs. The buttons share one parent,
    // so the one checked before unchecks itself.
    QRadioButton* button = LanguageButtons.at(Button);
    const QSignalBlocker quiet(button);
    button->setChecked(true);
}

// Gives the first checked button's index, or nullopt when none has been checked yet.
std::optional<int> TPrintSetupDialog::CheckedLanguageButton() const {
    for (int i = 0; i < PrintLanguageButtonCount; ++i) {
        if (LanguageButtons[i]->isChecked())
            return i;
    }
    return std::nullopt;
}

QString TPrintSetupDialog::YourRefText() const {
    return YourReferenceEntry->text();
}

void TPrintSetupDialog::SetYourRefText(const QString& Text) {
    YourReferenceEntry->setText(Text);
}

QString TPrintSetupDialog::OurRefText() const {
    return OurReferenceEntry->text();
}

void TPrintSetupDialog::SetOurRefText(const QString& Text) {
    OurReferenceEntry->setText(Text);
}

void TPrintSetupDialog::SetFormatCaptions(const QString& Group, const QString& Odf,
                                          const QString& Pdf) {
    FormatGroup->setTitle(Group);
    OdfButton->setText(Odf);
    PdfButton->setText(Pdf);
}

void TPrintSetupDialog::SetSaveAsCaption(const QString& Caption) {
    SaveAsButton->setText(Caption);
}

// Any format other than Pdf checks the ODF button. The format buttons carry no connections, so
// nothing needs silencing here.
void TPrintSetupDialog::CheckFormat(TReportFormat Format) {
    (Format == TReportFormat::Pdf ? PdfButton : OdfButton)->setChecked(true);
}

// Gives Odf unless the PDF button is checked, so the answer is also Odf when neither is checked.
TReportFormat TPrintSetupDialog::CheckedFormat() const {
    return PdfButton->isChecked() ? TReportFormat::Pdf : TReportFormat::Odf;
}

// Resets what belongs to a single showing: the Save as flag and the hidden comment. Making OK the
// default lets Return accept the dialog from anywhere except the reference entries.
bool TPrintSetupDialog::ShowModal() {
    SaveAsPressed = false;
    YourCommentEntry->clear();
    OkButton->setDefault(true);
    // Each showing starts where the user starts: at the first reference.
    YourReferenceEntry->setFocus(Qt::OtherFocusReason);
    // Moves the dialog's centre onto the centre of the screen's free area. For an area from 0,0 to
    // 1919,1039 that centre is 959,519; a 400 by 300 dialog has its rect centre at 199,149, so it
    // moves to 760,370. This is skipped when the dialog has no screen.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // True for OK and for Save as; false for Cancel, Escape or closing the window.
    return exec() == QDialog::Accepted;
}
