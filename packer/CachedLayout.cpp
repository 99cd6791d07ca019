#include "packer/CachedLayout.h"

#include "sprites/Sprite.h"

bool CachedLayout::capturePlacements(const QList<PackedSprite> &sprites, const SpriteIndex &indexOf,
                                     QList<Placement> &out)
{
    out.reserve(sprites.size());
    for (const PackedSprite &sprite : sprites) {
        const auto it = indexOf.find(sprite.sprite().data());
        if (it == indexOf.end())
            return false;
        out.append(Placement{it->second, sprite.x(), sprite.y(), sprite.rotation(), sprite.counterClockwise()});
    }
    return true;
}

std::optional<CachedLayout> CachedLayout::capture(const PackedResult &result,
                                                  const QList<QSharedPointer<Sprite>> &sprites)
{
    SpriteIndex indexOf;
    indexOf.reserve(size_t(sprites.size()));
    for (qsizetype i = 0; i < sprites.size(); ++i)
        indexOf.emplace(sprites.at(i).data(), int(i));

    CachedLayout layout;
    // Looping over the returned list itself would detach it, an allocation Qt does not check.
    const QList<PackedTexture> resultSheets = result.textures();
    for (const PackedTexture &texture : resultSheets) {
        Sheet sheet;
        sheet.size = texture.size();
        sheet.borderPadding = texture.borderPadding();
        sheet.shapePadding = texture.shapePadding();
        if (!capturePlacements(texture.sprites(), indexOf, sheet.placed)
            || !capturePlacements(texture.nonFittingSprites(), indexOf, sheet.nonFitting))
            return std::nullopt;
        layout.mEntryCount += sheet.placed.size() + sheet.nonFitting.size();
        layout.mSheets.append(sheet);
    }
    if (!capturePlacements(result.nonFittingSprites(), indexOf, layout.mNonFitting))
        return std::nullopt;
    layout.mEntryCount += layout.mNonFitting.size();
    layout.mGridCellSize = result.gridCellSize();
    layout.mRequiredSize = result.requiredSize();
    layout.mMultiPackMode = result.multiPackMode();
    return layout;
}

QList<PackedSprite> CachedLayout::restorePlacements(const QList<Placement> &placements,
                                                    const QList<QSharedPointer<Sprite>> &sprites)
{
    QList<PackedSprite> restored;
    restored.reserve(placements.size());
    for (const Placement &p : placements) {
        PackedSprite sprite(sprites.at(p.index));
        sprite.setRotationDirection(p.counterClockwise);
        sprite.setPosition(p.x, p.y);
        sprite.setRotation(p.rotation);
        sprite.syncAliases();
        restored.append(sprite);
    }
    return restored;
}

PackedResult CachedLayout::restore(const QList<QSharedPointer<Sprite>> &sprites) const
{
    PackedResult result;
    for (const Sheet &sheet : mSheets) {
        PackedTexture texture = PackedTexture::create(sheet.borderPadding, sheet.shapePadding);
        result.addTexture(texture);
        texture.setSize(sheet.size);
        for (const PackedSprite &sprite : restorePlacements(sheet.placed, sprites))
            texture.addSprite(sprite);
        texture.setNonFittingSprites(restorePlacements(sheet.nonFitting, sprites));
    }
    result.setNonFittingSprites(restorePlacements(mNonFitting, sprites));
    result.setGridCellSize(mGridCellSize);
    result.setRequiredSize(mRequiredSize);
    result.setMultiPackMode(mMultiPackMode);
    return result;
}
