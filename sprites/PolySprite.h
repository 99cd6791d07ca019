#pragma once
// The view of a sprite that polygon packing needs: its outline shapes and where its kept
// pixels lie in the untrimmed image.

#include "polygon/PolygonWithHoles.h"

#include <QList>
#include <QRect>
#include <QSize>

class PolySprite
{
public:
    virtual ~PolySprite();
    virtual QList<PolygonWithHoles> shapes() const = 0;
    virtual int extrude() const = 0;
    virtual QRect trimRect() const = 0;
    virtual QSize untrimmedSize() const = 0;
};
