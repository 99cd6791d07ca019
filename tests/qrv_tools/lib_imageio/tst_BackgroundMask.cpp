#include "qrv_tools/lib_imageio/BackgroundMask.h"

#include "PixelTestUtils.h"

#include <gtest/gtest.h>

using namespace pixeltest;

namespace {
const QRgb W = 0xFFFFFFFF, K = 0xFF000000, R = 0xFFFF0000, G = 0xFF00FF00, S = 0xFF123456;
}

struct CornerCase
{
    const char *name;
    QRgb topLeft, topRight, bottomLeft, bottomRight;
    QRgb expected;
    bool unambiguous;
};

void PrintTo(const CornerCase &c, std::ostream *os)
{
    *os << c.name;
}

class DetectBackground : public testing::TestWithParam<CornerCase>
{
};

TEST_P(DetectBackground, picksCornerColour)
{
    const CornerCase &c = GetParam();
    const QImage image = imageFromRows({{c.topLeft, S, c.topRight}, {S, S, S}, {c.bottomLeft, S, c.bottomRight}});
    const BackgroundColor bg = detectBackgroundColor(image);
    EXPECT_EQ(bg.color, c.expected);
    EXPECT_EQ(bg.unambiguous, c.unambiguous);
    EXPECT_EQ(hasUniformBackground(image), c.unambiguous);
}

INSTANTIATE_TEST_SUITE_P(Corners, DetectBackground, testing::Values(
    CornerCase{"fourEqual", R, R, R, R, R, true},
    CornerCase{"threeEqual", G, R, G, G, G, true},
    CornerCase{"pairAndTwoOthers", W, R, W, G, W, true},
    CornerCase{"twoPairsDarkerWins", W, W, K, K, K, false},
    CornerCase{"fourDifferentDarkest", W, R, G, K, K, false},
    CornerCase{"alphaIgnoredFirstCornerKept", 0x00FF0000, R, R, R, 0x00FF0000, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(HeuristicMask, borderModeKeepsEnclosedBackground)
{
    const QImage image = imageFromRows({
        {W, W, W, W, W},
        {W, K, K, K, W},
        {W, K, W, K, W},
        {W, K, K, K, W},
        {W, W, W, W, W},
    });
    const QImage border = applyHeuristicMaskFromBorder(image);
    EXPECT_EQ(border.pixel(0, 0), 0u);
    EXPECT_EQ(border.pixel(4, 2), 0u);
    EXPECT_EQ(border.pixel(2, 2), W); // the enclosed hole stays
    EXPECT_EQ(border.pixel(1, 1), K);

    const QImage whole = applyHeuristicMask(image, true);
    EXPECT_EQ(whole.pixel(2, 2), 0u);
    EXPECT_EQ(whole.pixel(1, 1), K);
}

TEST(HeuristicMask, diagonalContactDoesNotConnect)
{
    // Four-connected fill: background touching the border only by a corner stays.
    const QImage image = imageFromRows({
        {W, K, W},
        {K, W, K},
        {W, K, W},
    });
    const QImage out = applyHeuristicMaskFromBorder(image);
    EXPECT_EQ(out.pixel(1, 1), W);
    EXPECT_EQ(out.pixel(0, 0), 0u);
}

TEST(HeuristicMask, emptyOrPaletteImages)
{
    const QImage empty(0, 3, QImage::Format_Indexed8);
    EXPECT_TRUE(applyHeuristicMask(empty, false).isNull());
    EXPECT_FALSE(hasUniformBackground(empty));

    QImage palette(3, 3, QImage::Format_Indexed8);
    palette.setColorTable({W, K});
    palette.fill(0);
    palette.setPixel(1, 1, 1);
    const QImage out = applyHeuristicMask(palette, false);
    EXPECT_EQ(out.format(), QImage::Format_ARGB32);
    EXPECT_EQ(out.pixel(0, 0), 0u);
    EXPECT_EQ(out.pixel(1, 1), K);
}
