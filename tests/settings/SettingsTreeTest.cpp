/*
 * Tests TSettingsTree on its own: parsing bytes, writing a tree with ToBytes and parsing it back,
 * and finding, creating and deleting keys. Parse gives an empty optional for any input it does not
 * accept in full, never a partial tree. The round-trip tests check writer and parser together,
 * since each tree is built in memory, turned into bytes and parsed again. Key paths match with or
 * without leading and trailing backslashes and regardless of case.
 */
#include "settings/SettingsTree.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsTreeParse, AcceptsTheFormsAHandWrittenInstallationFileUses) {
    // The input mixes CRLF line ends, a blank line, lines starting with ";" and "#", blanks around
    // a value line and an upper-case "DWORD" type, all of which must be accepted.
    const QByteArray text = "\xEF\xBB\xBF; installation defaults\r\n"
                            "\r\n"
                            "[Software\\Kylvane\\Page2]\r\n"
                            "# another comment\r\n"
                            "  \"DensityCombo\" = dword:0000000A  \r\n"
                            "\"DensityData\"=\"0,89\"\r\n"
                            "\"OilVolumeCombo\"=DWORD:fffffffd\r\n"
                            "[Software\\Kylvane\\Page5]\r\n";
    const std::optional<TSettingsTree> tree = TSettingsTree::Parse(text);
    ASSERT_TRUE(tree);
    // The header has no leading backslash but the lookup has one, and the lookup further down has
    // none; both must find the key.
    const TStoreKey* page2 = tree->FindKey(QStringLiteral("\\Software\\Kylvane\\Page2"));
    ASSERT_TRUE(page2);
    EXPECT_EQ(*page2->Find(QStringLiteral("DensityCombo")), TStoreData(int32_t(10)));
    EXPECT_EQ(*page2->Find(QStringLiteral("DensityData")), TStoreData(QStringLiteral("0,89")));
    // A dword is read as 32 bits, so 0000000A gives 10 and fffffffd, taken as signed, gives -3.
    EXPECT_EQ(*page2->Find(QStringLiteral("OilVolumeCombo")), TStoreData(int32_t(-3)));
    // A key without values exists all the same.
    EXPECT_TRUE(tree->FindKey(QStringLiteral("Software\\Kylvane\\Page5")));
}

TEST(SettingsTreeParse, RefusesAnythingThatIsNotAWholeSettingsFile) {
    // What only labels the failing case in the message.
    const struct {
        const char* What;
        QByteArray Bytes;
    } cases[] = {
        {"binary junk", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"cut inside a text", "[Software\\Kylvane\\Page2]\n\"DensityData\"=\"0,8"},
        {"cut inside a key", "[Software\\Kylvane\\Pa"},
        {"a value before any key", "\"Language\"=dword:00000000\n[Software\\Kylvane\\Page5]\n"},
        {"a line that is neither", "[Software\\Kylvane\\Page5]\nLanguage=0\n"},
        {"an unknown type", "[Software\\Kylvane\\Page5]\n\"Language\"=hex:00\n"},
        {"more than 32 bits", "[Software\\Kylvane\\Page5]\n\"Language\"=dword:100000000\n"},
        {"a signed integer", "[Software\\Kylvane\\Page5]\n\"Language\"=dword:-1\n"},
        {"no digits", "[Software\\Kylvane\\Page5]\n\"Language\"=dword:\n"},
        {"junk after a text", "[Software\\Kylvane\\Page2]\n\"OurRef\"=\"ab\"cd\n"},
        {"an unknown escape", "[Software\\Kylvane\\Page2]\n\"OurRef\"=\"a\\qb\"\n"},
        {"an empty key path", "[\\]\n"},
        {"not UTF-8", "[Software\\Kylvane\\Page2]\n\"OurRef\"=\"\xB0"
                      "F\"\n"},
        {"a control character", "[Software\\Kylvane\\Page2]\n\"OurRef\"=\"a\x01z\"\n"},
    };
    // Every case must make Parse fail as a whole.
    for (const auto& c : cases)
        EXPECT_FALSE(TSettingsTree::Parse(c.Bytes)) << c.What;
}

