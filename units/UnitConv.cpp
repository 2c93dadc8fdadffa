/*
 * Converts values between the pages' units and the base units of the calculations, and chooses how
 * many decimals a converted value is shown with. Each quantity has one To-base rule in extended
 * precision; the From-base direction of every quantity but temperature divides by that rule's
 * one-unit factor rounded to single precision. Converted then rounds the result to float once and
 * derives the decimals from it through one of four DecimalScheme instances. StringToFloat is the
 * one member that needs an object: it reads a typed number and sends the message of an unreadable
 * entry to the message service given at construction.
 */
#include "units/UnitConv.h"

#include "core/CodePoints.h"
#include "core/RegionalSettings.h"
#include "core/VisibleText.h"
#include "units/NumericText.h"

#include <cmath>
#include <limits>

// Indexed by heat unit ordinal (W, kW, kcal/h, BTU/h, HP): one decimal for kW and HP, none for the
// others.
const std::array<int, LastHeatUnit + 1> HeatUnitDecimals = {0, 1, 0, 0, 1};
// kPa times the factor gives bar, kPa and psi, in that order; 100 kPa is 1 bar and about 14.5 psi.
const std::array<double, LastPressureUnit + 1> PressureFromkPa = {0.01, 1, 0.14503774};

namespace {

using Extended = long double;

// The To-base rule of each quantity: value in the given unit -> base unit.
Extended TempToBase(Extended v, int unit) {
    // Every ordinal other than C, -1 included, is read as Fahrenheit: 212 gives (212 - 32) / 1.8 =
    // 100.
    return unit == Ord(TTemperature::C) ? v : (v - 32) / 1.8L;
}

Extended FlowToBase(Extended v, int unit) {
    switch (unit) {
    case Ord(TFlow::m3_h):
        // 1 m³/h is 1000 litres per 60 minutes, about 16.67 l/min.
        return v * 50 / 3;
    case Ord(TFlow::l_min):
        return v;
    case Ord(TFlow::kg_sec): // of oil at 0.89 kg/l
        // 1 kg/s is 60 kg/min, which at 0.89 kg/l is about 67.4 l/min.
        return v * 60 / 0.89L;
    case Ord(TFlow::ft3_hr):
        // 1 ft³/h is about 28.3 litres per 60 minutes, 0.472 l/min.
        return v * 0.472L;
    case Ord(TFlow::USgal_min):
        return v * 3.785L;
    default: // lb/h: a mass flow like kg/s, so the same oil density turns it into a volume
        // Pounds to kilograms, per hour to per minute, then the density: 1000 lb/h gives about
        // 8.49 l/min.
        return v * 0.45359237L / 60 / 0.89L;
    }
}

Extended HeatToBase(Extended v, int unit) {
    switch (unit) {
    case Ord(THeatFlow::W):
        return v / 1000;
    case Ord(THeatFlow::kW):
        return v;
    case Ord(THeatFlow::kcal_hr):
        return v / 860.4L;
    case Ord(THeatFlow::BTU_hr):
        return v / 3412;
    default: // HP
        // Every other ordinal, -1 included, is HP.
        return v / 1.341L;
    }
}

// 4.16 rather than 4.1868: the factor the catalogue figures were prepared with.
Extended CapacityToBase(Extended v, int unit) {
    return unit == Ord(THeatCapacity::KJ_Kg_K) ? v : v * 4.16L;
}

Extended LengthToBase(Extended v, int unit) {
    return unit == Ord(TLength::m) ? v : v * 0.3048L;
}

Extended VolumeToBase(Extended v, int unit) {
    switch (unit) {
    case Ord(TVolume::liter):
        return v;
    case Ord(TVolume::m3):
        return v * 1000;
    case Ord(TVolume::quarts):
        return v / 1.057L;
    case Ord(TVolume::in3):
        return v / 61.02L;
    default: // US gallon
        return v / 0.2642L;
    }
}

Extended DensityToBase(Extended v, int unit) {
    switch (unit) {
    case Ord(TDensity::kg_dm3):
        return v;
    case Ord(TDensity::lb_ft3):
        return v / 62.43L;
    default: // lb/in3
        return v / 0.03613L;
    }
}

Extended WeightToBase(Extended v, int unit) {
    // Every ordinal other than lb, -1 included, is kg.
    return unit == Ord(TWeight::lb) ? v / 2.204623L : v;
}

// The From-base conversion divides by the single-precision To-base factor of the unit, so
// both directions agree up to rounding, including for the "any other" rows.
Extended FromBase(Extended (*toBase)(Extended, int), float value, int unit) {
    // The factor is that of one unit: for BTU/h it is 1/3412 as a float, so 1 kW comes back as
    // about 3412, off only by the float rounding of that factor.
    const float factor = static_cast<float>(toBase(1, unit));
    return static_cast<Extended>(value) / factor;
}

// The result is rounded to single precision once, and its decimals follow from that value.
float Converted(Extended value, int (*scheme)(float), int& decimals) {
    // The scheme sees the rounded float, so a value that rounds across a band bound, such as
    // 9.99999999 becoming 10, gets the decimals of the band it lands in.
    const auto result = static_cast<float>(value);
    decimals = scheme(result);
    return result;
}

// Each template argument is the decimal count of one band, from [0.0001, 0.001) up to [100,
// infinity).
template <int Below1e4, int Below1e3, int Below1e2, int Below1e1, int Below1, int Below10,
          int Below100>
int DecimalScheme(float v) {
    // Zero, negative values and anything below 0.0001 stop here; a NaN fails every test and gets
    // the count for 100 and up.
    if (v < 0.0001f)
        return 1;
    if (v < 0.001f)
        return Below1e4;
    if (v < 0.01f)
        return Below1e3;
    if (v < 0.1f)
        return Below1e2;
    if (v < 1)
        return Below1e1;
    if (v < 10)
        return Below1;
    if (v < 100)
        return Below10;
    return Below100;
}

} // namespace

