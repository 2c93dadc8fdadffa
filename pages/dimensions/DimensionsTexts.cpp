/*
 * Loads the Page_3 texts into the headless view's captions, in the order of TDimensionCaptions'
 * fields.
 */
#include "pages/dimensions/DimensionsTexts.h"

#include "pages/dimensions/DimensionsTextKeys.h"
#include "pages/dimensions/HeadlessDimensionsView.h"
#include "texts/Language.h"

void ApplyDimensionsTexts(TLanguage& Language, THeadlessDimensionsView& View) {
    using namespace DimensionsTextKey;
    Language.LoadPage(Page_3);
    // The braced list fills the fields by position, so reordering TDimensionCaptions needs the
    // same order here; RpmText has no key on this page and keeps the view's earlier value.
    View.KeptCaptions = {Language.GetTxt(FixMotorCapacity),  Language.GetTxt(FixWeight),
                         Language.GetTxt(FixCoolArea),       Language.GetTxt(FixOilVolume),
                         Language.GetTxt(FreeSpaceText1),    Language.GetTxt(FreeSpaceText2),
                         Language.GetTxt(VhmFreeSpaceText1), Language.GetTxt(VhmFreeSpaceText2),
                         Language.GetTxt(FanPowerText),      View.KeptCaptions.RpmText};
}
