// Exact predicates of the integer geometry, the ring helpers of the polygon model, the ring
// splitter and hole merging.

#include "polygon/HoleMerging.h"
#include "polygon/PolygonGeometry.h"
#include "polygon/PolygonHash.h"
#include "polygon/RingSplitter.h"
#include "polygon/SpritePolygons.h"
#include "polygon/TracerError.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// One row: two segments and the expected result of segmentsIntersect with the third argument false
// and with it true.
struct IntersectCase
{
    const char *name;
    QLine a;
    QLine b;
    bool exclusive;
    bool inclusive;
};

// Google Test prints a failing parameter through this overload, so the failing row shows its name.
void PrintTo(const IntersectCase &c, std::ostream *os)
{
    *os << c.name;
}

class SegmentsIntersect : public ::testing::TestWithParam<IntersectCase>
{
};

// Inclusive is checked in both argument orders, exclusive only in the order listed.
TEST_P(SegmentsIntersect, exclusiveAndInclusive)
{
    const IntersectCase &c = GetParam();
    EXPECT_EQ(segmentsIntersect(c.a, c.b, false), c.exclusive);
    EXPECT_EQ(segmentsIntersect(c.a, c.b, true), c.inclusive);
    EXPECT_EQ(segmentsIntersect(c.b, c.a, true), c.inclusive);
}

// Each row's name becomes its test name, so names must be unique identifiers. In HugeCoordinates
// the coordinate differences reach 2^32 − 1, and their products exceed the signed 64-bit range.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentsIntersect,
    ::testing::Values(IntersectCase{"TouchAtEnd", QLine(0, 0, 10, 0), QLine(10, 0, 10, 10), false, true},
                      IntersectCase{"CollinearOverlap", QLine(0, 0, 10, 0), QLine(5, 0, 15, 0), false, true},
                      IntersectCase{"ParallelApart", QLine(0, 0, 10, 0), QLine(0, 1, 10, 1), false, false},
                      IntersectCase{"ProperCross", QLine(0, 0, 10, 10), QLine(0, 10, 10, 0), true, true},
                      IntersectCase{"TJunction", QLine(0, 0, 10, 0), QLine(5, 0, 5, 7), false, true},
                      IntersectCase{"HugeCoordinates", QLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX),
                                    QLine(INT_MIN, INT_MAX, INT_MAX, INT_MIN), true, true}),
    [](const ::testing::TestParamInfo<IntersectCase> &info) { return std::string(info.param.name); });

TEST(PolygonGeometry, pointOnSegmentAndSides)
{
    // (6, 3) and (−2, −1) are on the line but past the ends, and (2, 2) is off it; only (2, 1)
    // lies between the ends.
    EXPECT_TRUE(pointOnSegment(QLine(0, 0, 4, 2), QPoint(2, 1)));
    EXPECT_FALSE(pointOnSegment(QLine(0, 0, 4, 2), QPoint(6, 3)));
    EXPECT_FALSE(pointOnSegment(QLine(0, 0, 4, 2), QPoint(-2, -1)));
    EXPECT_FALSE(pointOnSegment(QLine(0, 0, 4, 2), QPoint(2, 2)));
    EXPECT_TRUE(pointOnSegment(QLine(3, 3, 3, 3), QPoint(3, 3)));
    // A point at y = 1 is left of (0, 0)→(10, 0) and not right of it; a point on the line also
    // counts as right-or-on.
    EXPECT_TRUE(pointIsLeftOfOrOnLine(QLine(0, 0, 10, 0), QPoint(5, 1)));
    EXPECT_FALSE(pointIsRightOfOrOnLine(QLine(0, 0, 10, 0), QPoint(5, 1)));
    EXPECT_TRUE(pointIsRightOfOrOnLine(QLine(0, 0, 10, 0), QPoint(5, 0)));
}