int TUnitConv::DecimalsFor3Digits(float Value) {
    // 0.5 gives three decimals, 5 gives two, 50 gives one, and every value from 100 up gives none.
    return DecimalScheme<3, 3, 3, 3, 2, 1, 0>(Value);
}
int TUnitConv::DecimalsFor1Digit(float Value) {
    return DecimalScheme<4, 3, 2, 1, 0, 0, 0>(Value);
}
int TUnitConv::DecimalsFor3DigitsMax2(float Value) {
    // Like DecimalsFor3Digits from 1 up, but two decimals for every value from 0.0001 to below 1.
    return DecimalScheme<2, 2, 2, 2, 2, 1, 0>(Value);
}
int TUnitConv::DecimalsFor2Digits(float Value) {
    // 0.05 gives three decimals ("0.050"), 7.5 gives one, 42 gives none.
    return DecimalScheme<5, 4, 3, 2, 1, 0, 0>(Value);
}

float TUnitConv::TempToC(int& Decimals, float Value, int UnitIndex) {
    return Converted(TempToBase(Value, UnitIndex), DecimalsFor1Digit, Decimals);
}

float TUnitConv::TempFromC(int& Decimals, float Value, int UnitIndex) {
    const Extended v = Value;
    // Not through FromBase: the offset of 32 means no single factor gives the rule, so it is
    // written out; 100 degC gives 212.
    return Converted(UnitIndex == Ord(TTemperature::C) ? v : v * 1.8L + 32, DecimalsFor1Digit,
                     Decimals);
}

float TUnitConv::FlowToLitresPerMin(int& Decimals, float Value, int UnitIndex) {
    return Converted(FlowToBase(Value, UnitIndex), DecimalsFor2Digits, Decimals);
}

float TUnitConv::FlowFromLitresPerMin(int& Decimals, float Value, int UnitIndex) {
    return Converted(FromBase(FlowToBase, Value, UnitIndex), DecimalsFor3Digits, Decimals);
}

float TUnitConv::HeatTokW(int& Decimals, float Value, int UnitIndex) {
    return Converted(HeatToBase(Value, UnitIndex), DecimalsFor3DigitsMax2, Decimals);
}

float TUnitConv::HeatFromkW(int& Decimals, float Value, int UnitIndex) {
    return Converted(FromBase(HeatToBase, Value, UnitIndex), DecimalsFor3DigitsMax2, Decimals);
}

float TUnitConv::HeatCapacityToKJKgK(int& Decimals, float Value, int UnitIndex) {
    return Converted(CapacityToBase(Value, UnitIndex), DecimalsFor3DigitsMax2, Decimals);
}

float TUnitConv::HeatCapacityFromKJKgK(int& Decimals, float Value, int UnitIndex) {
    return Converted(FromBase(CapacityToBase, Value, UnitIndex), DecimalsFor3DigitsMax2, Decimals);
}

float TUnitConv::LengthToMetres(int& Decimals, float Value, int UnitIndex) {
    return Converted(LengthToBase(Value, UnitIndex), DecimalsFor2Digits, Decimals);
}

float TUnitConv::LengthFromMetres(int& Decimals, float Value, int UnitIndex) {
    return Converted(FromBase(LengthToBase, Value, UnitIndex), DecimalsFor3Digits, Decimals);
}

