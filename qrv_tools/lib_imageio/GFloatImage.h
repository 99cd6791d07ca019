#pragma once
// Float working image of error diffusion: four floats R, G, B, A per pixel (0..255 scale),
// so diffused errors can push channels beyond the 8-bit range without clipping in between.
// It takes 16 bytes per pixel for the length of one dithering call.

#include <QImage>

#include <array>
#include <memory>

class GFloatImage
{
public:
    // With premultiplied, R, G and B are multiplied by A / 255.
    GFloatImage(const QImage &image, bool premultiplied);
    virtual ~GFloatImage();
    GFloatImage(const GFloatImage &) = delete;
    GFloatImage &operator=(const GFloatImage &) = delete;

    int width() const { return mWidth; }
    int height() const { return mHeight; }

    // Four zeros outside the image.
    std::array<float, 4> pixel(int x, int y) const;
    // The four channels of a pixel inside the image.
    float *pixelData(int x, int y) { return mPixels.get() + 4 * (qsizetype(y) * mWidth + x); }

private:
    int mWidth = 0;
    int mHeight = 0;
    std::unique_ptr<float[]> mPixels;
};
