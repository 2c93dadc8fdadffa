/*
 * Tests how the heat load page reads, holds and shows its inputs. Each typed number is converted
 * into a base unit held in Controller.Fields() and rewritten with the current decimal separator. A
 * unit change shows the held value in the new unit without changing it. Unreadable texts, and
 * texts that could hold a thousands separator, are refused with a message that takes the focus
 * back. Values far outside their range, in every unit, must lead to a range message and never to
 * an infinite or not-a-number text.
 */
#include "tests/pages/heatload/HeatLoadTestPage.h"

#include "pages/heatload/HeatLoadInputs.h"
#include "pages/heatload/HeatLoadPageItems.h"

#include <array>

namespace {

// After the reset every numeric entry and the result read "0.00", while density and heat capacity
// start at 0,89 and 2,08.
TEST_F(HeatLoadPage, ResetShowsThePagesStartTexts) {
    for (E entry : {E::OilVolume, E::StartTemp, E::EndTemp, E::TimeInterval, E::Result})
        EXPECT_EQ(Text(entry), "0.00");
    EXPECT_EQ(Text(E::Density), "0,89");
    EXPECT_EQ(Text(E::HeatCapacity), "2,08");
    EXPECT_FLOAT_EQ(Controller.Fields().Density, 0.89f);
    EXPECT_FLOAT_EQ(Controller.Fields().HeatCapacity, 2.08f);
}

// Each case picks a unit under its own decimal separator, types a text, then checks the held
// base-unit value and the rewritten text. For example, 0.2 in m³ is held as 200 litres, and 68 in
// °F as 20 °C.
TEST_F(HeatLoadPage, TypedNumbersAreHeldInBaseUnitsAndRewrittenAsTyped) {
    using F = THeatLoadFields;
    const struct {
        const char* Name;
        E Entry;
        int Unit;
        QChar Separator;
        QString Typed;
        // Member of THeatLoadFields where the typed value is held.
        float F::*Field;
        float Held;
        QString Shown;
    } cases[] = {
        {"Litres", E::OilVolume, Ord(TVolume::liter), '.', "200,5", &F::OilVolume, 200.5f, "200.5"},
        {"CubicMetres", E::OilVolume, Ord(TVolume::m3), '.', "0.2", &F::OilVolume, 200, "0.2"},
        {"Gallons", E::OilVolume, Ord(TVolume::gallon), ',', "52.84", &F::OilVolume,
         52.84f / 0.2642f, "52,84"},
        {"PoundsPerCubicFoot", E::Density, Ord(TDensity::lb_ft3), '.', "55.56", &F::Density,
         55.56f / 62.43f, "55.56"},
        {"HeatInBtu", E::HeatCapacity, Ord(THeatCapacity::BTU_lb_F), '.', "0,5", &F::HeatCapacity,
         2.08f, "0.5"},
        {"Fahrenheit", E::EndTemp, Ord(TTemperature::F), '.', "68", &F::EndTemp, 20, "68"},
        {"MinutesAsTyped", E::TimeInterval, 0, '.', "30,25", &F::TimeInterval, 30.25f, "30.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Scoped to one case, so the rewritten text uses this case's separator and the next case
        // starts with its own.
        const TScopedRegionalSettings separator(c.Separator);
        PickUnit(c.Entry, c.Unit);
        Type(c.Entry, c.Typed);
        EXPECT_FLOAT_EQ(Controller.Fields().*c.Field, c.Held);
        EXPECT_EQ(Text(c.Entry), c.Shown);
    }
    EXPECT_TRUE(Shown.Shown.isEmpty());
}

// From the reset state, 0 °C shows as 32 °F and 0.89 kg/dm³ as 55.6 lb/ft³. The 52.84 litres typed
// shows as 14 gallons and then 53 litres, because each unit change rewrites the text from the held
// value.
TEST_F(HeatLoadPage, UnitChangeShowsTheHeldValueInTheNewUnit) {
    PickUnit(E::StartTemp, Ord(TTemperature::F));
    EXPECT_EQ(Text(E::StartTemp), "32"); // 0 °C after the reset
    PickUnit(E::Density, Ord(TDensity::lb_ft3));
    EXPECT_EQ(Text(E::Density), "55.6");
    PickUnit(E::HeatCapacity, Ord(THeatCapacity::BTU_lb_F));
    EXPECT_EQ(Text(E::HeatCapacity), "0.50");
    Type(E::OilVolume, "52,84");
    PickUnit(E::OilVolume, Ord(TVolume::gallon));
    EXPECT_EQ(Text(E::OilVolume), "14");
    PickUnit(E::OilVolume, Ord(TVolume::liter));
    EXPECT_EQ(Text(E::OilVolume), "53");
    EXPECT_FLOAT_EQ(Controller.Fields().OilVolume, 52.84f); // a unit change never changes it
}

struct TUnreadableCase {
    const char* Name;
    QString Typed;
    // Typed is what goes into the entry and Quoted is how the error message repeats it back.
    QString Quoted; // as the message quotes it back
};

class UnreadableEntry : public HeatLoadPage, public testing::WithParamInterface<TUnreadableCase> {};

// 200 litres is held and shown in gallons before the unreadable text is typed. The message quotes
// that text, the focus returns to the entry, the 200 stays held, and the entry is rewritten from
// it: 200 × 0.2642 is 52.84, shown as "53".
TEST_P(UnreadableEntry, IsNamedKeepsItsValueAndTakesTheFocusBack) {
    Type(E::OilVolume, "200");
    PickUnit(E::OilVolume, Ord(TVolume::gallon));
    Type(E::OilVolume, GetParam().Typed);

    ASSERT_EQ(Shown.Shown.size(), 1);
    EXPECT_EQ(Shown.Shown[0].Kind, TMessageKind::Error);
    EXPECT_EQ(Shown.Shown[0].Text, QStringLiteral("Oil volume: ") + GetParam().Quoted + " ?");
    EXPECT_EQ(View.Focused, E::OilVolume);
    EXPECT_FLOAT_EQ(Controller.Fields().OilVolume, 200);
    // What the entry shows is what a calculation would use, in the entry's unit.
    EXPECT_EQ(Text(E::OilVolume), "53");
}

// "1e39" lies beyond single precision, so it is refused as unreadable rather than named by a
// range.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnreadableEntry,
    testing::Values(TUnreadableCase{"Letters", "abc", "abc"}, TUnreadableCase{"Nothing", "", ""},
                    TUnreadableCase{"LetterO", "2OO", "2OO"},
                    TUnreadableCase{"TwoSeparators", "1,2,3", "1,2,3"},
                    TUnreadableCase{"BeyondSinglePrecision", "1e39", "1e39"},
                    // A pasted page of digits is quoted by its first 80 characters.
                    TUnreadableCase{"TenThousandDigits", QString(10000, QLatin1Char('9')),
                                    QString(80, QLatin1Char('9')) + "..."}),
    [](const auto& info) { return std::string(info.param.Name); });

// Under English settings "1,500" may be 1500 litres or 1.5, under German ones "1.500" does. Such
// an entry is refused as an unreadable one is, its message naming both readings, and stops the
// calculation; every other number reads with a point or a comma as decimal sign.
TEST_F(HeatLoadPage, ANumberThatMayHoldAThousandsSeparatorIsRefused) {
    // Decimal sign, date format and thousands separator. English settings use a point for decimals
    // and a comma for thousands, German ones the reverse.
    const TRegionalSettings english{'.', QStringLiteral("dd/MM/yyyy"), ','};
    const TRegionalSettings german{',', QStringLiteral("dd.MM.yy"), '.'};
    const struct {
        const char* Name;
        const TRegionalSettings& Settings;
        E Entry;
        const char* Typed;
        // Only a separator followed by exactly three digits after a non-zero whole part is
        // ambiguous. "0,125", "12,5" and "1,5000" read as decimals.
        const char* Message; // nullptr: read as Held
        float Held;
    } cases[] = {
        {"EnglishVolume", english, E::OilVolume, "1,500", "Oil volume: 1,500 ? Write 1500 or 1.5",
         0},
        {"EnglishTime", english, E::TimeInterval, "2,000", "Time interval: 2,000 ? Write 2000 or 2",
         0},
        {"EnglishNegative", english, E::StartTemp, "-4,000",
         "Initial oil temperature: -4,000 ? Write -4000 or -4", 0},
        {"EnglishPoint", english, E::OilVolume, "1.500", nullptr, 1.5f},
        {"EnglishLeadingZero", english, E::OilVolume, "0,125", nullptr, 0.125f},
        {"EnglishOneDecimal", english, E::OilVolume, "12,5", nullptr, 12.5f},
        {"EnglishFourDecimals", english, E::OilVolume, "1,5000", nullptr, 1.5f},
        {"EnglishWhole", english, E::OilVolume, "68200", nullptr, 68200},
        {"GermanVolume", german, E::OilVolume, "1.500", "Oil volume: 1.500 ? Write 1500 or 1,5", 0},
        {"GermanComma", german, E::OilVolume, "1,500", nullptr, 1.5f},
        {"GermanLeadingZero", german, E::OilVolume, "0.125", nullptr, 0.125f},
        {"GermanWhole", german, E::OilVolume, "68200", nullptr, 68200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TScopedRegionalSettings regional(c.Settings);
        // The example is reset and typed again for each case so that every case starts from the
        // same held values. Messages and handovers from earlier cases are cleared.
        Controller.ResetInputs();
        TypeExample();
        const THeatLoadFields before = Controller.Fields();
        const QString shown = Text(c.Entry);
        Shown.Shown.clear();
        View.HandedOver.clear();

        // A readable text is typed and the entry left, and the held field is checked at once.
        if (!c.Message) {
            Type(c.Entry, QString::fromLatin1(c.Typed));
            EXPECT_TRUE(Shown.Shown.isEmpty()) << Shown.Texts().join(" | ").toStdString();
            EXPECT_FLOAT_EQ(Controller.Fields().*InputOf(c.Entry).Field, c.Held);
            continue;
        }
        // Typed and, without leaving the entry, calculated.
        View.SetEntryFocus(c.Entry);
        View.SetEntryText(c.Entry, QString::fromLatin1(c.Typed));
        Controller.CalculateHeatLoad();
        EXPECT_EQ(Shown.Texts(), QStringList{c.Message});
        EXPECT_EQ(View.Focused, c.Entry);
        EXPECT_EQ(Controller.Fields().*InputOf(c.Entry).Field, before.*InputOf(c.Entry).Field);
        EXPECT_EQ(Text(c.Entry), shown);
        EXPECT_EQ(Text(E::Result), "0.00");
        EXPECT_TRUE(View.HandedOver.isEmpty());
    }
}

// Every input far outside its range in every unit of its list: the page names the range, and no
// text it shows while the value is held is ever an infinity or not a number.
class FarOutside : public HeatLoadPage,
                   public testing::WithParamInterface<std::tuple<E, const char*>> {};

// For every unit the extreme value is typed in that unit, then shown in every unit of the list,
// where a conversion could leave the float range. One calculation per unit must then give exactly
// one range message and no result.
TEST_P(FarOutside, GivesTheRangeMessageAndOnlyFiniteTexts) {
    const auto [entry, typed] = GetParam();
    const QStringList& units = UnitListItems(entry);
    for (int unit = 0; unit < units.size(); ++unit) {
        SCOPED_TRACE(units[unit].toStdString());
        Controller.ResetInputs();
        Shown.Shown.clear();
        TypeExample();
        PickUnit(entry, unit);
        Type(entry, QString::fromLatin1(typed));
        for (int shown = 0; shown < units.size(); ++shown) {
            PickUnit(entry, shown);
            EXPECT_FALSE(Text(entry).contains("INF") || Text(entry).contains("NAN"))
                << Text(entry).toStdString();
        }
        Controller.CalculateHeatLoad();
        ASSERT_EQ(Shown.Shown.size(), 1);
        EXPECT_TRUE(Shown.Texts()[0].contains(" Outside the range! ("))
            << Shown.Texts()[0].toStdString();
        EXPECT_EQ(Text(E::Result), "0.00");
        EXPECT_TRUE(View.HandedOver.isEmpty());
    }
}

// Builds the test name by indexing with the entry's integer value, so it relies on the five inputs
// being 0 to 4; at throws for any other value. Only values longer than five characters are called
// Largest, so ("-3.4e38") gives "VolumeMinusLargest" and "-1e30" gives "VolumeMinus1e30".
std::string FarOutsideName(const testing::TestParamInfo<FarOutside::ParamType>& info) {
    const std::array<const char*, 5> entries{"Volume", "Density", "HeatCapa", "Start", "End"};
    const std::string value = std::get<1>(info.param);
    return entries.at(static_cast<std::size_t>(std::get<0>(info.param))) +
           std::string(value[0] == '-' ? "Minus" : "Plus") +
           (value.size() > 5 ? "Largest" : "1e30");
}

// Five inputs times four values give twenty tests.
INSTANTIATE_TEST_SUITE_P(Inputs, FarOutside,
                         testing::Combine(testing::Values(E::OilVolume, E::Density, E::HeatCapacity,
                                                          E::StartTemp, E::EndTemp),
                                          testing::Values("1e30", "-1e30", "3.4e38", "-3.4e38")),
                         FarOutsideName);

} // namespace
