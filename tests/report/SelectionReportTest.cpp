/*
 * Checks the paragraphs and writer calls that WriteSelectionReport produces, by recording them in
 * a TRecordingDocumentWriter instead of a word processor. The fixture starts from KvamReport with
 * two references set. Each test changes one part of the report, such as the edition, language,
 * regional settings, highlighted results or the diagram, and compares the recorded texts and fonts
 * by index or by search. The indices count the paragraphs of the European report: 7 and 8 are the
 * references, 11 to 16 the input data and 19 to 28 the calculated data.
 */
#include "tests/report/ReportTestSupport.h"

#include "core/ConvertError.h"
#include "report/RecordingDocumentWriter.h"
#include "report/ReportLines.h"
#include "report/SelectionReport.h"
#include "texts/PageTexts.h"

#include <algorithm>

namespace {

// The first paragraph is written before any SetFont call, so it carries the default-constructed
// font. The others give family, bold flag and point size, which the recorder prints as, for
// example, "SetFont <family> bold 12".
const TReportFont DefaultFont;
const TReportFont Serif12{"Times New Roman", true, 12};
const TReportFont Serif20{"Times New Roman", true, 20};
const TReportFont Fixed12{"Courier New", false, 12};
const TReportFont FixedBold12{"Courier New", true, 12};
const TReportFont Fixed8{"Courier New", false, 8};

// Builds an expected line as label, then exactly `blanks` spaces, then the value. For oil flow,
// the 8 label characters, 29 blanks and the 9 of "100 l/min" end at column 46. The longer "1000,5
// l/min" gets 26 blanks and ends there too.
QString Pad(const QString& label, qsizetype blanks, const QString& rest) {
    return label + QString(blanks, QLatin1Char(' ')) + rest;
}

class SelectionReport : public ReportTest {
protected:
    SelectionReport() {
        // Index 0 is printed as the customer's reference and index 1 as ours.
        Report.References = {QStringLiteral("Press 4"), QStringLiteral("Q-2026-118")};
    }

    // Writes the report with the fixed date Today into the fixture's recorder and returns the
    // paragraphs recorded there.
    QList<TReportParagraph> Write() {
        WriteSelectionReport(Writer, Report, Today);
        return Writer.Paragraphs();
    }

    // Drops the fonts, for tests that only index or search the text of each paragraph.
    QStringList Texts() {
        QStringList texts;
        for (const TReportParagraph& p : Write())
            texts.append(p.Text);
        return texts;
    }

