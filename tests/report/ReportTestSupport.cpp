/*
 * Provides the shared ground for the report tests. It registers one Qt GUI application environment
 * for the test program, builds a fixed KVAM 300-B selection whose results are already formatted
 * strings, and reads the report texts for a language. KvamReport puts these together with the
 * shipped catalogue folder into the report that the tests write.
 */
#include "tests/report/ReportTestSupport.h"

#include "report/ReportTexts.h"
#include "tests/support/QtApplicationEnvironment.h"

#include <QGuiApplication>

namespace {

// Fonts and pictures need one GUI application for the whole test program.
[[maybe_unused]] const auto* const Environment =
    AddQtApplicationEnvironment<QGuiApplication>("report_tests");

} // namespace

TSelectionReportData KvamReportData() {
    TSelectionReportData data;
    data.ModelName = QStringLiteral("KVAM 300-B");
    data.CatalogueName = QStringLiteral("VAM_300_4_B");
    data.OilGrade = QStringLiteral("ISO VG 46");
    // Five inputs, each a value with its unit.
    data.Inputs = {{{QStringLiteral("100"), QStringLiteral("l/min")},
                    {QStringLiteral("60"), QStringLiteral("°C")},
                    {QStringLiteral("30"), QStringLiteral("°C")},
                    {QStringLiteral("0"), QStringLiteral("m")},
                    {QStringLiteral("20"), QStringLiteral("kW")}}};
    data.OilInletTemp = QStringLiteral("58.4 °C");
    data.OilOutletTemp = QStringLiteral("52.0 °C");
    data.AirOutletTemp = QStringLiteral("39.7 °C");
    data.HeatLoad = QStringLiteral(" 0.71 kW/°C");
    data.OilPressure = QStringLiteral("0.61 bar");
    data.AirFlow = QStringLiteral("1.82 m³/s");
    data.MotorCapacity = QStringLiteral("0.75 kW");
    data.NoiseLevel = QStringLiteral("75 dB(A)");
    data.Protection = QStringLiteral("IP 55");
    return data;
}

// A new TLanguage is made on each call, so nothing an earlier call loaded can carry over into the
// texts.
TReportTexts ReportTextsIn(TLanguageType Language) {
    TLanguage store;
    store.SetLanguageType(Language);
    return ReadReportTexts(store);
}

TSelectionReport ReportTest::KvamReport(TLanguageType Language) {
    TSelectionReport report;
    report.Data = KvamReportData();
    report.Texts = ReportTextsIn(Language);
    // The directory ends in a slash.
    report.CatalogueDirectory = QStringLiteral(AIRCOOLER_SHIPPED_DATA_DIR "/IniFiles/");
    return report;
}
