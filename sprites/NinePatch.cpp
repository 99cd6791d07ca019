// Recognition and decoding of nine-patch frames.

#include "sprites/NinePatch.h"

#include "qrv_tools/lib_imageio/ArgbPixels.h"
#include "qrv_tools/lib_imageio/ImageCopy.h"
#include "sprites/ImageFileSuffix.h"

namespace {

constexpr QRgb OpaqueBlack = 0xFF000000u;

// The frame is read as 32-bit ARGB words; other layouts are converted first.
QImage asArgb32(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB32:
        return image;
    default:
        return convertedOrThrow(image);
    }
}

bool isFramePixel(QRgb p)
{
    return p == OpaqueBlack || qAlpha(p) == 0;
}

struct Run
{
    int start = 0;
    int end = 0;
};

// First run of black among the inner pixels of a frame edge; later marks are ignored.
template<typename PixelAt>
Run findBlackRun(int length, PixelAt pixelAt)
{
    const int inner = length - 2;
    for (int i = 0; i < inner; ++i) {
        if (pixelAt(i + 1) != OpaqueBlack)
            continue;
        int end = i;
        while (end < inner && pixelAt(end + 1) == OpaqueBlack)
            ++end;
        return {i, end};
    }
    return {};
}

Run findBlackRunInRow(const QImage &image, int row)
{
    const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(row));
    return findBlackRun(image.width(), [line](int x) { return line[x]; });
}

Run findBlackRunInColumn(const QImage &image, int column)
{
    return findBlackRun(image.height(), [&image, column](int y) {
        return reinterpret_cast<const QRgb *>(image.constScanLine(y))[column];
    });
}

} // namespace

bool isNinePatch(const QString &spriteName, const QImage &source)
{
    const QString base = removeImageFileSuffix(spriteName);
    if (!base.endsWith(QLatin1String(".9")) || source.width() <= 2 || source.height() <= 2)
        return false;
    const QImage image = asArgb32(source);
    const int w = image.width();
    const int h = image.height();
    for (int row : {0, h - 1}) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(row));
        for (int x = 0; x < w; ++x)
            if (!isFramePixel(line[x]))
                return false;
    }
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (!isFramePixel(line[0]) || !isFramePixel(line[w - 1]))
            return false;
    }
    return true;
}

NinePatch decodeNinePatch(const QImage &source)
{
    NinePatch result;
    if (source.width() <= 2 || source.height() <= 2)
        return result;
    const QImage image = asArgb32(source);
    result.image = copyImageArea(image, image.rect().adjusted(1, 1, -1, -1));
    const Run sx = findBlackRunInRow(image, 0);
    const Run sy = findBlackRunInColumn(image, 0);
    result.stretchRect = QRect(sx.start, sy.start, sx.end - sx.start, sy.end - sy.start);
    const Run px = findBlackRunInRow(image, image.height() - 1);
    const Run py = findBlackRunInColumn(image, image.width() - 1);
    result.paddingRect = QRect(px.start, py.start, px.end - px.start, py.end - py.start);
    return result;
}

QString nameWithoutNinePatchSuffix(const QString &name)
{
    const qsizetype at = name.lastIndexOf(QLatin1String(".9"));
    if (at < 0)
        return name;
    QString result = name;
    result.remove(at, 2);
    return result;
}
