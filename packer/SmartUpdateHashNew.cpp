#include "packer/SmartUpdateHashNew.h"

#include "exporters/DataExporterInfo.h"
#include "packer/FileDataVisitor.h"
#include "packer/FileHashVisitor.h"
#include "packer/JobSettings.h"
#include "packer/SpriteSorting.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/FileStatus.h"
#include "qrv_tools/core/OrderedBlockingMap.h"
#include "qrv_tools/core/WorkerPool.h"
#include "settings/SettingsBase.h"
#include "sprites/SpriteBranchNode.h"
#include "sprites/SpriteFileTreeModel.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>

namespace {
QString md5Hex(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}
} // namespace

SmartUpdateHashNew::SmartUpdateHashNew(const QSharedPointer<SettingsBase> &settings, SpriteFileTreeModel *model)
    : mSpriteModel(model)
{
    const QString projectFile = JobSettings::projectFileName(*settings);
    const QDir baseDir = projectFile.isEmpty() ? QDir(QString()) : QFileInfo(projectFile).absoluteDir();
    mSettingsText = settings->serializeToXmlString(baseDir);
    if (DataExporterInfo *info = JobSettings::dataExporterInfo(*settings))
        mSettingsText += info->versionKey();
    const QFileInfo program(QCoreApplication::applicationFilePath());
    if (program.exists())
        mNewestInputTime = std::max(mNewestInputTime, changeTime(program.absoluteFilePath()));
    collectFileData();
}

qint64 SmartUpdateHashNew::changeTime(const QString &path)
{
    const FileStatus status = FileStatus::of(path);
    return std::max(status.modifiedMs, status.statusChangedMs);
}

void SmartUpdateHashNew::collectFileData()
{
    FileDataVisitor visitor;
    {
        QMutexLocker lock(&mSpriteModel->mutex());
        mSpriteModel->root()->accept(visitor);
    }
    mSpriteNames = visitor.names;
    sortNaturally(mSpriteNames);
    QStringList paths = visitor.filePaths;
    // Qt's sort copies a shared list unchecked.
    OutOfMemorySafe::detachList(paths);
    paths.sort(Qt::CaseSensitive);
    // One status call per file, thousands of them: asked side by side, summed up in order.
    struct Entry
    {
        QString path;
        FileStatus status;
    };
    QList<Entry> entries;
    entries.reserve(paths.size());
    for (const QString &path : std::as_const(paths))
        entries.append({path, FileStatus()});
    orderedBlockingMap(WorkerPool::global(), entries,
                       [](Entry &entry) { entry.status = FileStatus::of(entry.path); });
    mFileSizes.clear();
    mFileSizes.reserve(paths.size() * 8);
    for (const Entry &entry : std::as_const(entries)) {
        const FileStatus &file = entry.status;
        if (file.exists)
            mNewestInputTime = std::max({mNewestInputTime, file.modifiedMs, file.statusChangedMs});
        mFileSizes += QString::number(file.size) + QLatin1Char(',');
    }
}

QString SmartUpdateHashNew::settingsHash() const
{
    return md5Hex(mSettingsText + mSpriteNames.join(QLatin1Char(',')) + QCoreApplication::applicationVersion()
                  + QLatin1Char(',') + mFileSizes);
}

QString SmartUpdateHashNew::contentHash() const
{
    if (mCachedContentHash.isNull()) {
        FileHashVisitor visitor;
        {
            QMutexLocker lock(&mSpriteModel->mutex());
            mSpriteModel->root()->accept(visitor);
        }
        mCachedContentHash = QString::fromLatin1(visitor.combinedDigest().toHex());
    }
    return mCachedContentHash;
}

QString SmartUpdateHashNew::markerText() const
{
    return markerFor(settingsHash(), contentHash(), fileListHash(mOutputFileNames));
}

void SmartUpdateHashNew::setOutputFiles(const QStringList &paths)
{
    mOutputFileNames.clear();
    for (const QString &path : paths)
        mOutputFileNames.append(QFileInfo(path).fileName());
    mOutputFileNames.sort(Qt::CaseSensitive);
}

QString SmartUpdateHashNew::markerFor(const QString &settingsHash, const QString &contentHash,
                                      const QString &fileListHash)
{
    return QStringLiteral("$Mosaicry:SmartUpdate:%1:%2:%3$").arg(settingsHash, contentHash, fileListHash);
}

QString SmartUpdateHashNew::fileListHash(const QStringList &fileNames)
{
    return md5Hex(fileNames.join(QLatin1Char('|')));
}
