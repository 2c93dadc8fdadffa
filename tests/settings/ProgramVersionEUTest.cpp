#include "settings/ProgramVersion.h"

#include <gtest/gtest.h>

namespace {

// Linked with the European edition's library instead of the US one.
TEST(ProgramVersionEuropeanEdition, ItsEditionIsTheEuropeanBuildsUnlessGivenAnother) {
    const TProgramVersion version;
    EXPECT_EQ(version.Edition(), TEdition::European);
    EXPECT_EQ(BuildEdition(), TEdition::European);
    EXPECT_EQ(TProgramVersion(TEdition::US).Edition(), TEdition::US);
    EXPECT_EQ(version.VersionNumberText(), QStringLiteral(" 2.03"));
}

} // namespace