TEST(PolygonGeometry, segmentCrossesPolygonPassesOverAdjacentEdges)
{
    const QPolygon square({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_FALSE(segmentCrossesPolygon(QLine(0, 0, 10, 10), QPolygon(), true));
    // The diagonal meets the square only at corners (0, 0) and (10, 10), which counts as a
    // crossing only when the third argument is true.
    EXPECT_FALSE(segmentCrossesPolygon(QLine(0, 0, 10, 10), square, false));
    EXPECT_TRUE(segmentCrossesPolygon(QLine(0, 0, 10, 10), square, true));
    EXPECT_TRUE(segmentCrossesPolygon(QLine(5, -5, 5, 5), square, false));
    // Only the closing edge, from the last point back to the first, is crossed.
    EXPECT_TRUE(segmentCrossesPolygon(QLine(-5, 5, 5, 5), square, false));
}

TEST(PolygonGeometry, removeCollinearPointsStartsWithTheLastVertex)
{
    // (5, 0) lies between its neighbours and is removed; the output starts at (0, 10), the input's
    // last point.
    EXPECT_EQ(removeCollinearPoints(QPolygon({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}})),
              QPolygon({{0, 10}, {0, 0}, {10, 0}, {10, 10}}));
    // The path turns back at (10, 0), so that collinear point stays.
    EXPECT_EQ(removeCollinearPoints(QPolygon({{0, 0}, {10, 0}, {5, 0}, {5, 5}})),
              QPolygon({{5, 5}, {0, 0}, {10, 0}, {5, 0}}));
    EXPECT_TRUE(removeCollinearPoints(QPolygon({{0, 0}, {5, 0}, {10, 0}})).isEmpty());
}

TEST(PolygonModel, ringHelpersAndCanonicalOrder)
{
    // Rotation keeps the cyclic order; in both rings the point with the smallest y and the
    // smallest x comes first.
    EXPECT_EQ(rotatedToTopLeft(QPolygon({{5, 1}, {0, 1}, {0, 3}, {5, 3}})).first(), QPoint(0, 1));
    EXPECT_EQ(rotatedToTopLeft(QPolygon({{3, 0}, {1, 0}, {1, 2}})).first(), QPoint(1, 0));
    EXPECT_EQ(reversedPolygon(QPolygon({{1, 1}, {2, 2}, {3, 3}})), QPolygon({{3, 3}, {2, 2}, {1, 1}}));

    const PolygonWithHoles empty(QPolygon(), {}, QSize(1, 1));
    const PolygonWithHoles pixel(QPolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), {}, QSize(1, 1));
    // No ring is less than itself, and the empty polygon sorts first.
    EXPECT_FALSE(polygonWithHolesLessThan(empty, empty));
    EXPECT_TRUE(polygonWithHolesLessThan(empty, pixel));
    EXPECT_FALSE(polygonWithHolesLessThan(pixel, empty));

    EXPECT_EQ(SpritePolygons({pixel}).boundingRect(), QRect(0, 0, 1, 1));
    // With no polygons the rectangle sits at the origin with width and height −1, which makes it
    // invalid.
    const QRect none = SpritePolygons().boundingRect();
    EXPECT_EQ(none.topLeft(), QPoint(0, 0));
    EXPECT_EQ(none.width(), -1);
    EXPECT_EQ(none.height(), -1);

    EXPECT_EQ(hashSpritePolygons({}), 0u);
    const PolygonWithHoles other(QPolygon({{2, 0}, {3, 0}, {3, 1}, {2, 1}}), {}, QSize(4, 1));
    // Swapping the two polygons changes the hash, so the hash depends on order.
    EXPECT_NE(hashSpritePolygons({pixel, other}), hashSpritePolygons({other, pixel}));
    EXPECT_EQ(pixel.hash(), hashPolygonWithHoles(pixel));

    SpritePolygons set({other, pixel});
    set.canonicalize();
    // The pixel at (0, 0) is given second but comes first after canonicalize().
    EXPECT_EQ(set.polygons().first().outline().first(), QPoint(0, 0));
}

