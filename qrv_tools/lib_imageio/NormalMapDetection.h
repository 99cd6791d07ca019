#pragma once
// Tells tangent-space normal maps from colour images, so that automatic detection can pair a
// normal map with the sprite of the same name instead of packing it as a sprite.

#include <QImage>

// True when every pixel's RGB encodes a unit vector (±5 in 255 steps), all in one z encoding:
// signed (all channels -1..1) or unsigned (blue 0..1). Alpha is ignored; a null image is no
// normal map. Any pixel format is accepted: the pixels are read as ARGB32.
bool isNormalMap(const QImage &image);
