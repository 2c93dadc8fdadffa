/*
 * Fills the selection page's captions from the language text store. The kept captions come from
 * the main group first. The group captions, the result-line captions and the remaining kept
 * captions come from Page_1 afterwards. The motor line's caption reads kept captions set earlier
 * in this same function, so the assignments before it must stay in that order.
 */
#include "pages/selection/SelectionTexts.h"

#include "pages/selection/HeadlessSelectionView.h"
#include "pages/selection/SelectionTextKeys.h"
#include "texts/Language.h"

void ApplySelectionTexts(THeadlessSelectionView& View) {
    using namespace SelectionTextKey;
    // The pointer is dereferenced with no check, so the view must already have its language store
    // when this runs.
    TLanguage& language = *View.Language;
    language.LoadPage(MainGroup);
    View.KeptCaptions.AlterationsNote = language.GetTxt(AlterationsNote);
    // The text is cut to RpmTextLength characters; left() returns the whole text when it is
    // shorter.
    View.KeptCaptions.RpmText = language.GetTxt(RpmText).left(RpmTextLength);
    View.KeptCaptions.ThousandsReadings = language.GetTxt(ThousandsReadings);

    // Every GetTxt after this reads Page_1, so the main-group captions must be taken before this
    // call.
    language.LoadPage(Page_1);
    const auto text = [&](const char* key) { return language.GetTxt(key); };
    for (const TSelectionGroup group :
         {TSelectionGroup::CoolerData, TSelectionGroup::OilType, TSelectionGroup::OilFlow,
          TSelectionGroup::MaxTemp, TSelectionGroup::AirTemp, TSelectionGroup::Altitude,
          TSelectionGroup::HeatDiss, TSelectionGroup::Output})
        View.SetGroupCaption(group, text(GroupCaptionKey(group)));

    View.SetResultCaption(TResultLine::OilInletTemp, text(OilInletTemp));
    View.SetResultCaption(TResultLine::OilOutletTemp, text(OilOutletTemp));
    View.SetResultCaption(TResultLine::AirOutletTemp, text(AirOutletTemp));
    // The heat load caption follows the calculation mode as FixedTempSelected stands when the
    // texts are applied.
    View.SetResultCaption(TResultLine::HeatLoad, text(HeatLoadCaptionKey(View.FixedTempSelected)));
    View.SetResultCaption(TResultLine::OilPressure, text(OilPressure));
    View.SetResultCaption(TResultLine::AirFlow, text(AirFlow));
    View.KeptCaptions.MotorCapacity = text(MotorCapacity);
    View.KeptCaptions.PowerCapacity = text(PowerCapacity);
    // Both kept captions are set just above this line. A hydraulic-motor series shows the power
    // caption; any other series, or none (an empty optional compares unequal), shows the motor
    // caption.
    View.SetResultCaption(TResultLine::MotorCapacity, View.SelectedSeries() == HydraulicMotorSeries
                                                          ? View.PowerCapacityCaption()
                                                          : View.MotorCapacityCaption());
    // Any altitude unit but the first counts as feet, including -1 when nothing is picked.
    const bool feet = View.ListIndex(TSelectionList::AltitudeUnit) != 0;
    View.SetResultCaption(TResultLine::NoiseLevel, text(NoiseCaptionKey(feet)));
    View.KeptCaptions.ProtectionStd = text(ProtectionStd);
}
