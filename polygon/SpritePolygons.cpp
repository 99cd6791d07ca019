// List operations over the regions of one sprite.

#include "polygon/SpritePolygons.h"
#include "qrv_tools/core/OutOfMemorySafe.h"

#include <algorithm>

int SpritePolygons::vertexCount(const QList<PolygonWithHoles> &polygons)
{
    int count = 0;
    for (const PolygonWithHoles &p : polygons)
        count += p.vertexCount();
    return count;
}

void SpritePolygons::translate(int dx, int dy)
{
    OutOfMemorySafe::detachList(mPolygons);
    for (PolygonWithHoles &p : mPolygons)
        p.translate(dx, dy);
}

QRect SpritePolygons::boundingRect() const
{
    QRect r;
    for (const PolygonWithHoles &p : mPolygons)
        r = r.united(p.outline().boundingRect());
    return r.adjusted(0, 0, -1, -1);
}

void SpritePolygons::canonicalize()
{
    OutOfMemorySafe::detachList(mPolygons);
    for (PolygonWithHoles &p : mPolygons)
        p.canonicalize();
    OutOfMemorySafe::sortList(mPolygons, polygonWithHolesLessThan);
}
