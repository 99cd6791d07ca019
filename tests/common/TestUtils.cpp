#include "common/TestUtils.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace testutils {

QString binPath(const QString &program)
{
    return buildPath(QStringLiteral("bin/") + program);
}

ProcessResult runProgram(const QString &program, const QStringList &args,
                         const QStringList &environment, const QString &workDir, int timeoutMs,
                         const std::function<void()> &inChild)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString &kv : environment) {
        const qsizetype eq = kv.indexOf(QLatin1Char('='));
        env.insert(kv.left(eq), kv.mid(eq + 1));
    }
    p.setProcessEnvironment(env);
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    if (inChild)
        p.setChildProcessModifier(inChild);
    p.start(program, args);
    ProcessResult r;
    if (!p.waitForStarted(30000))
        return r;
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return f.readAll();
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

bool waitUntilNewFilesAreNewerThan(const QStringList &files, const QString &folder)
{
    qint64 newest = 0;
    for (const QString &path : files) {
        const QFileInfo info(path);
        newest = std::max(newest, info.lastModified().toMSecsSinceEpoch());
        const QDateTime status = info.metadataChangeTime();
        if (status.isValid())
            newest = std::max(newest, status.toMSecsSinceEpoch());
    }
    const QString probe = QDir(folder).filePath(QStringLiteral(".newer-than-probe"));
    QDeadlineTimer deadline(30000);
    bool newer = false;
    while (!newer && !deadline.hasExpired()) {
        QFile file(probe);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            break;
        file.write("x");
        file.close();
        newer = QFileInfo(probe).lastModified().toMSecsSinceEpoch() > newest;
        if (!newer)
            QThread::yieldCurrentThread();
    }
    QFile::remove(probe);
    return newer;
}

ScopedEnvironmentVariable::ScopedEnvironmentVariable(const char *name, const QByteArray &value)
    : mName(name), mHad(qEnvironmentVariableIsSet(name)), mOld(qgetenv(name))
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable()
{
    if (mHad)
        qputenv(mName, mOld);
    else
        qunsetenv(mName);
}

Watchdog::Watchdog(int seconds, std::string what)
{
    mThread = std::thread([this, seconds, what = std::move(what)] {
        std::unique_lock lock(mMutex);
        if (mDone.wait_for(lock, std::chrono::seconds(seconds), [this] { return mFinished; }))
            return;
        std::fprintf(stderr, "watchdog: %s did not end within %d s\n", what.c_str(), seconds);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    });
}

Watchdog::~Watchdog()
{
    {
        const std::lock_guard lock(mMutex);
        mFinished = true;
    }
    mDone.notify_all();
    mThread.join();
}

} // namespace testutils
