/*
 * Checks a selection report as a word processor reads it: the report is saved as ODF, converted to
 * PDF by headless soffice, and the PDF's text is laid out by pdftotext at Courier's fixed pitch.
 * Each data line's label must appear in order, with the value ending in one shared column. The
 * note and information lines must stand in their places, and pdfimages must list the diagram at
 * its own size. The test needs soffice, pdftotext and pdfimages on the path.
 */
#include "tests/report/ReportTestSupport.h"

#include "report/EditionPaper.h"
#include "report/ReportFile.h"
#include "report/SelectionReport.h"
#include "report/TextDocumentWriter.h"
#include "tests/support/ProgramRun.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <iostream>

namespace {

// Five minutes, allowed for each program run.
constexpr int ConversionTimeoutMs = 300000;

// Runs a program with its own HOME, so a word processor started as root in CI keeps its
// profile in the test's folder and never meets another run's.
QString RunWithHome(const QString& program, const QStringList& arguments, const QString& home) {
    // A crash or a nonzero exit only fails an expectation, so the caller still gets whatever
    // output the program gave.
    TProgramStart start;
    start.Environment.insert("HOME", home);
    start.TimeoutMs = ConversionTimeoutMs;
    const TProgramRun run = RunProgram(program, arguments, start);
    EXPECT_EQ(run.Status, QProcess::NormalExit) << program.toStdString() << " crashed";
    EXPECT_EQ(run.Code, 0) << program.toStdString() << ": " << run.Err.toStdString();
    return run.Out;
}

// The line holding `label`, and the column at which `value` ends in it.
struct Found {
    // Minus one means not found.
    qsizetype Line = -1;
    qsizetype ValueEnd = -1;
};

// Only the first line holding the label counts. The value and its unit are searched for only after
// the label, and ValueEnd adds just the value's length, so the unit is left out. For "Oil flow"
// with "100 l/min" starting at column 40, ValueEnd is 43. With an empty valueAndUnit, the search
// finds its own start, so only Line matters.
Found Find(const QStringList& lines, const QString& label, const QString& valueAndUnit,
           qsizetype valueLength) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype at = lines[i].indexOf(label);
        if (at < 0)
            continue;
        const qsizetype value = lines[i].indexOf(valueAndUnit, at + label.size());
        return {i, value < 0 ? -1 : value + valueLength};
    }
    return {};
}

class LibreOfficeReport : public ReportTest {};

