#pragma once

#include "core/CoolerTypes.h"
#include "settings/SettingsRoots.h"

#include <QString>

#include <cstdint>
#include <utility>

// The settings store as the program sees it: typed reads and writes of single values in the
// per-user copy, the installation check and the seeding of the per-user copy from the
// machine-wide copy the installation wrote. Both copies are the files the roots it is made with
// name; every value lives under the program key of the roots' edition + `EndPath` (a subkey path
// such as "\Page2"), named `ValueName`. Names are matched without regard to letter case.
//
// The class holds nothing but its roots: create it, call, free it. Every operation opens and
// closes the store itself and reports failure by its result, never by an exception. No
// operation except CopyToCurrentUser creates a key: a write into a subkey the per-user copy
// lacks does nothing. Empty roots make every operation fail.
class TSettingsStore {
public:
    explicit TSettingsStore(TSettingsRoots Roots) : Roots(std::move(Roots)) {}

    static constexpr int MaxTextLength = 255;

    // Results of InstallationState.
    static constexpr int ProgramRefused = -1;
    static constexpr int UserCopyOutdated = 0; // seed the per-user copy
    static constexpr int UserCopyCurrent = 1;

    // The text value, at most 255 characters; empty when the key or the value is missing or
    // the value is an integer.
    QString ReadText(const QString& EndPath, const QString& ValueName) const;
    // False, writing nothing, when the per-user copy lacks the key or cannot be written.
    bool WriteText(const QString& Str, const QString& EndPath, const QString& ValueName) const;
    // At most MaxLength characters of the text value. False, leaving Str alone, when the key
    // is missing or the value is an integer; a missing value gives an empty text and true.
    bool ReadShortText(QString& Str, int MaxLength, const QString& EndPath,
                       const QString& ValueName) const;
    // True with Int set when the value exists as an integer; otherwise false, Int unchanged.
    bool ReadInteger(int32_t& Int, const QString& EndPath, const QString& ValueName) const;
    bool WriteInteger(int32_t Int, const QString& EndPath, const QString& ValueName) const;

    // The data directory ("\FilePath", "FilePath"), at most MaxLength characters.
    bool ReadDataDirectory(QString& Path, int MaxLength) const;
    // The user-interface language number ("\Page5", "Language").
    bool ReadLanguageNumber(int32_t& No) const;

    // The installation check at start: UserCopyCurrent, UserCopyOutdated or ProgramRefused.
    int InstallationState() const;
    // Seeds the per-user copy from the machine-wide copy, subkey by subkey. When the
    // machine-wide copy lacks one of the subkeys, the whole per-user program key is deleted
    // and the result is false. A per-user file that cannot be read at all is kept beside
    // under another name and replaced.
    bool CopyToCurrentUser() const;

    // The stored "CoolerType" of the subkey: its low 8 bits count, a value above 3 and an
    // unreadable value give AcMotorSeries.
    TCoolerType ReadSeries(const QString& EndPath) const;

private:
    TSettingsRoots Roots;
};
