#include "packer/TestSprites.h"

#include "settings/SettingsBase.h"
#include "sprites/PackedResult.h"

#include <gtest/gtest.h>

namespace {

using testsprites::sprite;
using B = AlgorithmBasicSettingsEnums;

PackedTexture sheet(const QSize &size, const QList<QPair<QString, QSize>> &sprites,
                    const testsprites::SourceOptions &options = {})
{
    PackedTexture texture = PackedTexture::create(0, 0);
    texture.setSize(size);
    int x = 0;
    for (const auto &[name, s] : sprites) {
        PackedSprite p(sprite(name, s, options));
        p.setPosition(x, 0);
        x += s.width();
        texture.addSprite(p);
    }
    return texture;
}

using testsprites::names;

} // namespace

TEST(PackedResultTest, emptyResultsAndOnlyNonFitting)
{
    PackedResult a, b;
    EXPECT_FALSE(a.isBetterThan(b));
    EXPECT_FALSE(b.isBetterThan(a));
    PackedResult nonFitting;
    nonFitting.setNonFittingSprites({PackedSprite(sprite("x", {5, 5}))});
    EXPECT_TRUE(nonFitting.isBetterThan(a));
    EXPECT_FALSE(a.isBetterThan(nonFitting));
    EXPECT_EQ(a.freeAreaRatio(), 0.0f);
    PackedResult zero;
    zero.addTexture(sheet(QSize(0, 0), {}));
    EXPECT_EQ(zero.freeAreaRatio(), 0.0f);
}

TEST(PackedResultTest, betterMeansMorePixelsThenLessFreeThenSmallerThenFewerTurned)
{
    PackedResult more, fewer;
    more.addTexture(sheet({100, 100}, {{"a", {10, 10}}, {"b", {10, 10}}}));
    fewer.addTexture(sheet({50, 50}, {{"a", {10, 10}}}));
    EXPECT_TRUE(more.isBetterThan(fewer));
    EXPECT_FALSE(fewer.isBetterThan(more));

    PackedResult tight, loose;
    tight.addTexture(sheet({20, 10}, {{"a", {10, 10}}, {"b", {10, 10}}}));
    loose.addTexture(sheet({40, 10}, {{"a", {10, 10}}, {"b", {10, 10}}}));
    EXPECT_TRUE(tight.isBetterThan(loose));

    PackedResult upright, turned;
    upright.addTexture(sheet({20, 10}, {{"a", {10, 10}}, {"b", {10, 10}}}));
    turned.addTexture(sheet({20, 10}, {{"a", {10, 10}}, {"b", {10, 10}}}));
    PackedSprite t = turned.textures()[0].sprites()[0];
    t.setRotation(90);
    EXPECT_TRUE(upright.isBetterThan(turned));
    EXPECT_FALSE(turned.isBetterThan(upright));
    EXPECT_FALSE(upright.isBetterThan(upright.clone()));
}

TEST(PackedResultTest, sharedHandlesSeeChangesButClonesDoNot)
{
    VariationSettings settings;
    settings.variants.append(ScalingVariant());
    auto variation = QSharedPointer<VariationParameters>::create(settings, 0);
    PackedResult result;
    result.setVariationParameters(variation);
    result.addTexture(sheet({10, 10}, {{"a", {1, 1}}}));
    const PackedResult copy = result;
    const PackedResult clone = result.clone();
    result.addTexture(sheet({10, 10}, {{"b", {1, 1}}}));
    EXPECT_EQ(copy.textures().size(), 2);
    EXPECT_EQ(clone.textures().size(), 1);
    EXPECT_FALSE(clone.textures()[0].sharesRecordWith(result.textures()[0]));
    EXPECT_EQ(clone.variationParameters().data(), variation.data());
}

TEST(PackedResultTest, handedOutListsAreSortedAndAliasesOnlyInAllSprites)
{
    PackedResult result;
    result.addTexture(sheet({100, 10}, {{"b10", {1, 1}}, {"b2", {1, 1}}}));
    auto lost = sprite("a", {5, 5});
    lost->addAlias(sprite("a_alias", {5, 5}));
    auto withNormalMap = sprite("n", {5, 5});
    withNormalMap->setNormalMapSource(testsprites::source("n_normal"));
    PackedSprite normal(withNormalMap);
    PackedSprite normalCopy = PackedSprite::createNormalMapSprite(normal);
    result.setNonFittingSprites({PackedSprite(lost), normalCopy});
    EXPECT_EQ(names(result.allSprites()), (QStringList{"a", "a_alias", "b2", "b10", "n_normal"}));
    EXPECT_EQ(names(result.sprites()), (QStringList{"a", "b2", "b10"}));
}

TEST(PackedResultTest, normalMapSheetsTurnTransparentOnceOneIsNotSolid)
{
    PackedResult result;
    PackedTexture solid = sheet({10, 10}, {{"s", {2, 2}}});
    solid.setNormalMap();
    result.addNormalMapTexture(solid);
    EXPECT_TRUE(result.normalMapsOpaque());
    EXPECT_EQ(result.normalMapTextures()[0].backgroundColor(), 0xff7f7fffu);

    PackedTexture seeThrough = sheet({10, 10}, {{"t", {2, 2}}}, {"sheet", false});
    seeThrough.setNormalMap();
    result.addNormalMapTexture(seeThrough);
    EXPECT_FALSE(result.normalMapsOpaque());
    for (const PackedTexture &t : result.normalMapTextures())
        EXPECT_EQ(t.backgroundColor(), 0x007f7fffu);

    PackedTexture later = sheet({10, 10}, {{"u", {2, 2}}});
    later.setNormalMap();
    result.addNormalMapTexture(later);
    EXPECT_FALSE(result.normalMapsOpaque());
    EXPECT_EQ(result.normalMapTextures()[2].backgroundColor(), 0x007f7fffu);
}

TEST(PackedResultTest, applySettingsTakesBasicOrderOnlyForBasic)
{
    auto settings = QSharedPointer<SettingsBase>::create();
    settings->algorithmSettings()->basic()->setSortBy(B::Width);
    settings->algorithmSettings()->basic()->setOrder(B::Descending);
    PackedResult result;
    result.addTexture(sheet({30, 10}, {{"a", {5, 5}}, {"b", {9, 9}}}));
    for (int algorithm : {1, 2, 3}) {
        settings->algorithmSettings()->setAlgorithm(AlgorithmSettingsEnums::AlgorithmId(algorithm));
        result.applySettings(settings);
        EXPECT_EQ(result.spriteSortKey(), B::Name);
        EXPECT_EQ(result.spriteSortOrder(), B::Ascending);
    }
    settings->algorithmSettings()->setAlgorithm(AlgorithmSettingsEnums::Basic);
    result.applySettings(settings);
    EXPECT_EQ(result.spriteSortKey(), B::Width);
    result.sortSprites();
    EXPECT_EQ(names(result.textures()[0].sprites()), (QStringList{"b", "a"}));
}
