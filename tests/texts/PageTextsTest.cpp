/*
 * Tests splitting a table file into lines, and LoadPageTexts, which appends one language's page
 * table to a caller's list and leaves the list as it is for pairs without a table.
 */
#include "texts/PageTexts.h"

#include "tests/texts/TableTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct SplitCase {
    const char* Name;
    QString Content;
    QStringList Expected;
};

class TableFileFormat : public ::testing::TestWithParam<SplitCase> {};

TEST_P(TableFileFormat, OneTableLinePerFileLine) {
    EXPECT_EQ(SplitTableLines(GetParam().Content), GetParam().Expected);
}

// Only the newline that ends the file adds no line: "1=a\n\n" still holds an empty second line,
// and a lone newline is one empty line.
INSTANTIATE_TEST_SUITE_P(
    Lines, TableFileFormat,
    ::testing::Values(
        SplitCase{"FinalNewlineAddsNoLine", "1=a\n2=b\n", {"1=a", "2=b"}},
        SplitCase{"MissingFinalNewline", "1=a\n2=b", {"1=a", "2=b"}},
        SplitCase{"BlankLineBeforeFinalNewlineIsALine", "1=a\n\n", {"1=a", ""}},
        SplitCase{"LoneNewlineIsOneEmptyLine", "\n", {""}}, SplitCase{"EmptyFile", "", {}},
        SplitCase{"TrailingBlanksAndAmpersandsKept",
                  "1=Cooler type \n20=&Selected\n",
                  {"1=Cooler type ", "20=&Selected"}},
        SplitCase{"CrBeforeNewlineDropped", "1=a \r\n2=b\r\n", {"1=a ", "2=b"}},
        SplitCase{"ByteOrderMarkDropped", QString(QChar::ByteOrderMark) + "1=a\n", {"1=a"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(LoadPageTexts, PairsWithoutTableAppendNothing) {
    for (TLanguageType language : {ENGLISH, GERMAN, FINNISH, CZECH}) {
        for (TLanguagePageType page : AllPages()) {
            // In this check Finnish and Czech have no tables at all, and the other languages have
            // them only for the pages in TablePages; every other pair must leave the list
            // untouched.
            const bool hasTable =
                language != FINNISH && language != CZECH &&
                std::find(TablePages().begin(), TablePages().end(), page) != TablePages().end();
            if (hasTable)
                continue;
            QStringList lines{"kept"};
            LoadPageTexts(language, page, lines);
            EXPECT_EQ(lines, QStringList{"kept"}) << TableLabel(language, page);
        }
    }
}

TEST(LoadPageTexts, AppendsInTableOrderBehindExistingLines) {
    QStringList lines{"kept"};
    LoadPageTexts(ENGLISH, AboutSec, lines);
    // One existing line plus AboutSec's five gives six, with "kept" still first.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.first(), "kept");
    EXPECT_EQ(lines[1], "1=");
    EXPECT_EQ(lines[2], "2=Brenvik Corporation");
    EXPECT_EQ(lines[5].left(2), "5=");
}

TEST(LoadPageTexts, LinesArriveExactlyAsTheTableHoldsThem) {
    const QStringList lines = TableOf(ENGLISH, Page_1);
    // At least 21 lines are required so that index 19, the twentieth line holding key 20, exists.
    ASSERT_GE(lines.size(), 21);
    EXPECT_EQ(lines[0], "1=Cooler type ");
    EXPECT_EQ(lines[19], "20=&Selected");
}

} // namespace
