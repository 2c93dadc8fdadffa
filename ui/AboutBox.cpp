/*
 * Builds a modal, fixed-size dialog: a white, sunken panel holding the logo above five bold
 * labels, with an OK button centred below it. The constructor only lays the box out. The texts
 * come from the language store's about page in PrepareToShow, so labels stay empty until it runs.
 * ShowModal prepares the box, sizes it to its contents, centres it on its screen, gives OK the
 * focus and blocks in exec until the box is accepted.
 */
#include "ui/AboutBox.h"

#include "texts/Language.h"
#include "texts/TextHelpers.h"
#include "ui/Artwork.h"
#include "ui/Controls.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
const QString ProductName = QStringLiteral("Air Oil Cooler Software");
// The about box names the release it belongs to, whatever number the window title carries.
const QString AboutVersionNumber = QStringLiteral("2.03");
} // namespace

TAboutBox::TAboutBox(QWidget* Parent)
    : QDialog(Parent), AboutPanel(new QFrame(this)), ProgramIcon(new QLabel(AboutPanel)),
      ProductNameLabel(NewLabel(QStringLiteral("lbAboutProductName"), AboutPanel)),
      VersionLabel(NewLabel(QStringLiteral("lbAboutVersion"), AboutPanel)),
      CopyrightLabel(NewLabel(QStringLiteral("lbAboutCopyright"), AboutPanel)),
      CommentLabel1(NewLabel(QStringLiteral("lbAboutComments1"), AboutPanel)),
      CommentLabel2(NewLabel(QStringLiteral("lbAboutComments2"), AboutPanel)),
      OKButton(NewButton(QStringLiteral("OKButton"), this)) {
    setObjectName(QStringLiteral("AboutBox"));
    setModal(true);
    AboutPanel->setObjectName(QStringLiteral("plAbout"));
    AboutPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    AboutPanel->setLineWidth(2);
    // The panel is white whatever its parent's colour.
    QPalette white = AboutPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    AboutPanel->setPalette(white);
    // Without autoFillBackground, the palette's Window colour would not be painted behind the
    // panel.
    AboutPanel->setAutoFillBackground(true);

    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(LogoPixmap(QSize(220, 56)));
    ProgramIcon->setAlignment(Qt::AlignCenter);
    for (QLabel* label :
         {ProductNameLabel, VersionLabel, CopyrightLabel, CommentLabel1, CommentLabel2}) {
        // Copies each label's own font so that only its weight changes.
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    CommentLabel1->setWordWrap(true);
    CommentLabel2->setWordWrap(true);

    auto* panel = new QVBoxLayout(AboutPanel);
    panel->setContentsMargins(24, 20, 24, 20);
    panel->setSpacing(8);
    panel->addWidget(ProgramIcon);
    panel->addSpacing(8);
    for (QLabel* label :
         {ProductNameLabel, VersionLabel, CopyrightLabel, CommentLabel1, CommentLabel2})
        panel->addWidget(label);

    OKButton->setText(QStringLiteral("OK"));
    OKButton->setDefault(true);
    // Accepting ends exec in ShowModal.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(AboutPanel);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    // A fixed border: the box takes the size its contents need and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TAboutBox::PrepareToShow(TLanguage& TheLanguage) {
    TheLanguage.LoadPage(AboutSec);
    // RemoveAmpersands drops & marks, which a window title would otherwise show as they stand.
    setWindowTitle(RemoveAmpersands(TheLanguage.GetTxt("1")));
    ProductNameLabel->setText(ProductName);
    VersionLabel->setText(TheLanguage.GetTxt("3") + QLatin1Char(' ') + AboutVersionNumber);
    CopyrightLabel->setText(TheLanguage.GetTxt("5"));
    // The comment labels are emptied on every showing, so they never show text.
    CommentLabel1->clear();
    CommentLabel2->clear();
}

void TAboutBox::ShowModal(TLanguage& TheLanguage) {
    PrepareToShow(TheLanguage);
    // Sizes the box before centring so that rect() is its final size.
    adjustSize();
    // Without a screen the box opens wherever it is.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    OKButton->setFocus();
    exec();
}
