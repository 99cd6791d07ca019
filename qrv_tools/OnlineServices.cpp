#include "qrv_tools/OnlineServices.h"

#include "qrv_tools/GlobalSettings.h"
#include "qrv_tools/GLogStream.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace OnboardingTracker {
void startup(bool showMonitor)
{
    Q_UNUSED(showMonitor)
}
void shutdown() {}
} // namespace OnboardingTracker

namespace {

// Prepared before any crash: a signal handler may only use async-signal-safe calls.
char gCrashReportPath[4096];

void onFatalSignal(int signo)
{
    const int fd = ::open(gCrashReportPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
        char text[64] = "Mosaicry ended by signal ";
        char digits[12];
        int n = 0;
        int value = signo;
        do {
            digits[n++] = char('0' + value % 10);
            value /= 10;
        } while (value > 0 && n < 11);
        size_t len = std::strlen(text);
        while (n > 0 && len < sizeof(text) - 2)
            text[len++] = digits[--n];
        text[len++] = '\n';
        [[maybe_unused]] const ssize_t written = ::write(fd, text, len);
        ::close(fd);
    }
    std::signal(signo, SIG_DFL);
    std::raise(signo);
}

} // namespace

QString crashReportFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/crash-reports");
}

void installCrashHandler()
{
    const QString folder = crashReportFolder();
    if (!QDir().mkpath(folder))
        return;
    const QByteArray path =
        QFile::encodeName(folder + QStringLiteral("/crash-%1.txt").arg(QCoreApplication::applicationPid()));
    if (path.size() >= qsizetype(sizeof(gCrashReportPath)))
        return;
    std::memcpy(gCrashReportPath, path.constData(), size_t(path.size()) + 1);
    for (int signo : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(signo, onFatalSignal);
}

void runCrashReport()
{
    QDir folder(crashReportFolder());
    const QStringList reports = folder.entryList({QStringLiteral("crash-*.txt")}, QDir::Files, QDir::Name);
    QStringList texts;
    for (const QString &name : reports) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            texts << QString::fromUtf8(file.read(1024)).trimmed();
        file.close();
        folder.remove(name);
    }
    if (texts.isEmpty())
        return;
    qrvCritical() << texts.join(QLatin1Char('\n'));
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QMessageBox::information(nullptr, QStringLiteral("Crash report"),
                                 QStringLiteral("The previous run ended unexpectedly:\n") + texts.join(QLatin1Char('\n')));
}

void triggerTestCrash()
{
    std::raise(SIGSEGV);
}