TEST(SettingsTreeText, EveryTextSurvivesWritingAndReadingBack) {
    // The texts hold characters the file format uses itself (quotes, backslashes, brackets,
    // "dword:", ";"), line breaks, a control character and an empty string. Parse refuses a raw
    // control character, so ToBytes must write each of these in a form Parse reads back exactly.
    const QString texts[] = {
        QStringLiteral("12,5"),
        QStringLiteral("a=b;c"),
        QStringLiteral("  blanks at both ends  "),
        QStringLiteral("\u00B0F and \u00E6\u00F8\u00E5"),
        QStringLiteral("quote \" and back\\slash"),
        QStringLiteral("line\nbreak\tand\rreturn"),
        QStringLiteral("[Software\\Kylvane]"),
        QStringLiteral("dword:00000005"),
        QStringLiteral("; not a comment"),
        QString(QChar(u'\x01')) + QStringLiteral("control"),
        QString(),
    };
    TSettingsTree tree;
    // CreateKey returns the new key by reference, and the values are set through it.
    TStoreKey& key = tree.CreateKey(QStringLiteral("Software\\Kylvane\\PrintPage"));
    for (int i = 0; i < int(std::size(texts)); ++i)
        key.Set(QStringLiteral("Text%1").arg(i), texts[i]);

    const std::optional<TSettingsTree> back = TSettingsTree::Parse(tree.ToBytes());
    ASSERT_TRUE(back);
    const TStoreKey* readKey = back->FindKey(QStringLiteral("Software\\Kylvane\\PrintPage"));
    ASSERT_TRUE(readKey);
    for (int i = 0; i < int(std::size(texts)); ++i)
        EXPECT_EQ(*readKey->Find(QStringLiteral("Text%1").arg(i)), TStoreData(texts[i])) << i;
}

TEST(SettingsTreeKeys, NamesMatchWithoutRegardToCaseAndKeepTheirFirstSpelling) {
    TSettingsTree tree;
    tree.CreateKey(QStringLiteral("Software\\Kylvane\\Page1"))
        .Set(QStringLiteral("OilflowCombo"), int32_t(1));
    // The lookup differs in case and has extra backslashes at both ends, yet must return the key
    // made above. Set with a differently cased name must replace the value, not add a second one:
    // one value remains, spelled "OilflowCombo", holding 4.
    tree.FindKey(QStringLiteral("\\SOFTWARE\\kylvane\\page1\\"))
        ->Set(QStringLiteral("oilflowcombo"), int32_t(4));

    const std::optional<TSettingsTree> back = TSettingsTree::Parse(tree.ToBytes());
    ASSERT_TRUE(back);
    const TStoreKey* key = back->FindKey(QStringLiteral("Software\\Kylvane\\Page1"));
    ASSERT_TRUE(key);
    ASSERT_EQ(key->Values.size(), 1);
    EXPECT_EQ(key->Path, QStringLiteral("Software\\Kylvane\\Page1"));
    EXPECT_EQ(key->Values[0].Name, QStringLiteral("OilflowCombo"));
    EXPECT_EQ(key->Values[0].Data, TStoreData(int32_t(4)));
}

// "Software\\Kylvane2" starts with the text "Software\\Kylvane", so a delete matching by plain
// string prefix would take it too; the test requires matching by whole path segments.
TEST(SettingsTreeKeys, DeletingAKeyTakesItsSubkeysButNotKeysThatMerelyShareItsName) {
    TSettingsTree tree;
    tree.CreateKey(QStringLiteral("Software\\Kylvane\\Page1"));
    tree.CreateKey(QStringLiteral("Software\\Kylvane2\\Page1"));
    tree.CreateKey(QStringLiteral("Software\\Other"));

    // HoldsKey is true for "\\Software\\Kylvane" although only its subkey was created.
    EXPECT_TRUE(tree.HoldsKey(QStringLiteral("\\Software\\Kylvane")));
    tree.DeleteKeyTree(QStringLiteral("\\Software\\Kylvane"));

    EXPECT_FALSE(tree.HoldsKey(QStringLiteral("\\Software\\Kylvane")));
    EXPECT_TRUE(tree.HoldsKey(QStringLiteral("\\Software\\Kylvane2")));
    EXPECT_TRUE(tree.FindKey(QStringLiteral("Software\\Other")));
}

} // namespace
