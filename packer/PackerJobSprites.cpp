#include "packer/PackerJobSprites.h"

#include "exporters/DataExporterInfo.h"
#include "packer/ConcurrentSpriteUpdate.h"
#include "packer/JobSettings.h"
#include "packer/PreparedSpriteCache.h"
#include "packer/SpritePolygonCache.h"
#include "packer/SpriteSorting.h"
#include "qrv_tools/core/ILogListener.h"
#include "qrv_tools/core/MakeShared.h"
#include "qrv_tools/core/OrderedBlockingMap.h"
#include "qrv_tools/core/WorkerPool.h"
#include "qrv_tools/lib_imageio/ErrorCollector.h"
#include "settings/IndividualSpriteSettings.h"
#include "settings/IndividualSpriteSettingsMap.h"
#include "settings/SettingsBase.h"
#include "settings/SpriteSettings.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFileTreeModel.h"
#include "sprites/SpriteImageNode.h"
#include "sprites/SpriteSource.h"
#include "sprites/VariationParameters.h"

#include <QMutexLocker>
#include <QObject>
#include <new>

void PackerJobSprites::createSprites(SpriteFileTreeModel *model, const QSharedPointer<SettingsBase> &settings,
                                     SpritePolygonCache *spriteCache, PreparedSpriteCache *preparedSprites)
{
    mSettings = settings;
    mSpriteCache = spriteCache;
    mPreparedSprites = preparedSprites;
    mSources.clear();
    mLoadErrors.clear();
    mNormalMapsHaveAlpha = false;
    QMutexLocker lock(&model->mutex());
    const DataExporterInfo *info = JobSettings::dataExporterInfo(*settings);
    const bool applyScale9 = info && info->supportsScale9();
    const auto &individualMap = settings->individualSpriteSettings();
    for (const QString &sheetName : model->sheetNames()) {
        const QList<SpriteImageNode *> nodes = model->sprites(sheetName);
        const SpriteSource::Individual defaults;
        for (SpriteImageNode *node : nodes) {
            if (node->isNormalMap())
                continue;
            // An unreadable image is a load error, not an empty sprite that fits nowhere.
            if (node->image().isNull()) {
                if (node->errorSeverity() == SpriteTreeNode::FileError)
                    mLoadErrors.append(ImageLoadError::of(node->filePath(), node->errorText()));
                continue;
            }
            SpriteSource::Individual individual = defaults;
            const QString key = node->filePath();
            if (individualMap && individualMap->contains(key))
                individual = SpriteSource::individualValues(*individualMap->value(key));
            auto source = makeShared<SpriteSource>(*node, individual, applyScale9, sheetName);
            if (SpriteImageNode *normal = node->normalMap()) {
                auto normalSource = makeShared<SpriteSource>(*normal, individual, applyScale9, sheetName);
                source->setNormalMap(normalSource);
                if (!normalSource->isSolid())
                    mNormalMapsHaveAlpha = true;
            }
            if (node->isChanged() && mSpriteCache)
                mSpriteCache->remove(node->id());
            mSources.append(source);
        }
    }
}

QList<QSharedPointer<Sprite>> PackerJobSprites::makeSprites(const QSharedPointer<VariationParameters> &variant) const
{
    QList<QSharedPointer<Sprite>> out;
    out.reserve(mSources.size());
    const int index = variant->variantIndex();
    const int trimMode = int(mSettings->globalSpriteSettings()->trimMode());
    const bool trimNames = mSettings->trimSpriteNames();
    for (const QSharedPointer<SpriteSource> &source : mSources) {
        if (source->variantFilterMatch(index).isNull())
            continue;
        auto sprite = makeShared<Sprite>(source, trimMode, trimNames, variant);
        if (source->normalMap())
            sprite->setNormalMapSource(source->normalMap());
        out.append(sprite);
    }
    return out;
}

QList<QSharedPointer<Sprite>> PackerJobSprites::updateSprites(const QSharedPointer<VariationParameters> &variant,
                                                              const IAbortCheck *abortCheck, ILogListener *log) const
{
    log->activity(2, QObject::tr("Synchronizing sprite data"));
    QList<QSharedPointer<Sprite>> sprites = makeSprites(variant);
    //: Progress step while packing: the sprites are being sorted
    log->activity(2, QObject::tr("Sorting"));
    sortBySheetThenName(sprites);
    log->activity(2, QObject::tr("Optimizing sprites"));
    ErrorCollector errors;
    const ConcurrentSpriteUpdate update(mSettings, variant, mNormalMapsHaveAlpha, mSpriteCache, abortCheck, &errors,
                                        mPreparedSprites);
    if (mPreparedSprites)
        mPreparedSprites->beginRun();
    orderedBlockingMap(WorkerPool::global(), sprites,
                       [&update](const QSharedPointer<Sprite> &sprite) { update(sprite); });
    if (mPreparedSprites)
        mPreparedSprites->finishRun();
    const QList<std::exception_ptr> collected = errors.takeExceptions();
    // A thread or memory the run could not have ends the run as it was thrown, so the run names
    // the step; the errors of sprites go out as plain errors.
    for (const std::exception_ptr &failure : collected) {
        try {
            std::rethrow_exception(failure);
        } catch (const ThreadStartError &) {
            throw;
        } catch (const OutOfMemoryError &) {
            throw;
        } catch (const std::bad_alloc &) {
            throw;
        } catch (...) {
        }
    }
    if (!collected.isEmpty()) {
        try {
            std::rethrow_exception(collected.first());
        } catch (const Error &first) {
            throw Error(first.message(), first.file(), first.line());
        }
    }
    return sprites;
}

QList<QSharedPointer<Sprite>> PackerJobSprites::scaleSprites(const QList<QSharedPointer<Sprite>> &baseSprites,
                                                             double baseScale,
                                                             const QSharedPointer<VariationParameters> &variant) const
{
    const SpriteOptimizerFunctions functions(mSettings, variant, mNormalMapsHaveAlpha, mSpriteCache);
    const double factor = variant->scale() / baseScale;
    QList<QSharedPointer<Sprite>> out;
    out.reserve(baseSprites.size());
    for (const QSharedPointer<Sprite> &base : baseSprites)
        out.append(functions.updateScaledSprite(base, factor));
    return out;
}
