/*
 * Gathers the selection page's captions from the language store into one value, then picks the
 * caption each result line shows. Read loads the MainGroup page and reads the note, the rpm word,
 * the thousands readings and each series' model list, then loads Page_1 for the group captions,
 * the result-line captions and the texts that refuse a cooler. Each key is read after the page it
 * is taken from has been loaded. ResultCaption chooses among the stored texts by the series, the
 * altitude unit and the inlet-temperature mode.
 */
#include "pages/selection/SelectionCaptions.h"

#include "pages/selection/SelectionTextKeys.h"
#include "texts/Language.h"

namespace {

// How much of the texts that say no cooler was chosen, and of the word for rpm, the page takes.
constexpr qsizetype NoCoolerTextLength = 80;
constexpr qsizetype RpmWordLength = 10;

} // namespace

SelectionCaptions SelectionCaptions::Read(TLanguage& Language) {
    namespace Key = SelectionTextKey;
    SelectionCaptions captions;
    Language.LoadPage(MainGroup);
    captions.AlterationsNote = Language.GetTxt(Key::AlterationsNote);
    // The rpm word is cut to its first 10 characters. It must be read before the loop below,
    // because each series' model list is built with it.
    captions.RpmWord = Language.GetTxt(Key::RpmText).left(RpmWordLength);
    captions.ThousandsReadings = Language.GetTxt(Key::ThousandsReadings);
    for (TCoolerType series :
         {AcMotorSeries, DcMotorSeries, HydraulicMotorSeries, CoolingSystemSeries})
        captions.SeriesModels[series] = ModelListOf(series, captions.RpmWord);

    Language.LoadPage(Page_1);
    const auto text = [&](const char* key) { return Language.GetTxt(key); };
    // The array is filled by position, so each TSelectionGroup value from 0 up to Groups.size() -
    // 1 must be that group's index.
    for (int group = 0; group < static_cast<int>(captions.Groups.size()); ++group)
        captions.Groups[group] = text(GroupCaptionKey(static_cast<TSelectionGroup>(group)));
    captions.OilInletTemp = text(Key::OilInletTemp);
    captions.OilOutletTemp = text(Key::OilOutletTemp);
    captions.AirOutletTemp = text(Key::AirOutletTemp);
    captions.HeatAtHeldInlet = text(Key::HeatLoadAtFixedTemp);
    captions.SpecificDissipation = text(Key::SpecificHeatLoad);
    captions.OilPressure = text(Key::OilPressure);
    captions.AirFlow = text(Key::AirFlow);
    captions.MotorCapacity = text(Key::MotorCapacity);
    captions.FanPower = text(Key::PowerCapacity);
    captions.NoiseAt1m = text(Key::NoiseAt1m);
    captions.NoiseAt3ft = text(Key::NoiseAt3ft);
    captions.Protection = text(Key::ProtectionStd);
    captions.OutOfRange = text(Key::OutOfRange);
    // Both refusal texts are cut to their first 80 characters.
    captions.NoCooler = text(Key::NoCooler).left(NoCoolerTextLength);
    captions.NotRecommended = text(Key::NotRecommended).left(NoCoolerTextLength);
    captions.AirTooClose = text(Key::AirTooClose);
    return captions;
}

QString SelectionCaptions::ResultCaption(TResultLine Line, TCoolerType Series, bool AltitudeInFeet,
                                         bool InletTempHeld) const {
    switch (Line) {
    case TResultLine::OilInletTemp:
        return OilInletTemp;
    case TResultLine::OilOutletTemp:
        return OilOutletTemp;
    case TResultLine::AirOutletTemp:
        return AirOutletTemp;
    case TResultLine::HeatLoad:
        // While the inlet temperature is held, the line shows the heat load at that temperature;
        // otherwise it shows the specific dissipation.
        return InletTempHeld ? HeatAtHeldInlet : SpecificDissipation;
    case TResultLine::OilPressure:
        return OilPressure;
    case TResultLine::AirFlow:
        return AirFlow;
    case TResultLine::MotorCapacity:
        // Hydraulic-motor coolers have a fan driven by the system's own oil: its power is asked.
        return Series == HydraulicMotorSeries ? FanPower : MotorCapacity;
    case TResultLine::NoiseLevel:
        // A feet altitude unit switches the noise caption from 1 m to 3 ft.
        return AltitudeInFeet ? NoiseAt3ft : NoiseAt1m;
    case TResultLine::ProtectionStd:
        // Hydraulic-motor coolers get an empty caption for the protection line.
        return Series == HydraulicMotorSeries ? QString() : Protection;
    }
    // Reached only for a Line value that none of the cases cover, which yields an empty caption.
    return QString();
}
