#include "qrv_tools/core/FileTools.h"

#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/DirectoryScanner.h"
#include "qrv_tools/core/DurableFile.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/PublishTransaction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>

#include <sys/stat.h>

namespace {
[[noreturn]] void fail(const char *text, const QString &path, const QString &reason)
{
    throw Error(FileTools::tr(text).arg(path, reason));
}

// Every whole-file write ends here. Inside a publish the write is staged into the publish's
// transaction; otherwise the target is replaced atomically (a device, pipe or link is never
// replaced itself).
void saveWhole(const QString &path, const QByteArray &data)
{
    if (PublishTransaction *transaction = PublishTransaction::forPath(path)) {
        transaction->stage(path, data);
        return;
    }
    FileTools::ensureParentDirectory(path);
    DurableFile::write(path, data);
}

QByteArray loadWhole(const QString &path, bool textMode)
{
    // A writer reading back what it wrote in a publish sees the staged file.
    if (PublishTransaction *transaction = PublishTransaction::forPath(path)) {
        QByteArray staged;
        if (transaction->stagedContent(path, &staged))
            return staged;
    }
    QFile file(path);
    QIODevice::OpenMode mode = QIODevice::ReadOnly;
    if (textMode)
        mode |= QIODevice::Text;
    if (!file.open(mode))
        //: %1 is a file path, %2 the system's reason
        fail(QT_TRANSLATE_NOOP("FileTools", "Failed to load %1: %2"), path, file.errorString());
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        //: %1 is a file path, %2 the system's reason
        fail(QT_TRANSLATE_NOOP("FileTools", "Failed to read %1: %2"), path, file.errorString());
    return data;
}
} // namespace

QByteArray FileTools::readFile(const QString &path, bool textMode)
{
    return loadWhole(path, textMode);
}

void FileTools::writeFile(const QString &path, const QByteArray &data, bool textMode)
{
#ifdef Q_OS_WIN
    if (textMode) {
        QByteArray converted = data;
        saveWhole(path, converted.replace("\n", "\r\n"));
        return;
    }
#else
    Q_UNUSED(textMode)
#endif
    saveWhole(path, data);
}

void FileTools::writeFileAtomically(const QString &path, const QByteArray &data)
{
    saveWhole(path, data);
}

void FileTools::copyFile(const QString &source, const QString &destination)
{
    saveWhole(destination, loadWhole(source, false));
}

void FileTools::copyDirectory(const QString &source, const QString &destination)
{
    const QDir from(source);
    const QDir to(destination);
    for (const QString &p : DirectoryScanner().scanFilePaths(source))
        copyFile(p, to.absoluteFilePath(from.relativeFilePath(p)));
}

void FileTools::deleteFiles(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (path.isEmpty())
            throw Error(QStringLiteral("Delete file: No name given"));
        if (QFile::exists(path) && !QFile::remove(path))
            throw Error(QStringLiteral("%1: Failed to delete file").arg(path));
    }
}

bool FileTools::removeDirectory(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.exists() && !info.isSymLink())
        return true;
    // Following a folder link would empty the folder it leads to, outside the tree.
    if (info.isSymLink() || info.isJunction())
        return QFile::remove(folder);
    DirectoryScanner scanner;
    scanner.setIncludeHidden(true);
    const QDir dir(folder);
    for (const QFileInfo &sub : scanner.subFolders(dir)) {
        if (!removeDirectory(sub.absoluteFilePath()))
            return false;
    }
    for (const QFileInfo &file : scanner.matchingFiles(dir)) {
        if (!QFile::remove(file.absoluteFilePath()))
            return false;
    }
    // Links whose target is gone are neither files nor folders but still keep the folder.
    for (const QFileInfo &entry : dir.entryInfoList(QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.isSymLink() && !entry.exists() && !QFile::remove(entry.absoluteFilePath()))
            return false;
    }
    return QDir().rmdir(info.absoluteFilePath());
}

namespace {
// The publish that path's writes belong to makes the folder, so that a failed publish can
// remove it again; a writer beside the publishing thread finds it by the file's name.
void ensureFolder(const QString &folder, const QString &writtenPath)
{
    if (QFileInfo(folder).isDir())
        return;
    if (PublishTransaction *transaction = PublishTransaction::forPath(writtenPath)) {
        transaction->makeDirectory(folder);
        return;
    }
    FileTools::makeDirectory(folder, {});
}
} // namespace

void FileTools::ensureParentDirectory(const QString &path)
{
    ensureFolder(QFileInfo(path).absolutePath(), path);
}

void FileTools::ensureDirectory(const QString &folder)
{
    ensureFolder(folder, folder);
}

void FileTools::makeDirectory(const QString &path, const std::function<void(const QString &)> &made)
{
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(folder).isDir())
        return;
    // The missing folders on the way, innermost first.
    QStringList missing;
    QString existing = folder;
    while (!QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink()
           && QFileInfo(existing).absolutePath() != existing) {
        missing.append(existing);
        existing = QFileInfo(existing).absolutePath();
    }
    // No folder is made among the devices, not even by root.
    bool madeAll = DurableFile::refusalToMakeIn(folder).isEmpty() && QFileInfo(existing).isDir();
    for (qsizetype i = missing.size() - 1; madeAll && i >= 0; --i) {
        if (made)
            made(missing.at(i));
        madeAll = ::mkdir(QFile::encodeName(missing.at(i)).constData(), 0777) == 0 || errno == EEXIST;
    }
    if (madeAll && QFileInfo(folder).isDir())
        return;
    // Name what stands in the way: a link to nothing, a file where a folder should be, or a
    // folder that takes nothing new.
    existing = folder;
    while (!QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink()
           && QFileInfo(existing).absolutePath() != existing)
        existing = QFileInfo(existing).absolutePath();
    QString reason;
    if (!QFileInfo::exists(existing) && QFileInfo(existing).isSymLink())
        //: Reason a folder cannot be created; %1 is a symbolic link on the way, %2 the missing
        //: path it leads to
        reason = tr("%1 is a link to %2, which does not exist").arg(existing, DurableFile::resolveLinks(existing));
    else if (QFileInfo(existing).isDir())
        //: Reason a folder cannot be created; %1 is the path of an existing folder on the way
        reason = tr("%1 cannot be written").arg(existing);
    else
        //: Reason a folder cannot be created; %1 is a path on the way that is a file
        reason = tr("%1 is a file, not a folder").arg(existing);
    //: %1 is a folder path, %2 the reason
    throw Error(tr("Cannot create the folder %1: %2").arg(folder, reason));
}

