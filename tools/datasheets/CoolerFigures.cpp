/*
 * Derives a cooler's outline in millimetres from its catalogue record. Core, frame and feet come
 * from the cooling area and the shroud from the fan diameter. The drive comes from the motor power
 * by a formula chosen per series. Ports, thread and foot holes follow from those and from the flow
 * and weight. Most lengths pass through Rounded, and sums of rounded lengths stay on the 5 mm
 * grid.
 */
#include "tools/datasheets/CoolerFigures.h"

#include <cmath>

namespace {

// Nearest multiple of 5, with halves rounded away from zero: 547.7 gives 109.54, which rounds to
// 110, so 550; 52.5 gives 10.5, which rounds to 11, so 55.
double Rounded(double Millimetres) {
    return std::round(Millimetres / 5.0) * 5.0;
}

// The pipe thread that keeps the oil below about 3 m/s at the model's largest flow.
QString ThreadFor(double MaxFlow) {
    if (MaxFlow <= 60)
        return QStringLiteral("G 1/2\"");
    if (MaxFlow <= 120)
        return QStringLiteral("G 3/4\"");
    if (MaxFlow <= 200)
        return QStringLiteral("G 1\"");
    if (MaxFlow <= 300)
        return QStringLiteral("G 1 1/4\"");
    if (MaxFlow <= 420)
        return QStringLiteral("G 1 1/2\"");
    return QStringLiteral("G 2\"");
}

} // namespace

TCoolerFigures FiguresOf(const ModelRecord& Values, TCoolerType Series) {
    using namespace Catalogue;
    const double area = Values[CoolArea];
    const double power = Values[MotorPower];
    TCoolerFigures f;
    // Example, area 0.3: the side is 547.7, rounded to 550; the depth is 75; the frame is 52.5,
    // rounded to 55; the feet are 60; the width is 660; the height is 720.
    f.CoreSide = Rounded(std::sqrt(area) * 1000.0);
    f.CoreDepth = Rounded((0.06 + 0.05 * area) * 1000.0);
    f.Frame = Rounded(0.05 * f.CoreSide + 25.0);
    f.FootHeight = area <= 0.3 ? 60.0 : 80.0;
    f.Width = f.CoreSide + 2 * f.Frame;
    f.Height = f.CoreSide + 2 * f.Frame + f.FootHeight;
    f.FanDiameter = Values[FanDia];
    f.ShroudDepth = Rounded(0.2 * f.FanDiameter + 40.0);
    switch (Series) {
    case AcMotorSeries:
        f.DriveLength = Rounded(130.0 + 110.0 * std::pow(power, 0.35));
        f.DriveDiameter = Rounded(110.0 + 60.0 * std::pow(power, 0.35));
        break;
    case DcMotorSeries:
        f.DriveLength = Rounded(90.0 + 200.0 * power);
        f.DriveDiameter = Rounded(70.0 + 80.0 * power);
        break;
    case HydraulicMotorSeries:
        f.DriveLength = Rounded(100.0 + 10.0 * power);
        f.DriveDiameter = Rounded(80.0 + 5.0 * power);
        break;
    default: // motor with the pump flanged on behind it
        f.DriveLength = Rounded(280.0 + 110.0 * std::pow(power, 0.35) + 0.5 * Values[MaxFlow]);
        f.DriveDiameter = Rounded(130.0 + 60.0 * std::pow(power, 0.35));
        break;
    }
    f.Depth = f.CoreDepth + f.ShroudDepth + f.DriveLength;
    f.InletHeight = Rounded(f.FootHeight + f.Frame + 0.88 * f.CoreSide);
    f.OutletHeight = Rounded(f.FootHeight + f.Frame + 0.12 * f.CoreSide);
    f.PortSetback = Rounded(f.CoreDepth / 2);
    f.Thread = ThreadFor(Values[MaxFlow]);
    f.FootHoleSpacing = f.Width - f.Frame;
    const double weight = Values[Weight];
    // The thresholds are inclusive: a weight of exactly 60 gives 11 mm holes, and a weight of 150
    // gives 14 mm holes.
    f.FootHoleDiameter = weight <= 60 ? 11.0 : weight <= 150 ? 14.0 : 18.0;
    return f;
}
