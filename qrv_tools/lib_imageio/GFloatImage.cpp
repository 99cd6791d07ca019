/*
 * Copies an image into a flat float buffer, four channels per pixel and row after row, after
 * converting it through convertedOrThrow, whose scan lines are then read as QRgb values.
 */
#include "qrv_tools/lib_imageio/GFloatImage.h"

#include "qrv_tools/lib_imageio/ArgbPixels.h"

GFloatImage::GFloatImage(const QImage &image, bool premultiplied)
    : mWidth(image.width())
    , mHeight(image.height())
    , mPixels(std::make_unique<float[]>(size_t(4) * size_t(image.width()) * size_t(image.height())))
{
    const QImage argb = convertedOrThrow(image);
    for (int y = 0; y < mHeight; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        float *out = pixelData(0, y);
        for (int x = 0; x < mWidth; ++x, out += 4) {
            const QRgb p = line[x];
            // Alpha keeps its 0..255 value and only colour is scaled, e.g. red 200 at alpha 51
            // becomes 40 when premultiplied and stays 200 otherwise.
            const float factor = premultiplied ? float(double(qAlpha(p)) / 255.0) : 1.0f;
            out[0] = float(qRed(p)) * factor;
            out[1] = float(qGreen(p)) * factor;
            out[2] = float(qBlue(p)) * factor;
            out[3] = float(qAlpha(p));
        }
    }
}

GFloatImage::~GFloatImage() = default;

std::array<float, 4> GFloatImage::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
        return {0, 0, 0, 0};
    // The offset is computed in qsizetype so large images do not overflow int; pixel(2, 1) in a
    // 10-wide image starts at float 4 * (10 + 2) = 48.
    const float *p = mPixels.get() + 4 * (qsizetype(y) * mWidth + x);
    return {p[0], p[1], p[2], p[3]};
}
