#pragma once
// Whole-file reading, writing, copying, deleting and touching, wildcard conversion, and short
// display names for lists of paths. Writes go through a temporary file that replaces the target
// only when every byte is on disk, so a failed write never leaves a half-written file behind; a
// device or pipe is written into, a symbolic link keeps pointing at the replaced file, and
// inside a publish the write is staged into the publish's transaction (DurableFile,
// PublishTransaction).
// Failures that matter throw Error with a full sentence naming the path and the system's reason.

#include <QByteArray>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>

class FileTools
{
    Q_DECLARE_TR_FUNCTIONS(FileTools)
public:
    static QByteArray readFile(const QString &path, bool textMode);
    // Atomic: the old content stays when anything fails (text mode turns LF into CR LF on
    // platforms that use it).
    static void writeFile(const QString &path, const QByteArray &data, bool textMode);
    static void writeFileAtomically(const QString &path, const QByteArray &data);
    static void copyFile(const QString &source, const QString &destination);
    static void copyDirectory(const QString &source, const QString &destination);
    // Stops at the first failure; files before it are gone. Missing files are skipped.
    static void deleteFiles(const QStringList &paths);
    // True when the folder no longer exists afterwards.
    static bool removeDirectory(const QString &folder);
    // Creates the folder of path; throws Error naming the folder and what stands in its way.
    // Nothing is made among the devices (DurableFile::refusalToMakeIn). Inside a publish the
    // publish makes it, and removes it again when the publish fails.
    static void ensureParentDirectory(const QString &path);
    // The same for the folder itself.
    static void ensureDirectory(const QString &folder);
    // The same outside any publish; made(folder) hears of each folder just before it is made,
    // outermost first.
    static void makeDirectory(const QString &folder, const std::function<void(const QString &)> &made);
    // Sets the modification time to now; silent when the file cannot be touched.
    static void touchFile(const QString &path);
    static void touchFiles(const QStringList &paths);
    // Files given directly, then folder contents level by level, filtered by name wildcards.
    static QStringList expandFileList(const QStringList &paths, const QStringList &nameFilters);
    // Longest common prefix ending with "/"; "" when there is none.
    static QString commonDirectoryPrefix(const QStringList &paths);
    // Per path the shortest trailing part that tells it apart from paths with the same name.
    static QStringList uniqueFileNames(const QStringList &paths);
    static QStringList uniqueDisplayNames(const QStringList &paths) { return uniqueFileNames(paths); }
    // "*" any run (separators included), "?" one character, "[...]" a character set; anchored.
    // Matches on paths that decide what a run packs use PathWildcard, which matches this
    // expression by hand.
    static QRegularExpression wildcardToRegularExpression(const QString &pattern, Qt::CaseSensitivity cs);
    // The expression's text.
    static QString wildcardPatternText(const QString &pattern);
};
