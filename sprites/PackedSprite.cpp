// Placement geometry of packed sprites: vertices on the sheet, frames, pivots and the
// derived copies for normal-map sheets and other scaling variants.

#include "sprites/PackedSprite.h"

#include "polygon/SpritePolygons.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/GLogStream.h"
#include "qrv_tools/lib_imageio/ImageRotation.h"
#include "settings/SettingsEnums.h"
#include "sprites/ImageFileSuffix.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"

#include <QSharedData>

#include <cmath>
#include <limits>

struct PackedSpriteData : QSharedData
{
    QSharedPointer<Sprite> sprite;
    QList<PackedSprite> aliases;
    int rotation = 0;
    int counterClockwise = 0;
    bool isAlias = false;
    bool isNormalMap = false;
    int x = -1;
    int y = -1;
    QSize textureSize;
    QList<QPoint> vertices;
    QList<QPoint> verticesUV;
    QList<int> triangleIndices;
    float polygonArea = 0;
};

namespace {

int roundScaled(int value, double factor)
{
    double v = value * factor;
    v = v >= 0 ? v + 0.5 : v - 0.5;
    v = std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    return int(v);
}

double roundTwoDecimals(double v)
{
    double scaled = v * 100.0;
    scaled = scaled >= 0 ? scaled + 0.5 : scaled - 0.5;
    return double(qint64(scaled)) / 100.0;
}

bool cropsToTrimRect(int trimMode)
{
    return trimMode == SpriteSettingsEnums::Crop || trimMode == SpriteSettingsEnums::CropKeepPos;
}

} // namespace

PackedSprite::PackedSprite() : d(new PackedSpriteData) {}

PackedSprite::PackedSprite(const QSharedPointer<Sprite> &sprite) : d(new PackedSpriteData)
{
    d->sprite = sprite;
    if (!sprite)
        return;
    setPolygon(sprite->shapes(), sprite->triangleIndices());
    const QList<QSharedPointer<Sprite>> aliases = sprite->aliases();
    for (const QSharedPointer<Sprite> &a : aliases) {
        PackedSprite alias(a);
        alias.d->isAlias = true;
        d->aliases.append(alias);
    }
}

PackedSprite::PackedSprite(const PackedSprite &other) = default;
PackedSprite &PackedSprite::operator=(const PackedSprite &other) = default;
PackedSprite::~PackedSprite() = default;

PackedSprite PackedSprite::clone() const
{
    PackedSprite copy;
    copy.d = QExplicitlySharedDataPointer<PackedSpriteData>(new PackedSpriteData(*d));
    OutOfMemorySafe::detachList(copy.d->aliases);
    for (PackedSprite &alias : copy.d->aliases)
        alias = alias.clone();
    return copy;
}

PackedSprite PackedSprite::createNormalMapSprite(const PackedSprite &other)
{
    PackedSprite result;
    result.assignScaled(other, other.d->sprite, 1.0);
    result.d->isNormalMap = true;
    for (const PackedSprite &alias : std::as_const(other.d->aliases)) {
        PackedSprite copy = createNormalMapSprite(alias);
        copy.d->isAlias = true;
        result.d->aliases.append(copy);
    }
    return result;
}

PackedSprite PackedSprite::createVariantSprite(const PackedSprite &other, const QSharedPointer<Sprite> &sprite,
                                               double factor)
{
    PackedSprite result;
    result.assignScaled(other, sprite, factor);
    const QList<QSharedPointer<Sprite>> spriteAliases = sprite ? sprite->aliases() : QList<QSharedPointer<Sprite>>();
    for (qsizetype i = 0; i < other.d->aliases.size(); ++i) {
        PackedSprite copy = createVariantSprite(other.d->aliases.at(i), spriteAliases.value(i), factor);
        copy.d->isAlias = true;
        result.d->aliases.append(copy);
    }
    return result;
}

