/*
 * Builds the start page: a framed title in large blue type, a row of product pictures and the
 * shared rights-and-slogan footer, centred in one column. The catalogue model-name list is made
 * here too but hidden; the page exposes it and the footer's labels as members for others to fill.
 */
#include "ui/StartPage.h"

#include "ui/Artwork.h"
#include "ui/Controls.h"
#include "ui/PageFooter.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QFrame* FramedTitle(QWidget* Parent) {
    auto* frame = new QFrame(Parent);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    auto* title = new QLabel(QStringLiteral("Air Oil Cooler Software"), frame);
    QFont font = title->font();
    // The title's point size is 2.4 times the inherited one: a 9 pt font becomes 21.6 pt.
    font.setPointSizeF(font.pointSizeF() * 2.4);
    title->setFont(font);
    title->setStyleSheet(QStringLiteral("color: #1f5f8b;"));
    title->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(36, 14, 36, 14);
    layout->addWidget(title);
    return frame;
}

QWidget* Pictures(QWidget* Parent) {
    auto* band = new QWidget(Parent);
    auto* row = new QGridLayout(band);
    row->setHorizontalSpacing(22);
    // One picture per index from 0 up to ProductPictureCount, each in its own column of row 0,
    // drawn at 150 by 124 pixels with 22 pixels between columns.
    for (int i = 0; i < ProductPictureCount; ++i) {
        row->addWidget(new TProductPictureView(TProductPicture(i), QSize(150, 124), band), 0, i,
                       Qt::AlignCenter);
    }
    return band;
}

} // namespace

TStartPage::TStartPage(QWidget* Parent)
    : TPageWidget(Parent), CatalogueModelNames(NewList(QStringLiteral("cbShadow"), {}, this)) {
    CatalogueModelNames->hide();
    auto* footer = new TPageFooter(QStringLiteral("lbMainPageRights"),
                                   QStringLiteral("pnlEngineeringSuccessMain"), this);
    StartPageRights = footer->Rights;
    StartPageSlogan = footer->Slogan;

    auto* page = new QVBoxLayout(this);
    // Stretch factors 2, 1 and 3 share the free height: with 120 spare pixels, 40 go above the
    // title, 20 between title and pictures and 60 between pictures and footer.
    page->addStretch(2);
    page->addWidget(FramedTitle(this), 0, Qt::AlignHCenter);
    page->addStretch(1);
    page->addWidget(Pictures(this), 0, Qt::AlignHCenter);
    page->addStretch(3);
    page->addWidget(footer);
}
