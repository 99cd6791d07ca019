// Results derived from a packed layout: scaled variants and normal-map sheets.

#include "TestSprites.h"

#include "packer/LayoutTransfer.h"
#include "packer/PackerCore.h"
#include "sprites/Animation.h"

#include <gtest/gtest.h>

namespace {

QSharedPointer<VariationParameters> scaled(double scale)
{
    VariationSettings settings;
    settings.variants.append(ScalingVariant(scale, true));
    settings.borderPadding = 3;
    return QSharedPointer<VariationParameters>::create(settings, 0);
}

struct Layout
{
    PackedResult result;
    QList<QSharedPointer<Sprite>> sprites;
};

Layout layout(QSize sheetSize)
{
    Layout l;
    PackedTexture texture = PackedTexture::create(0, 0);
    texture.setSize(sheetSize);
    for (int i = 0; i < 2; ++i) {
        const auto s = testsprites::sprite(QStringLiteral("s%1").arg(i), QSize(10, 10));
        l.sprites.append(s);
        PackedSprite p(s);
        p.setPosition(20 * i, 0);
        texture.addSprite(p);
    }
    l.result.addTexture(texture);
    l.result.setVariationParameters(scaled(1.0));
    return l;
}

struct SizeCase
{
    const char *name;
    double scale;
    QSize expected;
};

void PrintTo(const SizeCase &c, std::ostream *os)
{
    *os << c.name;
}

class ScaledSheetSize : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(ScaledSheetSize, RoundsHalvesAwayFromZero)
{
    const Layout l = layout(QSize(1000, 501));
    const auto variant = scaled(GetParam().scale);
    const PackedResult r = createScaledResult(indexSpritesById(l.sprites), l.result, variant);
    ASSERT_EQ(r.textures().size(), 1);
    EXPECT_EQ(r.textures().first().size(), GetParam().expected);
    EXPECT_EQ(r.textures().first().borderPadding(), 3);
    EXPECT_EQ(r.variationParameters(), variant);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaledSheetSize,
                         ::testing::Values(SizeCase{"Half", 0.5, QSize(500, 251)},
                                           SizeCase{"Double", 2.0, QSize(2000, 1002)},
                                           SizeCase{"Same", 1.0, QSize(1000, 501)}),
                         [](const ::testing::TestParamInfo<SizeCase> &info) { return std::string(info.param.name); });

TEST(LayoutTransfer, SpriteWithoutReplacementIsDroppedAndSheetKeepsItsSize)
{
    const Layout l = layout(QSize(64, 32));
    SpritesById byId = indexSpritesById(l.sprites);
    byId.erase(l.sprites.at(1)->sourceId());
    const PackedResult r = createScaledResult(byId, l.result, scaled(1.0));
    ASSERT_EQ(r.textures().first().sprites().size(), 1);
    EXPECT_EQ(r.textures().first().sprites().first().sprite(), l.sprites.at(0));
    EXPECT_EQ(r.textures().first().size(), QSize(64, 32));
}

TEST(LayoutTransfer, scaledSheetKeepsTheNameOfItsSheetList)
{
    Layout l = layout(QSize(64, 32));
    l.result.textures().first().setName(QStringLiteral("ui"));
    const PackedResult r = createScaledResult(indexSpritesById(l.sprites), l.result, scaled(0.5));
    ASSERT_EQ(r.textures().size(), 1);
    EXPECT_EQ(r.textures().first().name(), QStringLiteral("ui"));
}

TEST(LayoutTransfer, LaterSpriteOfOneIdWins)
{
    const auto a = testsprites::sprite(QStringLiteral("a"), QSize(4, 4));
    const auto b = QSharedPointer<Sprite>::create(a->source(), 0, false, testsprites::variation());
    EXPECT_EQ(spriteWithId(indexSpritesById({a, b}), a->sourceId()), b);
}

TEST(LayoutTransfer, NormalMapResultWithoutNormalMapsHasEmptySheetsAndKeepsAnimations)
{
    Layout l = layout(QSize(64, 32));
    l.result.setAnimations({Animation()});
    const PackedResult r = createNormalMapResult(l.result);
    ASSERT_EQ(r.textures().size(), 1);
    EXPECT_TRUE(r.textures().first().sprites().isEmpty());
    EXPECT_EQ(r.textures().first().size(), QSize(64, 32));
    EXPECT_TRUE(r.nonFittingSprites().isEmpty());
    EXPECT_EQ(r.animations().size(), 1);
    EXPECT_EQ(r.variationParameters(), l.result.variationParameters());
    // The source result is left as it was.
    EXPECT_EQ(l.result.textures().first().sprites().size(), 2);
}

} // namespace
