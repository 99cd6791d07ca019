/*
 * Tests colour reduction and quantisation. reduceImageColors turns an image with at most 256
 * distinct colours into Format_Indexed8 with a palette sorted as unsigned 32-bit values, keeping
 * dots per metre. Above 256 colours it returns the input unchanged. countImageColors maps each
 * colour to its palette index and is empty above 256. The ImageQuantizer tests create a quantizer
 * through a handle, then ask it for an indexed image within the requested colour limit, or a null
 * image when the input is empty.
 */
#include "ImageTestUtils.h"
#include "qrv_tools/lib_imageio/ColorReduction.h"
#include "qrv_tools/lib_imageio/ImageQuantizer.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace QtUniversalImageLoader;

namespace {

// Each colour gets red from the low 8 bits of x and green from x >> 8, so 256 gives exactly 256
// colours and 257 adds one with green 1; both rows repeat the same colours.
QImage withColours(int count)
{
    QImage image(count, 2, QImage::Format_ARGB32);
    for (int x = 0; x < count; ++x) {
        image.setPixel(x, 0, qRgba(x & 255, x >> 8, 3, 255));
        image.setPixel(x, 1, qRgba(x & 255, x >> 8, 3, 255));
    }
    return image;
}

TEST(ColorReduction, exactly256ColoursBecomeIndexed257StayAsTheyAre)
{
    const QImage reduced = reduceImageColors(withColours(256));
    ASSERT_EQ(reduced.format(), QImage::Format_Indexed8);
    EXPECT_EQ(reduced.colorCount(), 256);
    // Converting back to ARGB32 matches the source, so no colour was merged.
    EXPECT_EQ(reduced.convertToFormat(QImage::Format_ARGB32), withColours(256));

    // The 257-colour input keeps its own format and pixels.
    const QImage many = withColours(257).convertToFormat(QImage::Format_RGB32);
    const QImage same = reduceImageColors(many);
    EXPECT_EQ(same.format(), QImage::Format_RGB32);
    EXPECT_EQ(same, many);
    EXPECT_TRUE(countImageColors(withColours(257)).empty());
}

TEST(ColorReduction, paletteIsSortedAsUnsignedNumbers)
{
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, 0xFF000000);
    image.setPixel(1, 0, 0x00FFFFFF);
    image.setPixel(2, 0, 0xFF000000);
    // As unsigned numbers 0x00FFFFFF sorts before 0xFF000000, so transparent white gets index 0
    // even though black comes first in the image.
    const ColourIndices map = countImageColors(image);
    EXPECT_EQ(map.at(0xFF000000), 1);
    EXPECT_EQ(map.at(0x00FFFFFF), 0);
    const QImage reduced = reduceImageColors(image);
    EXPECT_EQ(reduced.colorTable(), QList<QRgb>({0x00FFFFFF, 0xFF000000}));
    // Pixel 2 is black, which sits at index 1.
    EXPECT_EQ(reduced.constScanLine(0)[2], 1);
}

TEST(ColorReduction, transparentImageHasOneEntry)
{
    QImage image(5, 4, QImage::Format_ARGB32);
    image.fill(0);
    const QImage reduced = reduceImageColors(image);
    // A fully transparent image reduces to a one-entry palette holding 0, and every index is 0.
    EXPECT_EQ(reduced.colorTable(), QList<QRgb>{0u});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(reduced.constScanLine(y)[x], 0);
}

TEST(ColorReduction, premultipliedAndIndexedInputsAndDotsPerMetre)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(200, 100, 50, 128));
    image.setPixel(1, 0, qRgba(10, 20, 30, 255));
    image.setDotsPerMeterX(1234);
    image.setDotsPerMeterY(4321);
    const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage reduced = reduceImageColors(premultiplied);
    // Straight colours in the palette, not the premultiplied words.
    ASSERT_EQ(reduced.colorCount(), 2);
    EXPECT_EQ(qAlpha(reduced.color(0)), 128);
    // The palette entry must equal the premultiplied pixel converted back, rounding included.
    EXPECT_EQ(reduced.color(0), premultiplied.convertToFormat(QImage::Format_ARGB32).pixel(0, 0));
    EXPECT_EQ(reduced.dotsPerMeterX(), 1234);
    EXPECT_EQ(reduced.dotsPerMeterY(), 4321);

    QImage indexed(2, 1, QImage::Format_Indexed8);
    indexed.setColorTable({0xFF00FF00, 0x10000000});
    indexed.scanLine(0)[0] = 0;
    indexed.scanLine(0)[1] = 1;
    const QImage sorted = reduceImageColors(indexed);
    // Indexed input is re-sorted: 0x10000000 now comes first, so the pixel that used index 0 moves
    // to index 1.
    EXPECT_EQ(sorted.colorTable(), QList<QRgb>({0x10000000, 0xFF00FF00}));
    EXPECT_EQ(sorted.constScanLine(0)[0], 1);
}

TEST(ImageQuantizer, reducesAnyImageToTheRequestedColours)
{
    const QImage image = imagetest::noiseImage(120, 80, 9, QImage::Format_ARGB32, true);
    for (float dither : {0.0f, 1.0f}) {
        // Tries no dithering and full dithering; 256 is the colour limit, as the 4-colour case
        // below shows.
        ImageQuantizerHandle q = createImageQuantizer(image, dither, 3, 256);
        const QImage out = quantizeToIndexedImage(q.get());
        ASSERT_EQ(out.format(), QImage::Format_Indexed8);
        EXPECT_LE(out.colorCount(), 256);
        EXPECT_EQ(out.size(), image.size());
        // Nearly the same picture.
        const QRgb a = image.pixel(60, 40), b = out.pixel(60, 40);
        // A tolerance of 40 on red and alpha at the centre pixel allows for dithering and palette
        // error.
        EXPECT_NEAR(qRed(a), qRed(b), 40);
        EXPECT_NEAR(qAlpha(a), qAlpha(b), 40);
    }
    ImageQuantizerHandle few = createImageQuantizer(image, 0.0f, 3, 4);
    EXPECT_LE(quantizeToIndexedImage(few.get()).colorCount(), 4);
}

TEST(ImageQuantizer, emptyImageGivesNullImage)
{
    // A null input image must give a null output rather than an error.
    ImageQuantizerHandle q = createImageQuantizer(QImage(), 0.5f, 3, 256);
    EXPECT_TRUE(quantizeToIndexedImage(q.get()).isNull());
}

} // namespace
