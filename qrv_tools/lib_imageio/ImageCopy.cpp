#include "qrv_tools/lib_imageio/ImageCopy.h"

#include "qrv_tools/core/Error.h"

#include <algorithm>
#include <cstring>

QImage copyImageArea(const QImage &image, const QRect &rect)
{
    QImage copy = image.copy(rect);
    if (copy.isNull() && !image.isNull() && !rect.isEmpty())
        throw OutOfMemoryError();
    return copy;
}

void copyImageRect(QImage &target, const QImage &source, int targetX, int targetY, int sourceX,
                   int sourceY, int width, int height)
{
    if (width == -1)
        width = source.width();
    if (height == -1)
        height = source.height();
    if (sourceX < 0) {
        targetX -= sourceX;
        width += sourceX;
        sourceX = 0;
    }
    if (sourceY < 0) {
        targetY -= sourceY;
        height += sourceY;
        sourceY = 0;
    }
    int rows = std::min(source.height() - sourceY, height);
    int columns = std::min(source.width() - sourceX, width);
    if (rows <= 0)
        return;
    if (target.format() != QImage::Format_ARGB32 && !target.isNull())
        target.convertTo(QImage::Format_ARGB32);
    if (!target.bits())
        throw OutOfMemoryError();

    // Clipping to the target as well: a caller's rectangle that reaches past it must not
    // write outside the pixel memory.
    if (targetX < 0) {
        sourceX -= targetX;
        columns += targetX;
        targetX = 0;
    }
    if (targetY < 0) {
        sourceY -= targetY;
        rows += targetY;
        targetY = 0;
    }
    columns = std::min(columns, target.width() - targetX);
    rows = std::min(rows, target.height() - targetY);
    if (columns <= 0 || rows <= 0)
        return;

    // Byte-ordered or narrower layouts would be copied with the wrong meaning. Premultiplied
    // words are copied as they are: the sheet writer keeps premultiplied values on purpose.
    const bool argbWords = source.format() == QImage::Format_ARGB32 || source.format() == QImage::Format_RGB32
                           || source.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage src = argbWords ? source : source.convertToFormat(QImage::Format_ARGB32);
    for (int i = 0; i < rows; ++i) {
        const quint32 *from = reinterpret_cast<const quint32 *>(src.constScanLine(sourceY + i)) + sourceX;
        quint32 *to = reinterpret_cast<quint32 *>(target.scanLine(targetY + i)) + targetX;
        std::memmove(to, from, size_t(columns) * sizeof(quint32));
    }
}
