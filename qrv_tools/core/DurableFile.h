#pragma once
// How a whole file reaches its final name on disk. A regular file is replaced by renaming a
// flushed temporary file from its own folder over it, so at every instant the old or the new
// content is complete there, even across a crash or a power cut. A symbolic link is followed and
// the file it names is replaced; the link stays. A device or named pipe cannot be replaced (a
// rename would put a plain file in its place): it is written into directly, and a pipe that no
// program opens to read within ten seconds fails the write. A name that leads through an open
// descriptor (/dev/stdout, /dev/fd/N, /proc/self/fd/N) is written into that descriptor, whatever
// it is open on: a pipe, a terminal or a file. Nothing new is ever made in a device folder.
//
// Failures throw Error "Failed to write %1: %2" (context "FileTools") with the path as the
// caller gave it and the system's reason.

#include <QByteArray>
#include <QString>

class ILogListener;

class DurableFile
{
public:
    // The name the data lands under: symbolic links followed to the end of the chain (a link to
    // a missing file gives the missing name), as an absolute path. The chain stops at a link in a
    // process's descriptor folder (/proc/PID/fd/N, given as such); what it names is no path.
    static QString resolveLinks(const QString &path);
    // The resolved path is written into rather than replaced: it exists and is neither a regular
    // file nor a folder, or it stands for an open descriptor. Reads the disk.
    static bool isSpecialNode(const QString &resolvedPath);
    // folder is /dev or lies below it (but for the files of /dev/shm), or in /proc, by its name or
    // by where its links lead. Reads the disk.
    static bool isDeviceFolder(const QString &folder);
    // Empty when a file or folder may be made in folder; otherwise why not ("/dev cannot be
    // written", context "FileTools"): nothing is made among the devices, not even by root.
    // Reads the disk.
    static QString refusalToMakeIn(const QString &folder);
    // What a write of path lands in, for telling two outputs apart: the same text for two names of
    // one existing file (through links, "." and "..", /dev/fd/N or a hard link) or of one device
    // (a terminal as /dev/stdout, /dev/pts/N or /dev/tty), the resolved name in its canonical
    // folder for a file not yet there, and empty for /dev/null, /dev/zero and /dev/full, which keep
    // nothing and so may take any number of outputs. Reads the disk and makes nothing.
    static QString identity(const QString &path);
    // Opens path for a stream written over a run: an open descriptor of this process is written
    // at its position and stays open; a device or pipe is written into (a pipe that nobody reads
    // fails at once, since a log must not hold the program up); a regular file is emptied, or
    // appended to with append, and made when missing unless refusalToMakeIn refuses. The
    // descriptor (close-on-exec, blocking), or -1 with the reason in *reason.
    static int openStream(const QString &path, bool append, QString *reason = nullptr);
    // Writes all of data at fd; a reader of a pipe that has gone makes it fail with EPIPE instead
    // of ending the process. 0, or the errno of the failed write.
    static int writeAll(int fd, const QByteArray &data);
    // The descriptor of this process that a resolved path stands for; -1 for any other path.
    static int ownDescriptor(const QString &resolvedPath);
    // path leads to an open descriptor of this process on what standard output is open on
    // (/dev/stdout, /dev/fd/1). Reads the disk.
    static bool isStandardOutput(const QString &path);
    // The same for standard error (/dev/stderr, /dev/fd/2).
    static bool isStandardError(const QString &path);
    // Temporary files are named final name + this + six random characters.
    static QString stagingInfix();
    static bool isStagingNameOf(const QString &temporaryPath, const QString &resolvedFinal);

    // The whole atomic write: resolve links, then write a device directly or stage and replace.
    static void write(const QString &path, const QByteArray &data);
    // Writes into an existing device or pipe, or at the position of an open descriptor of this
    // process, which stays open; displayPath names it in errors. log, when given,
    // hears that the write waits for a program to read the pipe.
    static void writeDirect(const QString &resolvedPath, const QByteArray &data, const QString &displayPath,
                            ILogListener *log = nullptr);
    // A temporary name beside resolvedFinal, without creating anything.
    static QString stagingNameFor(const QString &resolvedFinal);
    // Writes data into a new file temporaryPath (which must not exist, and not in a device
    // folder), flushed to disk; with flushNow false the flush is only started, and flush() must
    // finish it.
    static void writeNew(const QString &temporaryPath, const QByteArray &data, const QString &resolvedFinal,
                         const QString &displayPath, bool flushNow = true);
    // Waits until the file's content is on disk.
    static void flush(const QString &path, const QString &displayPath);
    // Renames temporaryPath over resolvedFinal in one step.
    static void replace(const QString &temporaryPath, const QString &resolvedFinal, const QString &displayPath);
    // Makes renames and removals in the folder durable; silent when the system refuses.
    static void syncFolder(const QString &folder);
    [[noreturn]] static void fail(const QString &displayPath, const QString &reason);
};
