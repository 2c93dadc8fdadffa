#include "engine/CatalogueNames.h"

#include <gtest/gtest.h>

namespace {

TEST(VerDep, NameTransformations) {
    const TCatalogueNames names;
    EXPECT_EQ(names.ChangeToValidFilename("ISO VG 100"), "ISO_VG_100");
    EXPECT_EQ(names.ChangeToValidFilename("KVAM 150-A°"), "KVAM_150_A_");
    EXPECT_EQ(names.RemoveCharsAfterLastDigit("A12B"), "A12");
    EXPECT_EQ(names.RemoveCharsAfterLastDigit("ABC"), "");
    EXPECT_EQ(names.RemoveCharsAfterLastUnderscore("VHM_400_1500_x"), "VHM_400_1500");
    EXPECT_EQ(names.RemoveCharsAfterLastUnderscore("VHM400"), "");
}

TEST(VerDep, CatalogueFilePerSeriesAndHigherOrdinalsAreCoolingSystems) {
    const TCatalogueNames names;
    EXPECT_EQ(names.ChangeToCoolerIniFilename(AcMotorSeries), "CnfAcEur.ini");
    EXPECT_EQ(names.ChangeToCoolerIniFilename(DcMotorSeries), "CnfDcEur.ini");
    EXPECT_EQ(names.ChangeToCoolerIniFilename(HydraulicMotorSeries), "CnfCsEur.ini");
    EXPECT_EQ(names.ChangeToCoolerIniFilename(CoolingSystemSeries), "CnfVcEur.ini");
    EXPECT_EQ(names.ChangeToCoolerIniFilename(static_cast<TCoolerType>(7)), "CnfVcEur.ini");
}

TEST(VerDep, SectionNamesFollowTheSeriesTheModelIsListedIn) {
    const TCatalogueNames names;
    EXPECT_EQ(names.ChangeToSectionName("VHM_400_1500 rpm", HydraulicMotorSeries), "VHM_400_1500");
    EXPECT_EQ(names.ChangeToSectionName("VHM_400_1500 rpm", AcMotorSeries), "VHM_400_1500 rpm");
}

TEST(VerDep, DataSheetNames) {
    const TCatalogueNames names;
    EXPECT_EQ(names.ChangeToImageFileName("VHM_400_1500_x", ".pdf", HydraulicMotorSeries),
              "VHM_400_1500.pdf");
    EXPECT_EQ(names.ChangeToImageFileName("VAM_300_4_B", ".pdf", AcMotorSeries), "VAM_300_4_B.pdf");
    EXPECT_EQ(names.ChangeToImageFileName("KVCS 300-D-A", ".pdf", CoolingSystemSeries),
              "KVCS_300_D_A.pdf");
}

} // namespace
