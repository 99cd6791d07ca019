#pragma once
// New images for the pixel operations: every image they create starts fully transparent, so
// pixels that nothing is copied to (grown borders, rounding to divisors) stay invisible.

#include <QImage>

// Format_ARGB32, all pixels 0. A null image when it cannot be allocated (copyImageRect then
// reports OutOfMemoryError).
QImage newTransparentImage(int width, int height);

// Format_ARGB32; column i holds, in all four channels, from + (i / width) × (to − from),
// rounded half up; every row is the same.
QImage horizontalGradientImage(QSize size, QRgb from, QRgb to);
