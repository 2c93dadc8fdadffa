/*
 * Holds the label lists of the units shown in pages and result texts, and finds which label of a
 * list a typed unit names. TypedUnitIndex compares the typed text with each label through
 * SameUnit, which ignores degree signs, case and the difference between superscript and plain 2
 * and 3, falling back to Normalised only for other non-ASCII characters. TypedHeatUnitIndex tries
 * both spellings of the heat units. The lists are function-local statics built on first call, so
 * the references handed out stay valid for the life of the program.
 */
#include "units/UnitLabels.h"

#include "units/Units.h"

const QStringList& TempUnitLabels() {
    static const QStringList labels{QStringLiteral("°C"), QStringLiteral("°F")};
    return labels;
}

QString TemperatureDifferenceUnitLabel(int TempUnitIndex) {
    // Only F is labelled °F; C and every other ordinal, -1 included, get K, since a difference in
    // degrees Celsius equals one in kelvins.
    return TempUnitIndex == Ord(TTemperature::F) ? TempUnitLabels()[Ord(TTemperature::F)]
                                                 : QStringLiteral("K");
}

const QStringList& FlowUnitLabels() {
    static const QStringList labels{QStringLiteral("m³/h"),   QStringLiteral("l/min"),
                                    QStringLiteral("kg/s"),   QStringLiteral("ft³/h"),
                                    QStringLiteral("US gpm"), QStringLiteral("lb/h")};
    return labels;
}

// The same units as HeatLoadUnitLabels in the same order, spelled kcal/hr and Btu/hr;
// TypedHeatUnitIndex accepts either spelling.
const QStringList& HeatUnitLabels() {
    static const QStringList labels{QStringLiteral("W"), QStringLiteral("kW"),
                                    QStringLiteral("kcal/hr"), QStringLiteral("Btu/hr"),
                                    QStringLiteral("HP")};
    return labels;
}

// The spellings MotorPowerText writes, there with a leading space.
const QStringList& HeatLoadUnitLabels() {
    static const QStringList labels{QStringLiteral("W"), QStringLiteral("kW"),
                                    QStringLiteral("kcal/h"), QStringLiteral("BTU/h"),
                                    QStringLiteral("HP")};
    return labels;
}

const QStringList& HeatCapacityUnitLabels() {
    static const QStringList labels{QStringLiteral("KJ/Kg°K"), QStringLiteral("Btu/lb°F")};
    return labels;
}

const QStringList& LengthUnitLabels() {
    static const QStringList labels{QStringLiteral("m"), QStringLiteral("ft")};
    return labels;
}

const QStringList& VolumeUnitLabels() {
    static const QStringList labels{QStringLiteral("liter"), QStringLiteral("m³"),
                                    QStringLiteral("quarts"), QStringLiteral("in³"),
                                    QStringLiteral("US gal")};
    return labels;
}

const QStringList& DensityUnitLabels() {
    static const QStringList labels{QStringLiteral("kg/dm³"), QStringLiteral("lb/ft³"),
                                    QStringLiteral("lb/in³")};
    return labels;
}

const QStringList& WeightUnitLabels() {
    static const QStringList labels{QStringLiteral("kg"), QStringLiteral("lb")};
    return labels;
}

const QStringList& TimeUnitLabels() {
    static const QStringList labels{QStringLiteral("min")};
    return labels;
}

// Unit texts of HeatText, by heat unit ordinal.
const std::array<QString, LastHeatUnit + 1> HeatUnitTexts = {
    QStringLiteral("W"), QStringLiteral("kW"), QStringLiteral("kcal_hr"), QStringLiteral("BTU/hr"),
    QStringLiteral("HP")};
// Unit texts of PressureDropText, in the order of PressureFromkPa.
const std::array<QString, LastPressureUnit + 1> PressureUnitTexts = {
    QStringLiteral("bar"), QStringLiteral("kPa"), QStringLiteral("psi")};

QString SpecificHeatUnitLabel(int HeatUnitIndex) {
    switch (HeatUnitIndex) {
    case Ord(THeatFlow::BTU_hr):
        return QStringLiteral("BTU/hr/°F");
    case Ord(THeatFlow::HP):
        return QStringLiteral("HP/°F");
    default:
        // W, kW, kcal/h and unknown ordinals, -1 included, are per °C, matching
        // SpecificDissipationFromkWPerK, which leaves their value in kW/K.
        return QStringLiteral("kW/°C");
    }
}

namespace {

// A unit label as it is compared: superscripts as plain digits, no degree sign, in lower case,
// so that "m3/h" and "M³/H" find the same label.
QString Normalised(QString label) {
    // Superscripts become plain digits and every degree sign is removed before lowering, so
    // "KJ/Kg°K" compares as "kj/kgk".
    label.replace(QStringLiteral("³"), QStringLiteral("3"));
    label.replace(QStringLiteral("²"), QStringLiteral("2"));
    label.remove(QStringLiteral("°"));
    return label.toLower();
}

// Lower case ASCII, the characters Normalised keeps or maps to ASCII, or -1 for another
// character.
int NormalisedAscii(QChar c) {
    // ASCII is lowered directly; the two superscripts map to their digits, as Normalised maps
    // them.
    if (c.unicode() < 0x80)
        return c.toLower().unicode();
    if (c == u'³')
        return '3';
    if (c == u'²')
        return '2';
    return -1;
}

// Normalised(Typed) == Normalised(Label) without copying either where both hold only such
// characters, as every unit a batch row names does; other text is compared the long way.
bool SameUnit(QStringView Typed, QStringView Label) {
    qsizetype t = 0;
    qsizetype l = 0;
    while (true) {
        // Degree signs are skipped on both sides, anywhere in the text, as Normalised removes
        // them.
        while (t < Typed.size() && Typed[t] == u'°')
            ++t;
        while (l < Label.size() && Label[l] == u'°')
            ++l;
        const bool typedEnds = t == Typed.size();
        // Equal only when both end together: "m3" against "m3/h" is false, while trailing degree
        // signs were already skipped.
        if (typedEnds || l == Label.size())
            return typedEnds && l == Label.size();
        const int typed = NormalisedAscii(Typed[t++]);
        const int label = NormalisedAscii(Label[l++]);
        if (typed < 0 || label < 0)
            return Normalised(Typed.toString()) == Normalised(Label.toString());
        if (typed != label)
            return false;
    }
}

} // namespace

std::optional<int> TypedUnitIndex(const QStringList& Labels, const QString& Typed) {
    // The first matching label wins, so when two labels of a list compare equal the lower index is
    // returned.
    for (int i = 0; i < Labels.size(); ++i) {
        if (SameUnit(Typed, Labels[i]))
            return i;
    }
    return std::nullopt;
}

std::optional<int> TypedHeatUnitIndex(const QString& Typed) {
    if (const std::optional<int> index = TypedUnitIndex(HeatUnitLabels(), Typed))
        return index;
    // The load spellings are tried only when no heat label matched; both lists name the same units
    // in the same order, so either index stands for the same unit.
    return TypedUnitIndex(HeatLoadUnitLabels(), Typed);
}
