#pragma once
// Reducing 8-bit channels to the levels a 16-bit output format can hold (RGBA4444, RGBA5551,
// RGBA5555, RGB565), and premultiplying alpha. An n-bit level is the n bits repeated from the
// top (5 bits: 0, 8, 16, 24, 33, …, 255), so the reduced image still holds 8-bit channels and
// the writers only pack bits. Two mappings: nearest level (ties to the lower) and truncating
// (the top n bits kept); both are constant tables.

#include "settings/SettingsEnums.h"

#include <QImage>


// Copy with R, G, B replaced by round(C × A / 255); alpha kept. Format_ARGB32 holds the
// premultiplied values (the writers expect them there).
QImage premultiplyAlpha(QImage image);

// One pixel mapped to the format's levels. RGB565 and RGB888 make it opaque; RGBA8888 and
// BGRA8888 leave it. Other formats: the nearest form leaves the pixel, the linear form throws
// Error "Invalid pixel format for quant_linear".
QRgb quantizePixelNearest(QRgb pixel, SettingsBaseEnums::OutputFormat format);
QRgb quantizePixelLinear(QRgb pixel, SettingsBaseEnums::OutputFormat format);

// Whole images (optionally premultiplied first); Format_ARGB32. quantizeLinear throws as above
// for a format it does not know, when the image has any pixel.
QImage quantizeNearest(QImage image, SettingsBaseEnums::OutputFormat format, bool premultiply);
QImage quantizeLinear(QImage image, SettingsBaseEnums::OutputFormat format, bool premultiply);

// Float channels (0..255 scale, possibly outside after error diffusion) rounded half up and
// mapped to the nearest level of the format; values beyond the range give the end levels.
// RGB888 clamps colour and makes the pixel opaque; other formats clamp all four channels.
QRgb quantizeFloatPixel(SettingsBaseEnums::OutputFormat format, float r, float g, float b, float a);

// The nearest-level tables behind quantizeFloatPixel, looked up once per image by the dithering
// loop instead of once per pixel.
struct FloatPixelQuantizer
{
    const quint8 *a, *r, *g, *b;

    explicit FloatPixelQuantizer(SettingsBaseEnums::OutputFormat format);

    static int channel(float v)
    {
        // Clamped first, so huge diffused errors stay out of the int conversion; v + 1.5 is
        // positive there, so truncation rounds half up.
        v = v < -1.0f ? -1.0f : (v > 256.0f ? 256.0f : v);
        const int rounded = int(v + 1.5f) - 1;
        return rounded < 0 ? 0 : (rounded > 255 ? 255 : rounded);
    }

    QRgb operator()(float cr, float cg, float cb, float ca) const
    {
        return (quint32(a[channel(ca)]) << 24) | (quint32(r[channel(cr)]) << 16)
            | (quint32(g[channel(cg)]) << 8) | quint32(b[channel(cb)]);
    }
};
