/*
 * Keeps each caption the controller sets in the headless view's fields, and counts every modal
 * showing.
 */
#include "pages/printsetup/HeadlessPrintSetupView.h"

void THeadlessPrintSetupView::SetReferenceCaptions(const QString& YourRef, const QString& OurRef) {
    YourRefCaption = YourRef;
    OurRefCaption = OurRef;
}

void THeadlessPrintSetupView::SetLanguageButtonCaption(int Button, const QString& Caption) {
    // A button outside 0 to PrintLanguageButtonCount - 1 makes at() throw std::out_of_range.
    ButtonCaptions.at(Button) = Caption;
}

void THeadlessPrintSetupView::SetFormatCaptions(const QString& Group, const QString& Odf,
                                                const QString& Pdf) {
    FormatCaptions = {Group, Odf, Pdf};
}

bool THeadlessPrintSetupView::ShowModal() {
    ++Showings;
    // Without OnShowModal the dialog answers Cancel, so no choice is handed over.
    return OnShowModal ? OnShowModal() : false;
}
