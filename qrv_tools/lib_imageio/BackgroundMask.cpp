#include "qrv_tools/lib_imageio/BackgroundMask.h"

#include "qrv_tools/lib_imageio/ArgbPixels.h"

#include <vector>

namespace {

constexpr quint32 kRgbMask = 0x00FFFFFF;

int grey(QRgb c)
{
    return (11 * qRed(c) + 16 * qGreen(c) + 5 * qBlue(c)) >> 5;
}

// 1 for every pixel whose RGB is bg's and that the border reaches through such pixels.
std::vector<quint8> borderConnectedMask(const QImage &image, quint32 bgRgb)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<quint8> mask(size_t(w) * size_t(h), 0);
    std::vector<qsizetype> stack;
    const auto visit = [&](int x, int y) {
        const qsizetype i = qsizetype(y) * w + x;
        if (mask[i])
            return;
        const quint32 p = reinterpret_cast<const quint32 *>(image.constScanLine(y))[x];
        if ((p & kRgbMask) != bgRgb)
            return;
        mask[i] = 1;
        stack.push_back(i);
    };
    for (int x = 0; x < w; ++x) {
        visit(x, 0);
        visit(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        visit(0, y);
        visit(w - 1, y);
    }
    while (!stack.empty()) {
        const qsizetype i = stack.back();
        stack.pop_back();
        const int x = int(i % w);
        const int y = int(i / w);
        if (x > 0)
            visit(x - 1, y);
        if (x < w - 1)
            visit(x + 1, y);
        if (y > 0)
            visit(x, y - 1);
        if (y < h - 1)
            visit(x, y + 1);
    }
    return mask;
}

} // namespace

BackgroundColor detectBackgroundColor(const QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    const QRgb corners[4] = {image.pixel(0, 0), image.pixel(w - 1, 0), image.pixel(0, h - 1),
                             image.pixel(w - 1, h - 1)};
    int counts[4] = {};
    for (int k = 0; k < 4; ++k)
        for (int m = 0; m < 4; ++m)
            counts[k] += (corners[k] & kRgbMask) == (corners[m] & kRgbMask);

    BackgroundColor result;
    result.color = corners[0];
    int bestCount = 0;
    for (int k = 0; k < 4; ++k) {
        if (counts[k] > bestCount || (counts[k] == bestCount && grey(corners[k]) < grey(result.color))) {
            result.color = corners[k];
            bestCount = counts[k];
        }
    }
    result.unambiguous = true;
    for (int k = 0; k < 4; ++k)
        if ((corners[k] & kRgbMask) != (result.color & kRgbMask) && counts[k] == bestCount)
            result.unambiguous = false;
    return result;
}

bool hasUniformBackground(const QImage &image)
{
    if (image.width() == 0 || image.height() == 0)
        return false;
    return detectBackgroundColor(convertedOrThrow(image)).unambiguous;
}

QImage applyHeuristicMask(QImage image, bool wholeImage)
{
    if (image.width() == 0 || image.height() == 0)
        return image;
    image.convertTo(QImage::Format_ARGB32);
    const quint32 bg = detectBackgroundColor(image).color & kRgbMask;
    const int w = image.width();
    if (wholeImage) {
        for (int y = 0; y < image.height(); ++y) {
            quint32 *line = reinterpret_cast<quint32 *>(image.scanLine(y));
            for (int x = 0; x < w; ++x)
                if ((line[x] & kRgbMask) == bg)
                    line[x] = 0;
        }
        return image;
    }
    const std::vector<quint8> mask = borderConnectedMask(image, bg);
    for (int y = 0; y < image.height(); ++y) {
        quint32 *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        const quint8 *m = mask.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x)
            if (m[x])
                line[x] = 0;
    }
    return image;
}

QImage applyHeuristicMaskFromBorder(QImage image)
{
    return applyHeuristicMask(std::move(image), false);
}
