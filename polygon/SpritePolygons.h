#pragma once
// The opaque regions of one sprite, and the shape pipeline that turns a traced list into the
// sprite's final shapes: closing of narrow gaps, simplification to the tracer tolerance and
// normalisation, repeated while the vertex count falls (SpriteShapePipeline.cpp).

#include "polygon/PolygonWithHoles.h"

#include <QList>
#include <QRect>

class Triangulator;

class SpritePolygons
{
public:
    SpritePolygons() = default;
    explicit SpritePolygons(const QList<PolygonWithHoles> &polygons) : mPolygons(polygons) {}

    QList<PolygonWithHoles> polygons() const { return mPolygons; }
    int vertexCount() const { return vertexCount(mPolygons); }
    static int vertexCount(const QList<PolygonWithHoles> &polygons);
    void translate(int dx, int dy);
    // The pixels the outlines cover (right and bottom exclusive lattice lines taken back by one).
    QRect boundingRect() const;
    void canonicalize();

    // Simplifies to the area tolerance (square pixels) until the vertex count stops falling;
    // returns that count. Throws TracerError for a negative tolerance, a failed ring or an
    // outline the clipping library gave up on.
    int optimize(int tolerance);
    // Morphological closing by distance pixels, united with the shapes and cut to the sprite.
    void closeGaps(int distance);
    void optimizeEach(int tolerance);
    // Union of the rings cut to the sprite, with self-touching rings split apart first.
    void normalize();

    bool pixelPassDone() const { return mPixelPassDone; }
    void setPixelPassDone(bool done) { mPixelPassDone = done; }

private:
    QList<PolygonWithHoles> mPolygons;
    bool mPixelPassDone = false;
};

// A new ear-clipping triangulator, owned by the caller.
Triangulator *createTriangulator();
