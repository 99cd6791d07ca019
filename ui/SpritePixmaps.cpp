#include "ui/SpritePixmaps.h"

#include "qrv_tools/core/OrderedBlockingMap.h"
#include "qrv_tools/core/WorkerPool.h"
#include "qrv_tools/shell/GSvgPixmap.h"
#include "sprites/Sprite.h"

#include <QSet>

#include <algorithm>
#include <vector>

SpritePixmaps::Key SpritePixmaps::keyOf(const PackedSprite &sprite)
{
    const QSharedPointer<Sprite> prepared = sprite.sprite();
    if (!prepared)
        return Key{};
    const QImage image = sprite.isNormalMap() ? prepared->normalMapImage() : prepared->image();
    return Key{image.cacheKey(), sprite.rotation() % 360};
}

QImage SpritePixmaps::displayImage(const PackedSprite &sprite)
{
    QImage image = sprite.rotatedImage();
    // The format a raster pixmap keeps: the pixmap then takes the pixels as they are.
    if (image.hasAlphaChannel() && image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

void SpritePixmaps::prepare(const QList<PackedSprite> &sprites)
{
    begin(sprites);
    prepareMore(QDeadlineTimer(QDeadlineTimer::Forever));
    finish();
}

void SpritePixmaps::begin(const QList<PackedSprite> &sprites)
{
    mNext.clear();
    mMissing.clear();
    mMissingDone = 0;
    QSet<Key> queued;
    for (const PackedSprite &sprite : sprites) {
        const Key key = keyOf(sprite);
        if (key.image == 0 || mNext.contains(key) || queued.contains(key))
            continue;
        if (const auto it = mPixmaps.constFind(key); it != mPixmaps.cend()) {
            mNext.insert(key, *it);
        } else {
            mMissing.push_back(Missing{key, sprite, QImage()});
            queued.insert(key);
        }
    }
}

bool SpritePixmaps::prepareMore(QDeadlineTimer deadline)
{
    // Batches of a size the pool gets through in a few milliseconds; the deadline is checked
    // between them.
    constexpr size_t batchSize = 256;
    while (mMissingDone < mMissing.size()) {
        const size_t end = deadline.isForever() ? mMissing.size() : std::min(mMissing.size(), mMissingDone + batchSize);
        std::vector<Missing *> batch;
        batch.reserve(end - mMissingDone);
        for (size_t i = mMissingDone; i < end; ++i)
            batch.push_back(&mMissing[i]);
        orderedBlockingMap(WorkerPool::global(), batch,
                           [](Missing *item) { item->image = displayImage(item->sprite); });
        for (Missing *item : batch)
            mNext.insert(item->key, QPixmap::fromImage(std::move(item->image)));
        mMissingDone = end;
        if (deadline.hasExpired())
            break;
    }
    return mMissingDone >= mMissing.size();
}

void SpritePixmaps::finish()
{
    mPixmaps = std::move(mNext);
    mNext.clear();
    mMissing.clear();
    mMissingDone = 0;
}

QPixmap SpritePixmaps::pixmap(const PackedSprite &sprite)
{
    const Key key = keyOf(sprite);
    if (key.image != 0) {
        if (const auto it = mPixmaps.constFind(key); it != mPixmaps.cend())
            return *it;
    }
    return QPixmap::fromImage(displayImage(sprite));
}

QPixmap SpritePixmaps::aliasIcon()
{
    if (mAliasIcon.isNull())
        mAliasIcon = makeAliasIcon();
    return mAliasIcon;
}

QPixmap SpritePixmaps::makeAliasIcon()
{
    return GSvgPixmap(QStringLiteral(":qrv_icons/small-colored/stack.svg"), QSize(16, 16));
}
