/*
 * Hashes shape geometry with fixed mixing functions: integerHash scrambles one value, combine
 * folds hashes in order, and a polygon's hash joins its width and height with every point of the
 * outline and then of each hole. All points go into one running value, so ring boundaries leave no
 * mark.
 */
#include "polygon/PolygonHash.h"

namespace {

quint64 combine(quint64 s, quint64 h)
{
    return s ^ (h + 0x9e3779b9ULL + (s << 6) + (s >> 2));
}

quint32 rotateLeft(quint32 v, int bits)
{
    // bits must lie between 1 and 31; only 16 is used here.
    return (v << bits) | (v >> (32 - bits));
}

quint64 pointHash(const QPoint &p)
{
    return combine(combine(0, integerHash(p.x())), integerHash(p.y()));
}

} // namespace

quint64 integerHash(qint64 value)
{
    quint64 k = quint64(value);
    k ^= k >> 32;
    k *= 0xd6e8feb86659fd93ULL;
    k ^= k >> 32;
    k *= 0xd6e8feb86659fd93ULL;
    k ^= k >> 32;
    return k;
}

quint32 hashPolygonWithHoles(const PolygonWithHoles &polygon, quint32 seed)
{
    const quint64 sizeHash = combine(combine(0, integerHash(polygon.size().width())),
                                     integerHash(polygon.size().height()));
    quint64 pointsHash = 0;
    const auto fold = [&pointsHash](const QPolygon &ring) {
        for (const QPoint &p : ring)
            pointsHash = combine(pointsHash, pointHash(p));
    };
    fold(polygon.outline());
    const QList<QPolygon> holes = polygon.holes();
    for (const QPolygon &hole : holes)
        fold(hole);
    // Only the low 32 bits of each 64-bit fold are kept.
    return quint32(sizeHash) ^ rotateLeft(quint32(pointsHash) ^ seed, 16);
}

quint32 hashSpritePolygons(const QList<PolygonWithHoles> &polygons)
{
    quint64 r = 0;
    for (const PolygonWithHoles &polygon : polygons)
        r = combine(r, hashPolygonWithHoles(polygon, 0));
    return quint32(r);
}
