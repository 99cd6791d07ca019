#include "qrv_tools/lib_imageio/Dithering.h"

#include "qrv_tools/lib_imageio/GFloatImage.h"
#include "qrv_tools/lib_imageio/PixelQuantization.h"

#include <algorithm>
#include <cmath>

namespace {

struct Tap
{
    int dx, dy;
    float weight;
};

constexpr Tap kFloydSteinberg[] = {{1, 0, 7.0f}, {-1, 1, 3.0f}, {0, 1, 5.0f}, {1, 1, 1.0f}};
constexpr Tap kAtkinson[] = {{1, 0, 1.0f}, {2, 0, 1.0f}, {-1, 1, 1.0f}, {0, 1, 1.0f}, {1, 1, 1.0f}, {0, 2, 1.0f}};

template<size_t N>
void diffuse(GFloatImage &f, int x, int y, const Tap (&taps)[N], float unit, const float e[4])
{
    for (const Tap &t : taps) {
        const int nx = x + t.dx;
        const int ny = y + t.dy;
        if (nx < 0 || ny < 0 || nx >= f.width() || ny >= f.height())
            continue;
        float *n = f.pixelData(nx, ny);
        for (int c = 0; c < 4; ++c)
            n[c] -= e[c] * t.weight * unit;
    }
}

} // namespace

QImage ditherImage(QImage image, SettingsBaseEnums::OutputFormat format,
                   SettingsBaseEnums::DitherType kernel, bool alphaDither, bool premultiply)
{
    image.convertTo(QImage::Format_ARGB32);
    GFloatImage f(image, false);
    QImage result(image.width(), image.height(), QImage::Format_ARGB32);
    const bool atkinson = kernel == SettingsBaseEnums::Atkinson || kernel == SettingsBaseEnums::AtkinsonAlpha;
    for (int y = 0; y < f.height(); ++y) {
        QRgb *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < f.width(); ++x) {
            const float *v = f.pixelData(x, y);
            float e[4];
            QRgb q;
            if (premultiply) {
                const float qa = float(qAlpha(quantizeFloatPixel(format, v[0], v[1], v[2], v[3])));
                float c[3];
                for (int i = 0; i < 3; ++i)
                    c[i] = float(double(v[i] * qa) / 255.0);
                q = quantizeFloatPixel(format, c[0], c[1], c[2], qa);
                e[0] = float(qRed(q)) - c[0];
                e[1] = float(qGreen(q)) - c[1];
                e[2] = float(qBlue(q)) - c[2];
            } else {
                q = quantizeFloatPixel(format, v[0], v[1], v[2], v[3]);
                // A transparent pixel's colour is invisible: its error must not shift neighbours.
                const float w = std::clamp(std::floor(v[3] + 0.5f), 0.0f, 255.0f) / 255.0f;
                e[0] = (float(qRed(q)) - v[0]) * w;
                e[1] = (float(qGreen(q)) - v[1]) * w;
                e[2] = (float(qBlue(q)) - v[2]) * w;
            }
            e[3] = alphaDither ? float(qAlpha(q)) - v[3] : 0.0f;
            out[x] = q;
            if (atkinson)
                diffuse(f, x, y, kAtkinson, 0.125f, e);
            else
                diffuse(f, x, y, kFloydSteinberg, 0.0625f, e);
        }
    }
    return result;
}
