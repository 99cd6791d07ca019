#pragma once
// Whole-image tests: pixel-for-pixel equality with the first difference logged, whether an
// image has fully transparent pixels, and where two images differ. Pixels compare as the ARGB
// values QImage::pixel gives, so different formats with the same colours are equal.

#include <QImage>

namespace GQImageEnhancements {

// Logs the first difference as a warning.
bool deepCompare(const QImage &first, const QImage &second);

} // namespace GQImageEnhancements

bool hasTransparentPixels(const QImage &image);

// Transparent where the images agree, the second image's pixel where they differ. The second
// image must be at least as large as the first.
QImage differenceImage(const QImage &first, const QImage &second);
