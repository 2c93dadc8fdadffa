/*
 * Gives the labels of the unit list beside each entry; both temperatures share one list.
 */
#include "pages/heatload/HeatLoadPageItems.h"

#include "units/UnitLabels.h"

const QStringList& UnitListItems(THeatLoadEntry Entry) {
    switch (Entry) {
    case THeatLoadEntry::OilVolume:
        return VolumeUnitLabels();
    case THeatLoadEntry::Density:
        return DensityUnitLabels();
    case THeatLoadEntry::HeatCapacity:
        return HeatCapacityUnitLabels();
    case THeatLoadEntry::StartTemp:
    case THeatLoadEntry::EndTemp:
        return TempUnitLabels();
    case THeatLoadEntry::TimeInterval:
        return TimeUnitLabels();
    // The result leaves the switch and gets the heat unit labels, as does any value outside the
    // enumeration.
    case THeatLoadEntry::Result:
        break;
    }
    return HeatLoadUnitLabels();
}
