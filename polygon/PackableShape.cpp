#include "polygon/PackableShape.h"

#include "sprites/PolySprite.h"

PackableShape::PackableShape(const PolySprite *sprite)
    : mSprite(sprite)
{
    const QList<PolygonWithHoles> polygons = sprite->shapes();
    for (const PolygonWithHoles &polygon : polygons) {
        Paths64 outline;
        Paths64 holes;
        polygonWithHolesToPaths(polygon, outline, holes);
        mShape.insert(mShape.end(), outline.begin(), outline.end());
        mShape.insert(mShape.end(), holes.begin(), holes.end());
    }
    const QRect trim = sprite->trimRect();
    const int e = sprite->extrude();
    mExtrude = e;
    if (e < 1) {
        mBounds = trim;
    } else {
        offsetPaths(mShape, mShape, e, JoinType::Square, 2.0);
        addCornerSquares(e);
        clipToRect(trim.adjusted(-e, -e, e, e));
        mBounds = pathsBoundingRect(mShape);
    }
    offsetPaths(mShape, mContactShape, kContactDistance, JoinType::Square, 2.0);
    mArea = pathsArea(mShape);
}

void PackableShape::addCornerSquares(int e)
{
    const QList<PolygonWithHoles> polygons = mSprite->shapes();
    const QSize size = polygons.isEmpty() ? QSize() : polygons.first().size();
    const int w = size.width();
    const int h = size.height();
    bool topLeft = false;
    bool topRight = false;
    bool bottomLeft = false;
    bool bottomRight = false;
    for (const PolygonWithHoles &polygon : polygons) {
        const QPolygon outline = polygon.outline();
        for (const QPoint &p : outline) {
            topLeft |= p == QPoint(0, 0);
            topRight |= p == QPoint(w, 0);
            bottomLeft |= p == QPoint(0, h);
            bottomRight |= p == QPoint(w, h);
        }
    }
    Paths64 paths = mShape;
    Path64 square;
    const auto addSquare = [&](bool flag, int x, int y) {
        if (!flag)
            return;
        rectanglePath(square, x, y, e, e);
        paths.push_back(square);
    };
    addSquare(topLeft, -e, -e);
    addSquare(topRight, w, -e);
    addSquare(bottomLeft, -e, h);
    addSquare(bottomRight, w, h);
    unionInPlace(paths, FillRule::Positive);
    mShape.swap(paths);
}

void PackableShape::clipToRect(const QRect &rect)
{
    Path64 clip;
    rectanglePath(clip, rect.x(), rect.y(), rect.width(), rect.height());
    intersectPositive(mShape, Paths64{clip}, mShape);
}
