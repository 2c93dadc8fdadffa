#pragma once

#include "core/MessageService.h"

#include "units/Units.h"
#include <optional>

#include <QString>

#include <array>

// The lowest temperature there is, in degC: no typed temperature may lie below it.
constexpr double AbsoluteZero = -273.15;

// Decimals and factors of the result formatters, by unit ordinal; their unit texts are in
// units/UnitLabels.h.
extern const std::array<int, LastHeatUnit + 1> HeatUnitDecimals;
extern const std::array<double, LastPressureUnit + 1> PressureFromkPa;

// Converts values between the units of the pages and the base units of the calculations
// (l/min, degC, kW, KJ/Kg K, m, litre, kg/dm3, kg), and reports through `Decimals` how many
// decimals the converted value is shown with. Values are single precision at the interface;
// inside, the arithmetic runs in extended precision and is rounded once on return.
//
// Unit ordinals are plain ints: a list with nothing selected reports -1, which converts like
// the last unit of its list.
//
// The conversions hold no state and are called on the class. An object is made only to read a
// typed number, whose message needs somewhere to go.
class TUnitConv {
public:
    // Messages of unreadable entries go to `messages`, worded for a number that reads two ways
    // with `thousandsReadings` ("Write %1 or %2", from the language the page is shown in);
    // without it such a message names no readings.
    explicit TUnitConv(TMessageService& messages, QString thousandsReadings = {})
        : MessageService(messages), ThousandsReadingsText(std::move(thousandsReadings)) {}

    static float TempToC(int& Decimals, float Value, int UnitIndex);
    static float TempFromC(int& Decimals, float Value, int UnitIndex);
    static float FlowToLitresPerMin(int& Decimals, float Value, int UnitIndex);
    static float FlowFromLitresPerMin(int& Decimals, float Value, int UnitIndex);
    static float HeatTokW(int& Decimals, float Value, int UnitIndex);
    static float HeatFromkW(int& Decimals, float Value, int UnitIndex);
    static float HeatCapacityToKJKgK(int& Decimals, float Value, int UnitIndex);
    static float HeatCapacityFromKJKgK(int& Decimals, float Value, int UnitIndex);
    static float LengthToMetres(int& Decimals, float Value, int UnitIndex);
    static float LengthFromMetres(int& Decimals, float Value, int UnitIndex);
    static float VolumeToLitres(int& Decimals, float Value, int UnitIndex);
    static float VolumeFromLitres(int& Decimals, float Value, int UnitIndex);
    static float DensityToKgPerDm3(int& Decimals, float Value, int UnitIndex);
    static float DensityFromKgPerDm3(int& Decimals, float Value, int UnitIndex);
    static float WeightToKg(int& Decimals, float Value, int UnitIndex);
    static float WeightFromKg(int& Decimals, float Value, int UnitIndex);

    // A specific heat dissipation in kW/K expressed in BTU/hr/°F and in HP/°F.
    static double SpecificDissipationInBTU_hr_F(double KWPerK);
    static double SpecificDissipationInHP_F(double KWPerK);
    // A specific heat dissipation in kW/K in the unit that goes with the heat unit
    // `HeatUnitIndex` (units/UnitLabels.h names it): per degree Fahrenheit for BTU/hr and HP,
    // unchanged for the others.
    static double SpecificDissipationFromkWPerK(double KWPerK, int HeatUnitIndex);

    // How many decimals a value of this magnitude is shown with: enough for as many significant
    // digits as the name says while the value is below 100, and none from 100 up.
    // DecimalsFor3Digits stops at three decimals (below 0.1), DecimalsFor3DigitsMax2 at two
    // (below 1); the one- and two-digit schemes hold down to 0.0001. Below 0.0001, zero and
    // negative values among them, every scheme gives one decimal.
    static int DecimalsFor3Digits(float Value);
    static int DecimalsFor1Digit(float Value);
    static int DecimalsFor3DigitsMax2(float Value);
    static int DecimalsFor2Digits(float Value);

    // Reads a typed number with a point or a comma as decimal sign. On failure shows
    // "caption: text ?" as an error (the text as EchoedValue quotes it), leaves `Value`
    // unchanged and returns false. A number whose only separator is the regional group
    // separator where a thousands separator would stand ("68,200") fails too: its message goes
    // on with the two readings in the words the converter was given.
    bool StringToFloat(float& Value, const QString& Text, const QString& Caption) const;
    static QString WithRegionalSeparator(const QString& Text);
    // The decimals a number was typed with: the characters after the last "." or "," of the
    // text; 0 when it has neither.
    static int DecimalsTyped(const QString& Text);

private:
    TMessageService& MessageService;
    QString ThousandsReadingsText;
};
