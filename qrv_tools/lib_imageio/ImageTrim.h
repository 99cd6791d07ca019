#pragma once
// Cutting a sprite down to its visible pixels, and growing an untrimmed one to the sheet's
// common divisors, so that every placed rectangle is a whole number of divisor blocks.

#include <QImage>
#include <QPoint>
#include <QRect>

// Where padToDivisors puts the image inside the padded area.
enum class SpriteAnchor { Centered = 0, TopLeft = 1, TopRight = 2, BottomLeft = 3, BottomRight = 4 };

// Keeps the smallest rectangle holding every pixel whose alpha is at least alphaThreshold,
// grown by margin, then aligned to the divisors (left and top rounded down, right and bottom
// rounded up; at least 1). With ensureIntegerCenterOffset the amount removed per axis is kept
// an even number of divisors when the source size is a multiple of them, so the sprite's centre
// moves by whole pixels. offset receives the kept rectangle's top-left in the source. The
// rectangle may reach past the source after rounding; those pixels are transparent. An image
// without kept pixels becomes a small transparent block. Returns Format_ARGB32.
QImage trimImage(QImage image, int alphaThreshold, int margin, int divisorX, int divisorY,
                 QPoint &offset, bool ensureIntegerCenterOffset);

// Grows the image with transparent pixels to multiples of the divisors, placed by anchor (an
// int holding a SpriteAnchor; unknown values act as TopLeft).
QImage padToDivisors(QImage image, int divisorX, int divisorY, int anchor);

// Smallest rectangle holding every pixel whose alpha is above threshold; null when none is.
QRect opaqueBoundingRect(const QImage &image, int threshold);
