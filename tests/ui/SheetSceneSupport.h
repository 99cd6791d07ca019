#pragma once
// Packed results made by hand from the sprites of a scanned test project, so the sheet scene
// can be checked against known positions, aliases, polygons and node ids.

#include "SpriteTreeFixture.h"

#include "packer/TestSprites.h"
#include "settings/SettingsEnums.h"
#include "sprites/PackedResult.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBranchNode.h"
#include "sprites/SpriteCollectVisitor.h"
#include "sprites/SpriteImageNode.h"
#include "sprites/SpriteSource.h"

#include <QColor>
#include <QHash>
#include <QImage>

namespace sheettest {

// Sources of every image node of a scanned project, by sprite name.
inline QHash<QString, QSharedPointer<SpriteSource>> sourcesOf(SpriteFileTreeModel *tree)
{
    QHash<QString, QSharedPointer<SpriteSource>> sources;
    SpriteCollectVisitor collect;
    tree->root()->accept(collect);
    for (SpriteImageNode *node : collect.sprites())
        sources.insert(node->name(),
                       QSharedPointer<SpriteSource>::create(*node, SpriteSource::Individual(), false, QString()));
    return sources;
}

// A prepared sprite of size, optionally covering only part of its untrimmed size with its
// polygon (a rectangle of two triangles).
inline QSharedPointer<Sprite> preparedSprite(const QSharedPointer<SpriteSource> &source, QSize size,
                                             QColor colour = Qt::darkGreen, QRect polygon = QRect())
{
    auto sprite = QSharedPointer<Sprite>::create(source, 0, false, testsprites::variation());
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    sprite->setImage(image, size, QRect(QPoint(0, 0), size));
    sprite->setRectangleShape(polygon.isNull() ? QRect(QPoint(0, 0), size) : polygon);
    return sprite;
}

inline PackedSprite placed(const QSharedPointer<Sprite> &sprite, int x, int y, int rotation = 0)
{
    PackedSprite packed(sprite);
    packed.setPosition(x, y);
    packed.setRotation(rotation);
    packed.updateVerticesUV();
    return packed;
}

inline PackedTexture sheet(QSize size, const QList<PackedSprite> &sprites, bool opaque = false,
                           QRgb fill = 0xFFFFFFFFu)
{
    PackedTexture texture = PackedTexture::create();
    texture.setSize(size);
    for (const PackedSprite &sprite : sprites)
        texture.addSprite(sprite);
    texture.setBackgroundColor(opaque ? SettingsBaseEnums::RGB888 : SettingsBaseEnums::RGBA8888, fill, false);
    return texture;
}

inline PackedResult result(const QList<PackedTexture> &sheets, int multiPackMode = 0,
                           const QList<PackedSprite> &nonFitting = {})
{
    PackedResult res;
    for (const PackedTexture &texture : sheets)
        res.addTexture(texture);
    res.setMultiPackMode(multiPackMode);
    res.setNonFittingSprites(nonFitting);
    return res;
}

} // namespace sheettest
