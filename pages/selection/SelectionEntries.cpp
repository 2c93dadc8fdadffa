/*
 * Maps each of the five selection entries to a description of its quantity: the unit list and
 * caption group it belongs to, the OperatingPoint field it fills, and the conversions between a
 * unit position and the quantity's base unit.
 */
#include "pages/selection/SelectionEntries.h"

#include <array>

const TEntryQuantity& QuantityOf(TSelectionEntry Entry) {
    static const std::array<TEntryQuantity, 5> quantities{{
        {TSelectionList::OilFlowUnit, TSelectionGroup::OilFlow, &OperatingPoint::OilFlow,
         &TUnitConv::FlowToLitresPerMin, &TUnitConv::FlowFromLitresPerMin, 12},
        {TSelectionList::MaxTempUnit, TSelectionGroup::MaxTemp, &OperatingPoint::MaxInletOilTemp,
         &TUnitConv::TempToC, &TUnitConv::TempFromC, 8},
        {TSelectionList::AirTempUnit, TSelectionGroup::AirTemp, &OperatingPoint::AirTemp,
         &TUnitConv::TempToC, &TUnitConv::TempFromC, 8},
        {TSelectionList::AltitudeUnit, TSelectionGroup::Altitude, &OperatingPoint::Altitude,
         &TUnitConv::LengthToMetres, &TUnitConv::LengthFromMetres, 8},
        {TSelectionList::HeatDissUnit, TSelectionGroup::HeatDiss, &OperatingPoint::CoolingRequired,
         &TUnitConv::HeatTokW, &TUnitConv::HeatFromkW, 8},
    }};
    // The entry's enumerator value is the row number, so the rows must stay in the same order as
    // the enumerators.
    return quantities[static_cast<int>(Entry)];
}
