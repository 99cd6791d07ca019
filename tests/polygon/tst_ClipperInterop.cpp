// The seam to the clipping library: rounding of conversions, measurements, quarter turns,
// the polygon tree, offsets and the Minkowski difference, checked by their properties.

#include "polygon/ClipperInterop.h"

#include <gtest/gtest.h>

namespace {

Path64 squarePath(int x, int y, int side)
{
    Path64 p;
    rectanglePath(p, x, y, side, side);
    return p;
}

TEST(ClipperInterop, conversionsRoundHalfAwayFromZero)
{
    const QPolygon p = pathToPolygon(Path64{{14999, 15000}, {-15000, -14999}}, 10000);
    EXPECT_EQ(p, QPolygon({{1, 2}, {-2, -1}}));
    EXPECT_EQ(pathToPolygon(Path64{{7, -3}}, 1), QPolygon({{7, -3}}));
    Paths64 snapped{{{5000, 4999}, {-5000, 0}}};
    snapPathsToPixels(snapped);
    EXPECT_EQ(snapped.front().front(), Point64(10000, 0));
    EXPECT_EQ(snapped.front().back(), Point64(-10000, 0));
    Path64 back;
    polygonToPath(QPolygon({{2, 3}}), back, 10000);
    EXPECT_EQ(back.front(), Point64(20000, 30000));
}

TEST(ClipperInterop, measurementsAndTurns)
{
    EXPECT_EQ(pathBoundingRect(Path64{{5000, 0}, {15000, 20000}}), QRect(0, 0, 1, 2));
    EXPECT_EQ(pathsBoundingRect(Paths64{squarePath(0, 0, 2), Path64{{20000, 30000}}}), QRect(0, 0, 2, 2));
    EXPECT_DOUBLE_EQ(pathsArea(Paths64{squarePath(0, 0, 3)}), 9.0);
    EXPECT_FALSE(pathsOverlap(Paths64{squarePath(0, 0, 2)}, Paths64{squarePath(2, 0, 2)}));
    EXPECT_DOUBLE_EQ(overlapArea(Paths64{squarePath(0, 0, 2)}, Paths64{squarePath(1, 1, 2)}), 1.0);
    EXPECT_EQ(rotateRect(QRect(1, 2, 3, 4), 90), QRect(-6, 1, 4, 3));
    EXPECT_EQ(rotateRect(QRect(1, 2, 3, 4), -270), QRect(-6, 1, 4, 3));
    EXPECT_TRUE(rotateRect(QRect(1, 2, 3, 4), 45).isNull());
    EXPECT_EQ(rotateRectExact(QRect(1, 2, 3, 4), 45), QRect(1, 2, 3, 4));
    Paths64 turned;
    rotatePaths(Paths64{{{1, 2}}}, 90, turned);
    EXPECT_EQ(turned.front().front(), Point64(-2, 1));
}

TEST(ClipperInterop, treeListsIslandsBeforeTheirOutline)
{
    // Outer square, a square hole, and an island inside the hole; the hole runs the other way.
    Path64 hole = squarePath(2, 2, 6);
    std::reverse(hole.begin(), hole.end());
    PolyTree64 tree;
    unionToTree(Paths64{squarePath(0, 0, 10), hole, squarePath(4, 4, 2)}, FillRule::Positive, tree);
    const QList<PolygonWithHoles> polygons = polyTreeToPolygonsWithHoles(tree, QSize(10, 10));
    ASSERT_EQ(polygons.size(), 2);
    EXPECT_EQ(polygons.at(0).doubledArea(), 8);
    EXPECT_EQ(polygons.at(1).holes().size(), 1);
    EXPECT_EQ(polygons.at(1).doubledArea(), 200 + 72);
    EXPECT_EQ(polygons.at(1).size(), QSize(10, 10));
}

TEST(ClipperInterop, positiveFillFollowsTheOutlineOrientation)
{
    // Outlines have positive area; a clockwise-on-screen square survives Positive, its reverse not.
    Paths64 outline{squarePath(0, 0, 4)};
    unionInPlace(outline, FillRule::Positive);
    EXPECT_DOUBLE_EQ(pathsArea(outline), 16.0);
    Path64 reversed = squarePath(0, 0, 4);
    std::reverse(reversed.begin(), reversed.end());
    Paths64 hole{reversed};
    unionInPlace(hole, FillRule::Positive);
    EXPECT_TRUE(hole.empty());
}

TEST(ClipperInterop, offsetsGrowShrinkAndKeepZero)
{
    const Paths64 square{squarePath(0, 0, 10)};
    Paths64 same;
    offsetPaths(square, same, 0, JoinType::Square, 2.0);
    EXPECT_EQ(same, square);
    offsetPaths(square, same, 0.0, JoinType::Square, 2.0);
    EXPECT_EQ(same, square);
    Paths64 smaller;
    offsetPaths(square, smaller, -1, JoinType::Square, 2.0);
    EXPECT_DOUBLE_EQ(pathsArea(smaller), 64.0);
    // Beyond ±214748 pixels a 32-bit delta in path units would overflow and shrink instead.
    Paths64 far;
    offsetPaths(square, far, 300000, JoinType::Square, 2.0);
    EXPECT_LE(pathsBoundingRect(far).left(), -299999);
    Paths64 closed;
    closingOffset(Paths64{squarePath(0, 0, 4), squarePath(5, 0, 4)}, closed, 1);
    // One shape: the gap is filled (square joins may cut the outer corners a little).
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_GT(pathsArea(closed), 35.0);
    EXPECT_LE(pathsArea(closed), 36.0);
}

TEST(ClipperInterop, minkowskiDifferenceOfTwoSquares)
{
    // The difference of two squares of side s is the square of side 2s around path − pattern.
    const Paths64 diff = minkowskiDiffParallel(squarePath(0, 0, 2), squarePath(10, 10, 2), 1);
    EXPECT_NEAR(pathsArea(diff), 16.0, 1e-9);
    EXPECT_EQ(pathsBoundingRect(diff), QRect(8, 8, 4, 4));
    EXPECT_TRUE(minkowskiDiffParallel(Path64(), squarePath(0, 0, 1), 1).empty());
    // Large enough to unite its pieces in parallel; the same region either way.
    Path64 ring;
    for (int i = 0; i < 40; ++i)
        ring.emplace_back(i * 10000, 0);
    for (int i = 40; i > 0; --i)
        ring.emplace_back(i * 10000, 30000);
    EXPECT_NEAR(pathsArea(minkowskiDiffParallel(squarePath(0, 0, 1), ring, 1)),
                pathsArea(minkowskiDiffParallel(squarePath(0, 0, 1), ring, 0)), 1e-6);
}

} // namespace
