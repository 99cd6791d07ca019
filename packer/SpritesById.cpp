#include "packer/SpritesById.h"

#include "sprites/Sprite.h"

SpritesById indexSpritesById(const QList<QSharedPointer<Sprite>> &sprites)
{
    SpritesById byId;
    byId.reserve(size_t(sprites.size()));
    for (const QSharedPointer<Sprite> &sprite : sprites)
        byId.insert_or_assign(sprite->sourceId(), sprite);
    return byId;
}

QSharedPointer<Sprite> spriteWithId(const SpritesById &sprites, int id)
{
    const auto it = sprites.find(id);
    return it == sprites.end() ? QSharedPointer<Sprite>() : it->second;
}
