#include "qrv_tools/lib_imageio/PixelFormatConversion.h"

#include "qrv_tools/lib_imageio/ArgbPixels.h"
#include "qrv_tools/lib_imageio/Dithering.h"
#include "qrv_tools/lib_imageio/PixelQuantization.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using Enums = SettingsBaseEnums;

namespace {

template<typename F>
QImage mapPixels(QImage image, F f)
{
    rewriteArgbPixels(image, f);
    return image;
}

QImage reduce(const QImage &image, Enums::OutputFormat format, Enums::DitherType dither, bool premultiply)
{
    switch (dither) {
    case Enums::NearestNeighbour:
        return quantizeNearest(image, format, premultiply);
    case Enums::Linear:
        return quantizeLinear(image, format, premultiply);
    case Enums::FloydSteinberg:
    case Enums::Atkinson:
        return ditherImage(image, format, dither, false, premultiply);
    case Enums::FloydSteinbergAlpha:
    case Enums::AtkinsonAlpha:
        return ditherImage(image, format, dither, true, premultiply);
    case Enums::PngQuantLow:
    case Enums::PngQuantMedium:
    case Enums::PngQuantHigh:
        // Only the png8 texture format uses these, and it reduces the whole sheet.
        return image;
    }
    return quantizeLinear(image, format, premultiply);
}

} // namespace

void restoreTransparentPixels(QImage &image, const QImage &reference)
{
    rewriteAgainstReference(image, reference, [](quint32 &p, quint32 ref) {
        if (ref < 0x01000000u)
            p = 0;
    });
}

QImage alphaToGrey(const QImage &image, QImage::Format format)
{
    const QImage grey = mapPixels(image, [](QRgb p) {
        const int a = qAlpha(p);
        return qRgba(a, a, a, 255);
    });
    return format == QImage::Format_ARGB32 ? grey : grey.convertToFormat(format);
}

QImage intensityToGrey(const QImage &image)
{
    return mapPixels(image, [](QRgb p) {
        const float mean = float(qRed(p) + qGreen(p) + qBlue(p)) / 3.0f;
        const int g = std::min(255, int(std::floor(mean + 0.5f)));
        return qRgba(g, g, g, qAlpha(p));
    });
}

QImage composeOverColor(const QImage &image, Enums::AlphaHandling alphaHandling, QColor color)
{
    if (alphaHandling == Enums::DiscardAlpha)
        return image;
    color.setAlpha(255);
    // Opaque result: premultiplied and straight pixels are the same, and painting is faster.
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(color);
    {
        QPainter painter(&result);
        painter.drawImage(0, 0, image);
    }
    result.convertTo(QImage::Format_ARGB32);
    return result;
}

QImage convertToOutputPixelFormat(QImage image, Enums::OutputFormat format, QColor backgroundColor,
                                  Enums::DitherType dither, Enums::AlphaHandling alphaHandling,
                                  bool pvrTextureFormat)
{
    const bool premultiply = alphaHandling == Enums::PremultiplyAlpha;
    const bool hasAlpha = outputFormatHasAlpha(format);
    QImage result = image;
    if (!hasAlpha && format != Enums::ALPHA && format != Enums::ETC1_A)
        result = composeOverColor(image, alphaHandling, backgroundColor);

    switch (format) {
    case Enums::RGBA4444:
    case Enums::RGBA5551:
    case Enums::RGBA5555:
    case Enums::RGB565:
        result = reduce(result, format, dither, premultiply);
        break;
    case Enums::ALPHA:
    case Enums::ETC1_A:
        result = alphaToGrey(result);
        restoreTransparentPixels(result, image);
        return result;
    case Enums::ALPHA_INTENSITY:
        if (!pvrTextureFormat)
            return intensityToGrey(result);
        if (premultiply)
            result = premultiplyAlpha(result);
        break;
    default:
        if (premultiply)
            result = premultiplyAlpha(result);
        break;
    }
    if (!hasAlpha && alphaHandling != Enums::DiscardAlpha)
        restoreTransparentPixels(result, image);
    return result;
}
