// The sheets the build laid out beside its catalogue, which the program opens: they are of the
// edition the build makes.

#include "settings/Edition.h"
#include "tests/tools/datasheets/PdfReading.h"

#include <gtest/gtest.h>

namespace {

const QString DataDir = QStringLiteral(AIRCOOLER_BUILD_DATA_DIR "/IniFiles/");

TEST(BuildDataSheets, AreOfTheBuildsEdition) {
    const bool us = BuildIsUSEdition();
    EXPECT_EQ(PdfPageSize(DataDir + "VAM_350_4_B.pdf"),
              us ? "792 x 612 pts (letter)" : "842 x 595 pts (A4)");
    EXPECT_EQ(PdfPageSize(DataDir + "VAM_key.pdf"),
              us ? "612 x 792 pts (letter)" : "595 x 842 pts (A4)");
    const QString drawing = PdfText(DataDir + "VAM_350_4_B.pdf").simplified();
    EXPECT_EQ(drawing.contains("47 kg [104 lb]"), us);
    EXPECT_EQ(drawing.contains("750 [29.5]"), us);
    EXPECT_TRUE(drawing.contains("750"));
}

} // namespace
