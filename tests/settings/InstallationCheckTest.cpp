/*
 * Tests the start-up check of TSettingsStore: how it compares a machine-wide settings file with
 * the per-user copy, and what CopyToCurrentUser seeds into that copy. TMachineCopy renders a
 * machine-wide file in a registry-export text form, with one bracketed section per subkey of a
 * program key, quoted texts and hexadecimal dwords. Its fields let a test change the key, version
 * or install time, or drop a subkey. Each test writes such files through the SettingsRootsTest
 * helpers and asks InstallationState for UserCopyCurrent, UserCopyOutdated or ProgramRefused. It
 * then seeds with CopyToCurrentUser where needed and reads values back through the same store.
 */
#include "settings/ProgramStoreKey.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "tests/settings/SettingsTestRoots.h"

#include <QDir>

namespace {

// A machine-wide copy with a distinct value for every seeded name, plus the three values the
// seeding must leave alone.
struct TMachineCopy {
    // The US edition's program key. A different key here makes the file one that the store looks
    // up under another edition.
    QString Key = QStringLiteral("Software\\Brenvik\\Brenvik Cooler US");
    // Written as the Version text of MainData; InstallationState compares it with the version
    // seeded into the user copy.
    QString Version = QStringLiteral("2.03");
    // Also compared: with the same version, a different install time makes the user copy outdated,
    // while added blanks do not.
    QString InstallTime = QStringLiteral("2026-12-01 08:00:00 UTC");
    QString Without; // a subkey left out, such as "Page3"

    // Each value gets a different number, so a value seeded from the wrong name shows up. The
    // dwords are hexadecimal, so 0000000b reads back as 11. The PrintPage texts carry a comma,
    // escaped quotes and a non-ASCII sign, which exercises the text escaping.
    QByteArray Bytes() const {
        const QList<std::pair<QString, QString>> subkeys = {
            {QStringLiteral("FilePath"),
             QStringLiteral("\"FilePath\"=\"/opt/aircooler/share/aircooler/\"\n")},
            {QStringLiteral("MainData"),
             QStringLiteral("\"InstallTime\"=\"%1\"\n\"Version\"=\"%2\"\n")
                 .arg(InstallTime, Version)},
            {QStringLiteral("Page1"), QStringLiteral("\"AirTempCombo\"=dword:00000001\n"
                                                     "\"AltitudeCombo\"=dword:00000002\n"
                                                     "\"CoolerType\"=dword:00000003\n"
                                                     "\"CoolerTypeCombo\"=dword:00000004\n"
                                                     "\"HeatDissCombo\"=dword:00000005\n"
                                                     "\"MaxTempCombo\"=dword:00000006\n"
                                                     "\"OilflowCombo\"=dword:00000007\n"
                                                     "\"OilTypeCombo\"=dword:00000008\n"
                                                     "\"FixedTempMode\"=dword:00000001\n"
                                                     "\"OilMaxOilDev\"=dword:00000009\n"
                                                     "\"OutputOilAirDev\"=dword:00000008\n")},
            {QStringLiteral("Page2"), QStringLiteral("\"DensityCombo\"=dword:0000000b\n"
                                                     "\"DensityData\"=\"0,89\"\n"
                                                     "\"EndTempCombo\"=dword:0000000c\n"
                                                     "\"EndTempData\"=\"50\"\n"
                                                     "\"HeatCapCombo\"=dword:0000000d\n"
                                                     "\"HeatCapData\"=\"2,08\"\n"
                                                     "\"OilVolumeCombo\"=dword:0000000e\n"
                                                     "\"OilVolumeData\"=\"200\"\n"
                                                     "\"ResultlCombo\"=dword:0000000f\n"
                                                     "\"StartTempCombo\"=dword:00000010\n"
                                                     "\"StartTempData\"=\"20\"\n"
                                                     "\"TimeIntervalData\"=\"30\"\n")},
            {QStringLiteral("Page3"), QStringLiteral("\"CoolerType\"=dword:00000002\n"
                                                     "\"CoolerTypeCombo\"=dword:00000011\n")},
            {QStringLiteral("Page5"), QStringLiteral("\"Language\"=dword:00000003\n")},
            {QStringLiteral("PrintPage"), QStringLiteral("\"LocalLaguage\"=dword:00000008\n"
                                                         "\"OurRef\"=\"Our, \\\"ref\\\"\"\n"
                                                         "\"YourRef\"=\"Your ref \u00B0\"\n")},
        };
        QString text;
        for (const auto& [name, values] : subkeys)
            if (name != Without)
                text += QStringLiteral("[%1\\%2]\n%3\n").arg(Key, name, values);
        // In UTF-8, the degree sign in YourRef takes two bytes in the file.
        return text.toUtf8();
    }
};

class InstallationCheckTest : public SettingsRootsTest {
protected:
    // The per-user copy as the seeding from `machine` leaves it.
    void SeedFrom(const TMachineCopy& machine) {
        WriteMachine(machine.Bytes());
        ASSERT_TRUE(Reg.CopyToCurrentUser());
    }
    bool UserHoldsProgramKey() const {
        // Reads the per-user file directly rather than through the store, to see whether the
        // program key is there at all.
        const std::optional<TSettingsTree> tree = TSettingsFile(UserFile).Read();
        return tree && tree->HoldsKey(ProgramStoreKey(TEdition::US));
    }
    int32_t StoredInteger(const QString& EndPath, const QString& ValueName) const {
        // The value stays -999 when the read fails, so a test can tell a missing value from any
        // seeded one; that is why the read's result is ignored.
        int32_t value = -999;
        Reg.ReadInteger(value, EndPath, ValueName);
        return value;
    }

