/*
 * Checks the string rules of TCatalogueNames: file-safe names, trimming after the last digit or
 * underscore, the catalogue file for each series, section names and data-sheet file names.
 */
#include "engine/CatalogueNames.h"

#include <gtest/gtest.h>

namespace {

TEST(CatalogueNames, NameTransformations) {
    const TCatalogueNames names;
    EXPECT_EQ(names.ValidFileName("ISO VG 100"), "ISO_VG_100");
    // Space, hyphen and degree sign each become an underscore, so "KVAM 150-A°" gives
    // "KVAM_150_A_".
    EXPECT_EQ(names.ValidFileName("KVAM 150-A°"), "KVAM_150_A_");
    EXPECT_EQ(names.RemoveCharsAfterLastDigit("A12B"), "A12");
    // A name with no digit, or with no underscore, trims to an empty string.
    EXPECT_EQ(names.RemoveCharsAfterLastDigit("ABC"), "");
    EXPECT_EQ(names.RemoveCharsAfterLastUnderscore("VHM_400_1500_x"), "VHM_400_1500");
    EXPECT_EQ(names.RemoveCharsAfterLastUnderscore("VHM400"), "");
}

TEST(CatalogueNames, CatalogueFilePerSeriesAndHigherOrdinalsAreCoolingSystems) {
    const TCatalogueNames names;
    EXPECT_EQ(names.CatalogueFileName(AcMotorSeries), "CnfAcEur.ini");
    EXPECT_EQ(names.CatalogueFileName(DcMotorSeries), "CnfDcEur.ini");
    EXPECT_EQ(names.CatalogueFileName(HydraulicMotorSeries), "CnfCsEur.ini");
    EXPECT_EQ(names.CatalogueFileName(CoolingSystemSeries), "CnfVcEur.ini");
    // An ordinal past the named series is given the cooling-system catalogue.
    EXPECT_EQ(names.CatalogueFileName(static_cast<TCoolerType>(7)), "CnfVcEur.ini");
}

TEST(CatalogueNames, SectionNamesFollowTheSeriesTheModelIsListedIn) {
    const TCatalogueNames names;
    // The same name loses " rpm" only when listed in the hydraulic-motor series.
    EXPECT_EQ(names.SectionName("VHM_400_1500 rpm", HydraulicMotorSeries), "VHM_400_1500");
    EXPECT_EQ(names.SectionName("VHM_400_1500 rpm", AcMotorSeries), "VHM_400_1500 rpm");
}

TEST(CatalogueNames, DataSheetNames) {
    const TCatalogueNames names;
    // For hydraulic motors the trailing "_x" part is dropped before the extension, while AC motor
    // names keep every part.
    EXPECT_EQ(names.ImageFileName("VHM_400_1500_x", ".pdf", HydraulicMotorSeries),
              "VHM_400_1500.pdf");
    EXPECT_EQ(names.ImageFileName("VAM_300_4_B", ".pdf", AcMotorSeries), "VAM_300_4_B.pdf");
    // Cooling-system names are made file-safe first: "KVCS 300-D-A" becomes "KVCS_300_D_A.pdf".
    EXPECT_EQ(names.ImageFileName("KVCS 300-D-A", ".pdf", CoolingSystemSeries), "KVCS_300_D_A.pdf");
}

} // namespace
