/*
 * Checks the machine settings files shipped for the US and European editions, driven by the
 * Editions table. The first test requires each file to carry every seeded value with its seeded
 * type and the edition's unit positions. The second requires a user store seeded from the build
 * tree's copy to become current and to point at the build tree's data directory. The third runs
 * the installation script through cmake into a staging directory and checks that it records the
 * installation prefix and a real install time.
 */
#include "settings/ProgramVersion.h"
#include "settings/SeededValues.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "tests/settings/SettingsTestRoots.h"
#include "tests/support/ProgramRun.h"
#include "units/Units.h"

namespace {

// One row per edition: whether it is the US one, the file name in the data directory, the
// program's root key, and the unit positions the unit combo values must hold.
struct TEditionDefaults {
    bool US;
    const char* File;
    const char* Key;
    // Expected unit positions.
    int Flow;
    int Temperature;
    int Length;
    int Heat;
    int Volume;
    int Density;
    int HeatCapacity;
};

// The unit positions come from the units enums through Ord, so they follow any reordering of those
// enums.
const TEditionDefaults Editions[] = {
    {true, "MachineSettings-US.ini", "\\Software\\Brenvik\\Brenvik Cooler US",
     Ord(TFlow::USgal_min), Ord(TTemperature::F), Ord(TLength::ft), Ord(THeatFlow::BTU_hr),
     Ord(TVolume::gallon), Ord(TDensity::lb_ft3), Ord(THeatCapacity::BTU_lb_F)},
    {false, "MachineSettings-EU.ini", "\\Software\\Kylvane", Ord(TFlow::l_min),
     Ord(TTemperature::C), Ord(TLength::m), Ord(THeatFlow::kW), Ord(TVolume::liter),
     Ord(TDensity::kg_dm3), Ord(THeatCapacity::KJ_Kg_K)},
};

// AIRCOOLER_BUILD_DATA_DIR is a string macro given at compile time.
const QString BuildDataDir = QStringLiteral(AIRCOOLER_BUILD_DATA_DIR);

// Returns -999 when the value is missing or not an integer, so the EXPECT_EQ beside it fails with
// a visible number instead of dereferencing null.
int32_t IntegerIn(const TStoreKey& key, const char* name) {
    const TStoreData* data = key.Find(QString::fromLatin1(name));
    return data && std::holds_alternative<int32_t>(*data) ? std::get<int32_t>(*data) : -999;
}

TEST(ShippedMachineSettings, EachEditionCarriesEverySeededValueInItsOwnUnits) {
    for (const TEditionDefaults& edition : Editions) {
        SCOPED_TRACE(edition.File);
        const std::optional<TSettingsTree> tree =
            TSettingsFile(BuildDataDir + u'/' + QString::fromLatin1(edition.File)).Read();
        ASSERT_TRUE(tree);
        const QString programKey = QString::fromLatin1(edition.Key);

        // Each seeded EndPath is appended to the edition's root key. Every value must exist, and
        // it must hold an int32_t exactly when it is seeded as Integer, so a text stored as a
        // dword fails too.
        for (const TSeededKey& seeded : SeededKeys()) {
            const TStoreKey* key = tree->FindKey(programKey + seeded.EndPath);
            ASSERT_TRUE(key) << seeded.EndPath.toStdString();
            for (const TSeededValue& value : seeded.Values) {
                const TStoreData* data = key->Find(value.Name);
                ASSERT_TRUE(data) << value.Name.toStdString();
                EXPECT_EQ(std::holds_alternative<int32_t>(*data),
                          value.Type == TSeededType::Integer)
                    << value.Name.toStdString();
            }
        }

        const TStoreKey& page1 = *tree->FindKey(programKey + QStringLiteral("\\Page1"));
        const TStoreKey& page2 = *tree->FindKey(programKey + QStringLiteral("\\Page2"));
        // Temperature is expected for all four temperature combos, and Heat for both HeatDissCombo
        // and ResultlCombo.
        EXPECT_EQ(IntegerIn(page1, "OilflowCombo"), edition.Flow);
        EXPECT_EQ(IntegerIn(page1, "MaxTempCombo"), edition.Temperature);
        EXPECT_EQ(IntegerIn(page1, "AirTempCombo"), edition.Temperature);
        EXPECT_EQ(IntegerIn(page1, "AltitudeCombo"), edition.Length);
        EXPECT_EQ(IntegerIn(page1, "HeatDissCombo"), edition.Heat);
        EXPECT_EQ(IntegerIn(page2, "OilVolumeCombo"), edition.Volume);
        EXPECT_EQ(IntegerIn(page2, "DensityCombo"), edition.Density);
        EXPECT_EQ(IntegerIn(page2, "HeatCapCombo"), edition.HeatCapacity);
        EXPECT_EQ(IntegerIn(page2, "StartTempCombo"), edition.Temperature);
        EXPECT_EQ(IntegerIn(page2, "EndTempCombo"), edition.Temperature);
        EXPECT_EQ(IntegerIn(page2, "ResultlCombo"), edition.Heat);
    }
}

// The program run from the build tree: seeded once from the build tree's copy, pointed at the
// build tree's data, and found current at the next start.
TEST(ShippedMachineSettings, TheBuildTreesCopySeedsAUserOnceAndPointsAtTheBuildTreesData) {
    for (const TEditionDefaults& edition : Editions) {
        SCOPED_TRACE(edition.File);
        // A fresh directory per edition, so each round starts with no user file.
        QTemporaryDir home;
        const TSettingsStore reg({home.filePath(QStringLiteral("user.ini")),
                                  BuildDataDir + u'/' + QString::fromLatin1(edition.File),
                                  edition.US ? TEdition::US : TEdition::European});

        // With no user file yet, the state must be UserCopyOutdated; after the copy it must be
        // UserCopyCurrent.
        EXPECT_EQ(reg.InstallationState(), TSettingsStore::UserCopyOutdated);
        ASSERT_TRUE(reg.CopyToCurrentUser());
        EXPECT_EQ(reg.InstallationState(), TSettingsStore::UserCopyCurrent);

        QString path;
        int32_t language = -1;
        EXPECT_TRUE(reg.ReadDataDirectory(path, TSettingsStore::MaxTextLength));
        // The data directory comes back with a trailing slash.
        EXPECT_EQ(path, BuildDataDir + u'/');
        EXPECT_TRUE(reg.ReadLanguageNumber(language));
        EXPECT_EQ(language, ENGLISH);
        // The copied MainData must carry the running program's version and a non-empty install
        // time.
        EXPECT_EQ(reg.ReadText(QStringLiteral("\\MainData"), QStringLiteral("Version")),
                  ProgramVersionNumber());
        EXPECT_FALSE(
            reg.ReadText(QStringLiteral("\\MainData"), QStringLiteral("InstallTime")).isEmpty());
    }
}

// The installation step run on its own: it records the prefix it installs into (not the
// staging directory) and the moment of installation.
TEST(ShippedMachineSettings, TheInstallationRecordsItsDataDirectoryAndTime) {
    QTemporaryDir stage;
    // The prefix holds a blank and double quotes, which must pass through unbroken into the
    // recorded text value.
    const QString prefix = QStringLiteral("/opt/air \"cooler\"");
    TProgramStart start;
    // With DESTDIR set, the files land under stage.path() followed by the prefix, but the recorded
    // directory must be the bare prefix.
    start.Environment.insert(QStringLiteral("DESTDIR"), stage.path());
    // Runs cmake in script mode (-P) on InstallMachineSettings.cmake, with the prefix and
    // templates directory as -D definitions. cmake must exit with 0, and its error output is shown
    // otherwise.
    const TProgramRun cmake =
        RunProgram(QStringLiteral(AIRCOOLER_CMAKE_COMMAND),
                   {QStringLiteral("-DCMAKE_INSTALL_PREFIX=") + prefix,
                    QStringLiteral("-DAIRCOOLER_SETTINGS_TEMPLATES=" AIRCOOLER_SETTINGS_TEMPLATES),
                    QStringLiteral("-P"),
                    QStringLiteral(AIRCOOLER_SETTINGS_TEMPLATES "/InstallMachineSettings.cmake")},
                   start);
    ASSERT_EQ(cmake.Code, 0) << cmake.Err.toStdString();

    for (const TEditionDefaults& edition : Editions) {
        SCOPED_TRACE(edition.File);
        const std::optional<TSettingsTree> tree =
            TSettingsFile(stage.path() + prefix + QStringLiteral("/share/aircooler/") +
                          QString::fromLatin1(edition.File))
                .Read();
        ASSERT_TRUE(tree);
        const QString programKey = QString::fromLatin1(edition.Key);
        const TStoreKey* filePath = tree->FindKey(programKey + QStringLiteral("\\FilePath"));
        const TStoreKey* mainData = tree->FindKey(programKey + QStringLiteral("\\MainData"));
        ASSERT_TRUE(filePath && mainData);
        EXPECT_EQ(*filePath->Find(QStringLiteral("FilePath")),
                  TStoreData(prefix + QStringLiteral("/share/aircooler/")));
        // std::get_if gives null both when Find finds nothing and when the value is not a text, so
        // one ASSERT_TRUE covers both.
        const QString* installTime =
            std::get_if<QString>(mainData->Find(QStringLiteral("InstallTime")));
        ASSERT_TRUE(installTime);
        EXPECT_FALSE(installTime->isEmpty());
        // The time must not still be the literal @AIRCOOLER_INSTALL_TIME@ token from the template.
        EXPECT_NE(*installTime, QStringLiteral("@AIRCOOLER_INSTALL_TIME@"));
    }
}

} // namespace
