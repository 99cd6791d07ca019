// Prepared sprites and the texture-size fits of sprite sizes.

#include "sprites/Sprite.h"

#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/lib_imageio/ImageHash.h"
#include "settings/SettingsBase.h"
#include "settings/SpriteSettings.h"
#include "sprites/SpriteSource.h"
#include "sprites/VariationParameters.h"

#include <cmath>

Sprite::Sprite(const QSharedPointer<SpriteSource> &source, int trimMode, bool trimSpriteNames,
               const QSharedPointer<VariationParameters> &variation)
    : mSource(source)
    , mUntrimmedSize(-1, -1)
{
    mVariantFilterMatch = source->variantFilterMatch(variation->variantIndex());
    mExtrude = variation->extrude();
    mTrimMode = trimMode;
    mTrimSpriteNames = trimSpriteNames;
    const double factor = variation->scale() * source->scale();
    mScale9Borders = scaleRectInward(source->scale9Borders(), factor);
    mScale9Paddings = scaleRectInward(source->scale9Paddings(), factor);
    // Trimming would move the borders of a nine-patch sprite.
    if (source->scale9Enabled() || source->scale9FromFile())
        mTrimMode = SpriteSettingsEnums::None;
}

Sprite::Sprite(const QSharedPointer<SpriteSource> &source, const SettingsBase &settings,
               const QSharedPointer<VariationParameters> &variation)
    : Sprite(source, settings.globalSpriteSettings() ? int(settings.globalSpriteSettings()->trimMode()) : 0,
             settings.trimSpriteNames(), variation)
{
}

Sprite::~Sprite() = default;

int Sprite::sourceId() const
{
    return mSource->nodeId();
}

void Sprite::setImage(const QImage &image, const QSize &untrimmedSize, const QRect &trimRect)
{
    mImage = image;
    mUntrimmedSize = untrimmedSize;
    mTrimRect = trimRect;
    mImageHash = quickImageHash(mImage);
}

void Sprite::setNormalMapImage(const QImage &image)
{
    mNormalMapImage = image;
    mNormalMapHash = quickImageHash(mNormalMapImage);
}

void Sprite::setRectangleShape(const QRect &rect)
{
    if (rect.isEmpty())
        return;
    mShapes.clear();
    const int l = rect.x();
    const int t = rect.y();
    const int r = rect.x() + rect.width();
    const int b = rect.y() + rect.height();
    const QPolygon outline(OutOfMemorySafe::listOf({QPoint(l, t), QPoint(r, t), QPoint(r, b), QPoint(l, b)}));
    mShapes.append(PolygonWithHoles(outline, {}, QSize(0, 0)));
    mTriangleIndices = OutOfMemorySafe::listOf({0, 1, 2, 0, 2, 3});
}

void Sprite::setShapes(const QList<PolygonWithHoles> &shapes, const QList<int> &triangleIndices)
{
    mShapes = shapes;
    mTriangleIndices = triangleIndices;
}

void Sprite::copyPreparation(const Sprite &prepared)
{
    mImage = prepared.mImage;
    mImageHash = prepared.mImageHash;
    mNormalMapImage = prepared.mNormalMapImage;
    mNormalMapHash = prepared.mNormalMapHash;
    mUntrimmedSize = prepared.mUntrimmedSize;
    mTrimRect = prepared.mTrimRect;
    mShapes = prepared.mShapes;
    mTriangleIndices = prepared.mTriangleIndices;
}

QRect scaleRectInward(const QRect &rect, double factor)
{
    const int left = int(std::ceil(rect.x() * factor));
    const int top = int(std::ceil(rect.y() * factor));
    const int right = int(std::floor((rect.x() + rect.width()) * factor));
    const int bottom = int(std::floor((rect.y() + rect.height()) * factor));
    return QRect(left, top, right - left, bottom - top);
}

bool fitsDefaultMaxTextureSize(bool veto, const QSize &size)
{
    if (veto || size.isEmpty())
        return false;
    return size.width() <= 4096 && size.height() <= 4096;
}

bool spriteTooBigForTexture(const QSize &spriteSize, const QSize &textureSize, int borderPadding)
{
    const int uw = textureSize.width() - 2 * borderPadding;
    const int uh = textureSize.height() - 2 * borderPadding;
    const bool upright = spriteSize.width() <= uw && spriteSize.height() <= uh;
    const bool turned = spriteSize.height() <= uw && spriteSize.width() <= uh;
    return !(upright || turned);
}

QSize textureSizeForOversizedSprites(const QList<QSize> &spriteSizes, const QSize &textureSize, int borderPadding)
{
    QSize result(0, 0);
    for (const QSize &s : spriteSizes) {
        if (!spriteTooBigForTexture(s, textureSize, borderPadding))
            continue;
        result = result.expandedTo(QSize(s.width() + borderPadding, s.height() + borderPadding));
    }
    return result;
}
