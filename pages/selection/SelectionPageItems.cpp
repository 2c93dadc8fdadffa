/*
 * Supplies the items of the page's oil and unit lists.
 */
#include "pages/selection/SelectionPageItems.h"

#include "units/UnitLabels.h"

const QStringList& OilGradeItems() {
    // Ten grades, so the list positions run from 0 to 9 in order of viscosity.
    static const QStringList items{QStringLiteral("ISO VG 22"),  QStringLiteral("ISO VG 32"),
                                   QStringLiteral("ISO VG 46"),  QStringLiteral("ISO VG 68"),
                                   QStringLiteral("ISO VG 100"), QStringLiteral("ISO VG 150"),
                                   QStringLiteral("ISO VG 220"), QStringLiteral("ISO VG 320"),
                                   QStringLiteral("ISO VG 460"), QStringLiteral("ISO VG 680")};
    return items;
}

const QStringList& UnitItems(TSelectionEntry Entry) {
    switch (Entry) {
    case TSelectionEntry::OilFlow:
        return FlowUnitLabels();
    case TSelectionEntry::MaxTemp:
    case TSelectionEntry::AirTemp:
        return TempUnitLabels();
    case TSelectionEntry::Altitude:
        return LengthUnitLabels();
    case TSelectionEntry::HeatDiss:
        // HeatDiss leaves the switch here, so it shares the final return with any value outside
        // the listed enumerators.
        break;
    }
    return HeatUnitLabels();
}
