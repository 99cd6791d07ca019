#pragma once
// Quarter turns of placed sprites when a sheet is painted. They keep the source's pixel
// format, so they serve any image the sheet renderer hands them.

#include <QImage>

// Source pixel (x, y) of a W × H image goes to (H − 1 − y, x). Null in, null out; throws
// OutOfMemoryError when the turned image cannot be allocated.
QImage rotateImage90Clockwise(const QImage &image);
// (x, y) goes to (y, W − 1 − x).
QImage rotateImage90CounterClockwise(const QImage &image);
// (x, y) goes to (W − 1 − x, H − 1 − y).
QImage rotateImage180(const QImage &image);
