#include "packer/SpriteSizeWithPadding.h"

#include "sprites/Sprite.h"

QSize SpriteSizeWithPadding::operator()(const QSharedPointer<Sprite> &sprite) const
{
    if (mPadding.width() >= 0 && mPadding.height() >= 0)
        return sprite->image().size() + mPadding;
    return mFixedSize;
}
