// Keys of the layout cache: every input that changes a trial's outcome tells keys apart, equal
// inputs give equal keys and hashes, and the cache stays within its budget.
#include "TestSprites.h"

#include "packer/AlgorithmParameter.h"
#include "packer/LayoutCache.h"
#include "packer/LayoutCacheKey.h"
#include "polygon/PolygonHash.h"

#include <gtest/gtest.h>

#include <functional>

using namespace testsprites;

namespace {

struct KeyChange
{
    const char *name;
    std::function<void(AlgorithmParameter &)> change;
};

void PrintTo(const KeyChange &c, std::ostream *os) { *os << c.name; }

const QList<QSharedPointer<Sprite>> &keySprites()
{
    static const QList<QSharedPointer<Sprite>> sprites = randomSprites(17, 6, 4, 20);
    return sprites;
}

AlgorithmParameter baseParameter()
{
    AlgorithmParameter p = parameter(keySprites());
    p.setTextureSize(QSize(256, 128));
    return p;
}

const KeyChange keyChanges[] = {
    {"textureSize", [](AlgorithmParameter &p) { p.setTextureSize(QSize(128, 256)); }},
    {"maxTextureSize", [](AlgorithmParameter &p) { p.setMaxTextureSize(QSize(2000, 2000)); }},
    {"takeFirstFit", [](AlgorithmParameter &p) { p.setTakeFirstFit(true); }},
    {"textureSizeFactor", [](AlgorithmParameter &p) { p.setTextureSizeFactor(4); }},
    {"fixedTextureSize", [](AlgorithmParameter &p) { p.setFixedTextureSize(QSize(256, -1)); }},
    {"rotation", [](AlgorithmParameter &p) { p.setAllowRotation(false); }},
    {"shapePadding", [](AlgorithmParameter &p) { p.setShapePadding(1); }},
    {"borderPadding", [](AlgorithmParameter &p) { p.setBorderPadding(1); }},
    {"baseFactor", [](AlgorithmParameter &p) { p.setBaseFactor(2); }},
    {"forceSquared", [](AlgorithmParameter &p) { p.setForceSquared(true); }},
    {"multiPack", [](AlgorithmParameter &p) { p.setMultiPack(1); }},
    {"sizeConstraints", [](AlgorithmParameter &p) { p.setSizeConstraints(0); }},
    {"blockSize", [](AlgorithmParameter &p) { p.setCompressionBlockSize(QSize(4, 4)); }},
    {"spriteOrder", [](AlgorithmParameter &p) {
         QList<QSharedPointer<Sprite>> s = p.sprites();
         s.swapItemsAt(0, 1);
         p.setSprites(s);
     }},
    {"spriteRemoved", [](AlgorithmParameter &p) {
         QList<QSharedPointer<Sprite>> s = p.sprites();
         s.removeLast();
         p.setSprites(s);
     }},
};

class KeyInputs : public ::testing::TestWithParam<KeyChange>
{
};

} // namespace

TEST_P(KeyInputs, changeGivesAnotherKey)
{
    AlgorithmParameter changed = baseParameter();
    GetParam().change(changed);
    const LayoutCacheKeyPtr a = createLayoutCacheKey(AlgorithmSettingsEnums::MaxRects, baseParameter());
    const LayoutCacheKeyPtr b = createLayoutCacheKey(AlgorithmSettingsEnums::MaxRects, changed);
    EXPECT_FALSE(a == b);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyInputs, ::testing::ValuesIn(keyChanges),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LayoutCacheKey, equalInputsGiveEqualKeysAndHashes)
{
    const LayoutCacheKeyPtr a = createLayoutCacheKey(AlgorithmSettingsEnums::MaxRects, baseParameter());
    const LayoutCacheKeyPtr b = createLayoutCacheKey(AlgorithmSettingsEnums::MaxRects, baseParameter());
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a->hash(), b->hash());
    EXPECT_NE(a->hash(), 0u);
    EXPECT_EQ(a->algorithmKey, QStringLiteral("MaxRects,Best"));
    EXPECT_EQ(a->rotationDirection, 0);
}

