#pragma once
// Scaling a sprite for a scaling variant before it is extruded, trimmed and placed: two general
// filters that reach any size (Smooth, Fast) and pixel-art magnifiers with a fixed factor
// (Scale2x, Scale3x, Scale4x, Eagle, Hq2x). Pixel-art filters compare whole ARGB words, so two
// pixels are equal only when colour and alpha are.

#include <QImage>
#include <QSize>

// Scales by factor with a ScaleMode value. maxSize is the largest sheet; a sprite whose scaled
// visible part would not fit throws Error "Scaled sprite exceeds maximum texture size" (an
// invalid maxSize switches the check off). Smooth and Fast return the image itself for factor
// 1 and a transparent 1 × 1 image when a side would round to 0; pixel-art modes ignore the
// factor. The result is Format_ARGB32 (except for that factor-1 shortcut); an unknown mode
// gives a null image.
QImage scaleSprite(QImage image, double factor, int scaleMode, QSize maxSize);

// The magnifiers read any format as ARGB32 and return ARGB32 images of n × the size.
QImage scale2x(const QImage &image);
QImage scale3x(const QImage &image);
QImage scale4x(const QImage &image);
QImage scaleEagle2x(const QImage &image);
// Colour and alpha magnified separately (hq2x works on opaque colour only); transparent
// pixels count as black in the colour pass.
QImage scaleHq2x(const QImage &image);

// Area-averaging resampling to exactly width × height (see SmoothScaler).
QImage scaleSmooth(const QImage &image, int width, int height);
