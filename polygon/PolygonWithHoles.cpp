// Ring area and the vertex lists that packed sprites and exporters read.

#include "polygon/PolygonWithHoles.h"

#include <QSet>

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

PolygonWithHoles::PolygonWithHoles(const QPolygon &outline, const QList<QPolygon> &holes, const QSize &size)
    : mSize(size)
{
    const qint64 outlineArea = polygonDoubledArea(outline);
    if (outline.size() < 3 || outlineArea <= 0)
        return;
    mOutline = outline;
    mDoubledArea = outlineArea;
    for (const QPolygon &hole : holes) {
        const qint64 holeArea = polygonDoubledArea(hole);
        if (hole.size() < 3 || holeArea > 0)
            continue;
        mHoles.append(hole);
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
    QSet<QPoint> seen;
    seen.reserve(count);
    auto take = [&](const QPolygon &ring) {
        for (const QPoint &p : ring) {
            if (!seen.contains(p)) {
                seen.insert(p);
                result.append(p);
            }
        }
    };
    take(mOutline);
    for (const QPolygon &hole : mHoles)
        take(hole);
    return result;
}

void PolygonWithHoles::translate(int dx, int dy)
{
    mOutline.translate(dx, dy);
    for (QPolygon &hole : mHoles)
        hole.translate(dx, dy);
}
