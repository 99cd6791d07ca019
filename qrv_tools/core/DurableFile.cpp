#include "qrv_tools/core/DurableFile.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/ILogListener.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <thread>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace DurableFileDetail {

// Deeper chains are loops in practice; the system gives up at 40 too.
constexpr int kMaxLinkDepth = 40;

QString systemReason(int code)
{
    return qt_error_string(code);
}

int openRetrying(const QByteArray &path, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::open(path.constData(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// 0 or the errno of the failed write.
int writeAll(int fd, const QByteArray &data)
{
    const char *p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(std::min<qint64>(left, qint64(1) << 30)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // A descriptor shared with others may be non-blocking; wait until it takes more.
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                pollfd ready{fd, POLLOUT, 0};
                if (::poll(&ready, 1, -1) >= 0 || errno == EINTR)
                    continue;
            }
            return errno;
        }
        if (n == 0)
            return ENOSPC;
        p += n;
        left -= n;
    }
    return 0;
}

// A build script often starts the program that reads a pipe beside the packer; this long it may
// take to open the pipe before the write fails instead of waiting for ever.
constexpr auto kPipeReaderWait = std::chrono::seconds(10);

bool isPipe(const QByteArray &path)
{
    struct stat st;
    return ::stat(path.constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Opens a device or pipe for writing without waiting: a pipe that no program reads yet is
// opened again until one does or the wait runs out (-1 with errno ENXIO).
int openSpecialForWriting(const QByteArray &path, const QString &displayPath, ILogListener *log)
{
    const int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int fd = openRetrying(path, flags);
    if (fd >= 0 || errno != ENXIO || !isPipe(path))
        return fd;
    if (log)
        //: %1 is the path of a named pipe that the output is written into
        log->activity(1, QCoreApplication::translate("FileTools", "Waiting for a program to read %1").arg(displayPath));
    const auto deadline = std::chrono::steady_clock::now() + kPipeReaderWait;
    auto pause = std::chrono::milliseconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        // No event tells that a reader came: ask again, less often the longer it takes.
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(100));
        fd = openRetrying(path, flags);
        if (fd >= 0 || errno != ENXIO)
            return fd;
    }
    errno = ENXIO;
    return -1;
}

// write() into a pipe whose reader has gone raises SIGPIPE, which ends the process unless it is
// held back; held back, the write fails with EPIPE and the signal is taken off again.
class SigpipeHeld
{
public:
    SigpipeHeld()
    {
        sigset_t pending;
        sigemptyset(&mPipe);
        sigaddset(&mPipe, SIGPIPE);
        sigpending(&pending);
        mWasPending = sigismember(&pending, SIGPIPE) == 1;
        mBlocked = pthread_sigmask(SIG_BLOCK, &mPipe, &mOld) == 0;
    }
    ~SigpipeHeld()
    {
        if (!mBlocked)
            return;
        if (!mWasPending) {
            const timespec none{0, 0};
            while (sigtimedwait(&mPipe, nullptr, &none) == -1 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &mOld, nullptr);
    }
    SigpipeHeld(const SigpipeHeld &) = delete;
    SigpipeHeld &operator=(const SigpipeHeld &) = delete;

private:
    sigset_t mPipe;
    sigset_t mOld;
    bool mWasPending = false;
    bool mBlocked = false;
};

bool isAtOrBelow(QStringView path, QStringView folder)
{
    return path.startsWith(folder) && (path.size() == folder.size() || path.at(folder.size()) == u'/');
}

bool isDeviceFolderName(QStringView cleanAbsolute)
{
    if (isAtOrBelow(cleanAbsolute, u"/proc"))
        return true;
    // /dev/shm holds ordinary files of programs sharing memory.
    return isAtOrBelow(cleanAbsolute, u"/dev") && !isAtOrBelow(cleanAbsolute, u"/dev/shm");
}

// The folder with its links resolved as far as it exists: the nearest existing folder on the way
// made canonical, the rest appended. Empty when nothing on the way exists.
QString canonicalFolder(const QString &absoluteFolder)
{
    QString existing = absoluteFolder;
    QString rest;
    for (;;) {
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        if (!canonical.isEmpty())
            return rest.isEmpty() ? canonical : QDir::cleanPath(canonical + QLatin1Char('/') + rest);
        const QString parent = QFileInfo(existing).absolutePath();
        if (parent == existing)
            return QString();
        const QString name = QFileInfo(existing).fileName();
        rest = rest.isEmpty() ? name : name + QLatin1Char('/') + rest;
        existing = parent;
    }
}

bool isNumber(QStringView text)
{
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// "/proc/PID/fd" or "/proc/PID/task/TID/fd", canonical (so "self" is a number here); PID in pid.
bool isDescriptorFolder(const QString &canonical, qint64 *pid = nullptr)
{
    const QStringList parts = canonical.split(QLatin1Char('/'));
    const bool plain = parts.size() == 4 && parts.at(3) == u"fd";
    const bool task = parts.size() == 6 && parts.at(3) == u"task" && isNumber(parts.at(4)) && parts.at(5) == u"fd";
    if (!(plain || task) || !parts.at(0).isEmpty() || parts.at(1) != u"proc" || !isNumber(parts.at(2)))
        return false;
    if (pid)
        *pid = parts.at(2).toLongLong();
    return true;
}

// path in the form /proc/PID/fd/N when it lies in a process's descriptor folder, else empty.
// Such a link names an open file, pipe or socket; its text ("pipe:[1234]") is no path.
QString descriptorLinkName(const QString &absolutePath)
{
    const QFileInfo info(absolutePath);
    const QString folder = canonicalFolder(info.absolutePath());
    if (folder.isEmpty() || !isDescriptorFolder(folder))
        return QString();
    return folder + QLatin1Char('/') + info.fileName();
}

// The memory devices that keep nothing written to them: /dev/null, /dev/zero and /dev/full.
bool isSink(dev_t device)
{
    return major(device) == 1 && (minor(device) == 3 || minor(device) == 5 || minor(device) == 7);
}

// /dev/tty stands for the process's controlling terminal: the device of that terminal, from
// /proc/self/stat (its seventh field), or /dev/tty's own number when there is none.
dev_t terminalBehind(dev_t device)
{
    if (device != makedev(5, 0))
        return device;
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return device;
    const QByteArray line = stat.readAll();
    // The command name in parentheses may hold blanks; the fields after it do not.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    bool ok = false;
    const unsigned number = fields.size() > 4 ? fields.at(4).toUInt(&ok) : 0;
    if (!ok || number == 0)
        return device;
    return makedev((number >> 8) & 0xfff, (number & 0xff) | ((number >> 12) & 0xfff00));
}

} // namespace DurableFileDetail

QString DurableFile::resolveLinks(const QString &path)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int depth = 0; depth < DurableFileDetail::kMaxLinkDepth; ++depth) {
        if (const QString descriptor = DurableFileDetail::descriptorLinkName(current); !descriptor.isEmpty())
            return descriptor;
        const QByteArray native = QFile::encodeName(current);
        struct stat st;
        if (::lstat(native.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        QByteArray target(qsizetype(PATH_MAX), '\0');
        const ssize_t n = ::readlink(native.constData(), target.data(), size_t(target.size()));
        if (n <= 0)
            return current;
        target.truncate(n);
        const QString decoded = QFile::decodeName(target);
        current = QDir::cleanPath(QFileInfo(decoded).isAbsolute()
                                      ? decoded
                                      : QFileInfo(current).absolutePath() + QLatin1Char('/') + decoded);
    }
    return current;
}

bool DurableFile::isSpecialNode(const QString &resolvedPath)
{
    if (!DurableFileDetail::descriptorLinkName(QFileInfo(resolvedPath).absoluteFilePath()).isEmpty())
        return true;
    struct stat st;
    if (::stat(QFile::encodeName(resolvedPath).constData(), &st) != 0)
        return false;
    return !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

bool DurableFile::isDeviceFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (DurableFileDetail::isDeviceFolderName(absolute))
        return true;
    const QString canonical = DurableFileDetail::canonicalFolder(absolute);
    return !canonical.isEmpty() && DurableFileDetail::isDeviceFolderName(canonical);
}

QString DurableFile::refusalToMakeIn(const QString &folder)
{
    if (!isDeviceFolder(folder))
        return QString();
    return QCoreApplication::translate("FileTools", "%1 cannot be written")
        .arg(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
}

QString DurableFile::identity(const QString &path)
{
    const QString resolved = resolveLinks(path);
    struct stat st;
    if (::stat(QFile::encodeName(resolved).constData(), &st) == 0) {
        if (S_ISCHR(st.st_mode) && DurableFileDetail::isSink(st.st_rdev))
            return QString();
        // Every name of a device (/dev/stdout on a terminal, /dev/pts/N, /dev/tty) is the device.
        if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
            const dev_t device = DurableFileDetail::terminalBehind(st.st_rdev);
            return QStringLiteral("device %1 %2:%3")
                .arg(QLatin1Char(S_ISCHR(st.st_mode) ? 'c' : 'b'))
                .arg(major(device))
                .arg(minor(device));
        }
        return QStringLiteral("node %1 %2").arg(quint64(st.st_dev)).arg(quint64(st.st_ino));
    }
    const QFileInfo info(resolved);
    const QString folder = DurableFileDetail::canonicalFolder(info.absolutePath());
    return QStringLiteral("name %1/%2").arg(folder.isEmpty() ? info.absolutePath() : folder, info.fileName());
}

int DurableFile::openStream(const QString &path, bool append, QString *reason)
{
    using namespace DurableFileDetail;
    const auto refuse = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return -1;
    };
    const QString resolved = resolveLinks(path);
    if (const int own = ownDescriptor(resolved); own >= 0) {
        const int fd = ::fcntl(own, F_DUPFD_CLOEXEC, 0);
        return fd >= 0 ? fd : refuse(systemReason(errno));
    }
    const QByteArray native = QFile::encodeName(resolved);
    const int mode = append ? O_APPEND : 0;
    if (isSpecialNode(resolved)) {
        // Never O_CREAT: a device that went away is not made again as a plain file.
        const int fd = openRetrying(native, O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | mode);
        if (fd < 0) {
            const int code = errno;
            return refuse(code == ENXIO && isPipe(native)
                              ? QCoreApplication::translate("FileTools", "No program opened the pipe for reading")
                              : systemReason(code));
        }
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0)
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        struct stat st;
        if (!append && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0) {
            const int code = errno;
            ::close(fd);
            return refuse(systemReason(code));
        }
        return fd;
    }
    if (QFileInfo(resolved).isDir())
        return refuse(QCoreApplication::translate("FileTools", "Is a folder"));
    if (const QString refusal = refusalToMakeIn(QFileInfo(resolved).absolutePath()); !refusal.isEmpty())
        return refuse(refusal);
    const int fd = openRetrying(native, O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | (append ? O_APPEND : O_TRUNC), 0666);
    return fd >= 0 ? fd : refuse(systemReason(errno));
}

