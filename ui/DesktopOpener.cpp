#include "ui/DesktopOpener.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace {

// How long the opener is watched before an application is taken to have the file.
constexpr int WatchedSeconds = 3;

// The opener runs in the background of a small shell, which reports its exit status if it ends
// within the watched time and 0 if it is still running then. The shell's own end leaves the
// opener and the application it started running: they are not this program's children, so
// neither ending this program nor giving up on the shell ends them.
const QString Watcher = QStringLiteral("xdg-open \"$1\" </dev/null >/dev/null 2>&1 &\n"
                                       "opener=$!\n"
                                       "ticks=0\n"
                                       "while kill -0 \"$opener\" 2>/dev/null; do\n"
                                       "    [ \"$ticks\" -ge \"$2\" ] && exit 0\n"
                                       "    sleep 0.1\n"
                                       "    ticks=$((ticks + 1))\n"
                                       "done\n"
                                       "wait \"$opener\"\n");

} // namespace

bool OpenWithDesktop(const QString& Path) {
    // The desktop's opener does not report a missing file, so it is looked for first.
    const QFileInfo file(Path);
    if (!file.isFile() || !file.isReadable())
        return false;

    QProcess watcher;
    watcher.setStandardInputFile(QProcess::nullDevice());
    watcher.setStandardOutputFile(QProcess::nullDevice());
    watcher.setStandardErrorFile(QProcess::nullDevice());
    watcher.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), Watcher, QStringLiteral("aircooler-open"),
                   file.absoluteFilePath(), QString::number(WatchedSeconds * 10)});
    if (!watcher.waitForStarted())
        return false;
    QEventLoop loop;
    QObject::connect(&watcher, &QProcess::finished, &loop, &QEventLoop::quit);
    // A watcher still running well after its own limit has left the opener running.
    QTimer::singleShot((WatchedSeconds + 5) * 1000, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (watcher.state() != QProcess::NotRunning)
        return true;
    return watcher.exitStatus() == QProcess::NormalExit && watcher.exitCode() == 0;
}