float TUnitConv::VolumeToLitres(int& Decimals, float Value, int UnitIndex) {
    return Converted(VolumeToBase(Value, UnitIndex), DecimalsFor2Digits, Decimals);
}

float TUnitConv::VolumeFromLitres(int& Decimals, float Value, int UnitIndex) {
    return Converted(FromBase(VolumeToBase, Value, UnitIndex), DecimalsFor2Digits, Decimals);
}

float TUnitConv::DensityToKgPerDm3(int& Decimals, float Value, int UnitIndex) {
    return Converted(DensityToBase(Value, UnitIndex), DecimalsFor3Digits, Decimals);
}

float TUnitConv::DensityFromKgPerDm3(int& Decimals, float Value, int UnitIndex) {
    return Converted(FromBase(DensityToBase, Value, UnitIndex), DecimalsFor3Digits, Decimals);
}

float TUnitConv::WeightToKg(int& Decimals, float Value, int UnitIndex) {
    return Converted(WeightToBase(Value, UnitIndex), DecimalsFor2Digits, Decimals);
}

float TUnitConv::WeightFromKg(int& Decimals, float Value, int UnitIndex) {
    return Converted(FromBase(WeightToBase, Value, UnitIndex), DecimalsFor2Digits, Decimals);
}

double TUnitConv::SpecificDissipationInBTU_hr_F(double KWPerK) {
    int decimals = 0;
    // The kW/K figure is converted as a heat from kW to BTU/h in single precision, and dividing by
    // 1.8 turns per kelvin into per degree Fahrenheit: 1 kW/K gives about 3412 / 1.8 = 1896.
    return HeatFromkW(decimals, static_cast<float>(KWPerK), Ord(THeatFlow::BTU_hr)) / 1.8;
}

double TUnitConv::SpecificDissipationInHP_F(double KWPerK) {
    int decimals = 0;
    return HeatFromkW(decimals, static_cast<float>(KWPerK), Ord(THeatFlow::HP)) / 1.8;
}

double TUnitConv::SpecificDissipationFromkWPerK(double KWPerK, int HeatUnitIndex) {
    switch (HeatUnitIndex) {
    case Ord(THeatFlow::BTU_hr):
        return SpecificDissipationInBTU_hr_F(KWPerK);
    case Ord(THeatFlow::HP):
        return SpecificDissipationInHP_F(KWPerK);
    default:
        // W, kW, kcal/h and unknown ordinals keep the kW/K value, which SpecificHeatUnitLabel
        // labels kW/°C.
        return KWPerK;
    }
}

bool TUnitConv::StringToFloat(float& Value, const QString& Text, const QString& Caption) const {
    // Worded only when needed: nearly every entry reads, and a batch reads millions.
    const auto message = [&] {
        return LeftCodePoints(
            Caption + QStringLiteral(": ") + EchoedValue(Text) + QStringLiteral(" ?"), 255);
    };
    // "68,200" under English settings may be 68200 as well as 68.2: a guess would size for a
    // heat a thousand times off, so the user chooses.
    if (const std::optional<TThousandsReadings> readings =
            ThousandsReadings(Text, Regional().GroupSeparator)) {
        // The readings are put into the page's wording; with no wording given, choice stays empty
        // and the message names no readings.
        QString choice = ThousandsReadingsText;
        choice.replace(QStringLiteral("%1"), readings->Thousands)
            .replace(QStringLiteral("%2"), readings->Decimal);
        MessageService.Error(choice.isEmpty()
                                 ? message()
                                 : LeftCodePoints(message() + QLatin1Char(' ') + choice, 255));
        return false;
    }
    // Point and comma both become the regional separator before parsing, so "2.5" and "2,5" read
    // alike under any settings; a text holding both signs then has two separators and does not
    // parse.
    const std::optional<double> number = ParseRegionalNumber(WithRegionalSeparator(Text));
    // Beyond single precision the entry cannot be held: it is as unreadable as a typo.
    if (!number || std::fabs(*number) > std::numeric_limits<float>::max()) {
        MessageService.Error(message());
        return false;
    }
    Value = static_cast<float>(*number);
    return true;
}

QString TUnitConv::WithRegionalSeparator(const QString& Text) {
    return ::WithRegionalSeparator(Text);
}

int TUnitConv::DecimalsTyped(const QString& Text) {
    const qsizetype last =
        std::max(Text.lastIndexOf(QLatin1Char('.')), Text.lastIndexOf(QLatin1Char(',')));
    // Everything after the last sign counts, an exponent too: "12.345" gives 3, "1,5E3" gives 3,
    // "12." gives 0.
    return last < 0 ? 0 : static_cast<int>(Text.size() - last - 1);
}
