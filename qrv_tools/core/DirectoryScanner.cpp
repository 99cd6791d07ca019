#include "qrv_tools/core/DirectoryScanner.h"

#include "qrv_tools/core/AbortCheck.h"
#include "qrv_tools/core/GLogStream.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {
std::vector<PathWildcard> toWildcards(const QStringList &wildcards)
{
    std::vector<PathWildcard> out;
    out.reserve(std::size_t(wildcards.size()));
    for (const QString &w : wildcards)
        out.emplace_back(w, Qt::CaseInsensitive);
    return out;
}

bool anyMatches(const std::vector<PathWildcard> &patterns, const QString &subject)
{
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const PathWildcard &wildcard) { return wildcard.matches(subject); });
}
} // namespace

DirectoryScanner::DirectoryScanner(const QStringList &includePatterns, const QStringList &ignoredFolderNames)
    : mIncludePatterns(toWildcards(includePatterns)), mIgnoredFolderNames(ignoredFolderNames)
{
}

void DirectoryScanner::setExcludePatterns(const QStringList &patterns)
{
    mExcludePatterns = toWildcards(patterns);
}

void DirectoryScanner::setIgnoredFolderNames(const QStringList &names)
{
    mIgnoredFolderNames = names;
}

QList<QFileInfo> DirectoryScanner::listEntries(const QDir &dir) const
{
    QDir::Filters filters = QDir::AllEntries | QDir::NoDotAndDotDot;
    if (mIncludeHidden)
        filters |= QDir::Hidden | QDir::System;
    QList<QFileInfo> entries = dir.entryInfoList(filters, QDir::Unsorted);
    // Names equal but for case fall back to exact order, so the listing never depends on the
    // file system.
    std::sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QString na = a.fileName();
        const QString nb = b.fileName();
        const int c = QString::compare(na, nb, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : na < nb;
    });
    return entries;
}

bool DirectoryScanner::passesFileFilter(const QFileInfo &info) const
{
    const QString path = info.absoluteFilePath();
    if (!mIncludePatterns.empty() && !anyMatches(mIncludePatterns, path))
        return false;
    if (anyMatches(mExcludePatterns, path))
        return false;
    return info.isFile();
}

bool DirectoryScanner::passesFolderFilter(const QFileInfo &info) const
{
    const QString name = info.fileName();
    return info.isDir() && name != QLatin1String(".") && name != QLatin1String("..")
           && !mIgnoredFolderNames.contains(name);
}

QList<QFileInfo> DirectoryScanner::matchingFiles(const QDir &dir) const
{
    QList<QFileInfo> entries = listEntries(dir);
    entries.removeIf([this](const QFileInfo &info) { return !passesFileFilter(info); });
    return entries;
}

QList<QFileInfo> DirectoryScanner::subFolders(const QDir &dir) const
{
    QList<QFileInfo> entries = listEntries(dir);
    entries.removeIf([this](const QFileInfo &info) { return !passesFolderFilter(info); });
    return entries;
}

QList<QFileInfo> DirectoryScanner::scanRecursive(const QString &folder) const
{
    QList<QFileInfo> out;
    QStringList walkChain;
    scanInto(folder, walkChain, out);
    return out;
}

void DirectoryScanner::scanInto(const QString &folder, QStringList &walkChain, QList<QFileInfo> &out) const
{
    if (mAbortCheck && mAbortCheck->abortState() != 0)
        return;
    enterFolder(folder, walkChain);
    const QList<QFileInfo> entries = listEntries(QDir(folder));
    for (const QFileInfo &info : entries) {
        if (passesFileFilter(info))
            out.append(info);
    }
    for (const QFileInfo &info : entries) {
        if (passesFolderFilter(info) && !leadsBackUp(info, walkChain))
            scanInto(info.filePath(), walkChain, out);
    }
    walkChain.removeLast();
}

bool DirectoryScanner::leadsBackUp(const QFileInfo &folder, const QStringList &walkChain)
{
    // Only a link can lead up; a plain sub-folder lies below the folder being listed.
    if (!folder.isSymLink() && !folder.isJunction())
        return false;
    const QString target = folder.canonicalFilePath();
    if (target.isEmpty())
        return false;
    const QString above = target.endsWith(QLatin1Char('/')) ? target : target + QLatin1Char('/');
    return std::any_of(walkChain.begin(), walkChain.end(), [&](const QString &inside) {
        return inside == target || inside.startsWith(above);
    });
}

void DirectoryScanner::enterFolder(const QString &folder, QStringList &walkChain)
{
    walkChain.append(QFileInfo(folder).canonicalFilePath());
}

QStringList DirectoryScanner::scanFilePaths(const QString &folder) const
{
    QStringList out;
    for (const QFileInfo &info : scanRecursive(folder))
        out.append(info.filePath());
    return out;
}

QString DirectoryScanner::findFileRecursive(const QString &rootFolder, const QString &nameEnding)
{
    namespace fs = std::filesystem;
    // Error codes throughout: a tree that cannot be read gives "" and a warning, never a raw
    // standard-library exception reaching the caller.
    std::error_code ec;
    const fs::path root(QFile::encodeName(QDir::toNativeSeparators(rootFolder)).toStdString());
    if (!fs::is_directory(root, ec))
        return QString();
    const std::string ending = QFile::encodeName(QDir::toNativeSeparators(nameEnding)).toStdString();
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    const fs::recursive_directory_iterator end;
    while (!ec && it != end) {
        std::error_code statEc;
        if (fs::is_regular_file(it->path(), statEc)) {
            const std::string path = it->path().string();
            if (path.size() >= ending.size() && path.compare(path.size() - ending.size(), ending.size(), ending) == 0)
                return QDir::fromNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path)));
        }
        it.increment(ec);
    }
    if (ec) {
        GLogStream(Q_FUNC_INFO, GLogServer::WARN)
            << "DirectoryScanner::findFileRecursive: unexpected error:" << QString::fromStdString(ec.message());
    }
    return QString();
}