QSharedPointer<Sprite> PackedSprite::sprite() const { return d->sprite; }
QList<PackedSprite> PackedSprite::aliases() const { return d->aliases; }
int PackedSprite::rotation() const { return d->rotation; }
int PackedSprite::counterClockwise() const { return d->counterClockwise; }
bool PackedSprite::isAlias() const { return d->isAlias; }
bool PackedSprite::isNormalMap() const { return d->isNormalMap; }
int PackedSprite::x() const { return d->x; }
int PackedSprite::y() const { return d->y; }
QSize PackedSprite::textureSize() const { return d->textureSize; }
QList<QPoint> PackedSprite::vertices() const { return d->vertices; }
QList<QPoint> PackedSprite::verticesUV() const { return d->verticesUV; }
QList<int> PackedSprite::triangleIndices() const { return d->triangleIndices; }
float PackedSprite::polygonArea() const { return d->polygonArea; }

void PackedSprite::setPosition(int x, int y)
{
    d->x = x;
    d->y = y;
}

void PackedSprite::setRotation(int degrees)
{
    d->rotation = degrees;
}

void PackedSprite::setTextureSize(const QSize &size)
{
    d->textureSize = size;
}

void PackedSprite::setRotationDirection(int counterClockwise)
{
    d->counterClockwise = counterClockwise;
    if (d->rotation != 0)
        d->rotation = counterClockwise ? 270 : 90;
    syncAliases();
}

void PackedSprite::setSprite(const QSharedPointer<Sprite> &sprite)
{
    d->sprite = sprite;
    if (!sprite)
        return;
    setPolygon(sprite->shapes(), sprite->triangleIndices());
    const QList<QSharedPointer<Sprite>> spriteAliases = sprite->aliases();
    OutOfMemorySafe::detachList(d->aliases);
    for (qsizetype i = 0; i < d->aliases.size(); ++i)
        d->aliases[i].setSprite(spriteAliases.value(i));
}

void PackedSprite::setPolygon(const QList<PolygonWithHoles> &shapes, const QList<int> &triangleIndices)
{
    d->vertices.clear();
    d->vertices.reserve(SpritePolygons::vertexCount(shapes));
    d->polygonArea = 0;
    for (const PolygonWithHoles &shape : shapes) {
        d->vertices += shape.uniqueVertices();
        d->polygonArea += shape.area();
    }
    d->triangleIndices = triangleIndices;
}

void PackedSprite::syncAliases()
{
    OutOfMemorySafe::detachList(d->aliases);
    for (PackedSprite &alias : d->aliases) {
        alias.d->x = d->x;
        alias.d->y = d->y;
        alias.d->counterClockwise = d->counterClockwise;
        alias.d->rotation = d->rotation;
        alias.d->verticesUV = d->verticesUV;
        alias.d->textureSize = d->textureSize;
    }
}

void PackedSprite::updateVerticesUV()
{
    d->verticesUV = d->vertices;
    OutOfMemorySafe::detachList(d->verticesUV);
    if (!d->sprite) {
        syncAliases();
        return;
    }
    const Sprite &s = *d->sprite;
    const int w = s.untrimmedSize().width();
    const int h = s.untrimmedSize().height();
    const int rotation = d->rotation % 360;
    for (QPoint &p : d->verticesUV) {
        const int px = p.x();
        const int py = p.y();
        switch (rotation) {
        case 90: p = QPoint(h - py, px); break;
        case 180: p = QPoint(w - px, h - py); break;
        case 270: p = QPoint(py, w - px); break;
        default: break;
        }
    }
    const QRect t = s.trimRect();
    const int e = s.extrude();
    const QSize imageSize = s.image().size();
    const int left = t.x() - e;
    const int top = t.y() - e;
    const int right = w - left - imageSize.width();
    const int bottom = h - top - imageSize.height();
    QPoint offset;
    switch (rotation) {
    case 0: offset = QPoint(left, top); break;
    case 90: offset = QPoint(bottom, left); break;
    case 180: offset = QPoint(right, bottom); break;
    case 270: offset = QPoint(top, right); break;
    default: break;
    }
    const QPoint shift(d->x - offset.x(), d->y - offset.y());
    for (QPoint &p : d->verticesUV)
        p += shift;
    syncAliases();
}