    TSettingsStore Reg{Roots};
};

TEST_F(InstallationCheckTest, AFirstStartSeedsEverySeededValueOnce) {
    WriteMachine(TMachineCopy().Bytes());
    // A user with no copy yet counts as outdated, not refused, when the machine-wide copy is
    // readable.
    EXPECT_EQ(Reg.InstallationState(), TSettingsStore::UserCopyOutdated);
    ASSERT_TRUE(Reg.CopyToCurrentUser());

    // Expected holds an int32_t for dword values and a QString for texts, and the loop picks its
    // read by which one it holds. The texts come back unescaped, with plain quotes.
    const struct {
        const char* EndPath;
        const char* ValueName;
        TStoreData Expected;
    } seeded[] = {
        {"\\FilePath", "FilePath", QStringLiteral("/opt/aircooler/share/aircooler/")},
        {"\\MainData", "InstallTime", QStringLiteral("2026-12-01 08:00:00 UTC")},
        {"\\MainData", "Version", QStringLiteral("2.03")},
        {"\\Page1", "AirTempCombo", 1},
        {"\\Page1", "AltitudeCombo", 2},
        {"\\Page1", "CoolerType", 3},
        {"\\Page1", "CoolerTypeCombo", 4},
        {"\\Page1", "HeatDissCombo", 5},
        {"\\Page1", "MaxTempCombo", 6},
        {"\\Page1", "OilflowCombo", 7},
        {"\\Page1", "OilTypeCombo", 8},
        {"\\Page2", "DensityCombo", 11},
        {"\\Page2", "DensityData", QStringLiteral("0,89")},
        {"\\Page2", "EndTempCombo", 12},
        {"\\Page2", "EndTempData", QStringLiteral("50")},
        {"\\Page2", "HeatCapCombo", 13},
        {"\\Page2", "HeatCapData", QStringLiteral("2,08")},
        {"\\Page2", "OilVolumeCombo", 14},
        {"\\Page2", "OilVolumeData", QStringLiteral("200")},
        {"\\Page2", "ResultlCombo", 15},
        {"\\Page2", "StartTempCombo", 16},
        {"\\Page2", "StartTempData", QStringLiteral("20")},
        {"\\Page2", "TimeIntervalData", QStringLiteral("30")},
        {"\\Page3", "CoolerType", 2},
        {"\\Page3", "CoolerTypeCombo", 17},
        {"\\Page5", "Language", 3},
        {"\\PrintPage", "LocalLaguage", 8},
        {"\\PrintPage", "OurRef", QStringLiteral("Our, \"ref\"")},
        {"\\PrintPage", "YourRef", QStringLiteral("Your ref \u00B0")},
    };
    for (const auto& s : seeded) {
        const QString EndPath = QString::fromLatin1(s.EndPath);
        const QString ValueName = QString::fromLatin1(s.ValueName);
        if (const int32_t* number = std::get_if<int32_t>(&s.Expected))
            EXPECT_EQ(StoredInteger(EndPath, ValueName), *number) << s.ValueName;
        else
            EXPECT_EQ(Reg.ReadText(EndPath, ValueName), std::get<QString>(s.Expected))
                << s.ValueName;
    }
    // The mode and the margins stay the user's own: a fresh user has none.
    for (const char* own : {"FixedTempMode", "OilMaxOilDev", "OutputOilAirDev"})
        EXPECT_EQ(StoredInteger(QStringLiteral("\\Page1"), QString::fromLatin1(own)), -999) << own;

    // The next start finds the copy current instead of seeding it again.
    EXPECT_EQ(Reg.InstallationState(), TSettingsStore::UserCopyCurrent);
}

TEST_F(InstallationCheckTest, TheVersionsDecideBetweenStartingSeedingAndRefusing) {
    // Each row seeds a user copy with the first version, then writes a machine-wide copy with the
    // second. Blanks around a version do not count, and a letter after the number marks a build
    // before the plain number; letters also order among themselves, so 2.03b is older than both
    // 2.03 and 2.03c. A user copy newer than the installation refuses the program.
    const struct {
        const char* User;
        const char* Machine;
        int Expected;
    } cases[] = {
        // The same release: seeded once, not at every start.
        {"2.03", "2.03", TSettingsStore::UserCopyCurrent},
        {"2.03", " 2.03 ", TSettingsStore::UserCopyCurrent},
        // A pre-release user copy is older than the release.
        {"2.03b", "2.03", TSettingsStore::UserCopyOutdated},
        {"2.03b", "2.03c", TSettingsStore::UserCopyOutdated},
        {"2.02", "2.03", TSettingsStore::UserCopyOutdated},
        // An older installation over a newer user copy.
        {"2.04", "2.03", TSettingsStore::ProgramRefused},
        {"2.03", "2.03b", TSettingsStore::ProgramRefused},
    };
    for (const auto& c : cases) {
        // Each row starts without a user copy, so its seeding does not depend on the row before.
        QFile::remove(UserFile);
        TMachineCopy machine;
        machine.Version = QString::fromLatin1(c.User);
        SeedFrom(machine);
        machine.Version = QString::fromLatin1(c.Machine);
        WriteMachine(machine.Bytes());
        EXPECT_EQ(Reg.InstallationState(), c.Expected)
            << "user " << c.User << ", installation '" << c.Machine << "'";
    }
}

TEST_F(InstallationCheckTest, AReinstallationSeedsAgainButTheUserKeepsModeAndMargins) {
    TMachineCopy machine;
    SeedFrom(machine);
    ASSERT_TRUE(Reg.WriteInteger(0, QStringLiteral("\\Page1"), QStringLiteral("OilflowCombo")));
    ASSERT_TRUE(Reg.WriteInteger(10, QStringLiteral("\\Page1"), QStringLiteral("OilMaxOilDev")));
    ASSERT_TRUE(Reg.WriteInteger(1, QStringLiteral("\\Page1"), QStringLiteral("FixedTempMode")));

    // The same install time with blanks around it still counts as current.
    machine.InstallTime = QStringLiteral("  ") + machine.InstallTime + QStringLiteral(" ");
    WriteMachine(machine.Bytes());
    EXPECT_EQ(Reg.InstallationState(), TSettingsStore::UserCopyCurrent);

    // A new install time with the version unchanged makes the copy outdated, so a reinstall of the
    // same release is seeded again.
    machine.InstallTime = QStringLiteral("2026-12-09 17:30:00 UTC");
    WriteMachine(machine.Bytes());
    EXPECT_EQ(Reg.InstallationState(), TSettingsStore::UserCopyOutdated);
    ASSERT_TRUE(Reg.CopyToCurrentUser());
    // OilflowCombo returns to the installation's 7, while the margin of 10 and the mode of 1 that
    // the user set survive the seeding.
    EXPECT_EQ(StoredInteger(QStringLiteral("\\Page1"), QStringLiteral("OilflowCombo")), 7);
    EXPECT_EQ(StoredInteger(QStringLiteral("\\Page1"), QStringLiteral("OilMaxOilDev")), 10);
    EXPECT_EQ(StoredInteger(QStringLiteral("\\Page1"), QStringLiteral("FixedTempMode")), 1);
    EXPECT_EQ(Reg.InstallationState(), TSettingsStore::UserCopyCurrent);
}

TEST_F(InstallationCheckTest, TheProgramIsRefusedWithoutItsKeyOrTheInstallationsMainData) {
    TMachineCopy otherEdition;
    otherEdition.Key = QStringLiteral("Software\\Kylvane");
    TMachineCopy withoutMainData;
    withoutMainData.Without = QStringLiteral("MainData");
    const QByteArray userCopy = TMachineCopy().Bytes();

    // Each row lacks something the store needs: a readable machine-wide copy under this edition's
    // key that includes MainData. A user copy alone is not enough.
    const struct {
        const char* What;
        std::optional<QByteArray> User;
        std::optional<QByteArray> Machine;
    } cases[] = {
        {"neither root exists", std::nullopt, std::nullopt},
        {"neither root holds the key", std::nullopt, otherEdition.Bytes()},
        {"no installation", userCopy, std::nullopt},
        {"installation without its main data", userCopy, withoutMainData.Bytes()},
        {"unreadable installation", std::nullopt, QByteArray("\x01\x02garbage", 9)},
        {"unreadable installation under a user copy", userCopy, QByteArray("[Software\\Br")},
    };
    for (const auto& c : cases) {
        // Both files are removed first, so a root that a row leaves out is really absent.
        QFile::remove(UserFile);
        QFile::remove(MachineFile);
        if (c.User)
            WriteUser(*c.User);
        if (c.Machine)
            WriteMachine(*c.Machine);
        EXPECT_EQ(Reg.InstallationState(), TSettingsStore::ProgramRefused) << c.What;
    }
}

TEST_F(InstallationCheckTest, AnInstallationWithoutPage3FailsTheSeedingAndDeletesTheUserCopy) {
    TMachineCopy older;
    older.Version = QStringLiteral("2.02");
    SeedFrom(older);
    const QString otherKey = QStringLiteral("Software\\Other\\Program");
    // Adds a key that belongs to another program to the user file; it must outlive the failed
    // seeding.
    ASSERT_TRUE(TSettingsFile(UserFile).Update([&](TSettingsTree& tree) {
        tree.CreateKey(otherKey).Set(QStringLiteral("Keep"), QStringLiteral("yes"));
        return true;
    }));

    TMachineCopy withoutPage3;
    withoutPage3.Without = QStringLiteral("Page3");
    WriteMachine(withoutPage3.Bytes());
    // The user copy is older, so the state is outdated, and the missing Page3 shows only when
    // seeding.
    ASSERT_EQ(Reg.InstallationState(), TSettingsStore::UserCopyOutdated);
    EXPECT_FALSE(Reg.CopyToCurrentUser());

    // The failed seeding removes the program's key from the user copy but keeps the rest of the
    // file.
    EXPECT_FALSE(UserHoldsProgramKey());
    const std::optional<TSettingsTree> user = TSettingsFile(UserFile).Read();
    ASSERT_TRUE(user);
    EXPECT_TRUE(user->FindKey(otherKey));
}

TEST_F(InstallationCheckTest, AnUnreadableUserCopyIsKeptAsideAndSeededAfresh) {
    // "garb" as UTF-16 with its byte-order mark, spelt in hex: an escape such as "\x00a" would
    // swallow the letter after it.
    const QByteArray garbage = QByteArray::fromHex("fffe6700610072006200");
    WriteUser(garbage);
    WriteMachine(TMachineCopy().Bytes());

    // An unreadable user copy counts as outdated rather than refusing the program, and the seeding
    // replaces it.
    EXPECT_EQ(Reg.InstallationState(), TSettingsStore::UserCopyOutdated);
    ASSERT_TRUE(Reg.CopyToCurrentUser());
    EXPECT_EQ(StoredInteger(QStringLiteral("\\Page5"), QStringLiteral("Language")), 3);

    const QFileInfo user(UserFile);
    // The old bytes are moved aside under the file name plus a ".unreadable-" suffix. Exactly one
    // such file must exist, and it must hold them unchanged.
    const QStringList aside =
        user.dir().entryList({user.fileName() + QStringLiteral(".unreadable-*")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(FileBytes(user.dir().filePath(aside.first())), garbage);
}

TEST_F(InstallationCheckTest, TheEuropeanEditionWorksUnderItsOwnKey) {
    // Same files, but the European edition, so this store looks under the other program key.
    const TSettingsStore reg({UserFile, MachineFile, TEdition::European});
    TMachineCopy european;
    european.Key = QStringLiteral("Software\\Kylvane");
    WriteMachine(TMachineCopy().Bytes()); // the US edition's installation only
    EXPECT_EQ(reg.InstallationState(), TSettingsStore::ProgramRefused);

    WriteMachine(european.Bytes());
    EXPECT_EQ(reg.InstallationState(), TSettingsStore::UserCopyOutdated);
    ASSERT_TRUE(reg.CopyToCurrentUser());
    EXPECT_EQ(reg.InstallationState(), TSettingsStore::UserCopyCurrent);
    // The seeded user copy holds its sections under the European key.
    EXPECT_TRUE(FileBytes(UserFile).contains("[Software\\Kylvane\\Page5]"));
}

} // namespace
