#pragma once
// Error-diffusion dithering to a 16-bit output format: each pixel is mapped to the nearest
// level and its error pushed onto pixels not yet visited, so areas keep their mean colour
// instead of banding. Rows run top to bottom, each left to right.

#include "settings/SettingsEnums.h"

#include <QImage>

// kernel: FloydSteinberg(Alpha) spreads 7/16, 3/16, 5/16, 1/16; Atkinson(Alpha) spreads 1/8 to
// six pixels and drops the rest. Colour errors are weighted by the pixel's alpha, so a
// transparent pixel passes none on; alpha errors spread only with alphaDither. premultiply
// reduces premultiplied colour. Returns Format_ARGB32.
QImage ditherImage(QImage image, SettingsBaseEnums::OutputFormat format,
                   SettingsBaseEnums::DitherType kernel, bool alphaDither, bool premultiply);
