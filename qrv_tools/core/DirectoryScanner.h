#pragma once
// Lists folder contents for the rest of the system. Every listing of one folder is sorted by
// name ignoring case, so results never depend on the order the file system delivers entries.
// Include and exclude wildcards match the entry's absolute path, never the bare name.

#include "qrv_tools/core/PathWildcard.h"

#include <QFileInfo>
#include <QList>
#include <QStringList>

#include <vector>

class IAbortCheck;
class QDir;

class DirectoryScanner
{
public:
    DirectoryScanner() = default;
    DirectoryScanner(const QStringList &includePatterns, const QStringList &ignoredFolderNames);

    void setExcludePatterns(const QStringList &patterns);
    void setIgnoredFolderNames(const QStringList &names);
    // Not owned; polled before each folder of scanRecursive.
    void setAbortCheck(const IAbortCheck *check) { mAbortCheck = check; }
    void setIncludeHidden(bool include) { mIncludeHidden = include; }

    QList<QFileInfo> matchingFiles(const QDir &dir) const;
    QList<QFileInfo> subFolders(const QDir &dir) const;
    // Depth first: a folder's files, then each sub-folder's subtree. A folder link that leads
    // back up (leadsBackUp) is not followed; a link to any other folder is followed like one.
    QList<QFileInfo> scanRecursive(const QString &folder) const;
    QStringList scanFilePaths(const QString &folder) const;
    // First regular file below rootFolder whose path ends with nameEnding (case-sensitive);
    // "" when none or when the tree cannot be read. Ignores every setting of the scanner.
    static QString findFileRecursive(const QString &rootFolder, const QString &nameEnding);

    // For every walk that descends into sub-folders: walkChain holds the canonical paths of the
    // folders the walk is inside, from where it began down to the folder being listed
    // (enterFolder adds one). True when the folder entry, a link, leads to one of them or to
    // a folder above one of them: descending there would come back to the link without end.
    static bool leadsBackUp(const QFileInfo &folder, const QStringList &walkChain);
    static void enterFolder(const QString &folder, QStringList &walkChain);

private:
    QList<QFileInfo> listEntries(const QDir &dir) const;
    bool passesFileFilter(const QFileInfo &info) const;
    bool passesFolderFilter(const QFileInfo &info) const;
    void scanInto(const QString &folder, QStringList &walkChain, QList<QFileInfo> &out) const;

    // Matched by hand: a regular expression that could not allocate answered "no match", and a
    // file was dropped or kept without a word.
    std::vector<PathWildcard> mIncludePatterns;
    QStringList mIgnoredFolderNames;
    std::vector<PathWildcard> mExcludePatterns;
    bool mIncludeHidden = false;
    const IAbortCheck *mAbortCheck = nullptr;
};