void PackedSprite::assignScaled(const PackedSprite &other, const QSharedPointer<Sprite> &sprite, double factor)
{
    d->rotation = other.d->rotation;
    d->counterClockwise = other.d->counterClockwise;
    d->x = roundScaled(other.d->x, factor);
    d->y = roundScaled(other.d->y, factor);
    d->textureSize = QSize(roundScaled(other.d->textureSize.width(), factor),
                           roundScaled(other.d->textureSize.height(), factor));
    d->sprite = sprite;
    if (sprite)
        setPolygon(sprite->shapes(), sprite->triangleIndices());
    updateVerticesUV();
}

QSharedPointer<SpriteSource> PackedSprite::source() const
{
    if (!d->sprite)
        return {};
    return d->isNormalMap ? d->sprite->normalMapSource() : d->sprite->source();
}

QString PackedSprite::fullName() const
{
    const QSharedPointer<SpriteSource> s = source();
    return s ? s->fullName() : QString();
}

QString PackedSprite::trimmedName() const
{
    return removeImageFileSuffix(fullName());
}

QRect PackedSprite::frameRectWithoutRotation() const
{
    const int e = d->sprite ? d->sprite->extrude() : 0;
    const QSize size = d->sprite ? d->sprite->image().size() : QSize(0, 0);
    return QRect(d->x + e, d->y + e, size.width() - 2 * e, size.height() - 2 * e);
}

QRect PackedSprite::frameRect() const
{
    QRect r = frameRectWithoutRotation();
    if (isRotated())
        r.setSize(r.size().transposed());
    return r;
}

QRectF PackedSprite::frameRectRel() const
{
    const QRect r = frameRect();
    const double tw = d->textureSize.width();
    const double th = d->textureSize.height();
    return QRectF(r.x() / tw, r.y() / th, r.width() / tw, r.height() / th);
}

QRect PackedSprite::sourceRect() const
{
    if (!d->sprite)
        return QRect();
    const QRect t = d->sprite->trimRect();
    if (d->sprite->trimMode() == SpriteSettingsEnums::Crop)
        return QRect(QPoint(0, 0), t.size());
    return QRect(t.topLeft(), t.size());
}

QSize PackedSprite::untrimmedSize() const
{
    if (!d->sprite)
        return QSize();
    return cropsToTrimRect(d->sprite->trimMode()) ? d->sprite->trimRect().size() : d->sprite->untrimmedSize();
}

QPointF PackedSprite::pivotPointNorm(int origin) const
{
    if (!d->sprite || !d->sprite->source())
        return QPointF();
    const Sprite &s = *d->sprite;
    QPointF pivot = s.source()->pivotPoint();
    if (s.trimMode() == SpriteSettingsEnums::CropKeepPos) {
        const QSize u = s.untrimmedSize();
        const QRect t = s.trimRect();
        pivot = QPointF((u.width() * pivot.x() - t.x()) / t.width(), (u.height() * pivot.y() - t.y()) / t.height());
    }
    if (origin == 1)
        pivot.setY(1 - pivot.y());
    return pivot;
}

QPointF PackedSprite::pivotPoint(int origin) const
{
    if (!d->sprite)
        return QPointF();
    const QPointF norm = pivotPointNorm(origin);
    const QSize ref = untrimmedSize();
    return QPointF(roundTwoDecimals(ref.width() * norm.x()), roundTwoDecimals(ref.height() * norm.y()));
}

QImage PackedSprite::rotatedImage() const
{
    if (!d->sprite)
        return QImage();
    const QImage image = d->isNormalMap ? d->sprite->normalMapImage() : d->sprite->image();
    switch (d->rotation % 360) {
    case 90: return rotateImage90Clockwise(image);
    case 180: return rotateImage180(image);
    case 270: return rotateImage90CounterClockwise(image);
    default: return image;
    }
}

GLogStream operator<<(GLogStream stream, const PackedSprite &sprite)
{
    stream.setMultiLine(true);
    stream << "PackedSprite {";
    stream.addIndent(QStringLiteral("    "));
    stream.newLine();
    stream << "fullName =" << sprite.fullName();
    stream.newLine();
    stream.removeIndent(4);
    stream << "}";
    stream.newLine();
    return stream;
}
