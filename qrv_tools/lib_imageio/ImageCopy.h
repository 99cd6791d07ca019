#pragma once
// Copying a rectangle of pixel words between 32-bit images: the building block of trimming,
// padding and extrusion.

#include <QImage>

// Copies width × height pixels (-1: the source's width or height) from (sourceX, sourceY) of
// source to (targetX, targetY) of target, clipped to both images. A source in another format
// is read as ARGB32; a target in another format is converted to ARGB32 first. Throws
// OutOfMemoryError when the source has rows to copy but the target has no pixel memory (its
// allocation failed).
void copyImageRect(QImage &target, const QImage &source, int targetX, int targetY, int sourceX,
                   int sourceY, int width = -1, int height = -1);

// QImage::copy of rect, which may reach past the image (the rest stays transparent). Throws
// OutOfMemoryError when the copy cannot be allocated: QImage::copy then returns a null image,
// and a sprite prepared from it would lose its pixels.
QImage copyImageArea(const QImage &image, const QRect &rect);
