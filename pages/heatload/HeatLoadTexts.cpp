/*
 * Words the headless heat-load page: Page_2's texts are loaded first, then every entry's group
 * caption is set, the result's included.
 */
#include "pages/heatload/HeatLoadTexts.h"

#include "pages/heatload/HeadlessHeatLoadView.h"
#include "pages/heatload/HeatLoadTextKeys.h"
#include "texts/Language.h"

void ApplyHeatLoadTexts(THeadlessHeatLoadView& View, TLanguage& Language) {
    Language.LoadPage(Page_2);
    for (THeatLoadEntry entry : HeatLoadEntries)
        View.SetGroupCaption(entry, Language.GetTxt(HeatLoadGroupKey(entry)));
}