    TSelectionReport Report = KvamReport();
    TRecordingDocumentWriter Writer;
};

TEST_F(SelectionReport, EuropeanReportLineByLineInItsFonts) {
    // The whole European report in order. The header lines use serif fonts and the data a 12-point
    // fixed font, with the first line of each data block in bold; the closing notes are at 8
    // points. Each single-blank paragraph is one of the report's empty lines, and the grade and
    // protection values keep two trailing blanks.
    const QList<TReportParagraph> expected{
        {"  Brenvik Corporation", DefaultFont},
        {"Air Cooled Heat Exchanger Software Version 2.03", Serif12},
        {" ", Serif12},
        {"KVAM 300-B", Serif20},
        {" ", Serif20},
        {"Date: 10 December 2026", Fixed12},
        {" ", Fixed12},
        {"Your reference: Press 4", Fixed12},
        {"Our reference: Q-2026-118", Fixed12},
        {" ", Fixed12},
        {"Input data:", Fixed12},
        {Pad("Hydraulic oil", 18, "ISO VG 46  "), FixedBold12},
        {Pad("Oil flow", 29, "100 l/min"), Fixed12},
        {Pad("Max. inlet oil temp.", 18, "60 °C"), Fixed12},
        {Pad("Max. ambient air temp.", 16, "30 °C"), Fixed12},
        {Pad("Altitude", 31, "0 m"), Fixed12},
        {Pad("Cooling required", 22, "20 kW"), Fixed12},
        {" ", Fixed12},
        {"Calculated data:", Fixed12},
        {Pad("Inlet oil temperature", 15, "58.4 °C"), FixedBold12},
        {Pad("Outlet oil temperature", 14, "52.0 °C"), Fixed12},
        {Pad("Outlet air temperature", 14, "39.7 °C"), Fixed12},
        {Pad("Sp. heat dissipation", 16, "0.71 kW/°C"), Fixed12},
        {Pad("Oil pressure drop", 19, "0.61 bar"), Fixed12},
        {Pad("Air flow", 28, "1.82 m³/s"), Fixed12},
        {Pad("Motor capacity", 22, "0.75 kW"), Fixed12},
        {Pad("LpA, 1 m", 30, "75 dB(A)"), Fixed12},
        {Pad("Protection standard, motor", 9, "IP 55  "), Fixed12},
        {Pad("Weight", 32, "38 kg"), Fixed12},
        {" ", Fixed12},
        {"Information:", Fixed12},
        {"This calculation is based upon more parameters than in catalogue.", Fixed8},
        {"Subject to technical alterations.", Fixed8},
    };
    EXPECT_EQ(Write(), expected);
}

TEST_F(SelectionReport, CallsInTheWordProcessorsOrder) {
    Write();
    // The header goes out as two blanks, the logo, then the company line, which is why the first
    // paragraph's text begins with two blanks. Paragraphs end in \r, and paragraph spacing is
    // zeroed before the first font change.
    const QStringList head = Writer.Calls.mid(0, 7);
    EXPECT_EQ(head, (QStringList{"NewDocument KVAM 300-B", "AppendText   ", "InsertLogo 107x41",
                                 "AppendText   Brenvik Corporation\r", "ZeroParagraphSpacing",
                                 "SetFont Times New Roman bold 12",
                                 "AppendText Air Cooled Heat Exchanger Software Version 2.03\r"}));
    EXPECT_EQ(Writer.Calls.last(), "Finish");
    // RGB888 has no alpha channel, so the logo reaches the writer without transparency.
    EXPECT_EQ(Writer.Logo.format(), QImage::Format_RGB888);
}

TEST_F(SelectionReport, TheDiagramStandsBelowTheCalculatedDataAtTheirWidth) {
    Write();
    // Without a diagram argument, no picture call is made at all.
    EXPECT_TRUE(Writer.Calls.filter("AppendPicture").isEmpty()) << "no diagram, no picture";

    TRecordingDocumentWriter withDiagram;
    const QImage diagram(900, 560, QImage::Format_RGB32);
    WriteSelectionReport(withDiagram, Report, Today, diagram);
    // indexOf needs the whole recorded string to match, size and placement included, and gives -1
    // when it is absent; the assertion that follows then fails and prints every call.
    const qsizetype picture = withDiagram.Calls.indexOf("AppendPicture 900x560 at 456");
    ASSERT_GT(picture, 0) << withDiagram.Calls.join('\n').toStdString();
    // The picture sits between two blank paragraphs, right after the Weight line and before the
    // Information heading.
    EXPECT_TRUE(withDiagram.Calls[picture - 2].startsWith("AppendText Weight"));
    EXPECT_EQ(withDiagram.Calls[picture - 1], "AppendText  \r");
    EXPECT_EQ(withDiagram.Calls[picture + 1], "AppendText  \r");
    EXPECT_EQ(withDiagram.Calls[picture + 2], "AppendText Information:\r");
    ASSERT_EQ(withDiagram.Pictures.size(), 1);
    EXPECT_EQ(withDiagram.Pictures[0].size(), QSize(900, 560));
    // The lines of text are those of the report without the diagram, and a blank line after it.
    QList<TReportParagraph> expected = Writer.Paragraphs();
    const auto information = std::find_if(expected.begin(), expected.end(), [](const auto& p) {
        return p.Text == QStringLiteral("Information:");
    });
    // Only the blank after the picture is new. The one before it already follows Weight in the
    // report without a diagram, so a single extra blank goes before "Information:".
    expected.insert(information, {" ", Fixed12});
    EXPECT_EQ(withDiagram.Paragraphs(), expected);
}

TEST_F(SelectionReport, EmptyReferencesStillGiveTheirLinesEndingInTheBlank) {
    // With no references, the labels are still written, each ending in its separating blank with
    // nothing after it.
    Report.References = {};
    const QStringList texts = Texts();
    EXPECT_EQ(texts[7], "Your reference: ");
    EXPECT_EQ(texts[8], "Our reference: ");
}

TEST_F(SelectionReport, TheUSEditionNeverPrintsTheProtectionLineAndWeighsInPounds) {
    Report.USEdition = true;
    const QStringList texts = Texts();
    EXPECT_FALSE(texts.join('\n').contains("Protection")) << texts.join('\n').toStdString();
    // Without the protection line, Weight moves up from index 28 to 27. The value 38 kg becomes 84
    // lb with the same 32 blanks, since both values are five characters long.
    EXPECT_EQ(texts[27], Pad("Weight", 32, "84 lb"));
}

TEST_F(SelectionReport, AnEmptyProtectionTextLeavesTheLineOut) {
    Report.Data.Protection.clear();
    EXPECT_FALSE(Texts().join('\n').contains("Protection"));
}

// One highlight combination and the note expected right after the heat line; Name becomes the
// suffix of the test's name.
struct NoteCase {
    const char* Name;
    bool FixedInletTemp;
    bool HeatHighlighted;
    bool InletHighlighted;
    QString Note; // empty: none
};

class ShortfallNote : public SelectionReport, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(ShortfallNote, StandsBetweenHeatAndPressureLinesExactlyWhenAResultIsHighlighted) {
    const NoteCase& c = GetParam();
    TSelectionReportData& data = Report.Data;
    data.InletTempHeld = c.FixedInletTemp;
    // The stored value has a leading blank that the printed line drops, since the expected line
    // ends in "19.2 kW".
    data.HeatLoad = " 19.2 kW";
    data.HeatLoadHighlighted = c.HeatHighlighted;
    data.OilInletTempHighlighted = c.InletHighlighted;
    const QStringList texts = Texts();
    // The heat label depends on the mode, and its blanks differ so that both labels take 36
    // columns: 16 + 20 and 20 + 16.
    const qsizetype heat =
        texts.indexOf(Pad(c.FixedInletTemp ? "Heat dissipation" : "Sp. heat dissipation",
                          c.FixedInletTemp ? 20 : 16, "19.2 kW"));
    ASSERT_GE(heat, 0) << texts.join('\n').toStdString();
    if (c.Note.isEmpty())
        EXPECT_TRUE(texts[heat + 1].startsWith("Oil pressure drop"));
    else
        EXPECT_EQ(texts[heat + 1], c.Note);
}

// Each note case sets only the highlight that matters in its mode: the inlet temperature when the
// cooling is fixed, and the heat dissipation when the inlet temperature is held.
INSTANTIATE_TEST_SUITE_P(
    Notes, ShortfallNote,
    ::testing::Values(NoteCase{"NoneWithoutHighlight", false, false, false, ""},
                      NoteCase{"FixedCoolingInletTooHigh", false, false, true,
                               "NOTE: Inlet oil temperature is too high."},
                      NoteCase{"FixedInletTempHeatTooLow", true, true, false,
                               "NOTE: Heat dissipation is less than Cooling Required."}),
    [](const auto& info) { return info.param.Name; });

TEST_F(SelectionReport, HydraulicMotorCoolersReportTheFanPowerRequired) {
    TSelectionReportData& data = Report.Data;
    data.Series = HydraulicMotorSeries;
    data.ModelName = "KVHM 200-1500 rpm";
    data.CatalogueName = "VHM2_200_1500";
    data.Protection.clear();
    const QStringList texts = Texts();
    // For this series, the 0.75 kW power value appears under the fan power label, and the closing
    // line is still the last one.
    EXPECT_TRUE(texts.contains(Pad("Fan power required", 18, "0.75 kW")))
        << texts.join('\n').toStdString();
    EXPECT_EQ(texts.last(), "Subject to technical alterations.");
}

TEST_F(SelectionReport, SpanishLabelsWhileUnitsModelAndGradeStayAsShown) {
    Report.Texts = ReportTextsIn(SPANISH);
    const QStringList texts = Texts();
    EXPECT_EQ(texts[3], "KVAM 300-B");
    EXPECT_TRUE(texts[5].startsWith("Fecha: ")) << texts[5].toStdString();
    // The grade line is rebuilt from the Spanish label with the same padding helper, so the test
    // need not spell out the Spanish count of blanks.
    EXPECT_EQ(texts[11], PadReportLine(Report.Texts.HydraulicOil, "ISO VG 46", " "));
    EXPECT_TRUE(texts[11].startsWith("Aceite hidráulico"));
    EXPECT_TRUE(texts[12].endsWith("100 l/min"));
    EXPECT_EQ(texts.last(), "Sujeto a modificaciones técnicas.");
}

struct DateAndNoiseCase {
    const char* Name;
    TLanguageType Language;
    bool AltitudeInFeet;
    QString DateLine;
    QString NoiseLabel;
};

class DateAndNoise : public SelectionReport,
                     public ::testing::WithParamInterface<DateAndNoiseCase> {};

// The date is written out in the report's language, whatever the computer's short date; the
// noise is captioned as the page captions it, at 3 ft when the altitude is in feet.
TEST_P(DateAndNoise, FollowTheReportsLanguageAndThePagesAltitudeUnit) {
    const DateAndNoiseCase& c = GetParam();
    // For this test only, the scoped settings give a point decimal sign and a numeric short date;
    // the expected date lines are still written out in words.
    const TScopedRegionalSettings shortDate(
        TRegionalSettings{QLatin1Char('.'), QStringLiteral("MM/dd/yy")});
    Report.Texts = ReportTextsIn(c.Language);
    Report.Data.AltitudeInFeet = c.AltitudeInFeet;
    const QStringList texts = Texts();
    EXPECT_EQ(texts[5], c.DateLine);
    const auto noise = std::find_if(texts.cbegin(), texts.cend(),
                                    [](const QString& line) { return line.endsWith("75 dB(A)"); });
    ASSERT_NE(noise, texts.cend()) << texts.join('\n').toStdString();
    // Requiring two blanks after the label shows that the caption ends where the padding starts,
    // rather than running into a longer caption.
    EXPECT_TRUE(noise->startsWith(c.NoiseLabel + "  ")) << noise->toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, DateAndNoise,
    ::testing::Values(
        DateAndNoiseCase{"EnglishMetres", ENGLISH, false, "Date: 10 December 2026", "LpA, 1 m"},
        DateAndNoiseCase{"EnglishFeet", ENGLISH, true, "Date: 10 December 2026", "LpA, 3 ft"},
        DateAndNoiseCase{"SpanishFeet", SPANISH, true, "Fecha: 10 de diciembre de 2026",
                         "LpA a 3 ft"},
        DateAndNoiseCase{"GermanMetres", GERMAN, false, "Datum: 10. Dezember 2026", "LpA in 1 m"}),
    [](const auto& info) { return info.param.Name; });

// Every language the window offers writes a whole report: each label and note in its place,
// none left empty, the undersized cooler's note included.
TEST_F(SelectionReport, EveryLanguageWithTextsFillsEveryLineOfAnUndersizedCoolersReport) {
    Report.Data.OilInletTempHighlighted = true;
    const QStringList english = Texts();
    for (const TLanguageType language : LanguagesWithTexts()) {
        SCOPED_TRACE(static_cast<int>(language));
        Report.Texts = ReportTextsIn(language);
        // Texts() writes into the fixture's recorder, so the recorder is replaced for each
        // language to keep the reports apart.
        Writer = TRecordingDocumentWriter();
        const QStringList texts = Texts();
        ASSERT_EQ(texts.size(), english.size());
        // Index 0 is skipped because the header begins with two blanks in every report.
        for (qsizetype i = 1; i < texts.size(); ++i) {
            // A blank line stands where the English report has one; any other line starts with
            // its label, never with the blanks that pad an empty one.
            if (english[i] == " ")
                EXPECT_EQ(texts[i], " ");
            else
                EXPECT_TRUE(!texts[i].isEmpty() && !texts[i].startsWith(' '))
                    << i << ": \"" << texts[i].toStdString() << '"';
        }
        // English variants may carry the English note text, so the check that the English wording
        // is absent applies only to the other languages.
        const bool englishVariant =
            language == ENGLISH || language == US_ENGLISH || language == AUS_ENGLISH;
        EXPECT_TRUE(texts.contains(Report.Texts.InletTempTooHighNote));
        if (!englishVariant) {
            EXPECT_FALSE(texts.contains("NOTE: Inlet oil temperature is too high."));
        }
    }
}

TEST_F(SelectionReport, DecimalSignsFollowTheRegionalSettings) {
    const TScopedRegionalSettings comma(QLatin1Char(','));
    // Inputs[0] is the oil flow value. Its digit-group blank is dropped and its point is printed
    // as the regional comma, and the calculated inlet temperature takes the same sign.
    Report.Data.Inputs[0].Text = "1 000.5";
    const QStringList texts = Texts();
    EXPECT_EQ(texts[12], Pad("Oil flow", 26, "1000,5 l/min"));
    EXPECT_EQ(texts[19], Pad("Inlet oil temperature", 15, "58,4 °C"));
}

TEST_F(SelectionReport, AModelMissingFromTheCatalogueStopsTheReportWithTheDataMessage) {
    Report.Data.CatalogueName = "VAM_999";
    // The write itself throws EConvertError rather than returning.
    EXPECT_THROW(WriteSelectionReport(Writer, Report, Today), EConvertError);
}

} // namespace
