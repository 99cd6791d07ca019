#pragma once
// Alpha-channel chores of sprite preparation: clearing or filling invisible pixels, forcing
// opacity for formats that drop alpha, handing a sprite's transparency to its normal map, and
// the red debug frame. They work on Format_ARGB32 pixel words; other formats are converted
// first (the in-place operations convert the caller's image).

#include <QImage>

// Every fully transparent pixel (alpha 0) takes value. Throws OutOfMemoryError when the image
// has rows but its pixel memory cannot be obtained.
QImage fillTransparentPixels(QImage image, QRgb value);

// Copy in which every pixel with alpha 0 becomes 0.
QImage zeroTransparentPixels(QImage image);

// Copy in which every pixel whose alpha is below threshold gets alpha 0, colour kept;
// threshold 0 or less returns the image unchanged.
QImage clearAlphaBelowThreshold(QImage image, int threshold);

// In place: alpha 255 everywhere, colour unchanged.
void setAlphaOpaque(QImage &image);
// In place: alpha 255 wherever alpha is above 0.
void setAlphaOpaqueWhereVisible(QImage &image);

// In place on target: alpha 0 wherever the reference pixel at the same position has alpha 0
// (colour kept). Only the area both images cover is touched.
void transferTransparency(const QImage &reference, QImage &target);

// Border pixels (outermost rows and columns) below full opacity are blended over opaque red,
// so shape debugging shows where a sprite's edge is transparent.
QImage blendBorderOverRed(QImage image);

// True when every pixel has alpha 255 (also for an empty image).
bool isImageSolid(const QImage &image);
