#include "qrv_tools/lib_imageio/ImageTrim.h"

#include "qrv_tools/lib_imageio/ArgbPixels.h"
#include "qrv_tools/lib_imageio/ImageCopy.h"
#include "qrv_tools/lib_imageio/ImageCreation.h"

#include <algorithm>

namespace {


// Bounds of the pixels whose alpha is at least minAlpha, one pass over the scan lines;
// a null rectangle when there are none.
QRect keptBounds(const QImage &image, int minAlpha)
{
    const int w = image.width();
    int left = w, right = -1, top = -1, bottom = -1;
    const auto kept = [minAlpha](quint32 p) { return int(p >> 24) >= minAlpha; };
    for (int y = 0; y < image.height(); ++y) {
        const quint32 *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        int first = 0;
        while (first < w && !kept(line[first]))
            ++first;
        if (first == w)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        left = std::min(left, first);
        // Only columns right of what is known can move the right edge.
        const int stop = std::max(right, first);
        int last = w - 1;
        while (last > stop && !kept(line[last]))
            --last;
        right = std::max(right, last);
    }
    if (top < 0)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QImage trimImage(QImage image, int alphaThreshold, int margin, int divisorX, int divisorY,
                 QPoint &offset, bool ensureIntegerCenterOffset)
{
    offset = QPoint(0, 0);
    const int w = image.width();
    const int h = image.height();
    if (w == 0 || h == 0)
        return QImage(0, 0, QImage::Format_ARGB32);
    image.convertTo(QImage::Format_ARGB32);
    divisorX = std::max(1, divisorX);
    divisorY = std::max(1, divisorY);

    const QRect bounds = keptBounds(image, alphaThreshold);
    if (bounds.isNull())
        return newTransparentImage(std::max(1, std::min(w, divisorX + 2 * margin)),
                                   std::max(1, std::min(h, divisorY + 2 * margin)));
    int left = bounds.left(), right = bounds.right(), top = bounds.top(), bottom = bounds.bottom();
    if (margin != 0) {
        left = std::max(0, left - margin);
        top = std::max(0, top - margin);
        right = std::min(w - 1, right + margin);
        bottom = std::min(h - 1, bottom + margin);
    }

    const bool repeat = ensureIntegerCenterOffset && w % divisorX == 0 && h % divisorY == 0;
    const int evenX = 2 * divisorX;
    const int evenY = 2 * divisorY;
    int dW = (right - left + 1) - w;
    int dH = (bottom - top + 1) - h;
    do {
        if (ensureIntegerCenterOffset) {
            if (dW % evenX != 0)
                left > 0 ? --left : ++right;
            if (dH % evenY != 0)
                top > 0 ? --top : ++bottom;
        }
        left -= left % divisorX;
        top -= top % divisorY;
        if (const int r = (right + 1) % divisorX)
            right += divisorX - r;
        if (const int r = (bottom + 1) % divisorY)
            bottom += divisorY - r;
        dW = (right - left + 1) - w;
        dH = (bottom - top + 1) - h;
    } while (repeat && (dW % evenX != 0 || dH % evenY != 0));

    offset = QPoint(left, top);
    QImage result = newTransparentImage(right - left + 1, bottom - top + 1);
    copyImageRect(result, image, 0, 0, left, top, result.width(), result.height());
    return result;
}

QImage padToDivisors(QImage image, int divisorX, int divisorY, int anchor)
{
    const int w = image.width();
    const int h = image.height();
    divisorX = std::max(1, divisorX);
    divisorY = std::max(1, divisorY);
    const int padX = w % divisorX ? divisorX - w % divisorX : 0;
    const int padY = h % divisorY ? divisorY - h % divisorY : 0;
    if (padX == 0 && padY == 0)
        return image;
    QPoint at(0, 0);
    switch (SpriteAnchor(anchor)) {
    case SpriteAnchor::Centered:
        at = QPoint((padX + 1) / 2, (padY + 1) / 2);
        break;
    case SpriteAnchor::TopRight:
        at = QPoint(padX, 0);
        break;
    case SpriteAnchor::BottomLeft:
        at = QPoint(0, padY);
        break;
    case SpriteAnchor::BottomRight:
        at = QPoint(padX, padY);
        break;
    default:
        break;
    }
    QImage result = newTransparentImage(w + padX, h + padY);
    copyImageRect(result, image, at.x(), at.y(), 0, 0);
    return result;
}

QRect opaqueBoundingRect(const QImage &image, int threshold)
{
    return keptBounds(convertedOrThrow(image), threshold + 1);
}
