/*
 * Holds the command line's table of physical quantities, each with its unit labels and its
 * functions converting to and from the quantity's base unit. The table is built once and lives for
 * the whole program, so pointers FindQuantity returns stay valid. Lookups by quantity name ignore
 * letter case.
 */
#include "app/cli/Quantities.h"

#include "units/UnitLabels.h"

std::optional<int> TQuantity::UnitIndex(const QString& label) const {
    // Heat labels are matched by their own reader, and every other quantity by its label list.
    if (Name == QStringLiteral("heat"))
        return TypedHeatUnitIndex(label);
    return TypedUnitIndex(Labels, label);
}

const QList<TQuantity>& Quantities() {
    // Built on the first call only. Its entries' addresses are handed out by FindQuantity and
    // EntryOptions.
    static const QList<TQuantity> quantities = {
        {"temperature", TempUnitLabels(), &TUnitConv::TempToC, &TUnitConv::TempFromC},
        {"flow", FlowUnitLabels(), &TUnitConv::FlowToLitresPerMin,
         &TUnitConv::FlowFromLitresPerMin},
        {"heat", HeatUnitLabels(), &TUnitConv::HeatTokW, &TUnitConv::HeatFromkW},
        {"capacity", HeatCapacityUnitLabels(), &TUnitConv::HeatCapacityToKJKgK,
         &TUnitConv::HeatCapacityFromKJKgK},
        {"length", LengthUnitLabels(), &TUnitConv::LengthToMetres, &TUnitConv::LengthFromMetres},
        {"volume", VolumeUnitLabels(), &TUnitConv::VolumeToLitres, &TUnitConv::VolumeFromLitres},
        {"density", DensityUnitLabels(), &TUnitConv::DensityToKgPerDm3,
         &TUnitConv::DensityFromKgPerDm3},
        {"weight", WeightUnitLabels(), &TUnitConv::WeightToKg, &TUnitConv::WeightFromKg},
    };
    return quantities;
}

const TQuantity* FindQuantity(const QString& name) {
    for (const TQuantity& quantity : Quantities()) {
        // The first name equal without regard to case wins, so "Heat" finds "heat". An unknown
        // name gives a null pointer.
        if (quantity.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &quantity;
    }
    return nullptr;
}
