#pragma once
// Extrusion: repeating a sprite's edge pixels outwards, so that texture filtering at the edge of
// a placed sprite samples its own colour instead of a neighbour's.

#include <QImage>
#include <QRect>

// Grows the image by amount on every side (amount 0 or less: unchanged). An edge is repeated
// when trimRect is null or touches that side of the image (the sprite was cut there, or not
// trimmed at all); other sides get transparent pixels. Corner blocks take the corner pixel
// when both their sides are repeated, else stay transparent. Returns Format_ARGB32.
QImage extrudeImage(QImage image, int amount, QRect trimRect);
