#pragma once

#include <QString>

// The quantities of the US edition's data sheets: the metric figure the catalogue and the
// drawings are made in, then in brackets the figure in the unit an American reader measures
// with, so that both can be read off one sheet. The decimal separator is the regional one.

// "830 [32.7]": a dimension in whole millimetres and in inches to one decimal, for a drawing,
// which names its units once.
QString MillimetresAndInchesFigure(double Millimetres);
// "560 mm [22.0 in]": the same with the units, for a dimension written in a sentence.
QString MillimetresAndInchesText(double Millimetres);
// "95 kg [209 lb]": a weight in kg, each unit written as WeightText writes it.
QString KilogramsAndPoundsText(float Weight);
// "1.5 kW [2.0 HP]": a motor power in kW, each unit written as MotorPowerText writes it.
QString KilowattsAndHorsepowerText(float Power);
