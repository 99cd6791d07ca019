/*
 * Tests for bleedIntoTransparentPixels, which gives pixels of zero alpha the RGB of a nearby
 * visible pixel within a maximum distance. When its last argument is false, bled pixels keep alpha
 * 0; when it is true, they also take the source alpha. Results are compared row by row through
 * rowsOf. The last test checks a large random image against a brute-force search for the nearest
 * visible pixel.
 */
#include "qrv_tools/lib_imageio/BorderBleeding.h"

#include "PixelTestUtils.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pixeltest;

namespace {
// red is opaque and blue has alpha 0x80; clear has zero alpha but non-zero RGB, so a pixel that
// was bled can be told from one left alone.
const QRgb red = 0xFFFF0000, blue = 0x800000FF, clear = 0x00123456;
}

TEST(BorderBleeding, withoutVisiblePixelsNothingChanges)
{
    const QImage src = filledImage(5, 4, clear);
    // With no pixel of non-zero alpha, even the RGB of the transparent pixels must come back
    // unchanged.
    EXPECT_EQ(rowsOf(bleedIntoTransparentPixels(src, 10, false)), rowsOf(src));
}

TEST(BorderBleeding, nearestColourWithinDistance)
{
    const QImage src = imageFromRows({{red, clear, clear, clear, clear, clear, clear, blue}});
    const QImage out = bleedIntoTransparentPixels(src, 2, false);
    // Distance 2 reaches indices 1 and 2 from red and 5 and 6 from blue, which take those RGBs at
    // alpha 0; indices 3 and 4 are 3 away from the nearer end and stay clear.
    EXPECT_EQ(rowsOf(out), (QList<QList<QRgb>>{{red, 0x00FF0000, 0x00FF0000, clear, clear, 0x000000FF, 0x000000FF, blue}}));
    const QImage withAlpha = bleedIntoTransparentPixels(src, 3, true);
    // At distance 3, index 3 is 3 from red and 4 from blue, so it goes red; index 4 is the mirror
    // case and goes blue. With the flag set, bled blue keeps its alpha of 0x80.
    EXPECT_EQ(rowsOf(withAlpha), (QList<QList<QRgb>>{{red, red, red, red, blue, blue, blue, blue}}));
}

TEST(BorderBleeding, negativeDistanceChangesNothing)
{
    const QImage src = imageFromRows({{red, clear}});
    // A negative distance returns the source unchanged even with the alpha flag set.
    EXPECT_EQ(rowsOf(bleedIntoTransparentPixels(src, -1, true)), rowsOf(src));
}

// Large enough to span several work tiles; every bled pixel must take the colour of a visible
// pixel at (nearly) the least distance, and pixels out of reach stay.
TEST(BorderBleeding, agreesWithExhaustiveSearchAcrossTiles)
{
    std::mt19937 rng(21);
    const int w = 600, h = 300, maxDistance = 4;
    // Starts all zero, so a pixel out of reach must stay exactly 0 rather than merely transparent.
    QImage src = filledImage(w, h, 0);
    std::uniform_int_distribution<int> px(0, w - 1), py(0, h - 1);
    for (int i = 0; i < 900; ++i)
        src.setPixel(px(rng), py(rng), 0xFF000000 | (rng() & 0xFFFFFF));
    // A sprite edge right on a tile seam.
    for (int y = 0; y < h; ++y)
        src.setPixel(255, y, 0xFF00FF00);
    const QImage out = bleedIntoTransparentPixels(src, maxDistance, false);
    // The brute-force window is two pixels wider than maxDistance, so candidates near the
    // tolerance band are still found.
    const int reach = maxDistance + 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb before = src.pixel(x, y);
            if (qAlpha(before) > 0) {
                ASSERT_EQ(out.pixel(x, y), before);
                continue;
            }
            // 1e9 marks that no visible pixel lies inside the window.
            double best = 1e9;
            for (int qy = std::max(0, y - reach); qy <= std::min(h - 1, y + reach); ++qy)
                for (int qx = std::max(0, x - reach); qx <= std::min(w - 1, x + reach); ++qx)
                    if (qAlpha(src.pixel(qx, qy)) > 0) {
                        const int dx = x - qx, dy = y - qy;
                        const double d = std::hypot(dx, dy);
                        const double g1 = std::max(std::abs(dx), std::abs(dy)) / d;
                        const double g2 = std::min(std::abs(dx), std::abs(dy)) / d;
                        // Subtracts half the pixel's extent along the direction. For dx=3, dy=0
                        // the result is 3 - 0.5 = 2.5; for dx=3, dy=4 it is 5 - 0.5 * (0.8 + 0.6)
                        // = 4.3.
                        best = std::min(best, d - 0.5 * (g1 + g2)); // whole pixel: edge at its border
                    }
            const QRgb after = out.pixel(x, y);
            // Bleeding without the flag never makes a pixel visible.
            ASSERT_EQ(qAlpha(after), 0);
            // Pixels clearly in reach (best ≤ 3.7 here) must carry the RGB of some visible pixel
            // whose centre lies within best + 1. The band from 3.7 to 4.3 accepts either outcome.
            if (best <= maxDistance - 0.3) {
                bool found = false;
                for (int qy = std::max(0, y - reach); qy <= std::min(h - 1, y + reach) && !found; ++qy)
                    for (int qx = std::max(0, x - reach); qx <= std::min(w - 1, x + reach) && !found; ++qx)
                        found = qAlpha(src.pixel(qx, qy)) > 0 && (src.pixel(qx, qy) & 0xFFFFFF) == after
                            && std::hypot(x - qx, y - qy) <= best + 1.0;
                ASSERT_TRUE(found) << x << "," << y;
            } else if (best > maxDistance + 0.3) {
                ASSERT_EQ(after, 0u) << x << "," << y;
            }
        }
}
