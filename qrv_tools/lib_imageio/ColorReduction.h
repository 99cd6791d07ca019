#pragma once
// Lossless reduction of images with at most 256 distinct colours to 8-bit palette images, so
// such sheets are written as palette PNGs at no loss.

#include <QImage>

#include <unordered_map>

namespace QtUniversalImageLoader {

// Colour to palette index, indices in ascending order of the colour as unsigned number. Empty
// for more than 256 colours or no pixels. The image must be Format_ARGB32. A standard map: sheets
// are written on worker threads, and Qt's hash grows inside functions that may not throw.
using ColourIndices = std::unordered_map<QRgb, int>;
ColourIndices countImageColors(const QImage &image);

// The indexed image, or the input unchanged when it has more than 256 colours. Keeps the dots
// per metre. Throws OutOfMemoryError.
QImage reduceImageColors(const QImage &image);

} // namespace QtUniversalImageLoader
