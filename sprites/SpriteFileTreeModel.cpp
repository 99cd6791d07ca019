// Building and updating the input tree from the project's sheets, files and smart folders.

#include "sprites/SpriteFileTreeModel.h"

#include "packer/AbortJob.h"
#include "qrv_tools/core/CheckedReplace.h"
#include "qrv_tools/core/DirectoryScanner.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"
#include "settings/SettingsBase.h"
#include "settings/SpriteSettings.h"
#include "qrv_tools/core/ILogListener.h"
#include "sprites/ApplyFilterVisitor.h"
#include "sprites/AttachNormalMapsVisitor.h"
#include "sprites/DetectAnimationsVisitor.h"
#include "sprites/ImageFileSuffix.h"
#include "sprites/LoadSpriteVisitor.h"
#include "sprites/LogErrorVisitor.h"
#include "sprites/MarkDuplicatedVisitor.h"
#include "sprites/PruneUnseenSeenVisitor.h"
#include "sprites/ResetSeenVisitor.h"
#include "sprites/SpriteCollectVisitor.h"
#include "sprites/SpriteFileNode.h"
#include "sprites/SpriteFolderNode.h"
#include "sprites/SpriteSheetNode.h"
#include "sprites/UpdateIndividualSpriteSettingsVisitor.h"

#include <QDir>
#include <QMutexLocker>

#include <algorithm>

namespace {

bool aborted(const IAbortCheck *abortCheck)
{
    return abortCheck && abortCheck->abortState() != 0;
}

void report(ILogListener *listener, const QString &text)
{
    if (listener)
        listener->activity(2, text);
}

} // namespace

SpriteFileTreeModel::SpriteFileTreeModel(QObject *parent)
    : QObject(parent)
    , mRoot(new SpriteBranchNode(QString(), QString(), FileData(), false))
{
}

SpriteFileTreeModel::~SpriteFileTreeModel()
{
    delete mRoot;
}

void SpriteFileTreeModel::setScanOptions(const QStringList &ignoreFileList, const QStringList &replaceList,
                                         bool prependSmartFolderName)
{
    QMutexLocker lock(&mMutex);
    if (ignoreFileList == mIgnoreFileList && replaceList == mReplaceList
        && prependSmartFolderName == mPrependSmartFolderName)
        return;
    // Compiled aside and taken over whole: options that ran out of memory half compiled would
    // count as applied, and the next run would ignore too few files.
    std::vector<PathWildcard> ignorePatterns;
    for (const QString &pattern : ignoreFileList)
        ignorePatterns.emplace_back(pattern, Qt::CaseSensitive);
    QList<ReplaceRule> replaceRules;
    for (const QString &rule : replaceList) {
        const QStringList parts = rule.split(QLatin1Char('='), Qt::KeepEmptyParts);
        ReplaceRule compiled;
        compiled.wellFormed = parts.size() == 2;
        if (compiled.wellFormed) {
            compiled.pattern = QRegularExpression(parts.at(0));
            compiled.replacement = parts.at(1);
        }
        replaceRules.append(compiled);
    }
    mIgnorePatterns.swap(ignorePatterns);
    mReplaceRules.swap(replaceRules);
    mIgnoreFileList = ignoreFileList;
    mReplaceList = replaceList;
    mPrependSmartFolderName = prependSmartFolderName;

    const QList<SpriteTreeNode *> sheets = mRoot->children();
    for (SpriteTreeNode *node : sheets)
        if (auto *sheet = dynamic_cast<SpriteSheetNode *>(node))
            sheet->setNeedsRescan(true);
}

void SpriteFileTreeModel::setSheetNames(const QStringList &names)
{
    QMutexLocker lock(&mMutex);
    QStringList remaining = names;
    const QList<SpriteTreeNode *> sheets = mRoot->children();
    for (SpriteTreeNode *sheet : sheets) {
        if (names.contains(sheet->fileName()))
            remaining.removeAll(sheet->fileName());
        else
            mRoot->removeChild(sheet);
    }
    for (const QString &name : std::as_const(remaining))
        mRoot->appendChild(new SpriteSheetNode(name));
}