void FileTools::touchFile(const QString &path)
{
    // Rewriting the first byte to bump the time could damage the user's file when the write
    // failed half-way, and left empty files untouched; set the time itself instead.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
}

void FileTools::touchFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        touchFile(path);
}

QStringList FileTools::expandFileList(const QStringList &paths, const QStringList &nameFilters)
{
    QStringList work = paths;
    // Beside each entry, the canonical folders the walk went through to reach it.
    QList<QStringList> walkChains = OutOfMemorySafe::sizedList<QStringList>(work.size());
    QStringList result;
    for (qsizetype i = 0; i < work.size(); ++i) {
        const QString entry = work.at(i);
        const QFileInfo info(entry);
        if (info.isDir()) {
            if (DirectoryScanner::leadsBackUp(info, walkChains.at(i)))
                continue;
            QStringList walkChain = walkChains.at(i);
            DirectoryScanner::enterFolder(entry, walkChain);
            const QStringList names = QDir(entry).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
            for (const QString &name : names) {
                work.append(entry + QLatin1Char('/') + name);
                walkChains.append(walkChain);
            }
        } else if (QDir::match(nameFilters, info.fileName())) {
            result.append(QDir::cleanPath(entry));
        }
    }
    return result;
}

QString FileTools::commonDirectoryPrefix(const QStringList &paths)
{
    if (paths.isEmpty())
        return QString();
    const QString &first = paths.first();
    QString result;
    for (qsizetype len = 1; len <= first.size(); ++len) {
        const QStringView prefix = QStringView(first).left(len);
        for (const QString &p : paths) {
            if (!p.startsWith(prefix))
                return result;
        }
        if (prefix.endsWith(QLatin1Char('/')))
            result = prefix.toString();
    }
    return result;
}

namespace {
QStringList disambiguate(const QStringList &group)
{
    QList<QStringList> parts;
    QList<QStringList> labels;
    for (const QString &p : group) {
        parts.append(p.split(QLatin1Char('/')));
        labels.append(QStringList());
    }
    for (;;) {
        bool moved = false;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (!parts[i].isEmpty()) {
                labels[i].prepend(parts[i].takeLast());
                moved = true;
            }
        }
        if (!moved)
            break;
        bool clash = false;
        for (qsizetype i = 0; i < labels.size() && !clash; ++i) {
            for (qsizetype j = i + 1; j < labels.size() && !clash; ++j)
                clash = labels[i] == labels[j];
        }
        if (!clash)
            break;
    }
    QStringList out;
    for (const QStringList &l : labels)
        out.append(l.join(QLatin1Char('/')));
    return out;
}
} // namespace

QStringList FileTools::uniqueFileNames(const QStringList &paths)
{
    QHash<QString, QList<qsizetype>> groups;
    QStringList names;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        names.append(QFileInfo(paths[i]).fileName());
        groups[names.last()].append(i);
    }
    QStringList result = names;
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        if (it->size() < 2)
            continue;
        QStringList members;
        for (qsizetype i : *it)
            members.append(paths[i]);
        const QStringList labels = disambiguate(members);
        for (qsizetype k = 0; k < it->size(); ++k)
            result[it->at(k)] = labels[k];
    }
    return result;
}

QString FileTools::wildcardPatternText(const QString &pattern)
{
    static const QString special = QStringLiteral("$(){}\\+.^|");
    // "*" and "?" stand for any character, a line break in a file name included, and the end
    // anchor must not accept a trailing line break.
    QString rx = QStringLiteral("\\A");
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('*')) {
            rx += QStringLiteral(".*");
        } else if (c == QLatin1Char('?')) {
            rx += QLatin1Char('.');
        } else if (c == QLatin1Char('[')) {
            // A bracket without its closing partner made the whole expression invalid, so the
            // pattern silently matched nothing; such a bracket now stands for itself.
            qsizetype from = i + 1;
            if (from < pattern.size() && pattern.at(from) == QLatin1Char(']'))
                ++from; // "[]...]": the first bracket belongs to the set
            if (pattern.indexOf(QLatin1Char(']'), from) < 0)
                rx += QStringLiteral("\\[");
            else
                rx += c;
        } else if (special.contains(c)) {
            rx += QLatin1Char('\\');
            rx += c;
        } else {
            rx += c;
        }
    }
    rx += QStringLiteral("\\z");
    return rx;
}

QRegularExpression FileTools::wildcardToRegularExpression(const QString &pattern, Qt::CaseSensitivity cs)
{
    const QString rx = wildcardPatternText(pattern);
    QRegularExpression::PatternOptions options = QRegularExpression::DotMatchesEverythingOption;
    if (cs != Qt::CaseSensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(rx, options);
}
