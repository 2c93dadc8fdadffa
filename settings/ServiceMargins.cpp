/*
 * Moves the two service margins between a value store and TServiceMargins, stored as integers
 * under "\Page1".
 */
#include "settings/ServiceMargins.h"

#include "settings/StoredValues.h"

namespace {
const QString Page1Key = QStringLiteral("\\Page1");
const QString OilMaxOilDevValue = QStringLiteral("OilMaxOilDev");
const QString OutputOilAirDevValue = QStringLiteral("OutputOilAirDev");
} // namespace

TServiceMargins ReadServiceMargins(const TStoredValues& Store) {
    TServiceMargins margins;
    // A missing or non-integer value leaves the field as it was.
    Store.ReadInteger(margins.OilMaxOilDev, Page1Key, OilMaxOilDevValue);
    Store.ReadInteger(margins.OutputOilAirDev, Page1Key, OutputOilAirDevValue);
    return margins;
}

bool StoreServiceMargins(TStoredValues& Store, const TServiceMargins& Margins) {
    // This write is kept in a variable first, so a failed write never skips the other one; the
    // result is true only if both writes succeed.
    const bool oilMaxOilDev = Store.WriteInteger(Margins.OilMaxOilDev, Page1Key, OilMaxOilDevValue);
    return Store.WriteInteger(Margins.OutputOilAirDev, Page1Key, OutputOilAirDevValue) &&
           oilMaxOilDev;
}
