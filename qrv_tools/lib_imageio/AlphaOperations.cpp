#include "qrv_tools/lib_imageio/AlphaOperations.h"

#include "qrv_tools/lib_imageio/ArgbPixels.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr quint32 kOpaque = 0xFF000000u;

quint32 overRed(quint32 p)
{
    const float a = float(p >> 24) / 255.0f;
    const auto round = [](float v) { return quint32(std::floor(v + 0.5f)); };
    const quint32 r = round(float((p >> 16) & 0xFF) * a + 255.0f * (1.0f - a));
    const quint32 g = round(float((p >> 8) & 0xFF) * a);
    const quint32 b = round(float(p & 0xFF) * a);
    return kOpaque | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
}

} // namespace

QImage fillTransparentPixels(QImage image, QRgb value)
{
    rewriteArgbPixels(image, [value](quint32 p) { return p < 0x01000000u ? quint32(value) : p; });
    return image;
}

QImage zeroTransparentPixels(QImage image)
{
    rewriteArgbPixels(image, [](quint32 p) { return p < 0x01000000u ? 0u : p; });
    return image;
}

QImage clearAlphaBelowThreshold(QImage image, int threshold)
{
    if (threshold <= 0)
        return image;
    rewriteArgbPixels(image, [threshold](quint32 p) { return int(p >> 24) < threshold ? p & 0x00FFFFFFu : p; });
    return image;
}

void setAlphaOpaque(QImage &image)
{
    rewriteArgbPixels(image, [](quint32 p) { return p | kOpaque; });
}

void setAlphaOpaqueWhereVisible(QImage &image)
{
    rewriteArgbPixels(image, [](quint32 p) { return p >= 0x01000000u ? p | kOpaque : p; });
}

void transferTransparency(const QImage &reference, QImage &target)
{
    rewriteAgainstReference(target, reference, [](quint32 &p, quint32 ref) {
        if (ref < 0x01000000u)
            p &= 0x00FFFFFFu;
    });
}

QImage blendBorderOverRed(QImage image)
{
    image.convertTo(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    if (w == 0 || h == 0)
        return image;
    const auto blendAt = [](quint32 &p) {
        if ((p >> 24) < 255)
            p = overRed(p);
    };
    quint32 *top = reinterpret_cast<quint32 *>(image.scanLine(0));
    quint32 *bottom = reinterpret_cast<quint32 *>(image.scanLine(h - 1));
    for (int x = 0; x < w; ++x) {
        blendAt(top[x]);
        blendAt(bottom[x]);
    }
    for (int y = 0; y < h; ++y) {
        quint32 *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        blendAt(line[0]);
        blendAt(line[w - 1]);
    }
    return image;
}

bool isImageSolid(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return true;
    const QImage argb = convertedOrThrow(image);
    for (int y = 0; y < argb.height(); ++y) {
        const quint32 *line = reinterpret_cast<const quint32 *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (line[x] < kOpaque)
                return false;
    }
    return true;
}
