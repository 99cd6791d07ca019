#pragma once
// One prepared sprite as it lies on a sheet: position, rotation, sheet size, the copies that
// stand for its aliases and its polygon vertices in sprite and sheet pixels. Copies share
// one record (setters write through); clone() gives an independent one. The count is atomic.

#include "polygon/PolygonWithHoles.h"

#include <QExplicitlySharedDataPointer>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSharedPointer>
#include <QSize>

class GLogStream;
class Sprite;
class SpriteSource;
struct PackedSpriteData;

class PackedSprite
{
public:
    PackedSprite();
    explicit PackedSprite(const QSharedPointer<Sprite> &sprite);
    PackedSprite(const PackedSprite &other);
    PackedSprite &operator=(const PackedSprite &other);
    ~PackedSprite();

    PackedSprite clone() const;
    static PackedSprite createNormalMapSprite(const PackedSprite &other);
    static PackedSprite createVariantSprite(const PackedSprite &other, const QSharedPointer<Sprite> &sprite,
                                            double factor);

    QSharedPointer<Sprite> sprite() const;
    QList<PackedSprite> aliases() const;
    int rotation() const;
    bool isRotated() const { return rotation() != 0; }
    int counterClockwise() const;
    bool isAlias() const;
    bool isNormalMap() const;
    int x() const;
    int y() const;
    QSize textureSize() const;
    QList<QPoint> vertices() const;
    QList<QPoint> verticesUV() const;
    QList<int> triangleIndices() const;
    float polygonArea() const;

    void setPosition(int x, int y);
    // Degrees clockwise: 0, 90 or 270.
    void setRotation(int degrees);
    void setTextureSize(const QSize &size);
    // 1: counter-clockwise; a rotated sprite then lies at 270 instead of 90. Syncs the aliases.
    void setRotationDirection(int counterClockwise);
    // Rebinds this sprite and, index by index, its aliases to another prepared sprite.
    void setSprite(const QSharedPointer<Sprite> &sprite);
    void setPolygon(const QList<PolygonWithHoles> &shapes, const QList<int> &triangleIndices);
    void syncAliases();
    void updateVerticesUV();
    void assignScaled(const PackedSprite &other, const QSharedPointer<Sprite> &sprite, double factor);

    // The normal map's source for a normal-map copy, else the colour source.
    QSharedPointer<SpriteSource> source() const;
    QString fullName() const;
    QString trimmedName() const;
    QRect frameRectWithoutRotation() const;
    QRect frameRect() const;
    QRectF frameRectRel() const;
    QRect sourceRect() const;
    QSize untrimmedSize() const;
    // origin: 0 top left, 1 bottom left. Pixels, rounded to two decimals.
    QPointF pivotPoint(int origin) const;
    QPointF pivotPointNorm(int origin) const;
    QImage rotatedImage() const;

    bool sharesRecordWith(const PackedSprite &other) const { return d == other.d; }

private:
    void setAlias(bool isAlias);
    void setNormalMapFlag(bool isNormalMap);
    void appendAlias(const PackedSprite &alias);

    QExplicitlySharedDataPointer<PackedSpriteData> d;
};

GLogStream operator<<(GLogStream stream, const PackedSprite &sprite);
