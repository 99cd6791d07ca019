#pragma once
// Helpers shared by the tests of every folder.

#include <QByteArray>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace testutils {

struct ProcessResult
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// A path in the source tree and in the build tree (relative to their roots; the root itself
// without one). They are read at run time, not compiled into every test: a compile that names
// its checkout's folder cannot reuse what a build in another checkout compiled.
QString sourcePath(const QString &relative = {});
QString buildPath(const QString &relative = {});
// Path of a program built beside the tests (Mosaicry, MosaicryGUI).
QString binPath(const QString &program);
// The Python that reads outputs back: the system's, which has the Debian packages the set-up
// installs (Pillow among them) and starts at once, else the first python3 on the path (a version
// manager's stand-in there starts a shell and the manager first, which costs more than most
// checks). Empty when there is none. Inline: the windowed runs use it without the test library.
inline QString python()
{
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                  : QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// Runs a program with arguments and extra environment ("NAME=value"); waits up to timeoutMs.
// A program still running then is killed and gives exit code -1. inChild, when given, runs in
// the child between fork and exec (system calls only).
ProcessResult runProgram(const QString &program, const QStringList &args,
                         const QStringList &environment = {}, const QString &workDir = {},
                         int timeoutMs = 120000, const std::function<void()> &inChild = {});

// The UTF-16 code units exactly as written, half surrogate pairs included (u"a\xD83Db").
template<qsizetype N>
QString utf16(const char16_t (&units)[N])
{
    return QString(reinterpret_cast<const QChar *>(units), N - 1);
}

QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &data);

// Waits (at most 30 s) until a file written in folder gets a modification time, in the
// milliseconds QFileInfo gives, later than every time of the given files, their last status
// change included (setting a file's time moves that to now). Files written afterwards are then
// measurably newer than those: the state a test of "outputs newer than inputs" needs, reached
// as soon as the file system's clock gets there. Leaves nothing behind in folder.
bool waitUntilNewFilesAreNewerThan(const QStringList &files, const QString &folder);

// Sets (or, with a null value, removes) an environment variable for one scope and gives it
// back its earlier value, or its absence, at the end.
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable(const char *name, const QByteArray &value);
    ~ScopedEnvironmentVariable();
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable &) = delete;
    ScopedEnvironmentVariable &operator=(const ScopedEnvironmentVariable &) = delete;

private:
    const char *mName;
    bool mHad;
    QByteArray mOld;
};

// Ends the test program with a message when a scope outlives its guard: a case that would
// regress into running for minutes then fails the run instead of stalling it. Guards are
// generous, far above what the case takes on a loaded machine; they time nothing.
class Watchdog
{
public:
    Watchdog(int seconds, std::string what);
    ~Watchdog();
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    std::mutex mMutex;
    std::condition_variable mDone;
    bool mFinished = false;
    std::thread mThread;
};

} // namespace testutils
