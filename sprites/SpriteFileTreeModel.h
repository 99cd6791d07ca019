#pragma once
// Owner of the input tree. Keeps it in step with the project's sheets and file lists across
// packing jobs: unchanged sheets are not rescanned, unchanged files not re-read, and nodes
// met again keep their ids, so traced outlines stay reusable.
//
// The job's thread changes the tree; the user-interface thread reads it only while holding
// the mutex (tryLock/unlock). Every operation here takes the mutex too.

#include "qrv_tools/core/PathWildcard.h"
#include "sprites/Animation.h"

#include <QFileInfo>
#include <QObject>
#include <QRecursiveMutex>
#include <QPointF>
#include <QRegularExpression>
#include <QSharedPointer>
#include <QStringList>

#include <vector>

class IAbortCheck;
class IndividualSpriteSettingsMap;
class ILogListener;
class SettingsBase;
class SpriteBranchNode;
class SpriteFileNode;
class SpriteFolderNode;
class SpriteImageNode;
struct NormalMapOptions;

class SpriteFileTreeModel : public QObject
{
    Q_OBJECT
public:
    explicit SpriteFileTreeModel(QObject *parent = nullptr);
    ~SpriteFileTreeModel() override;

    SpriteBranchNode *root() const { return mRoot; }

    // A change marks every sheet for a rescan.
    void setScanOptions(const QStringList &ignoreFileList, const QStringList &replaceList, bool prependSmartFolderName);
    // Keeps the sheets still named (with their subtrees), drops the others, appends new ones.
    void setSheetNames(const QStringList &names);
    // Rebuilds one sheet from its file list when it changed, was interrupted or is forced.
    // Throws Error for a malformed replace rule.
    void update(ILogListener *listener, const IAbortCheck *abortCheck, bool forceRescan, const QStringList &files,
                const QString &sheetName);
    SpriteFileNode *addFile(ILogListener *listener, const QFileInfo &file, const QString &name, bool keepFullName,
                            SpriteBranchNode *parent);
    SpriteFolderNode *addFolder(ILogListener *listener, const IAbortCheck *abortCheck, const QString &folderPath,
                                const QString &name, bool keepFullName, SpriteBranchNode *parent, bool isSubfolder);

    // Throws AbortException when the job is cancelled.
    // digestImages: each image's pixel digest is taken while its file is decoded.
    void loadImages(const IAbortCheck *abortCheck, ILogListener *listener, bool digestImages = false);
    // One filter text per scaling variant; re-applied only when changed or after a rescan.
    void applyFilters(const QStringList &variantFilters);
    // dataFormatId "spritesheet-only" writes no data file, so duplicate names are allowed.
    void attachNormalMaps(const NormalMapOptions &options, const QString &dataFormatId);
    void attachNormalMaps(const SettingsBase &settings);
    // enabled: the data format supports animations and the project detects them.
    void detectAnimations(const QString &dataFormatId, bool enabled);
    // True when a node holds an error (warnings alone give false).
    bool logErrors(ILogListener *listener);
    // defaultPivotPoint: the project's pivot point of new sprites.
    void updateIndividualSpriteSettings(const QSharedPointer<IndividualSpriteSettingsMap> &map,
                                        const QPointF &defaultPivotPoint);
    void updateIndividualSpriteSettings(const SettingsBase &settings);

    QStringList sheetNames() const;
    QList<SpriteImageNode *> sprites(const QString &sheetName) const;
    QList<Animation> animations() const;

    bool tryLock();
    void unlock();
    QRecursiveMutex &mutex() const { return mMutex; }

private:
    struct ReplaceRule
    {
        QRegularExpression pattern;
        QString replacement;
        bool wellFormed = false;
    };

    // walkChain: the canonical folders of this smart-folder walk, for links that lead back up.
    SpriteFolderNode *addFolderWithin(ILogListener *listener, const IAbortCheck *abortCheck, const QString &folderPath,
                                      const QString &name, bool keepFullName, SpriteBranchNode *parent,
                                      bool isSubfolder, QStringList &walkChain);
    QString applyReplaceRules(const QString &name) const;
    bool isIgnored(const QString &absolutePath) const;

    mutable QRecursiveMutex mMutex;
    SpriteBranchNode *mRoot;
    QStringList mIgnoreFileList;
    QStringList mReplaceList;
    bool mPrependSmartFolderName = false;
    QStringList mAppliedVariantFilters;
    QList<Animation> mAnimations;
    // Compiled once per change of the scan options, not once per file.
    std::vector<PathWildcard> mIgnorePatterns;
    QList<ReplaceRule> mReplaceRules;
};
