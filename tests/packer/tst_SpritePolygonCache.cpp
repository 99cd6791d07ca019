// Lookups of traced outlines by source and trace parameters.

#include "packer/SpritePolygonCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

QList<PolygonWithHoles> square(int side)
{
    const QPolygon outline({QPoint(0, 0), QPoint(side, 0), QPoint(side, side), QPoint(0, side)});
    return {PolygonWithHoles(outline, {}, QSize(side, side))};
}

TEST(SpritePolygonCache, FindsOnlyExactParameters)
{
    SpritePolygonCache cache;
    cache.insert(7, false, 0.5, 1, 100, square(4), {0, 1, 2, 0, 2, 3});
    QList<PolygonWithHoles> polygons;
    QList<int> indices;
    EXPECT_TRUE(cache.find(7, false, 0.5, 1, 100, polygons, indices));
    EXPECT_EQ(polygons, square(4));
    EXPECT_EQ(indices, QList<int>({0, 1, 2, 0, 2, 3}));

    const QList<PolygonWithHoles> untouched = square(9);
    polygons = untouched;
    EXPECT_FALSE(cache.find(7, true, 0.5, 1, 100, polygons, indices));
    EXPECT_FALSE(cache.find(7, false, std::nextafter(0.5, 1.0), 1, 100, polygons, indices));
    EXPECT_FALSE(cache.find(7, false, 0.5, 2, 100, polygons, indices));
    EXPECT_FALSE(cache.find(7, false, 0.5, 1, 200, polygons, indices));
    EXPECT_FALSE(cache.find(8, false, 0.5, 1, 100, polygons, indices));
    EXPECT_EQ(polygons, untouched);
}

TEST(SpritePolygonCache, NaNScaleNeverMatches)
{
    SpritePolygonCache cache;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    cache.insert(1, false, nan, 0, 0, {}, {});
    QList<PolygonWithHoles> polygons;
    QList<int> indices;
    EXPECT_FALSE(cache.find(1, false, nan, 0, 0, polygons, indices));
}

TEST(SpritePolygonCache, SwitchingBackFindsTheEarlierEntryAndEmptyListsCount)
{
    SpritePolygonCache cache;
    cache.insert(3, false, 1.0, 0, 100, square(2), {});
    cache.insert(3, false, 1.0, 0, 200, {}, {});
    QList<PolygonWithHoles> polygons = square(5);
    QList<int> indices;
    ASSERT_TRUE(cache.find(3, false, 1.0, 0, 200, polygons, indices));
    EXPECT_TRUE(polygons.isEmpty());
    ASSERT_TRUE(cache.find(3, false, 1.0, 0, 100, polygons, indices));
    EXPECT_EQ(polygons, square(2));

    // Of two entries with equal parameters the newer wins.
    cache.insert(3, false, 1.0, 0, 100, square(3), {});
    ASSERT_TRUE(cache.find(3, false, 1.0, 0, 100, polygons, indices));
    EXPECT_EQ(polygons, square(3));
}

TEST(SpritePolygonCache, RemoveDropsEveryEntryOfTheSource)
{
    SpritePolygonCache cache;
    cache.remove(1); // empty cache
    cache.insert(1, false, 1.0, 0, 100, square(2), {});
    cache.insert(1, true, 2.0, 0, 100, square(2), {});
    cache.insert(2, false, 1.0, 0, 100, square(2), {});
    cache.remove(9);
    cache.remove(1);
    QList<PolygonWithHoles> polygons;
    QList<int> indices;
    EXPECT_FALSE(cache.find(1, false, 1.0, 0, 100, polygons, indices));
    EXPECT_FALSE(cache.find(1, true, 2.0, 0, 100, polygons, indices));
    EXPECT_TRUE(cache.find(2, false, 1.0, 0, 100, polygons, indices));
}

} // namespace
