#pragma once
// Border-artefact reduction of a finished sheet: invisible pixels near a sprite take the colour
// of its nearest visible pixel, so bilinear filtering and mipmaps at sprite edges blend towards
// the sprite's own colour instead of towards black.

#include <QImage>

// Every fully transparent pixel within maxDistance (Euclidean, pixel centre to the visible
// area) of a visible pixel takes that nearest pixel's RGB, and its alpha too with copyAlpha.
// Farther pixels, and every pixel of an image without a visible one, keep their value. Throws
// OutOfMemoryError when the working memory cannot be had.
QImage bleedIntoTransparentPixels(QImage image, int maxDistance, bool copyAlpha);
