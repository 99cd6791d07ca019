#pragma once
// New images for the pixel operations: every image they create starts fully transparent, so
// pixels that nothing is copied to (grown borders, rounding to divisors) stay invisible.

#include <QImage>

// Format_ARGB32, all pixels 0; null when a side is 0 or less. Throws OutOfMemoryError when it
// cannot be allocated: a null image passed on would only lose the sprite's pixels.
QImage newTransparentImage(int width, int height);

// Format_ARGB32; column i holds, in all four channels, from + (i / width) × (to − from),
// rounded half up; every row is the same.
QImage horizontalGradientImage(QSize size, QRgb from, QRgb to);
