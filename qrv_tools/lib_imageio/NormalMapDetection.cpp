/*
 * Tests every pixel's RGB as a unit vector under both the signed and the unsigned blue encoding,
 * and stops with false at the first pixel that fits neither.
 */
#include "qrv_tools/lib_imageio/NormalMapDetection.h"

#include "qrv_tools/lib_imageio/ArgbPixels.h"

#include <cmath>
#include <cstdlib>

namespace {

inline bool isUnitLength(int squaredLength)
{
    // Lengths are in 255ths because x and y map 0..255 to -255..255. Example r=g=128, b=255:
    // 1+1+65025 = 65027, whose root rounds to 255, so the pixel counts as unit length.
    const int n = int(std::sqrt(float(squaredLength)) + 0.5f);
    return std::abs(255 - n) <= 5;
}

} // namespace

bool isNormalMap(const QImage &image)
{
    if (image.isNull())
        return false;
    // Palette and grey images would otherwise be read as raw bytes and misjudged.
    const QImage argb = image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32
        ? image
        : convertedOrThrow(image);
    qint64 signedCount = 0;
    qint64 unsignedCount = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const quint32 *line = reinterpret_cast<const quint32 *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const int r = (line[x] >> 16) & 0xFF;
            const int g = (line[x] >> 8) & 0xFF;
            const int b = line[x] & 0xFF;
            const int xy = (2 * r - 255) * (2 * r - 255) + (2 * g - 255) * (2 * g - 255);
            const bool signedZ = isUnitLength(xy + (2 * b - 255) * (2 * b - 255));
            const bool unsignedZ = isUnitLength(xy + b * b);
            if (!signedZ && !unsignedZ)
                return false;
            if (signedZ != unsignedZ)
                ++(signedZ ? signedCount : unsignedCount);
        }
    }
    // Pixels that fit both encodings count for neither; only a mix of pixels that each fit just
    // one encoding rejects the image.
    return !(signedCount > 0 && unsignedCount > 0);
}
