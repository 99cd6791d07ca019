#include "sprites/ImageFileSuffix.h"
#include "sprites/NinePatch.h"

#include <gtest/gtest.h>

namespace {

const QStringList kSuffixes{QStringLiteral("png"), QStringLiteral("jpg")};

QImage framedImage(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(qRgba(10, 200, 30, 255));
    for (int x = 0; x < w; ++x) {
        image.setPixel(x, 0, 0);
        image.setPixel(x, h - 1, 0);
    }
    for (int y = 0; y < h; ++y) {
        image.setPixel(0, y, 0);
        image.setPixel(w - 1, y, 0);
    }
    return image;
}

TEST(ImageFileSuffix, keepsSpellingAndIgnoresUnknownSuffixes)
{
    EXPECT_EQ(imageFileSuffix("Hero.PNG", kSuffixes), "PNG");
    EXPECT_EQ(imageFileSuffix("hero", kSuffixes), "");
    EXPECT_EQ(imageFileSuffix("png", kSuffixes), "");
    EXPECT_EQ(removeImageFileSuffix("hero.psd", kSuffixes), "hero.psd");
    EXPECT_EQ(removeImageFileSuffix("walk.9.png", kSuffixes), "walk.9");
    EXPECT_EQ(removeImageFileSuffix("dir/a.jpg", kSuffixes), "dir/a");
}

TEST(NinePatch, decodesStretchAndPaddingFromFrameMarks)
{
    QImage image = framedImage(12, 12);
    for (int x = 4; x <= 7; ++x)
        image.setPixel(x, 0, 0xFF000000);
    for (int y = 3; y <= 8; ++y)
        image.setPixel(0, y, 0xFF000000);
    ASSERT_TRUE(isNinePatch("walk.9.png", image));
    const NinePatch patch = decodeNinePatch(image);
    EXPECT_EQ(patch.image.size(), QSize(10, 10));
    EXPECT_EQ(patch.image.pixel(0, 0), qRgba(10, 200, 30, 255));
    EXPECT_EQ(patch.stretchRect, QRect(3, 2, 4, 6));
    // Bottom row and right column carry no marks.
    EXPECT_EQ(patch.paddingRect, QRect(0, 0, 0, 0));

    const QImage bytes = image.convertToFormat(QImage::Format_RGBA8888);
    EXPECT_TRUE(isNinePatch("walk.9.png", bytes));
    EXPECT_EQ(decodeNinePatch(bytes).stretchRect, QRect(3, 2, 4, 6));
}

TEST(NinePatch, onlyTheFirstRunOfAnEdgeCountsAndARunMayReachTheCorner)
{
    QImage image = framedImage(8, 8);
    image.setPixel(2, 7, 0xFF000000);
    image.setPixel(5, 7, 0xFF000000);
    image.setPixel(6, 7, 0xFF000000);
    for (int y = 1; y <= 6; ++y)
        image.setPixel(7, y, 0xFF000000);
    const NinePatch patch = decodeNinePatch(image);
    EXPECT_EQ(patch.paddingRect, QRect(1, 0, 1, 6));
}

struct FrameCase
{
    const char *name;
    QString spriteName;
    QSize size;
    QRgb framePixel;
    bool expected;
};
void PrintTo(const FrameCase &c, std::ostream *os) { *os << c.name; }

class NinePatchRecognition : public ::testing::TestWithParam<FrameCase> {};

TEST_P(NinePatchRecognition, needsNameSizeAndCleanFrame)
{
    const FrameCase &c = GetParam();
    QImage image = framedImage(c.size.width(), c.size.height());
    image.setPixel(0, c.size.height() / 2, c.framePixel);
    EXPECT_EQ(isNinePatch(c.spriteName, image), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NinePatchRecognition,
    ::testing::Values(FrameCase{"plain", "a.9.png", {5, 5}, 0, true},
                      FrameCase{"upperCaseSuffix", "button.9.PNG", {5, 5}, 0, true},
                      FrameCase{"transparentColouredFramePixel", "a.9.png", {5, 5}, qRgba(255, 0, 0, 0), true},
                      FrameCase{"noImageSuffixButDotNine", "button.9", {5, 5}, 0, true},
                      FrameCase{"semiTransparentFramePixel", "a.9.png", {5, 5}, qRgba(0, 0, 0, 128), false},
                      FrameCase{"opaqueRedFramePixel", "a.9.png", {5, 5}, qRgba(255, 0, 0, 255), false},
                      FrameCase{"nineInsideName", "button.9x.png", {5, 5}, 0, false},
                      FrameCase{"tooNarrow", "a.9.png", {2, 40}, 0, false}));

TEST(NinePatch, nullImageIsNoNinePatch)
{
    EXPECT_FALSE(isNinePatch("a.9.png", QImage()));
    const NinePatch patch = decodeNinePatch(QImage());
    EXPECT_TRUE(patch.image.isNull());
    EXPECT_TRUE(patch.stretchRect.isNull());
}

TEST(NinePatch, nameWithoutSuffixDropsTheLastDotNine)
{
    EXPECT_EQ(nameWithoutNinePatchSuffix("button.9.png"), "button.png");
    EXPECT_EQ(nameWithoutNinePatchSuffix("a.9b.9.png"), "a.9b.png");
    EXPECT_EQ(nameWithoutNinePatchSuffix("plain.png"), "plain.png");
}

} // namespace