TEST_F(LibreOfficeReport, AWordProcessorReadsEveryLineWithTheValuesInOneColumn) {
    TSelectionReport report = KvamReport();
    report.References.YourRef = QStringLiteral("Press 4");
    // The highlighted inlet temperature is expected to bring the NOTE line checked below.
    report.Data.OilInletTempHighlighted = true;
    TTextDocumentWriter writer;
    // The page's diagram as the window renders it; its size is its mark in the finished file.
    const QSize diagramSize(900, 560);
    // The 900 by 560 size is what pdfimages must report later.
    QImage diagram(diagramSize, QImage::Format_RGB32);
    diagram.fill(Qt::darkCyan);
    WriteSelectionReport(writer, report, Today, diagram);

    QTemporaryDir dir;
    const QString odt = dir.filePath("KVAM 300-B 2026-12-10.odt");
    QString error;
    ASSERT_TRUE(SaveReport(writer.Document(), odt, TReportFormat::Odf,
                           EditionPaper(report.USEdition), error))
        << error.toStdString();

    QElapsedTimer clock;
    clock.start();
    // The UserInstallation URL and HOME both point into the temporary folder, so the conversion
    // keeps its profile there.
    RunWithHome("soffice",
                {"-env:UserInstallation=" + QUrl::fromLocalFile(dir.filePath("profile")).toString(),
                 "--headless", "--norestore", "--convert-to", "pdf", "--outdir", dir.path(), odt},
                dir.path());
    std::cout << "LibreOffice converted the report in " << clock.elapsed() << " ms\n";
    const QString pdf = dir.filePath("KVAM 300-B 2026-12-10.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    // Courier at 12 points advances 7.2 points a character: read at that pitch, every character
    // of the fixed-pitch lines keeps its column.
    const QStringList lines =
        RunWithHome("pdftotext", {"-layout", "-fixed", "7.2", pdf, "-"}, dir.path()).split('\n');
    const QString text = lines.join('\n');

    EXPECT_TRUE(text.contains("Brenvik Corporation")) << text.toStdString();
    EXPECT_TRUE(text.contains("Air Cooled Heat Exchanger Software Version 2.03"));
    EXPECT_TRUE(text.contains("KVAM 300-B"));
    EXPECT_TRUE(text.contains("Your reference: Press 4"));
    EXPECT_TRUE(text.contains("Hydraulic oil")) << text.toStdString();

    struct DataLine {
        QString Label;
        QString Value;
        QString Unit;
    };
    const QList<DataLine> dataLines{
        {"Hydraulic oil", "ISO VG 46", ""},
        {"Oil flow", "100", "l/min"},
        {"Max. inlet oil temp.", "60", "°C"},
        {"Max. ambient air temp.", "30", "°C"},
        {"Altitude", "0", "m"},
        {"Cooling required", "20", "kW"},
        {"Inlet oil temperature", "58.4", "°C"},
        {"Outlet oil temperature", "52.0", "°C"},
        {"Outlet air temperature", "39.7", "°C"},
        {"Sp. heat dissipation", "0.71", "kW/°C"},
        {"Oil pressure drop", "0.61", "bar"},
        {"Air flow", "1.82", "m³/s"},
        {"Motor capacity", "0.75", "kW"},
        {"LpA, 1 m", "75", "dB(A)"},
        {"Protection standard, motor", "IP 55", ""},
        {"Weight", "38", "kg"},
    };
    // previousLine makes every data line stand below the one before it. column takes the first
    // value's end, and every later value must end there too.
    qsizetype previousLine = -1;
    qsizetype column = -1;
    for (const DataLine& line : dataLines) {
        const QString shown = line.Unit.isEmpty() ? line.Value : line.Value + ' ' + line.Unit;
        const Found found = Find(lines, line.Label, shown, line.Value.size());
        // Asserts stop at the first missing or misplaced line, since the later checks would only
        // repeat the failure.
        ASSERT_GT(found.Line, previousLine) << line.Label.toStdString() << '\n'
                                            << text.toStdString();
        ASSERT_GE(found.ValueEnd, 0) << line.Label.toStdString() << '\n' << text.toStdString();
        // Fixed-pitch text: every value ends in the same column.
        if (column < 0)
            column = found.ValueEnd;
        EXPECT_EQ(found.ValueEnd, column) << line.Label.toStdString() << '\n' << text.toStdString();
        previousLine = found.Line;
    }

    const qsizetype heat = Find(lines, "Sp. heat dissipation", "0.71", 4).Line;
    const qsizetype note = Find(lines, "NOTE: Inlet oil temperature is too high.", "", 0).Line;
    const qsizetype pressure = Find(lines, "Oil pressure drop", "0.61", 4).Line;
    // The NOTE line must fall between the heat dissipation and the pressure drop.
    EXPECT_TRUE(heat < note && note < pressure) << text.toStdString();
    const qsizetype information = Find(lines, "Information:", "", 0).Line;
    const qsizetype catalogueNote =
        Find(lines, "This calculation is based upon more parameters than in catalogue.", "", 0)
            .Line;
    const qsizetype alterations = Find(lines, "Subject to technical alterations.", "", 0).Line;
    // After the loop, previousLine is the Weight line, so the information block must follow every
    // data line in this order.
    EXPECT_TRUE(previousLine < information && information < catalogueNote &&
                catalogueNote < alterations)
        << text.toStdString();

    // The diagram is in the document the word processor read, at its own resolution.
    const QString images = RunWithHome("pdfimages", {"-list", pdf}, dir.path());
    // Matches a row of the pdfimages list whose type is "image", followed by the diagram's width
    // and height columns.
    const QRegularExpression diagramImage(QStringLiteral("\\simage\\s+%1\\s+%2\\s")
                                              .arg(diagramSize.width())
                                              .arg(diagramSize.height()));
    EXPECT_TRUE(diagramImage.match(images).hasMatch()) << images.toStdString();
}

} // namespace