int DurableFile::writeAll(int fd, const QByteArray &data)
{
    DurableFileDetail::SigpipeHeld held;
    return DurableFileDetail::writeAll(fd, data);
}

int DurableFile::ownDescriptor(const QString &resolvedPath)
{
    const QFileInfo info(resolvedPath);
    qint64 pid = 0;
    if (!DurableFileDetail::isNumber(info.fileName()) || !DurableFileDetail::isDescriptorFolder(info.path(), &pid)
        || pid != qint64(::getpid()))
        return -1;
    return info.fileName().toInt();
}

namespace {

// path leads to an open descriptor of this process on what the descriptor stream is open on.
bool isOpenLike(const QString &path, int stream)
{
    if (path.isEmpty())
        return false;
    const int fd = DurableFile::ownDescriptor(DurableFile::resolveLinks(path));
    struct stat named;
    struct stat target;
    return fd >= 0 && ::fstat(fd, &named) == 0 && ::fstat(stream, &target) == 0 && named.st_dev == target.st_dev
           && named.st_ino == target.st_ino;
}

} // namespace

bool DurableFile::isStandardOutput(const QString &path)
{
    return isOpenLike(path, STDOUT_FILENO);
}

bool DurableFile::isStandardError(const QString &path)
{
    return isOpenLike(path, STDERR_FILENO);
}

