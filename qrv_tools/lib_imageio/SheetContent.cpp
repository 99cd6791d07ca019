/*
 * Copies the packed texture's size, background colour and each sprite it lists into a
 * SheetContent, as top-left position plus rotated image, in the texture's list order.
 */
#include "qrv_tools/lib_imageio/SheetContent.h"

#include "sprites/PackedTexture.h"

SheetContent sheetContentOf(const PackedTexture &texture)
{
    SheetContent content;
    content.size = texture.size();
    content.backgroundColor = texture.backgroundColor();
    const QList<PackedSprite> sprites = texture.sprites();
    content.sprites.reserve(sprites.size());
    for (const PackedSprite &sprite : sprites)
        content.sprites.append({QPoint(sprite.x(), sprite.y()), sprite.rotatedImage()});
    return content;
}