void SpriteFileTreeModel::update(ILogListener *listener, const IAbortCheck *abortCheck, bool forceRescan,
                                 const QStringList &files, const QString &sheetName)
{
    QMutexLocker lock(&mMutex);
    auto *sheet = dynamic_cast<SpriteSheetNode *>(mRoot->findChildByFileName(sheetName));
    if (!sheet)
        return;
    if (!forceRescan && !sheet->needsRescan() && sheet->fileList() == files)
        return;

    ResetSeenVisitor reset;
    sheet->accept(reset);

    for (const QString &entry : files) {
        if (aborted(abortCheck))
            break;
        const QFileInfo info(entry);
        // A smart folder that vanished stays a folder (with its error) rather than turning
        // into a missing file, so the settings of its sprites survive until it is back.
        const bool vanishedFolder =
            !info.exists() && dynamic_cast<SpriteFolderNode *>(sheet->findChildByPath(info.absoluteFilePath()));
        if ((info.exists() && info.isDir()) || info.fileName().isEmpty() || vanishedFolder) {
            const QDir dir(info.absoluteFilePath());
            addFolder(listener, abortCheck, info.absoluteFilePath(), dir.dirName(), mPrependSmartFolderName, sheet,
                      false);
        } else {
            addFile(listener, info, info.fileName(), true, sheet);
        }
    }
    sheet->setFileList(files);

    if (!aborted(abortCheck)) {
        PruneUnseenSeenVisitor prune;
        sheet->accept(prune);
        sheet->setNeedsRescan(false);
    } else {
        sheet->setNeedsRescan(true);
    }
    mAppliedVariantFilters.clear();
}

bool SpriteFileTreeModel::isIgnored(const QString &absolutePath) const
{
    for (const PathWildcard &wildcard : mIgnorePatterns)
        if (wildcard.matches(absolutePath))
            return true;
    return false;
}

QString SpriteFileTreeModel::applyReplaceRules(const QString &name) const
{
    QString result = name;
    for (const ReplaceRule &rule : mReplaceRules) {
        if (!rule.wellFormed)
            //: Keep <regexp>=<string>: the syntax of the option's value
            throw Error(tr("Format for replacement: <regexp>=<string>"));
        if (compilesOrThrow(rule.pattern))
            result = replacedOrThrow(result, rule.pattern, rule.replacement);
    }
    return result;
}

SpriteFileNode *SpriteFileTreeModel::addFile(ILogListener *listener, const QFileInfo &file, const QString &name,
                                             bool keepFullName, SpriteBranchNode *parent)
{
    QMutexLocker lock(&mMutex);
    const QString absolute = file.absoluteFilePath();
    if (isIgnored(absolute)) {
        report(listener, tr("Ignoring file due to --ignore-files: %1").arg(absolute));
        return nullptr;
    }
    const QString newName = applyReplaceRules(name);
    if (newName != name)
        //: %1 is the old sprite name, %2 the new one
        report(listener, tr("Renamed %1 => %2")
                             .arg(SpriteTreeNode::nameFor(name, keepFullName),
                                  SpriteTreeNode::nameFor(newName, keepFullName)));

    auto *node = dynamic_cast<SpriteFileNode *>(parent->findChildByPath(absolute));
    if (!node || node->keepFullName() != keepFullName || node->relativePath() != newName) {
        report(listener, tr("Adding: %1").arg(absolute));
        node = new SpriteFileNode(newName, file.fileName(), FileData(absolute), keepFullName);
        parent->appendChild(node);
    }
    node->setSeen(true);
    return node;
}

SpriteFolderNode *SpriteFileTreeModel::addFolder(ILogListener *listener, const IAbortCheck *abortCheck,
                                                 const QString &folderPath, const QString &name, bool keepFullName,
                                                 SpriteBranchNode *parent, bool isSubfolder)
{
    QStringList walkChain;
    return addFolderWithin(listener, abortCheck, folderPath, name, keepFullName, parent, isSubfolder, walkChain);
}

SpriteFolderNode *SpriteFileTreeModel::addFolderWithin(ILogListener *listener, const IAbortCheck *abortCheck,
                                                       const QString &folderPath, const QString &name,
                                                       bool keepFullName, SpriteBranchNode *parent, bool isSubfolder,
                                                       QStringList &walkChain)
{
    QMutexLocker lock(&mMutex);
    auto *node = dynamic_cast<SpriteFolderNode *>(parent->findChildByPath(folderPath));
    if (!node || node->keepFullName() != keepFullName) {
        node = new SpriteFolderNode(name, QDir(folderPath).dirName(), folderPath, isSubfolder, keepFullName);
        parent->appendChild(node);
    }
    const QFileInfo folderInfo(folderPath);
    if (folderInfo.exists() && folderInfo.isDir())
        node->clearError(SpriteTreeNode::FileError);
    else
        node->setError(SpriteTreeNode::FileError, tr("Failed to open smart folder: %1").arg(folderInfo.absoluteFilePath()));
    node->setSeen(true);

    QStringList patterns;
    const QStringList readable = QtUniversalImageLoader::ImageLoader::instance()->formatDescriptions(true).keys();
    for (const QString &suffix : readable)
        patterns.append(QStringLiteral("*.%1").arg(suffix));
    const DirectoryScanner scanner(patterns, QStringList());
    const QDir dir(folderPath);

    const QList<QFileInfo> files = scanner.matchingFiles(dir);
    for (const QFileInfo &entry : files) {
        if (aborted(abortCheck))
            break;
        if (SpriteFileNode *file = addFile(listener, entry, name + QLatin1Char('/') + entry.fileName(), keepFullName, node))
            file->setInSmartFolder();
    }
    DirectoryScanner::enterFolder(folderPath, walkChain);
    const QList<QFileInfo> folders = scanner.subFolders(dir);
    for (const QFileInfo &entry : folders) {
        if (aborted(abortCheck))
            break;
        if (DirectoryScanner::leadsBackUp(entry, walkChain))
            continue;
        SpriteFolderNode *sub = addFolderWithin(listener, abortCheck, entry.absoluteFilePath(),
                                                name + QLatin1Char('/') + entry.fileName(), keepFullName, node, true,
                                                walkChain);
        sub->setInSmartFolder();
    }
    walkChain.removeLast();
    return node;
}