QString DurableFile::stagingInfix()
{
    return QStringLiteral(".mosaicry-new-");
}

bool DurableFile::isStagingNameOf(const QString &temporaryPath, const QString &resolvedFinal)
{
    const QString prefix = resolvedFinal + stagingInfix();
    return temporaryPath.size() == prefix.size() + 6 && temporaryPath.startsWith(prefix)
           && !temporaryPath.mid(prefix.size()).contains(QLatin1Char('/'));
}

void DurableFile::fail(const QString &displayPath, const QString &reason)
{
    //: %1 is a file path, %2 the reason (e.g. "Is a folder" or the system's error message)
    throw Error(QCoreApplication::translate("FileTools", "Failed to write %1: %2").arg(displayPath, reason));
}

void DurableFile::write(const QString &path, const QByteArray &data)
{
    const QString resolved = resolveLinks(path);
    if (isSpecialNode(resolved)) {
        writeDirect(resolved, data, path);
        return;
    }
    if (QFileInfo(resolved).isDir())
        //: Reason a file cannot be written: its path names a folder
        fail(path, QCoreApplication::translate("FileTools", "Is a folder"));
    // Named and encoded before the temporary file exists: from then on nothing may fail before
    // it is renamed or removed.
    QString temporary = stagingNameFor(resolved);
    for (int attempt = 0; attempt < 100 && (QFileInfo::exists(temporary) || QFileInfo(temporary).isSymLink()); ++attempt)
        temporary = stagingNameFor(resolved);
    const QByteArray nativeTemporary = QFile::encodeName(temporary);
    const QByteArray nativeResolved = QFile::encodeName(resolved);
    writeNew(temporary, data, resolved, path);
    if (::rename(nativeTemporary.constData(), nativeResolved.constData()) != 0) {
        const int code = errno;
        ::unlink(nativeTemporary.constData());
        fail(path, DurableFileDetail::systemReason(code));
    }
    syncFolder(QFileInfo(resolved).absolutePath());
}

