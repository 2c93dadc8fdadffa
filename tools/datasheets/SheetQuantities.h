#pragma once

#include "core/CoolerTypes.h"
#include "core/Editions.h"

#include <QPageSize>
#include <QString>

// How the data sheets of an edition write their quantities and on which paper they are printed.
// The European edition writes the catalogue's metric figures, with the unit in the column
// heading, on A4. The US edition follows each dimension, weight and motor power with its US
// customary value in brackets (units/DualUnitTexts.h), with the units in the cells, on Letter.
class TSheetQuantities {
public:
    explicit TSheetQuantities(TEdition Edition);

    QPageSize Paper() const;

    // A dimension of the drawing: "830", "830 [32.7]".
    QString Length(double Millimetres) const;
    // A dimension written in a sentence: "560 mm", "560 mm [22.0 in]".
    QString LengthWithUnit(double Millimetres) const;
    // The title block's note of the drawing's units.
    QString DimensionUnits() const;

    // The power column of a series, and a model's power in it: "Motor kW" and "1.10", or
    // "Motor" and "1.1 kW [1.5 HP]"; the hydraulic motor's is the fan's power.
    QString PowerHeading(TCoolerType Series) const;
    QString Power(double Kilowatts) const;
    // The weight column and a model's weight in it: "Weight kg" and "47", or "Weight" and
    // "47 kg [104 lb]".
    QString WeightHeading() const;
    QString Weight(double Kilograms) const;

private:
    bool USEdition;
};
