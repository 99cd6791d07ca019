#include "qrv_tools/lib_imageio/AlphaOperations.h"
#include "qrv_tools/lib_imageio/ImageCreation.h"
#include "qrv_tools/lib_imageio/ImageHash.h"

#include "PixelTestUtils.h"

#include <gtest/gtest.h>

using namespace pixeltest;

namespace {
const QRgb clearRed = 0x00FF0000, half = 0x80102030, opaque = 0xFF405060;
}

TEST(AlphaOperations, fillAndZeroTransparentPixels)
{
    const QImage src = imageFromRows({{clearRed, half, opaque, 0x01000000}});
    EXPECT_EQ(rowsOf(fillTransparentPixels(src, 0x00ABCDEF)),
              (QList<QList<QRgb>>{{0x00ABCDEF, half, opaque, 0x01000000}}));
    EXPECT_EQ(rowsOf(zeroTransparentPixels(src)), (QList<QList<QRgb>>{{0, half, opaque, 0x01000000}}));
    EXPECT_EQ(rowsOf(clearAlphaBelowThreshold(src, 0x81)),
              (QList<QList<QRgb>>{{clearRed, 0x00102030, opaque, 0x00000000}}));
    EXPECT_EQ(clearAlphaBelowThreshold(src, 0).cacheKey(), src.cacheKey());
}

TEST(AlphaOperations, opaqueInPlace)
{
    QImage all = imageFromRows({{clearRed, half, opaque}});
    setAlphaOpaque(all);
    EXPECT_EQ(rowsOf(all), (QList<QList<QRgb>>{{0xFFFF0000, 0xFF102030, opaque}}));
    QImage visible = imageFromRows({{clearRed, half, opaque}});
    setAlphaOpaqueWhereVisible(visible);
    EXPECT_EQ(rowsOf(visible), (QList<QList<QRgb>>{{clearRed, 0xFF102030, opaque}}));
}

TEST(AlphaOperations, transferTransparencyClipsToBothImages)
{
    QImage target = filledImage(4, 3, opaque);
    const QImage reference = imageFromRows({{0, opaque}, {opaque, 0}});
    transferTransparency(reference, target);
    EXPECT_EQ(rowsOf(target), (QList<QList<QRgb>>{{0x00405060, opaque, opaque, opaque},
                                                  {opaque, 0x00405060, opaque, opaque},
                                                  {opaque, opaque, opaque, opaque}}));
}

TEST(AlphaOperations, borderBlendsOverRed)
{
    QImage src = filledImage(4, 3, 0);
    src.setPixel(1, 1, 0x00FFFFFF); // inner: untouched
    src.setPixel(3, 1, qRgba(100, 200, 50, 128));
    src.setPixel(0, 1, opaque);
    const QImage out = blendBorderOverRed(src);
    EXPECT_EQ(out.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(out.pixel(1, 1), 0x00FFFFFFu);
    EXPECT_EQ(out.pixel(0, 1), opaque);
    // a = 128/255: R = 100a + 255(1 − a), G = 200a, B = 50a, each rounded half up.
    EXPECT_EQ(out.pixel(3, 1), qRgba(177, 100, 25, 255));
}

TEST(AlphaOperations, solidMeansEveryPixelOpaque)
{
    EXPECT_TRUE(isImageSolid(filledImage(3, 3, opaque)));
    EXPECT_FALSE(isImageSolid(imageFromRows({{opaque, 0xFE000000}})));
    EXPECT_TRUE(isImageSolid(QImage()));
    QImage rgb(2, 2, QImage::Format_RGB32);
    rgb.fill(0);
    EXPECT_TRUE(isImageSolid(rgb));
}

TEST(ImageHash, samplesDiagonalWalk)
{
    EXPECT_EQ(quickImageHash(QImage(0, 5, QImage::Format_ARGB32)), 0u);
    EXPECT_EQ(quickImageHash(filledImage(7, 3, 0)), 1u); // a zero hash is reported as 1
    std::mt19937 rng(1);
    const QImage a = randomImage(30, 20, rng);
    QImage b = a.copy();
    EXPECT_EQ(quickImageHash(a), quickImageHash(b));
    b.setPixel(5, 5, b.pixel(5, 5) ^ 1); // on the walk (i = 5 and 65)
    EXPECT_NE(quickImageHash(a), quickImageHash(b));
    b = a.copy();
    b.setPixel(6, 5, b.pixel(6, 5) ^ 1); // off the walk: not seen
    EXPECT_EQ(quickImageHash(a), quickImageHash(b));
}

TEST(ImageCreation, gradientRoundsHalfUpPerChannel)
{
    const QImage g = horizontalGradientImage(QSize(4, 2), 0x00000000, 0xFF0A0B0C);
    ASSERT_EQ(g.format(), QImage::Format_ARGB32);
    // Column i: from + (i / 4) × (to − from): 255 → 0, 64, 128, 191; 10 → 0, 3, 5, 8.
    EXPECT_EQ(g.pixel(0, 1), 0x00000000u);
    EXPECT_EQ(g.pixel(1, 1), qRgba(3, 3, 3, 64));
    EXPECT_EQ(g.pixel(2, 0), qRgba(5, 6, 6, 128));
    EXPECT_EQ(g.pixel(3, 0), qRgba(8, 8, 9, 191));
}
