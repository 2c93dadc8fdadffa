/*
 * Tests TProgramVersion: its edition defaults to the one the build was linked for, and its texts
 * put the language's word before the number and stop at 255 characters.
 */
#include "settings/ProgramVersion.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramVersion, ItsEditionIsTheUSBuildsUnlessGivenAnother) {
    const TProgramVersion version;
    EXPECT_EQ(version.Edition(), TEdition::US);
    EXPECT_EQ(BuildEdition(), TEdition::US);
    EXPECT_EQ(TProgramVersion(TEdition::European).Edition(), TEdition::European);
}

TEST(ProgramVersion, TheVersionTextsFollowTheLanguagesWordForVersion) {
    TProgramVersion version;
    EXPECT_EQ(version.VersionNumberText(), QStringLiteral(" 2.03"));
    // Until SetVersionWord is called, the full text is just the number with its leading blank.
    EXPECT_EQ(version.VersionText(), QStringLiteral(" 2.03")); // before any texts are applied

    version.SetVersionWord(QStringLiteral("Version"));
    EXPECT_EQ(version.VersionText(), QStringLiteral("Version 2.03"));
}

TEST(ProgramVersion, ItsTextsStayWithin255Characters) {
    TProgramVersion version;
    version.SetVersionWord(QString(300, u'v'));
    EXPECT_EQ(version.VersionText().size(), 255);
}

} // namespace
