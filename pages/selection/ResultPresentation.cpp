/*
 * Turns a Rating and its catalogue record into the texts and background colors of the result
 * panel. The same texts are then reused for the candidate grid's rows and for the report data.
 * PresentRating writes each line through Set, which keeps a line's text and background together.
 * clRed marks the lines whose condition PresentRating tests, and ReadableOn picks the font color
 * for a background. UnitOf maps an entry to the display unit the style picks for it.
 */
#include "pages/selection/ResultPresentation.h"

#include "texts/TextHelpers.h"
#include "units/NumericText.h"
#include "units/QuantityTexts.h"
#include "units/UnitLabels.h"
#include "units/Units.h"

#include <cmath>

namespace {

// The flow unit beside which pressures are given in psi.
constexpr int USGpm = Ord(TFlow::USgal_min);
constexpr int Bar = Ord(TPressure::bar);
constexpr int Psi = Ord(TPressure::psi);
constexpr int HP = Ord(THeatFlow::HP);

void Set(PresentedResult& Shown, TResultLine Line, const QString& Text,
         TColor Background = clWhite) {
    Shown.Values[static_cast<int>(Line)] = Text;
    Shown.Backgrounds[static_cast<int>(Line)] = Background;
}

} // namespace

TColor ReadableOn(TColor Background) {
    // Any background but white gets white text: red gives white, white gives black.
    return Background == clWhite ? clBlack : clWhite;
}

QString ProtectionText(TCoolerType Series, const ModelRecord& Model) {
    // Hydraulic-motor coolers have no electric motor, so no motor protection class.
    if (Series == HydraulicMotorSeries)
        return QString();
    // The IP figure is floored and written with no decimals, so 55.0 gives "IP 55".
    return QStringLiteral("IP ") + FormatFixed(std::floor(Model[Catalogue::IP]), 10, 0);
}

PresentedResult PresentRating(const Rating& Result, const ModelRecord& Model, TCoolerType Series,
                              const PresentationStyle& Style) {
    using enum TResultLine;
    const DisplayUnits& units = Style.Units;
    PresentedResult shown;
    Set(shown, ProtectionStd, ProtectionText(Series, Model));
    // An unrated result is returned with only the protection line set.
    if (!Result.Rated())
        return shown;

    const bool shortfall = Result.RemovesTooLittle;
    // A shortfall reddens the heat line when the inlet temperature is held, and the inlet line
    // otherwise. With a shortfall, InletTempHeld false and the inlet within its maximum, the inlet
    // line is red and the heat line white.
    const TColor heatColor = shortfall && Style.InletTempHeld ? clRed : clWhite;
    const TColor temperatureColor =
        (shortfall && !Style.InletTempHeld) || Result.InletAboveMaximum ? clRed : clWhite;
    // Both outlet lines take one color, decided by OutletMarginKept alone.
    const TColor outletColor = Result.OutletMarginKept ? clWhite : clRed;

    Set(shown, OilInletTemp,
        TemperatureText(static_cast<float>(Result.InletOilTemp), units.OilTemp), temperatureColor);
    Set(shown, OilOutletTemp,
        TemperatureText(static_cast<float>(Result.OutletOilTemp), units.OilTemp), outletColor);
    Set(shown, AirOutletTemp,
        TemperatureText(static_cast<float>(Result.OutletAirTemp), units.AirTemp), outletColor);
    // In held mode the heat line shows the dissipation itself; otherwise it shows the specific
    // dissipation.
    Set(shown, HeatLoad,
        Style.InletTempHeld ? HeatText(Result.Dissipation, units.Heat)
                            : SpecificDissipationText(Result.SpecificDissipation, units.Heat),
        heatColor);
    // Pressures are given in psi only beside US gal/min, and in bar beside any other flow unit.
    Set(shown, OilPressure, PressureDropText(Result.PressureDrop, units.Flow == USGpm ? Psi : Bar));
    Set(shown, AirFlow, AirFlowText(static_cast<float>(Model[Catalogue::AirFlow]), units.Flow));
    Set(shown, MotorCapacity,
        MotorPowerText(static_cast<float>(Model[Catalogue::MotorPower]),
                       Style.USEdition ? HP : units.Heat));
    Set(shown, NoiseLevel, NoiseLevelText(static_cast<float>(Model[Catalogue::NoiseLevel])));
    // The entries take the same colors as their result lines.
    shown.HeatEntryBackground = heatColor;
    shown.MaxTempEntryBackground = temperatureColor;
    return shown;
}

QString TemperatureDifferenceText(double DifferenceK, int TempUnit) {
    // A difference scales by 1.8 without the offset. Subtracting 1e-6 keeps rounding noise from
    // rounding up: 10 K as 18.0000001 °F gives 18, not 19.
    const double shown = TempUnit == Ord(TTemperature::F) ? DifferenceK * 1.8 : DifferenceK;
    return FormatFixed(std::ceil(shown - 1e-6), 10, 0) + QLatin1Char(' ') +
           TemperatureDifferenceUnitLabel(TempUnit);
}

TCandidateRow CandidateRow(const QString& ModelName, const PresentedResult& Shown,
                           bool Undersized) {
    using enum TResultLine;
    // A grid row takes five panel texts: the name, the heat text through TextAfterFirstBlank, the
    // inlet temperature, the noise and the pressure drop.
    return {{ModelName, TextAfterFirstBlank(Shown.Value(HeatLoad)), Shown.Value(OilInletTemp),
             Shown.Value(NoiseLevel), Shown.Value(OilPressure)},
            Undersized};
}

void CopyResultsInto(TSelectionReportData& Data, const PresentedResult& Shown) {
    using enum TResultLine;
    Data.OilInletTemp = Shown.Value(OilInletTemp);
    Data.OilOutletTemp = Shown.Value(OilOutletTemp);
    Data.AirOutletTemp = Shown.Value(AirOutletTemp);
    Data.HeatLoad = Shown.Value(HeatLoad);
    Data.OilPressure = Shown.Value(OilPressure);
    Data.AirFlow = Shown.Value(AirFlow);
    Data.MotorCapacity = Shown.Value(MotorCapacity);
    Data.NoiseLevel = Shown.Value(NoiseLevel);
    Data.Protection = Shown.Value(ProtectionStd);
    Data.HeatLoadHighlighted = Shown.Highlighted(HeatLoad);
    Data.OilInletTempHighlighted = Shown.Highlighted(OilInletTemp);
}

int UnitOf(const DisplayUnits& Units, TSelectionEntry Entry) {
    // HeatDiss breaks out to the final return, so every path returns a unit: the heat unit for
    // HeatDiss and for any value outside the cases.
    switch (Entry) {
    case TSelectionEntry::OilFlow:
        return Units.Flow;
    case TSelectionEntry::MaxTemp:
        return Units.OilTemp;
    case TSelectionEntry::AirTemp:
        return Units.AirTemp;
    case TSelectionEntry::Altitude:
        return Units.Altitude;
    case TSelectionEntry::HeatDiss:
        break;
    }
    return Units.Heat;
}
