#pragma once
// The sprites of one packing job: one shared source per image of the sprite tree (with its
// normal map), and per scaling variant the prepared sprites, made in parallel on the global
// pool or, for a variant that shares the 1x layout, scaled from the 1x sprites.

#include "sprites/ImageLoadError.h"

#include <QList>
#include <QStringList>
#include <QSharedPointer>

class IAbortCheck;
class ILogListener;
class PreparedSpriteCache;
class SettingsBase;
class Sprite;
class SpriteFileTreeModel;
class SpritePolygonCache;
class SpriteSource;
class VariationParameters;

class PackerJobSprites
{
public:
    // Throws Error.
    // preparedSprites: where prepared sprites are kept from job to job; may be null.
    void createSprites(SpriteFileTreeModel *model, const QSharedPointer<SettingsBase> &settings,
                       SpritePolygonCache *spriteCache, PreparedSpriteCache *preparedSprites = nullptr);
    // Prepared and sorted; throws the first error of any sprite after all are done.
    QList<QSharedPointer<Sprite>> updateSprites(const QSharedPointer<VariationParameters> &variant,
                                                const IAbortCheck *abortCheck, ILogListener *log) const;
    QList<QSharedPointer<Sprite>> scaleSprites(const QList<QSharedPointer<Sprite>> &baseSprites, double baseScale,
                                               const QSharedPointer<VariationParameters> &variant) const;
    QList<QSharedPointer<Sprite>> makeSprites(const QSharedPointer<VariationParameters> &variant) const;

    QList<QSharedPointer<SpriteSource>> sources() const { return mSources; }
    bool normalMapsHaveAlpha() const { return mNormalMapsHaveAlpha; }
    // The images left out because they could not be read.
    ImageLoadErrors loadErrors() const { return mLoadErrors; }

private:
    QSharedPointer<SettingsBase> mSettings;
    SpritePolygonCache *mSpriteCache = nullptr;
    PreparedSpriteCache *mPreparedSprites = nullptr;
    QList<QSharedPointer<SpriteSource>> mSources;
    ImageLoadErrors mLoadErrors;
    bool mNormalMapsHaveAlpha = false;
};
