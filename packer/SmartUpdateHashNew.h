#pragma once
// Hashes of the project as it is now. The settings hash covers the settings text, the writer's
// version, the program version and every sprite file's name and size; the content hash covers
// the loaded pixels and is taken once, after loading; the input time is the newest change of
// any sprite file (or of the program), taken when the hash is built.

#include "packer/SmartUpdateHashInterface.h"

#include <QSharedPointer>
#include <QStringList>

class SettingsBase;
class SpriteFileTreeModel;

class SmartUpdateHashNew : public SmartUpdateHashInterface
{
public:
    SmartUpdateHashNew(const QSharedPointer<SettingsBase> &settings, SpriteFileTreeModel *model);

    QString settingsHash() const override;
    // The images must be loaded before the first call; the value is kept from then on.
    QString contentHash() const override;
    QString markerText() const override;

    void setOutputFiles(const QStringList &paths);
    qint64 newestInputTime() const { return mNewestInputTime; }

    static QString markerFor(const QString &settingsHash, const QString &contentHash, const QString &fileListHash);
    static QString fileListHash(const QStringList &fileNames);
    // The later of the content change and the status change: a file copied in with an old
    // modification time still counts as new.
    static qint64 changeTime(const QString &path);

private:
    void collectFileData();

    SpriteFileTreeModel *mSpriteModel;
    QString mSettingsText;
    mutable QString mCachedContentHash;
    qint64 mNewestInputTime = 0;
    QString mFileSizes;
    QStringList mOutputFileNames;
    QStringList mSpriteNames;
};
