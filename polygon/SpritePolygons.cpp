// List operations over the regions of one sprite.

#include "polygon/SpritePolygons.h"

int SpritePolygons::vertexCount(const QList<PolygonWithHoles> &polygons)
{
    int count = 0;
    for (const PolygonWithHoles &p : polygons)
        count += p.vertexCount();
    return count;
}

void SpritePolygons::translate(int dx, int dy)
{
    for (PolygonWithHoles &p : mPolygons)
        p.translate(dx, dy);
}
