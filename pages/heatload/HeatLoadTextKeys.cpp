/*
 * Maps each entry to the key of its group's caption in the page's texts.
 */
#include "pages/heatload/HeatLoadTextKeys.h"

const char* HeatLoadGroupKey(THeatLoadEntry Entry) {
    using namespace HeatLoadTextKey;
    switch (Entry) {
    case THeatLoadEntry::OilVolume:
        return OilVolume;
    case THeatLoadEntry::Density:
        return Density;
    case THeatLoadEntry::HeatCapacity:
        return HeatCapacity;
    case THeatLoadEntry::StartTemp:
        return StartTemp;
    case THeatLoadEntry::EndTemp:
        return EndTemp;
    case THeatLoadEntry::TimeInterval:
        return TimeInterval;
    // The result leaves the switch and gets the result key, as does any value outside the
    // enumeration.
    case THeatLoadEntry::Result:
        break;
    }
    return Result;
}
