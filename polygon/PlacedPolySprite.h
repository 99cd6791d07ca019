#pragma once
// Where a polygon sheet packer put one sprite.

#include <QPoint>

class PolySprite;

struct PlacedPolySprite
{
    const PolySprite *sprite = nullptr;
    // Sheet position of the sprite's frame (trim rectangle grown by the extrude).
    QPoint position;
    // Degrees: 0, or 90 or 270 for a turned sprite.
    int rotation = 0;
};
