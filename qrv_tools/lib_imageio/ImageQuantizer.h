#pragma once
// Lossy reduction of any image to at most a given number of colours through libimagequant,
// for 8-bit PNG sheets. Order of use: create, quantise once, destroy (the handle does that).

#include <QImage>

#include <memory>
#include <vector>

struct liq_attr;
struct liq_image;

namespace QtUniversalImageLoader {

struct ImageQuantizer
{
    liq_attr *attr = nullptr;
    liq_image *image = nullptr;
    // R, G, B, A bytes per pixel, rows packed; read by image, so it must outlive it.
    std::vector<unsigned char> pixels;
    float ditherLevel = 0.0f;
    int width = 0;
    int height = 0;
};

void destroyImageQuantizer(ImageQuantizer *quantizer);

struct ImageQuantizerDeleter
{
    void operator()(ImageQuantizer *quantizer) const { destroyImageQuantizer(quantizer); }
};
using ImageQuantizerHandle = std::unique_ptr<ImageQuantizer, ImageQuantizerDeleter>;

// ditherLevel: 0 (none) to 1 (full).
ImageQuantizerHandle createImageQuantizer(const QImage &image, float ditherLevel, int speed,
                                          int maxColors);

// An 8-bit indexed image, or a null image when the library failed.
QImage quantizeToIndexedImage(ImageQuantizer *quantizer);

} // namespace QtUniversalImageLoader
