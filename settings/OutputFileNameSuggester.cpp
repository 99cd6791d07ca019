// Path proposals for new output files.

#include "settings/OutputFileNameSuggester.h"

#include <QDir>
#include <QFileInfo>

OutputFileNameSuggester::OutputFileNameSuggester(const QString &projectFile, const QStringList &inputPaths,
                                                 const QString &fallbackFolder)
    : mProjectFile(projectFile), mInputPaths(inputPaths), mFallbackFolder(fallbackFolder)
{
    QStringList folders;
    for (const QString &path : inputPaths) {
        if (QFileInfo(path).isDir())
            folders.append(QDir::cleanPath(path));
    }
    if (folders.size() == 1)
        mSingleInputFolderName = QFileInfo(folders.first()).fileName();
    if (!folders.isEmpty()) {
        mCommonParentFolder = QFileInfo(folders.first()).absolutePath();
        for (const QString &folder : std::as_const(folders)) {
            if (QFileInfo(folder).absolutePath() != mCommonParentFolder) {
                mCommonParentFolder.clear();
                break;
            }
        }
    }
}

QStringList OutputFileNameSuggester::candidateBaseNames() const
{
    QStringList names;
    if (!mProjectFile.isEmpty())
        names.append(QFileInfo(mProjectFile).completeBaseName());
    if (!mSingleInputFolderName.isEmpty())
        names.append(mSingleInputFolderName);
    names.append(QStringLiteral("spritesheet"));
    return names;
}

QString OutputFileNameSuggester::baseFolder() const
{
    if (!mProjectFile.isEmpty())
        return QFileInfo(mProjectFile).absolutePath();
    if (!mCommonParentFolder.isEmpty())
        return mCommonParentFolder;
    if (!mFallbackFolder.isEmpty())
        return mFallbackFolder;
    if (!mInputPaths.isEmpty())
        return QFileInfo(QDir::cleanPath(mInputPaths.last())).absolutePath();
    return QString();
}

QString OutputFileNameSuggester::freeFileName(const QString &folder, const QString &extension) const
{
    for (const QString &base : candidateBaseNames()) {
        if (base.isEmpty())
            continue;
        const QString name = base + QLatin1Char('.') + extension;
        if (folder.isEmpty() || !QFileInfo::exists(QDir(folder).filePath(name)))
            return name;
    }
    return QString();
}

QString OutputFileNameSuggester::suggestedPath(const QString &extension) const
{
    const QString folder = baseFolder();
    if (folder.isEmpty())
        return QString();
    const QString name = freeFileName(folder, extension);
    return name.isEmpty() ? folder : QDir(folder).filePath(name);
}
