// The report opened with the desktop's default application. Runs under a virtual display with
// the xcb platform (see CMakeLists.txt): the offscreen platform opens nothing. The desktop's
// default for OpenDocument text is a program of the test's own that records what it is given.
#include "core/MessageService.h"
#include "report/ReportFile.h"
#include "report/ReportTexts.h"
#include "report/SelectionReport.h"
#include "tests/support/QtApplicationEnvironment.h"
#include "texts/Language.h"
#include "ui/DesktopOpener.h"
#include "ui/ReportDocument.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

[[maybe_unused]] const auto* const Environment =
    AddQtApplicationEnvironment<QApplication>("ui_report_opening_tests");

void WriteText(const QString& path, const QByteArray& text) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

class ReportOpening : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        UseApplication("exit 0");
        WriteText(Dir.filePath("data/applications/aircooler-test-recorder.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + Recorder.toUtf8() +
                      " %f\nMimeType=application/vnd.oasis.opendocument.text;\n");
        WriteText(Dir.filePath("config/mimeapps.list"),
                  "[Default Applications]\napplication/vnd.oasis.opendocument.text="
                  "aircooler-test-recorder.desktop\n");
        // The generic opener of no particular desktop, reading the test's configuration.
        qputenv("XDG_CONFIG_HOME", Dir.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", Dir.filePath("data").toUtf8());
        for (const char* desktop : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                    "GNOME_DESKTOP_SESSION_ID", "BROWSER"})
            qunsetenv(desktop);
    }

    // The desktop's default application: records the file it is given, then ends as `Then`
    // says.
    void UseApplication(const QByteArray& Then) {
        WriteText(Recorder,
                  "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + Record.toUtf8() + "'\n" + Then + "\n");
        ASSERT_TRUE(QFile::setPermissions(Recorder,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    static TSelectionReport KvamReport() {
        TLanguage store;
        store.SetLanguageType(ENGLISH);
        TSelectionReport written;
        written.Texts = ReadReportTexts(store);
        written.CatalogueDirectory = QStringLiteral(AIRCOOLER_SHIPPED_DATA_DIR "/IniFiles/");
        written.Data.ModelName = "KVAM 300-B";
        written.Data.CatalogueName = "VAM_300_4_B";
        written.Data.OilGrade = "ISO VG 46";
        return written;
    }

    // What the recorder was given, once it has been started.
    QString Recorded() const {
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(Record) && clock.elapsed() < 30000)
            QThread::msleep(50);
        QThread::msleep(200); // the recorder's one line is written at once
        QFile file(Record);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir Dir;
    const QString Record = Dir.filePath("opened.txt");
    const QString Recorder = Dir.filePath("bin/record-opened");
};

TEST_F(ReportOpening, TheSavedReportOpensInTheDesktopsDefaultApplication) {
    TRecordingMessages messages;
    const QString documents = Dir.filePath("Documents");
    ASSERT_TRUE(QDir().mkpath(documents));
    WriteAndOpenSelectionReport(KvamReport(), {}, {TReportFormat::Odf, documents, nullptr},
                                messages);

    const QString report = QDir(documents).filePath(
        ReportFileName("KVAM 300-B", QDate::currentDate(), TReportFormat::Odf));
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Texts().join('|').toStdString();
    EXPECT_EQ(Recorded(), report + "\n");
}

// The default application starts and fails: the opener ends with an error, and the user learns
// where the report is.
TEST_F(ReportOpening, AnApplicationThatFailsIsToldWithTheSavedReportsPath) {
    UseApplication("exit 3");
    // No browser either, which the opener would try next.
    qputenv("BROWSER", "false");
    TRecordingMessages messages;
    const QString documents = Dir.filePath("Documents");
    ASSERT_TRUE(QDir().mkpath(documents));
    const QString saved = WriteAndOpenSelectionReport(
        KvamReport(), {}, {TReportFormat::Odf, documents, nullptr}, messages);
    qunsetenv("BROWSER");

    EXPECT_EQ(Recorded(), saved + "\n") << "the application was started";
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_EQ(messages.Shown[0].Kind, TMessageKind::Information);
    EXPECT_EQ(messages.Shown[0].Text,
              "The report was saved as \"" + saved +
                  "\", but no program could be found to open it. Open it from there with a "
                  "word processor.");
}

// Without a desktop environment the opener runs the application itself: one still running
// after a few seconds has the file, and the program does not wait for it to end.
TEST_F(ReportOpening, AnApplicationStillRunningHasTheFile) {
    UseApplication("sleep 20");
    TRecordingMessages messages;
    const QString documents = Dir.filePath("Documents");
    ASSERT_TRUE(QDir().mkpath(documents));
    QElapsedTimer clock;
    clock.start();
    const QString saved = WriteAndOpenSelectionReport(
        KvamReport(), {}, {TReportFormat::Odf, documents, nullptr}, messages);
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Texts().join('|').toStdString();
    EXPECT_EQ(Recorded(), saved + "\n");
}

TEST_F(ReportOpening, AMissingFileIsNotHandedToTheDesktop) {
    EXPECT_FALSE(OpenWithDesktop(Dir.filePath("gone.odt")));
    QThread::msleep(500);
    EXPECT_FALSE(QFile::exists(Record));
}

} // namespace
