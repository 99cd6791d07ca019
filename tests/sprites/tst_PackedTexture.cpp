#include "packer/TestSprites.h"

#include "settings/SettingsEnums.h"
#include "sprites/PackedTexture.h"

#include <gtest/gtest.h>

namespace {

using testsprites::sprite;
using F = SettingsBaseEnums;

PackedSprite placed(const QString &name, const QSize &size, int x, int y, int rotation = 0,
                    const testsprites::SourceOptions &options = {}, int extrude = 0)
{
    PackedSprite p(sprite(name, size, options, extrude));
    p.setPosition(x, y);
    p.setRotation(rotation);
    return p;
}

struct FreeAreaCase
{
    const char *name;
    QSize size;
    int border, shape;
    QList<QSize> sprites;
    qint64 expected;
};

void PrintTo(const FreeAreaCase &c, std::ostream *os) { *os << c.name; }

class FreeAreaTest : public ::testing::TestWithParam<FreeAreaCase>
{
};

struct ColourCase
{
    const char *name;
    int format;
    bool normalMap;
    bool opaque;
    QRgb colour;
    QRgb expected;
    bool hasAlpha;
};

void PrintTo(const ColourCase &c, std::ostream *os) { *os << c.name; }

class BackgroundColourTest : public ::testing::TestWithParam<ColourCase>
{
};

} // namespace

TEST_P(FreeAreaTest, usableAreaMinusPaddedSprites)
{
    const FreeAreaCase &c = GetParam();
    PackedTexture texture = PackedTexture::create(c.border, c.shape);
    texture.setSize(c.size);
    int i = 0;
    for (const QSize &s : c.sprites)
        texture.addSprite(placed(QString("s%1").arg(i++), s, 0, 0));
    EXPECT_EQ(texture.freeArea(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FreeAreaTest,
                         ::testing::Values(FreeAreaCase{"emptyWithShapePadding", {0, 0}, 0, 2, {}, 4},
                                           FreeAreaCase{"bordersEatTheSheet", {10, 100}, 6, 2, {}, 0},
                                           FreeAreaCase{"paddedSpritesSubtracted", {100, 100}, 1, 1, {{9, 9}, {19, 4}}, 99 * 99 - 100 - 100},
                                           FreeAreaCase{"overfullIsZero", {10, 10}, 0, 0, {{10, 10}, {5, 5}}, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(BackgroundColourTest, fillColour)
{
    const ColourCase &c = GetParam();
    PackedTexture texture = PackedTexture::create();
    if (c.normalMap)
        texture.setNormalMap();
    EXPECT_EQ(texture.setBackgroundColor(c.format, c.colour, c.opaque), c.hasAlpha);
    EXPECT_EQ(texture.backgroundColor(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BackgroundColourTest,
    ::testing::Values(ColourCase{"alphaColourSheetIsTransparent", F::RGBA8888, false, true, 0xff112233u, 0u, true},
                      ColourCase{"alphaNormalMapDefault", F::RGBA8888, true, true, 0u, 0xff7f7fffu, true},
                      ColourCase{"alphaNormalMapNotOpaque", F::RGBA8888, true, false, 0u, 0x007f7fffu, true},
                      ColourCase{"alphaNormalMapOwnColour", F::DXT5, true, true, 0x80102030u, 0x80102030u, true},
                      ColourCase{"rgbSheetUnsetIsBlack", F::RGB888, false, true, 0u, 0xff000000u, false},
                      ColourCase{"rgbSheetTakesColourOpaque", F::RGB565, false, true, 0x00405060u, 0xff405060u, false},
                      ColourCase{"alphaOnlyFormatIsBlack", F::ALPHA, false, true, 0x00405060u, 0xff000000u, false},
                      ColourCase{"etc1AlphaIsBlack", F::ETC1_A, false, true, 0x00405060u, 0xff000000u, false},
                      ColourCase{"rgbNormalMap", F::ETC1_RGB, true, false, 0u, 0xff7f7fffu, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PackedTextureTest, aliasesFollowTheirSpriteInAllSpritesOnly)
{
    auto main = sprite("main", {10, 10});
    main->addAlias(sprite("alias", {10, 10}));
    PackedTexture texture = PackedTexture::create(0, 0);
    texture.addSprite(PackedSprite(main));
    texture.addSprite(placed("other", {5, 5}, 20, 0));
    EXPECT_EQ(texture.sprites().size(), 2);
    QStringList all;
    for (const PackedSprite &p : texture.allSprites())
        all << p.fullName();
    EXPECT_EQ(all, (QStringList{"main", "alias", "other"}));
}

TEST(PackedTextureTest, emptyNameIsStillAdded)
{
    PackedTexture texture;
    texture.addSprite(placed("", {4, 4}, 0, 0));
    EXPECT_EQ(texture.sprites().size(), 1);
}

TEST(PackedTextureTest, statisticsOverPlacedSprites)
{
    PackedTexture texture = PackedTexture::create(3, 1);
    texture.setSize(QSize(200, 100));
    texture.addSprite(placed("a", {10, 20}, 3, 3));
    texture.addSprite(placed("b", {10, 20}, 20, 3, 90, {"sheet", false}, 2));
    EXPECT_EQ(texture.spritePixelArea(), 400);
    EXPECT_EQ(texture.usedArea(), 2 * 11 * 21);
    EXPECT_EQ(texture.rotatedSpriteCount(), 1);
    EXPECT_FALSE(texture.allSpritesSolid());
    EXPECT_EQ(texture.area(), 20000);
    // b's frame: (22, 5) 6 x 16 turned into 16 x 6, grown by its extrusion of 2 to reach
    // x = 39; a reaches y = 22; then the border of 3 on every side.
    EXPECT_EQ(texture.usedRect(), QRect(QPoint(0, 0), QPoint(42, 25)));

    const PackedTexture empty = PackedTexture::create(4, 0);
    EXPECT_EQ(empty.usedRect(), QRect(-4, -4, 8, 8));
    EXPECT_TRUE(empty.allSpritesSolid());
}

TEST(PackedTextureTest, cloneIsIndependentAndForgetsFileNames)
{
    PackedTexture texture = PackedTexture::create(1, 2);
    texture.setSize(QSize(64, 32));
    texture.setName("sheet0");
    texture.setAbsoluteFileName("/out/sheet0.png");
    texture.setNormalMapAbsoluteFileName("/out/n/sheet0_n.png");
    texture.addSprite(placed("a", {4, 4}, 1, 1));
    EXPECT_EQ(texture.normalMapFileName(), "n/sheet0_n.png");

    const PackedTexture copy = texture.clone();
    EXPECT_FALSE(copy.sharesRecordWith(texture));
    EXPECT_TRUE(copy.absoluteFileName().isEmpty());
    EXPECT_TRUE(copy.normalMapAbsoluteFileName().isEmpty());
    EXPECT_EQ(copy.name(), "sheet0");
    EXPECT_EQ(copy.size(), QSize(64, 32));
    ASSERT_EQ(copy.sprites().size(), 1);
    EXPECT_FALSE(copy.sprites()[0].sharesRecordWith(texture.sprites()[0]));

    PackedTexture shared = texture;
    shared.setName("renamed");
    EXPECT_EQ(texture.name(), "renamed");
    EXPECT_EQ(copy.name(), "sheet0");
}