TEST(RingSplitter, splitsTouchingRingsAndDropsSpikes)
{
    // Simple ring: one ring from its smallest point, collinear points gone.
    EXPECT_EQ(RingSplitter().split(QPolygon({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}})).size(), 1);
    // Figure eight through (2, 2).
    const QList<QPolygon> eight =
        RingSplitter().split(QPolygon({{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}, {0, 2}}));
    // Each lobe is a 2 × 2 square that touches the other only at (2, 2), so each has doubled area
    // 8.
    ASSERT_EQ(eight.size(), 2);
    for (const QPolygon &r : eight)
        EXPECT_EQ(polygonDoubledArea(r), 8);
    // A vertex on another edge: a notch whose tip (2, 0) touches the top edge.
    const QPolygon notched({{0, 0}, {4, 0}, {4, 4}, {3, 4}, {2, 0}, {1, 4}, {0, 4}});
    // The notched ring's doubled area is 24: the square's 32 minus 8 for the notch. The pieces
    // that meet at (2, 0) must each be positive and must sum to 24.
    const QList<QPolygon> touching = RingSplitter().split(notched);
    ASSERT_EQ(touching.size(), 2);
    qint64 area = 0;
    for (const QPolygon &r : touching) {
        EXPECT_GT(polygonDoubledArea(r), 0);
        area += polygonDoubledArea(r);
    }
    EXPECT_EQ(area, polygonDoubledArea(notched));
    // Collinear points and spikes have no area.
    EXPECT_TRUE(RingSplitter().split(QPolygon({{0, 0}, {5, 0}, {9, 0}})).isEmpty());
    // The spike out to (8, 2) and back has no area; the 4 × 4 square remains, with doubled area
    // 32.
    const QList<QPolygon> spiked =
        RingSplitter().split(QPolygon({{0, 0}, {4, 0}, {4, 2}, {8, 2}, {4, 2}, {4, 4}, {0, 4}}));
    ASSERT_EQ(spiked.size(), 1);
    EXPECT_EQ(polygonDoubledArea(spiked.first()), 32);
}

TEST(HoleMerging, bridgesTouchesAndRefusesWhatCannotBeMerged)
{
    const QPolygon square({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const QPolygon hole({{4, 4}, {4, 6}, {6, 6}, {6, 4}});
    // The hole's doubled area is −8. The bridge from (0, 0) to (4, 4) is walked both ways and adds
    // nothing, so 200 − 8 = 192.
    const QPolygon merged = mergeHoles(square, {hole});
    EXPECT_EQ(merged, QPolygon({{0, 0}, {4, 4}, {4, 6}, {6, 6}, {6, 4}, {4, 4}, {0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    EXPECT_EQ(polygonDoubledArea(merged), 192);
    EXPECT_EQ(mergeHoles(square, {}), square);

    // A hole with a vertex on the outline's edge is joined there, the point twice.
    const QPolygon touching({{5, 0}, {4, 2}, {6, 2}});
    // The triangle's doubled area is −4, so 200 − 4 remains.
    const QPolygon joined = mergeHoles(square, {touching});
    EXPECT_EQ(joined.count(QPoint(5, 0)), 2);
    EXPECT_EQ(polygonDoubledArea(joined), 200 - 4);

    // Repeats are compared around the ring, last point to first. The three (1, 1) entries form one
    // run, and the output starts at (2, 2). One distinct point leaves nothing.
    EXPECT_EQ(removeRepeatedPoints(QPolygon({{1, 1}, {1, 1}, {2, 2}, {1, 1}})), QPolygon({{2, 2}, {1, 1}}));
    EXPECT_TRUE(removeRepeatedPoints(QPolygon({{1, 1}, {1, 1}})).isEmpty());
}

TEST(HoleMerging, holeOutsideEveryBridgeThrowsInsteadOfLooping)
{
    // A "hole" that lies outside the outline and crosses it can neither touch nor be bridged
    // without crossing; the merge ends with an error.
    const QPolygon square({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const QPolygon crossing({{-5, 3}, {-5, 7}, {15, 7}, {15, 3}});
    EXPECT_THROW(mergeHoles(square, {crossing}), TracerError);
}

} // namespace