TEST(LayoutCacheKey, algorithmTexts)
{
    AlgorithmParameter p = baseParameter();
    p.algoSettings()->basic()->setSortBy(AlgorithmBasicSettingsEnums::Width);
    const LayoutCacheKeyPtr ascending = createLayoutCacheKey(AlgorithmSettingsEnums::Basic, p);
    EXPECT_EQ(ascending->algorithmKey, QStringLiteral("Basic,Width,Ascending"));
    p.algoSettings()->basic()->setOrder(AlgorithmBasicSettingsEnums::Descending);
    EXPECT_FALSE(ascending == createLayoutCacheKey(AlgorithmSettingsEnums::Basic, p));
    EXPECT_EQ(createLayoutCacheKey(AlgorithmSettingsEnums::Grid, p)->algorithmKey, QStringLiteral("Grid"));

    p.setRotationDirection(1);
    const LayoutCacheKeyPtr pro = createLayoutCacheKey(AlgorithmSettingsEnums::Polygon, p);
    EXPECT_EQ(pro->algorithmKey, QStringLiteral("PolygonPro"));
    EXPECT_EQ(pro->rotationDirection, 1);
    EXPECT_EQ(pro->untrimmedSizes.size(), keySprites().size());
    p.algoSettings()->polygon()->setLegacyPacker(true);
    const LayoutCacheKeyPtr legacy = createLayoutCacheKey(AlgorithmSettingsEnums::Polygon, p);
    EXPECT_EQ(legacy->algorithmKey, QStringLiteral("Polygon"));
    EXPECT_TRUE(legacy->untrimmedSizes.isEmpty());
    EXPECT_EQ(legacy->rotationDirection, 0);
}

TEST(LayoutCacheKey, aliasEntryRepeatsTheSpriteWithItsOwnId)
{
    const QSharedPointer<Sprite> main = sprite(QStringLiteral("main"), QSize(12, 7));
    const QSharedPointer<Sprite> alias = sprite(QStringLiteral("alias"), QSize(12, 7));
    main->addAlias(alias);
    AlgorithmParameter p = parameter({main});
    const LayoutCacheKeyPtr key = createLayoutCacheKey(AlgorithmSettingsEnums::MaxRects, p);
    ASSERT_EQ(key->spriteFields.size(), 2);
    EXPECT_FALSE(key->spriteFields[0].isAlias);
    EXPECT_TRUE(key->spriteFields[1].isAlias);
    EXPECT_EQ(key->spriteFields[1].id, alias->sourceId());
    EXPECT_EQ(key->spriteFields[1].size, QSize(12, 7));
}

TEST(PolygonHash, dependsOnOrderAndIsZeroForNoShapes)
{
    EXPECT_EQ(hashSpritePolygons({}), 0u);
    const PolygonWithHoles a(QPolygon({QPoint(0, 0), QPoint(4, 0), QPoint(4, 4), QPoint(0, 4)}), {}, QSize(4, 4));
    const PolygonWithHoles b(QPolygon({QPoint(0, 0), QPoint(2, 0), QPoint(2, 2), QPoint(0, 2)}), {}, QSize(4, 4));
    EXPECT_NE(hashSpritePolygons({a, b}), hashSpritePolygons({b, a}));
    EXPECT_EQ(hashSpritePolygons({a, b}), hashSpritePolygons({a, b}));
}

// Many distinct trials must not grow the cache past its budget; the entries used last stay.
TEST(LayoutCache, staysWithinItsBudget)
{
    LayoutCache cache(4, 1000000);
    const QList<QSharedPointer<Sprite>> sprites = keySprites();
    LayoutCacheKeyPtr firstKey;
    for (int i = 0; i < 10; ++i) {
        AlgorithmParameter p = baseParameter();
        p.setTextureSize(QSize(100 + i, 100));
        const LayoutCacheKeyPtr key = createLayoutCacheKey(AlgorithmSettingsEnums::MaxRects, p);
        if (i == 0)
            firstKey = key;
        cache.insert(key, PackedResult(), sprites);
        cache.find(firstKey, sprites); // keeps the first entry in use
    }
    EXPECT_EQ(cache.size(), 4);
    EXPECT_TRUE(cache.find(firstKey, sprites).has_value());
}
