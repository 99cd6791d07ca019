#pragma once
// The opaque regions of one sprite. Only the list operations the sprite model needs live
// here; simplification and triangulation belong to the shape pipeline.

#include "polygon/PolygonWithHoles.h"

#include <QList>

class SpritePolygons
{
public:
    SpritePolygons() = default;
    explicit SpritePolygons(const QList<PolygonWithHoles> &polygons) : mPolygons(polygons) {}

    QList<PolygonWithHoles> polygons() const { return mPolygons; }
    int vertexCount() const { return vertexCount(mPolygons); }
    static int vertexCount(const QList<PolygonWithHoles> &polygons);
    void translate(int dx, int dy);

    bool pixelPassDone() const { return mPixelPassDone; }
    void setPixelPassDone(bool done) { mPixelPassDone = done; }

private:
    QList<PolygonWithHoles> mPolygons;
    bool mPixelPassDone = false;
};