void DurableFile::writeDirect(const QString &resolvedPath, const QByteArray &data, const QString &displayPath,
                              ILogListener *log)
{
    using namespace DurableFileDetail;
    int fd;
    if (const int own = ownDescriptor(resolvedPath); own >= 0) {
        // Our own standard output or another descriptor we were given: written at its position,
        // as the shell opened it (appending, a pipe, a terminal); reopening the name would start
        // a file over at its first byte. The copy shares the description and leaves ours open.
        fd = ::fcntl(own, F_DUPFD_CLOEXEC, 0);
        if (fd < 0)
            fail(displayPath, systemReason(errno));
    } else {
        // No O_CREAT: the node must be the one that was there; a vanished device is not
        // recreated as a plain file.
        fd = openSpecialForWriting(QFile::encodeName(resolvedPath), displayPath, log);
        if (fd < 0) {
            const int code = errno;
            if (code == ENXIO && isPipe(QFile::encodeName(resolvedPath)))
                //: Reason a file cannot be written: it is a named pipe that no program opened to read
                fail(displayPath, QCoreApplication::translate("FileTools", "No program opened the pipe for reading"));
            fail(displayPath, systemReason(code));
        }
        // Opened without waiting; the writes themselves wait for the reader as usual.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0)
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        // A file reached through another process's descriptor gets the whole new content.
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0) {
            const int code = errno;
            ::close(fd);
            fail(displayPath, systemReason(code));
        }
    }
    const int code = DurableFile::writeAll(fd, data);
    ::close(fd);
    if (code != 0)
        fail(displayPath, systemReason(code));
}

QString DurableFile::stagingNameFor(const QString &resolvedFinal)
{
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString name = resolvedFinal + stagingInfix();
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof(kChars) - 1))]);
    return name;
}

void DurableFile::writeNew(const QString &temporaryPath, const QByteArray &data, const QString &resolvedFinal,
                           const QString &displayPath, bool flushNow)
{
    // Only devices live among the devices: no output is made there, by any name.
    if (const QString refusal = refusalToMakeIn(QFileInfo(temporaryPath).absolutePath()); !refusal.isEmpty())
        fail(displayPath, refusal);
    const QByteArray native = QFile::encodeName(temporaryPath);
    // Encoded before the file exists: from its creation on nothing may fail before it is removed.
    const QByteArray nativeFinal = QFile::encodeName(resolvedFinal);
    const int fd = DurableFileDetail::openRetrying(native, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        fail(displayPath, DurableFileDetail::systemReason(errno));
    int code = 0;
    // The replacement keeps the permissions of the file it replaces.
    struct stat old;
    if (::stat(nativeFinal.constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
    code = DurableFileDetail::writeAll(fd, data);
    if (code == 0 && flushNow && ::fsync(fd) != 0)
        code = errno;
#ifdef __linux__
    // The disk writes run while the next file is encoded; flush() then has little left to wait for.
    if (code == 0 && !flushNow)
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    if (::close(fd) != 0 && code == 0 && errno != EINTR)
        code = errno;
    if (code != 0) {
        ::unlink(native.constData());
        fail(displayPath, DurableFileDetail::systemReason(code));
    }
}

void DurableFile::flush(const QString &path, const QString &displayPath)
{
    const int fd = DurableFileDetail::openRetrying(QFile::encodeName(path), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        fail(displayPath, DurableFileDetail::systemReason(errno));
    const int code = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (code != 0)
        fail(displayPath, DurableFileDetail::systemReason(code));
}

void DurableFile::replace(const QString &temporaryPath, const QString &resolvedFinal, const QString &displayPath)
{
    if (::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(resolvedFinal).constData()) != 0)
        fail(displayPath, DurableFileDetail::systemReason(errno));
}

void DurableFile::syncFolder(const QString &folder)
{
    const int fd = DurableFileDetail::openRetrying(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
