#include "qrv_tools/lib_imageio/Dithering.h"

#include "qrv_tools/lib_imageio/GFloatImage.h"
#include "qrv_tools/lib_imageio/PixelQuantization.h"


namespace {

inline void subtract(float *n, const float e[4], float weight, float unit)
{
    for (int c = 0; c < 4; ++c)
        n[c] -= e[c] * weight * unit;
}

// Pushes the error of (x, y) onto the pixels not yet visited.
void diffuse(GFloatImage &f, int x, int y, bool atkinson, const float e[4])
{
    const int w = f.width();
    const int h = f.height();
    float *row = f.pixelData(0, y);
    float *next = y + 1 < h ? f.pixelData(0, y + 1) : nullptr;
    if (!atkinson) {
        if (x + 1 < w)
            subtract(row + 4 * (x + 1), e, 7.0f, 0.0625f);
        if (next) {
            if (x > 0)
                subtract(next + 4 * (x - 1), e, 3.0f, 0.0625f);
            subtract(next + 4 * x, e, 5.0f, 0.0625f);
            if (x + 1 < w)
                subtract(next + 4 * (x + 1), e, 1.0f, 0.0625f);
        }
        return;
    }
    // Atkinson: an eighth to six pixels; the remaining quarter is dropped.
    if (x + 1 < w)
        subtract(row + 4 * (x + 1), e, 1.0f, 0.125f);
    if (x + 2 < w)
        subtract(row + 4 * (x + 2), e, 1.0f, 0.125f);
    if (next) {
        if (x > 0)
            subtract(next + 4 * (x - 1), e, 1.0f, 0.125f);
        subtract(next + 4 * x, e, 1.0f, 0.125f);
        if (x + 1 < w)
            subtract(next + 4 * (x + 1), e, 1.0f, 0.125f);
    }
    if (y + 2 < h)
        subtract(f.pixelData(x, y + 2), e, 1.0f, 0.125f);
}

} // namespace

QImage ditherImage(QImage image, SettingsBaseEnums::OutputFormat format,
                   SettingsBaseEnums::DitherType kernel, bool alphaDither, bool premultiply)
{
    image.convertTo(QImage::Format_ARGB32);
    GFloatImage f(image, false);
    QImage result(image.width(), image.height(), QImage::Format_ARGB32);
    const FloatPixelQuantizer quantize(format);
    const bool atkinson = kernel == SettingsBaseEnums::Atkinson || kernel == SettingsBaseEnums::AtkinsonAlpha;
    for (int y = 0; y < f.height(); ++y) {
        QRgb *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < f.width(); ++x) {
            const float *v = f.pixelData(x, y);
            float e[4];
            QRgb q;
            if (premultiply) {
                const float qa = float(qAlpha(quantize(v[0], v[1], v[2], v[3])));
                float c[3];
                for (int i = 0; i < 3; ++i)
                    c[i] = float(double(v[i] * qa) / 255.0);
                q = quantize(c[0], c[1], c[2], qa);
                e[0] = float(qRed(q)) - c[0];
                e[1] = float(qGreen(q)) - c[1];
                e[2] = float(qBlue(q)) - c[2];
            } else {
                q = quantize(v[0], v[1], v[2], v[3]);
                // A transparent pixel's colour is invisible: its error must not shift neighbours.
                const float w = float(FloatPixelQuantizer::channel(v[3])) / 255.0f;
                e[0] = (float(qRed(q)) - v[0]) * w;
                e[1] = (float(qGreen(q)) - v[1]) * w;
                e[2] = (float(qBlue(q)) - v[2]) * w;
            }
            e[3] = alphaDither ? float(qAlpha(q)) - v[3] : 0.0f;
            out[x] = q;
            diffuse(f, x, y, atkinson, e);
        }
    }
    return result;
}
