#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

// A built program run as a process, as a user runs it: how it ended and what it wrote on each
// stream, read as UTF-8.
struct TProgramRun {
    QProcess::ExitStatus Status = QProcess::CrashExit;
    int Code = -1;
    QString Out;
    QString Err; // empty when the streams are merged into Out
};

// How the process is started. The defaults: the test's own environment and folder, the two
// streams apart, nothing on the standard input.
struct TProgramStart {
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    QString WorkingDirectory;
    bool MergeStreams = false;
    std::optional<QByteArray> Input; // written to the standard input, which is then closed
    int TimeoutMs = 60000;
    // Anything else set on the process before it starts: redirections, limits.
    std::function<void(QProcess&)> Prepare;
};

inline TProgramRun RunProgram(const QString& Program, const QStringList& Arguments,
                              const TProgramStart& Start = {}) {
    QProcess process;
    process.setProcessEnvironment(Start.Environment);
    if (!Start.WorkingDirectory.isEmpty())
        process.setWorkingDirectory(Start.WorkingDirectory);
    if (Start.MergeStreams)
        process.setProcessChannelMode(QProcess::MergedChannels);
    if (Start.Prepare)
        Start.Prepare(process);
    process.start(Program, Arguments);
    if (Start.Input) {
        process.write(*Start.Input);
        process.closeWriteChannel();
    }
    EXPECT_TRUE(process.waitForFinished(Start.TimeoutMs))
        << Program.toStdString() << ' ' << Arguments.join(' ').toStdString();
    return {process.exitStatus(), process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The environment of a program started from a terminal without a display: Qt picks its own
// platform, and the program sees neither the test's offscreen platform nor any display.
inline QProcessEnvironment
WithoutDisplay(QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment()) {
    Environment.remove("QT_QPA_PLATFORM");
    Environment.remove("DISPLAY");
    return Environment;
}

// The platform's own notes (a missing runtime directory) are no words of the command.
inline QString CommandWords(const QString& Err) {
    QStringList lines = Err.split('\n');
    lines.removeIf([](const QString& line) { return line.startsWith("QStandardPaths:"); });
    return lines.join('\n');
}
