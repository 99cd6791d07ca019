/*
 * Checks how PolygonWithHoles sums area, drops rings of the wrong orientation or with too few
 * points, and counts vertices.
 */
#include "polygon/SpritePolygons.h"

#include <gtest/gtest.h>

namespace {

const QPolygon kSquare({{0, 0}, {10, 0}, {10, 10}, {0, 10}});

TEST(PolygonWithHoles, holesAddTheirMagnitudeToTheDoubledArea)
{
    const PolygonWithHoles p(kSquare, {QPolygon({{2, 2}, {2, 4}, {4, 4}, {4, 2}})}, QSize(10, 10));
    // The square's 200 plus the magnitude 8 of the −8 hole gives 208; area() is half of that, and
    // 4 + 4 vertices.
    EXPECT_EQ(p.doubledArea(), 208);
    EXPECT_FLOAT_EQ(p.area(), 104.0f);
    EXPECT_EQ(p.vertexCount(), 8);
}

TEST(PolygonWithHoles, dropsOutlinesAndHolesOfTheWrongOrientation)
{
    const PolygonWithHoles reversed(QPolygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}}),
                                    {QPolygon({{2, 2}, {2, 4}, {4, 4}})}, QSize(3, 4));
    EXPECT_TRUE(reversed.outline().isEmpty());
    EXPECT_TRUE(reversed.holes().isEmpty());
    EXPECT_EQ(reversed.doubledArea(), 0);
    EXPECT_EQ(reversed.size(), QSize(3, 4));

    const PolygonWithHoles kept(kSquare,
                                {QPolygon({{2, 2}, {4, 2}, {4, 4}, {2, 4}}), QPolygon({{1, 1}, {2, 2}}),
                                 QPolygon({{5, 5}, {5, 6}, {6, 6}})},
                                QSize());
    ASSERT_EQ(kept.holes().size(), 1);
    // Only the third hole has negative doubled area (−1); the first is positive and the second has
    // two points.
    EXPECT_EQ(kept.holes().first().first(), QPoint(5, 5));
}

TEST(PolygonWithHoles, uniqueVerticesKeepFirstOccurrence)
{
    const PolygonWithHoles p(kSquare, {QPolygon({{0, 0}, {0, 2}, {2, 2}})}, QSize());
    EXPECT_EQ(p.uniqueVertices(), QList<QPoint>({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 2}, {2, 2}}));
    // (0, 0) is shared, so there are 6 unique vertices, but each copy counts all 7 ring vertices,
    // giving 14.
    EXPECT_EQ(SpritePolygons::vertexCount({p, p}), 14);
}

} // namespace
