#pragma once
// Removing a uniform background colour from sprites that were drawn on one instead of on
// transparency. The colour is guessed from the four corners; the mask then takes either every
// pixel of that colour or only those connected to the border.

#include <QImage>

struct BackgroundColor
{
    QRgb color = 0;          // the full value of the chosen corner pixel, alpha included
    bool unambiguous = false; // false when another corner colour is just as frequent
};

// The most frequent corner colour (RGB compared, alpha ignored); ties go to the darker colour,
// then to the earlier corner (top-left, top-right, bottom-left, bottom-right). The image must
// hold at least one pixel.
BackgroundColor detectBackgroundColor(const QImage &image);

// True when the corners name one background colour unambiguously; false for an empty image.
bool hasUniformBackground(const QImage &image);

// Makes the background transparent black: every pixel of its RGB with wholeImage, else only
// those connected to the image border through background pixels (4-connected). Returns an
// ARGB32 image; an empty image comes back unchanged.
QImage applyHeuristicMask(QImage image, bool wholeImage);
QImage applyHeuristicMaskFromBorder(QImage image);
