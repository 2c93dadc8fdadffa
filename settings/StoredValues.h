#pragma once

#include "settings/SettingsStore.h"
#include "settings/SettingsTree.h"

#include <QHash>
#include <QString>

#include <cstdint>

// The stored values a page or dialog reads and writes, addressed as in TSettingsStore. The
// window keeps them in the user's settings store; the tests and the command-line tool keep
// them in memory, so they never touch a user's settings.
class TStoredValues {
public:
    virtual ~TStoredValues() = default;
    // True with Int set when the value exists as an integer; otherwise false, Int unchanged.
    virtual bool ReadInteger(int32_t& Int, const QString& EndPath,
                             const QString& ValueName) const = 0;
    virtual bool WriteInteger(int32_t Int, const QString& EndPath, const QString& ValueName) = 0;
    // Empty when the value is missing or no text.
    virtual QString ReadText(const QString& EndPath, const QString& ValueName) const = 0;
    virtual bool WriteText(const QString& Str, const QString& EndPath,
                           const QString& ValueName) = 0;
};

// The user's settings store, in the files `Roots` names.
class TStoreStoredValues : public TStoredValues {
public:
    explicit TStoreStoredValues(const TSettingsRoots& Roots) : Reg(Roots) {}

    bool ReadInteger(int32_t& Int, const QString& EndPath, const QString& ValueName) const override;
    bool WriteInteger(int32_t Int, const QString& EndPath, const QString& ValueName) override;
    QString ReadText(const QString& EndPath, const QString& ValueName) const override;
    bool WriteText(const QString& Str, const QString& EndPath, const QString& ValueName) override;

private:
    TSettingsStore Reg;
};

// Values that live as long as this object. Names match without regard to letter case, as in
// the settings store; every write succeeds.
class TMemoryStoredValues : public TStoredValues {
public:
    bool ReadInteger(int32_t& Int, const QString& EndPath, const QString& ValueName) const override;
    bool WriteInteger(int32_t Int, const QString& EndPath, const QString& ValueName) override;
    QString ReadText(const QString& EndPath, const QString& ValueName) const override;
    bool WriteText(const QString& Str, const QString& EndPath, const QString& ValueName) override;

private:
    static QString Name(const QString& EndPath, const QString& ValueName);
    QHash<QString, TStoreData> Values;
};
