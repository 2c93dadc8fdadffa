/*
 * TStoreStoredValues hands each call unchanged to its TSettingsStore, so that store's rules apply:
 * a write into a missing subkey fails. TMemoryStoredValues keeps values in a hash keyed by the
 * lowered path and name. A write there replaces whatever entry was there, of either type.
 */
#include "settings/StoredValues.h"

bool TStoreStoredValues::ReadInteger(int32_t& Int, const QString& EndPath,
                                     const QString& ValueName) const {
    return Reg.ReadInteger(Int, EndPath, ValueName);
}

bool TStoreStoredValues::WriteInteger(int32_t Int, const QString& EndPath,
                                      const QString& ValueName) {
    return Reg.WriteInteger(Int, EndPath, ValueName);
}

QString TStoreStoredValues::ReadText(const QString& EndPath, const QString& ValueName) const {
    return Reg.ReadText(EndPath, ValueName);
}

bool TStoreStoredValues::WriteText(const QString& Str, const QString& EndPath,
                                   const QString& ValueName) {
    return Reg.WriteText(Str, EndPath, ValueName);
}

// "\Page1" and "OilMaxOilDev" give "\page1|oilmaxoildev", so spellings differing only in letter
// case meet. Paths are not normalised, so "\Page1" and "Page1" stay apart.
QString TMemoryStoredValues::Name(const QString& EndPath, const QString& ValueName) {
    return (EndPath + QLatin1Char('|') + ValueName).toLower();
}

bool TMemoryStoredValues::ReadInteger(int32_t& Int, const QString& EndPath,
                                      const QString& ValueName) const {
    const auto found = Values.constFind(Name(EndPath, ValueName));
    // A text under the name reads as missing: false, with Int left alone.
    const int32_t* value = found == Values.cend() ? nullptr : std::get_if<int32_t>(&*found);
    if (!value)
        return false;
    Int = *value;
    return true;
}

bool TMemoryStoredValues::WriteInteger(int32_t Int, const QString& EndPath,
                                       const QString& ValueName) {
    // insert replaces an existing entry, so an integer written over a text changes the stored
    // type.
    Values.insert(Name(EndPath, ValueName), Int);
    return true;
}

QString TMemoryStoredValues::ReadText(const QString& EndPath, const QString& ValueName) const {
    const auto found = Values.constFind(Name(EndPath, ValueName));
    const QString* text = found == Values.cend() ? nullptr : std::get_if<QString>(&*found);
    return text ? *text : QString();
}

bool TMemoryStoredValues::WriteText(const QString& Str, const QString& EndPath,
                                    const QString& ValueName) {
    Values.insert(Name(EndPath, ValueName), Str);
    return true;
}
