// Ring area and the vertex lists that packed sprites and exporters read.

#include "polygon/PolygonWithHoles.h"

#include "polygon/PolygonHash.h"
#include "qrv_tools/core/OutOfMemorySafe.h"

#include <algorithm>
#include <unordered_set>

// Shoelace sum: the square (0,0),(2,0),(2,2),(0,2) gives 0+4+4+0 = 8, twice its area, positive
// because its points run clockwise on screen with y down.
qint64 polygonDoubledArea(const QPolygon &ring)
{
    const qsizetype n = ring.size();
    if (n < 3)
        return 0;
    qint64 sum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QPoint &a = ring.at(i);
        const QPoint &b = ring.at((i + 1) % n);
        sum += qint64(a.x()) * b.y() - qint64(b.x()) * a.y();
    }
    return sum;
}

double polygonArea(const QPolygon &ring)
{
    return double(polygonDoubledArea(ring)) * 0.5;
}

bool hasPositiveArea(const QPolygon &ring)
{
    return polygonDoubledArea(ring) > 0;
}

QPolygon reversedPolygon(const QPolygon &ring)
{
    QPolygon result;
    result.reserve(ring.size());
    for (qsizetype i = ring.size() - 1; i >= 0; --i)
        result.append(ring.at(i));
    return result;
}

QPolygon withPositiveArea(const QPolygon &ring)
{
    // Zero area counts as not positive, so such a ring comes back reversed here, while
    // withNegativeArea returns it unchanged.
    return polygonDoubledArea(ring) > 0 ? ring : reversedPolygon(ring);
}

QPolygon withNegativeArea(const QPolygon &ring)
{
    return polygonDoubledArea(ring) <= 0 ? ring : reversedPolygon(ring);
}

QPolygon rotatedToTopLeft(const QPolygon &ring)
{
    const qsizetype n = ring.size();
    if (n < 2)
        return ring;
    qsizetype k = 0;
    for (qsizetype i = 1; i < n; ++i) {
        const QPoint &p = ring.at(i);
        const QPoint &best = ring.at(k);
        // Strict comparisons keep the earliest of equal top-left points, so a point passed twice
        // starts the ring at its first occurrence.
        if (p.y() < best.y() || (p.y() == best.y() && p.x() < best.x()))
            k = i;
    }
    if (k == 0)
        return ring;
    QPolygon result;
    result.reserve(n);
    // With k = 2, the ring a,b,c,d becomes c,d,a,b.
    result += OutOfMemorySafe::subList(ring, k);
    result += OutOfMemorySafe::subList(ring, 0, k);
    return result;
}

bool holeLessThan(const QPolygon &a, const QPolygon &b)
{
    // Empty rings sort before non-empty ones, and two empty rings compare equal.
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() && !b.isEmpty();
    const QPoint &p = a.first();
    const QPoint &q = b.first();
    return p.y() < q.y() || (p.y() == q.y() && p.x() < q.x());
}

bool polygonWithHolesLessThan(const PolygonWithHoles &a, const PolygonWithHoles &b)
{
    const QPolygon ao = a.outline();
    const QPolygon bo = b.outline();
    // An empty outline sorts first; two empty outlines compare equal.
    if (bo.isEmpty())
        return false;
    if (ao.isEmpty())
        return true;
    const QPoint &p = ao.first();
    const QPoint &q = bo.first();
    return p.y() < q.y() || (p.y() == q.y() && p.x() < q.x());
}

PolygonWithHoles::PolygonWithHoles(const QPolygon &outline, const QList<QPolygon> &holes, const QSize &size)
    : mSize(size)
{
    const qint64 outlineArea = polygonDoubledArea(outline);
    // An outline with under three points or with zero or negative area leaves the object empty
    // with area 0, and its holes are ignored.
    if (outline.size() < 3 || outlineArea <= 0)
        return;
    mOutline = outline;
    mDoubledArea = outlineArea;
    for (const QPolygon &hole : holes) {
        const qint64 holeArea = polygonDoubledArea(hole);
        // Holes with positive area are dropped; a hole of three or more points with zero area is
        // kept.
        if (hole.size() < 3 || holeArea > 0)
            continue;
        mHoles.append(hole);
        // Hole areas are 0 or negative, so subtracting adds their magnitude: an outline of 8 with
        // a hole of −2 stores 10.
        mDoubledArea -= holeArea;
    }
}

int PolygonWithHoles::vertexCount() const
{
    qsizetype count = mOutline.size();
    for (const QPolygon &hole : mHoles)
        count += hole.size();
    return int(count);
}

QPolygon PolygonWithHoles::allPoints() const
{
    QPolygon points;
    points.reserve(vertexCount());
    points += mOutline;
    for (const QPolygon &hole : mHoles)
        points += hole;
    return points;
}

QList<QPoint> PolygonWithHoles::uniqueVertices() const
{
    const int count = vertexCount();
    QList<QPoint> result;
    result.reserve(count);
    // A standard set, not QSet: QSet allocates inside functions that may not throw, so running
    // out of memory on a worker thread would end the process instead of the run.
    std::unordered_set<quint64> seen;
    seen.reserve(size_t(count));
    auto take = [&](const QPolygon &ring) {
        for (const QPoint &p : ring) {
            // The key puts x in the high and y in the low 32 bits as unsigned values, so negative
            // coordinates also give distinct keys.
            if (seen.insert((quint64(quint32(p.x())) << 32) | quint32(p.y())).second)
                result.append(p);
        }
    };
    take(mOutline);
    for (const QPolygon &hole : mHoles)
        take(hole);
    return result;
}

void PolygonWithHoles::translate(int dx, int dy)
{
    // Qt's translate changes a shared polygon by copying it unchecked.
    OutOfMemorySafe::detachList(mOutline);
    mOutline.translate(dx, dy);
    // The hole list is detached before the loop takes references into it, and then each hole is
    // detached before it moves.
    OutOfMemorySafe::detachList(mHoles);
    for (QPolygon &hole : mHoles) {
        OutOfMemorySafe::detachList(hole);
        hole.translate(dx, dy);
    }
}

void PolygonWithHoles::canonicalize()
{
    mOutline = rotatedToTopLeft(mOutline);
    OutOfMemorySafe::detachList(mHoles);
    for (QPolygon &hole : mHoles)
        hole = rotatedToTopLeft(hole);
    // Sorting runs after the rotation so that holeLessThan compares each hole's top-left point.
    OutOfMemorySafe::sortList(mHoles, holeLessThan);
}

quint32 PolygonWithHoles::hash(quint32 seed) const
{
    return hashPolygonWithHoles(*this, seed);
}
