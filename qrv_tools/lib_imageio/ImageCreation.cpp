#include "qrv_tools/lib_imageio/ImageCreation.h"

#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/Error.h"

#include <cmath>

QImage newTransparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull() && width > 0 && height > 0)
        throw OutOfMemoryError();
    image.fill(0);
    return image;
}

QImage horizontalGradientImage(QSize size, QRgb from, QRgb to)
{
    QImage image = newTransparentImage(size.width(), size.height());
    if (image.isNull())
        return image;
    const int width = image.width();
    QList<quint32> row = OutOfMemorySafe::sizedList<quint32>(width);
    for (int i = 0; i < width; ++i) {
        const double t = double(i) / width;
        quint32 pixel = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const int a = int((from >> shift) & 0xFF);
            const int b = int((to >> shift) & 0xFF);
            pixel |= quint32(std::floor(a + t * (b - a) + 0.5)) << shift;
        }
        row[i] = pixel;
    }
    for (int y = 0; y < image.height(); ++y)
        std::copy(row.cbegin(), row.cend(), reinterpret_cast<quint32 *>(image.scanLine(y)));
    return image;
}
