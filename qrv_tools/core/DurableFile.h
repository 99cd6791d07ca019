#pragma once
// How a whole file reaches its final name on disk. A regular file is replaced by renaming a
// flushed temporary file from its own folder over it, so at every instant the old or the new
// content is complete there, even across a crash or a power cut. A symbolic link is followed and
// the file it names is replaced; the link stays. A device or named pipe cannot be replaced (a
// rename would put a plain file in its place): it is written into directly, and a pipe that no
// program opens to read within ten seconds fails the write.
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
    // a missing file gives the missing name), as an absolute path.
    static QString resolveLinks(const QString &path);
    // The resolved path exists and is neither a regular file nor a folder.
    static bool isSpecialNode(const QString &resolvedPath);
    // Temporary files are named final name + this + six random characters.
    static QString stagingInfix();
    static bool isStagingNameOf(const QString &temporaryPath, const QString &resolvedFinal);

    // The whole atomic write: resolve links, then write a device directly or stage and replace.
    static void write(const QString &path, const QByteArray &data);
    // Writes into an existing device or pipe; displayPath names it in errors. log, when given,
    // hears that the write waits for a program to read the pipe.
    static void writeDirect(const QString &resolvedPath, const QByteArray &data, const QString &displayPath,
                            ILogListener *log = nullptr);
    // A temporary name beside resolvedFinal, without creating anything.
    static QString stagingNameFor(const QString &resolvedFinal);
    // Writes data into a new file temporaryPath (which must not exist), flushed to disk; with
    // flushNow false the flush is only started, and flush() must finish it.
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
