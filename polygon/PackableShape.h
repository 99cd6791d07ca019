#pragma once
// One sprite as the legacy polygon packer sees it: its polygons as paths grown by the extrude,
// a contact band 15 pixels wider for scoring, the area and the pixel bounds. Everything stays
// in the sprite's own coordinates; a placement moves it by a position.

#include "polygon/ClipperInterop.h"

#include <QRect>

class PolySprite;

class PackableShape
{
public:
    static constexpr int kContactDistance = 15;

    explicit PackableShape(const PolySprite *sprite);

    Paths64 shape() const { return mShape; }
    Paths64 contactShape() const { return mContactShape; }
    QRect bounds() const { return mBounds; }
    double area() const { return mArea; }
    const PolySprite *sprite() const { return mSprite; }
    int rotation() const { return mRotation; }

    // Read-only access for the hot loops, without the copies of shape() and contactShape().
    const Paths64 &shapeRef() const { return mShape; }
    const Paths64 &contactShapeRef() const { return mContactShape; }

private:
    void addCornerSquares(int extrude);
    void clipToRect(const QRect &rect);

    const PolySprite *mSprite;
    Paths64 mShape;
    Paths64 mContactShape;
    double mArea = 0;
    QRect mBounds;
    qint32 mExtrude = 0;
    qint32 mRotation = 0;
};
