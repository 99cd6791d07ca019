#pragma once
// Row loops over Format_ARGB32 pixel words shared by the pixel operations; images in other
// formats are converted first.

#include "qrv_tools/core/Error.h"

#include <QImage>

#include <algorithm>

// image in format: image itself when it is in that format or null. Throws OutOfMemoryError when
// the conversion cannot be allocated: Qt then hands back a null image, whose rows a loop reads
// as none, or crashes on.
inline QImage convertedOrThrow(const QImage &image, QImage::Format format = QImage::Format_ARGB32)
{
    if (image.isNull() || image.format() == format)
        return image;
    QImage converted = image.convertToFormat(format);
    if (converted.isNull())
        throw OutOfMemoryError();
    return converted;
}

// Converts image to Format_ARGB32 in place and replaces every pixel word p by f(p). Throws
// OutOfMemoryError when the image has rows but its pixel memory cannot be obtained.
template<typename F>
void rewriteArgbPixels(QImage &image, F f)
{
    image.convertTo(QImage::Format_ARGB32);
    if (image.height() > 0 && !image.bits())
        throw OutOfMemoryError();
    const int w = image.width();
    for (int y = 0; y < image.height(); ++y) {
        quint32 *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = f(line[x]);
    }
}

// Calls f(targetWord, referenceWord) for every position that both images cover; target is
// converted to Format_ARGB32 in place, reference is read as ARGB32.
template<typename F>
void rewriteAgainstReference(QImage &target, const QImage &reference, F f)
{
    target.convertTo(QImage::Format_ARGB32);
    if (target.height() > 0 && !target.bits())
        throw OutOfMemoryError();
    const QImage ref = convertedOrThrow(reference);
    // Clipped to both: a smaller reference must not be read past its end.
    const int w = std::min(ref.width(), target.width());
    const int h = std::min(ref.height(), target.height());
    for (int y = 0; y < h; ++y) {
        const quint32 *from = reinterpret_cast<const quint32 *>(ref.constScanLine(y));
        quint32 *line = reinterpret_cast<quint32 *>(target.scanLine(y));
        for (int x = 0; x < w; ++x)
            f(line[x], from[x]);
    }
}