void SpriteFileTreeModel::loadImages(const IAbortCheck *abortCheck, ILogListener *listener, bool digestImages)
{
    QMutexLocker lock(&mMutex);
    report(listener, tr("Loading images..."));
    LoadSpriteVisitor visitor(abortCheck, digestImages);
    mRoot->accept(visitor);
    visitor.load();
}

void SpriteFileTreeModel::applyFilters(const QStringList &variantFilters)
{
    QMutexLocker lock(&mMutex);
    if (variantFilters == mAppliedVariantFilters)
        return;
    ApplyFilterVisitor visitor(variantFilters);
    mRoot->accept(visitor);
    mAppliedVariantFilters = variantFilters;
}

void SpriteFileTreeModel::attachNormalMaps(const NormalMapOptions &options, const QString &dataFormatId)
{
    QMutexLocker lock(&mMutex);
    const bool spritesheetOnly = dataFormatId == QLatin1String("spritesheet-only");
    const QList<SpriteTreeNode *> sheets = mRoot->children();
    for (SpriteTreeNode *sheet : sheets) {
        AttachNormalMapsVisitor normalMaps(options);
        normalMaps.attach(sheet);
        MarkDuplicatedVisitor duplicates(spritesheetOnly);
        sheet->accept(duplicates);
    }
}

void SpriteFileTreeModel::attachNormalMaps(const SettingsBase &settings)
{
    attachNormalMaps(NormalMapOptions::fromSettings(settings), settings.dataFormat());
}

void SpriteFileTreeModel::detectAnimations(const QString &dataFormatId, bool enabled)
{
    QMutexLocker lock(&mMutex);
    if (!enabled) {
        mAnimations.clear();
        return;
    }
    DetectAnimationsVisitor visitor(dataFormatId);
    mRoot->accept(visitor);
    mAnimations = visitor.animations();
}

bool SpriteFileTreeModel::logErrors(ILogListener *listener)
{
    QMutexLocker lock(&mMutex);
    LogErrorVisitor visitor(listener);
    mRoot->accept(visitor);
    return visitor.hasErrors();
}

void SpriteFileTreeModel::updateIndividualSpriteSettings(const QSharedPointer<IndividualSpriteSettingsMap> &map,
                                                         const QPointF &defaultPivotPoint)
{
    QMutexLocker lock(&mMutex);
    UpdateIndividualSpriteSettingsVisitor::update(map, defaultPivotPoint, mRoot);
}

void SpriteFileTreeModel::updateIndividualSpriteSettings(const SettingsBase &settings)
{
    const QPointF pivot =
        settings.globalSpriteSettings() ? settings.globalSpriteSettings()->defaultPivotPoint() : QPointF(0.5, 0.5);
    updateIndividualSpriteSettings(settings.individualSpriteSettings(), pivot);
}

QStringList SpriteFileTreeModel::sheetNames() const
{
    QMutexLocker lock(&mMutex);
    QStringList names;
    const QList<SpriteTreeNode *> sheets = mRoot->children();
    for (SpriteTreeNode *sheet : sheets)
        names.append(sheet->fileName());
    return names;
}

QList<SpriteImageNode *> SpriteFileTreeModel::sprites(const QString &sheetName) const
{
    QMutexLocker lock(&mMutex);
    SpriteTreeNode *sheet = mRoot->findChildByFileName(sheetName);
    if (!sheet)
        return {};
    SpriteCollectVisitor visitor;
    sheet->accept(visitor);
    return visitor.sprites();
}

QList<Animation> SpriteFileTreeModel::animations() const
{
    QMutexLocker lock(&mMutex);
    return mAnimations;
}

bool SpriteFileTreeModel::tryLock()
{
    return mMutex.tryLock();
}

void SpriteFileTreeModel::unlock()
{
    mMutex.unlock();
}
