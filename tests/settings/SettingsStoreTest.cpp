/*
 * Tests the value reads and writes of TSettingsStore on a per-user copy written before each test.
 * The copy lacks Page3 and PrintPage, so calls there show how a missing subkey is treated. Other
 * tests check value types, lengths, letter case, the series and language readers, and damaged
 * files. Output arguments are preset to 77 or "untouched" to see that a failed read leaves them
 * alone.
 */
#include "settings/SettingsStore.h"
#include "settings/SettingsFile.h"
#include "tests/settings/SettingsTestRoots.h"

namespace {

// A per-user copy with a few values of each kind and no "\Page3".
const QByteArray UserCopy = "[Software\\Brenvik\\Brenvik Cooler US\\FilePath]\n"
                            "\"FilePath\"=\"/opt/aircooler/share/aircooler/\"\n"
                            "[Software\\Brenvik\\Brenvik Cooler US\\Page1]\n"
                            "\"OilTypeCombo\"=dword:fffffffd\n"
                            "\"CoolerType\"=dword:00000002\n"
                            "[Software\\Brenvik\\Brenvik Cooler US\\Page2]\n"
                            "\"DensityCombo\"=dword:00000005\n"
                            "\"DensityData\"=\"5\"\n"
                            "[Software\\Brenvik\\Brenvik Cooler US\\Page5]\n"
                            "\"Language\"=dword:0000000b\n";

class SettingsStoreTest : public SettingsRootsTest {
protected:
    // Every test starts from the same bytes, so FileBytes shows whether an operation rewrote the
    // file.
    SettingsStoreTest() { WriteUser(UserCopy); }
    TSettingsStore Reg{Roots};
};

TEST_F(SettingsStoreTest, TextsAndIntegersNeverStandInForEachOther) {
    int32_t number = 77;
    // DensityData holds a text, so reading it as an integer fails even though the text is a
    // number.
    EXPECT_FALSE(Reg.ReadInteger(number, QStringLiteral("\\Page2"), QStringLiteral("DensityData")));
    EXPECT_EQ(number, 77);
    EXPECT_TRUE(Reg.ReadInteger(number, QStringLiteral("\\Page2"), QStringLiteral("DensityCombo")));
    EXPECT_EQ(number, 5);

    QString text = QStringLiteral("untouched");
    // Reading a dword as text gives an empty string, while ReadShortText reports the failure and
    // keeps its argument.
    EXPECT_EQ(Reg.ReadText(QStringLiteral("\\Page2"), QStringLiteral("DensityCombo")), QString());
    EXPECT_FALSE(
        Reg.ReadShortText(text, 50, QStringLiteral("\\Page2"), QStringLiteral("DensityCombo")));
    EXPECT_EQ(text, QStringLiteral("untouched"));
    EXPECT_EQ(Reg.ReadText(QStringLiteral("\\Page2"), QStringLiteral("DensityData")),
              QStringLiteral("5"));
}

TEST_F(SettingsStoreTest, AMissingSubkeyIsNeitherReadNorCreatedByAWrite) {
    const QByteArray before = FileBytes(UserFile);
    QString text = QStringLiteral("untouched");
    int32_t number = 77;

    // Writes fail when the subkey does not exist, and the file keeps its exact bytes.
    EXPECT_FALSE(Reg.WriteText(QStringLiteral("Smith"), QStringLiteral("\\PrintPage"),
                               QStringLiteral("OurRef")));
    EXPECT_FALSE(Reg.WriteInteger(1, QStringLiteral("\\Page3"), QStringLiteral("CoolerType")));
    EXPECT_FALSE(
        Reg.ReadShortText(text, 50, QStringLiteral("\\PrintPage"), QStringLiteral("OurRef")));
    EXPECT_FALSE(Reg.ReadInteger(number, QStringLiteral("\\Page3"), QStringLiteral("CoolerType")));
    EXPECT_EQ(Reg.ReadText(QStringLiteral("\\PrintPage"), QStringLiteral("OurRef")), QString());
    EXPECT_EQ(text, QStringLiteral("untouched"));
    EXPECT_EQ(number, 77);
    EXPECT_EQ(FileBytes(UserFile), before);
}

TEST_F(SettingsStoreTest, AMissingValueInAnExistingSubkeyReadsEmptyAndCanBeWritten) {
    QString text = QStringLiteral("untouched");
    int32_t number = 77;
    // A missing value in an existing subkey reads as an empty text with success, but reading it as
    // an integer fails.
    EXPECT_TRUE(
        Reg.ReadShortText(text, 50, QStringLiteral("\\Page2"), QStringLiteral("OilVolumeData")));
    EXPECT_EQ(text, QString());
    EXPECT_FALSE(
        Reg.ReadInteger(number, QStringLiteral("\\Page1"), QStringLiteral("FixedTempMode")));

    EXPECT_TRUE(Reg.WriteInteger(-1, QStringLiteral("\\Page1"), QStringLiteral("FixedTempMode")));
    EXPECT_TRUE(Reg.WriteText(QStringLiteral("12,5"), QStringLiteral("\\Page2"),
                              QStringLiteral("OilVolumeData")));
    EXPECT_TRUE(
        Reg.ReadInteger(number, QStringLiteral("\\Page1"), QStringLiteral("FixedTempMode")));
    EXPECT_EQ(number, -1);
    EXPECT_EQ(Reg.ReadText(QStringLiteral("\\Page2"), QStringLiteral("OilVolumeData")),
              QStringLiteral("12,5"));
    // The values written before are still there.
    EXPECT_EQ(Reg.ReadText(QStringLiteral("\\Page2"), QStringLiteral("DensityData")),
              QStringLiteral("5"));
}

TEST_F(SettingsStoreTest, TextsAreCutToTheLengthTheReaderAsksFor) {
    const QString longText(300, u'x');
    ASSERT_TRUE(Reg.WriteText(longText, QStringLiteral("\\Page2"), QStringLiteral("OurRef")));
    // Each reader cuts to its own length: 255 for ReadText, the asked 50 for ReadShortText, and 8
    // characters of the data directory, which give "/opt/air".
    EXPECT_EQ(Reg.ReadText(QStringLiteral("\\Page2"), QStringLiteral("OurRef")).size(), 255);

    QString text;
    EXPECT_TRUE(Reg.ReadShortText(text, 50, QStringLiteral("\\Page2"), QStringLiteral("OurRef")));
    EXPECT_EQ(text, QString(50, u'x'));
    QString path;
    EXPECT_TRUE(Reg.ReadDataDirectory(path, 8));
    EXPECT_EQ(path, QStringLiteral("/opt/air"));
}

TEST_F(SettingsStoreTest, ValueAndSubkeyNamesIgnoreLetterCase) {
    int32_t number = 0;
    // The write matches the existing value whatever its case, and the file keeps the stored
    // spelling.
    ASSERT_TRUE(Reg.WriteInteger(4, QStringLiteral("\\PAGE1"), QStringLiteral("cooLerType")));
    EXPECT_TRUE(Reg.ReadInteger(number, QStringLiteral("\\Page1"), QStringLiteral("CoolerType")));
    EXPECT_EQ(number, 4);
    EXPECT_TRUE(FileBytes(UserFile).contains("\"CoolerType\"=dword:00000004"));
}

TEST_F(SettingsStoreTest, TheProgramPathAndTheLanguageHaveTheirOwnReaders) {
    QString path;
    int32_t language = 0;
    EXPECT_TRUE(Reg.ReadDataDirectory(path, 255));
    EXPECT_EQ(path, QStringLiteral("/opt/aircooler/share/aircooler/"));
    EXPECT_TRUE(Reg.ReadLanguageNumber(language));
    // The dword 0000000b in Page5 reads as 11.
    EXPECT_EQ(language, 11);
}

TEST_F(SettingsStoreTest, AStoredSeriesCountsByItsLowByteAndFallsBackToTheACSeries) {
    // 0x101 keeps only its low byte 1 and reads as the DC series. -1 has low byte 255 and falls
    // back to the AC series, as does a missing Page3.
    const struct {
        int32_t Stored;
        TCoolerType Expected;
    } cases[] = {
        {2, HydraulicMotorSeries}, {3, CoolingSystemSeries}, {4, AcMotorSeries},
        {0x101, DcMotorSeries},    {-1, AcMotorSeries},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(
            Reg.WriteInteger(c.Stored, QStringLiteral("\\Page1"), QStringLiteral("CoolerType")));
        EXPECT_EQ(Reg.ReadSeries(QStringLiteral("\\Page1")), c.Expected) << c.Stored;
    }
    EXPECT_EQ(Reg.ReadSeries(QStringLiteral("\\Page3")), AcMotorSeries); // unreadable
}

// A file damaged by something else than the program (the program's own writes are atomic).
TEST_F(SettingsStoreTest, AnUnreadableUserCopyFailsEveryOperationAndIsLeftAsItIs) {
    // Three kinds of damage: bytes that are not text at all, a file cut inside a quoted value, and
    // a value line with neither quotes nor a dword form.
    const QByteArray damaged[] = {
        QByteArray("\x00\x01\x02\xFF garbage \xFE", 14),
        UserCopy.left(UserCopy.indexOf("/share")), // cut inside a text
        "[Software\\Brenvik\\Brenvik Cooler US\\Page5]\nLanguage=11\n",
    };
    for (const QByteArray& bytes : damaged) {
        WriteUser(bytes);
        QString text = QStringLiteral("untouched");
        int32_t number = 77;
        EXPECT_EQ(Reg.ReadText(QStringLiteral("\\FilePath"), QStringLiteral("FilePath")),
                  QString());
        EXPECT_FALSE(Reg.ReadDataDirectory(text, 255));
        EXPECT_FALSE(Reg.ReadLanguageNumber(number));
        EXPECT_FALSE(Reg.WriteInteger(3, QStringLiteral("\\Page5"), QStringLiteral("Language")));
        EXPECT_EQ(text, QStringLiteral("untouched"));
        EXPECT_EQ(number, 77);
        // A failed write must leave the damaged file byte for byte as it was.
        EXPECT_EQ(FileBytes(UserFile), bytes);
    }
}

TEST(SettingsStoreWithoutRoots, EveryOperationFails) {
    // A store with default-constructed roots has no files to read, so even the start-up check
    // refuses the program.
    const TSettingsStore reg{TSettingsRoots{}};
    int32_t number = 0;
    EXPECT_EQ(reg.InstallationState(), TSettingsStore::ProgramRefused);
    EXPECT_FALSE(reg.CopyToCurrentUser());
    EXPECT_FALSE(reg.WriteInteger(1, QStringLiteral("\\Page5"), QStringLiteral("Language")));
    EXPECT_FALSE(reg.ReadLanguageNumber(number));
}

} // namespace
