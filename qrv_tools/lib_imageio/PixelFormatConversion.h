#pragma once
// Bringing a prepared sprite to what the sheet's output pixel format can hold, before it is
// placed, so that the packer, the alias search and the writer all see the final pixels:
// composing over the background for formats without alpha, reducing 16-bit formats by the
// chosen dithering, turning the alpha formats into grey, and premultiplying when asked.

#include "settings/SettingsEnums.h"
#include "settings/TextureFormatQueries.h"

#include <QColor>
#include <QImage>

// backgroundColor is used opaque; pvrTextureFormat is true for the PVR containers (there
// ALPHA_INTENSITY is left to the texture encoder). Fully transparent pixels of the input stay
// transparent black in formats without alpha, unless alpha is discarded.
QImage convertToOutputPixelFormat(QImage image, SettingsBaseEnums::OutputFormat format,
                                  QColor backgroundColor, SettingsBaseEnums::DitherType dither,
                                  SettingsBaseEnums::AlphaHandling alphaHandling,
                                  bool pvrTextureFormat);


// In place: every pixel whose reference pixel has alpha 0 becomes 0 (the area both cover).
void restoreTransparentPixels(QImage &image, const QImage &reference);

// Opaque grey R = G = B = alpha, in Format_ARGB32 or in the given format.
QImage alphaToGrey(const QImage &image, QImage::Format format = QImage::Format_ARGB32);
// Grey of the colour's mean, round((R + G + B) / 3); alpha kept. Format_ARGB32.
QImage intensityToGrey(const QImage &image);
// The image painted over an opaque fill of color (source-over); with DiscardAlpha the image
// as it is.
QImage composeOverColor(const QImage &image, SettingsBaseEnums::AlphaHandling alphaHandling,
                        QColor color);
