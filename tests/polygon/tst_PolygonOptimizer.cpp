// The optimiser only ever adds to an outline and takes from a hole, by less than the
// tolerance per change; small cases known by hand.

#include "polygon/PolygonOptimizer.h"
#include "polygon/PolygonWithHoles.h"
#include "polygon/TracerError.h"

#include <gtest/gtest.h>

#include <QPolygonF>

namespace {

// The vertices run (0, 0), (1, 0), (1, 1), (2, 1), …, (steps, steps), (0, steps). That gives
// 2·steps + 2 points and a positive doubled area: an outline covering steps·(steps + 1)/2 pixels.
QPolygon staircase(int steps)
{
    // A traced diagonal edge of one-pixel steps, closed by a right angle.
    QPolygon ring({{0, 0}});
    for (int i = 0; i < steps; ++i) {
        ring.append(QPoint(i + 1, i));
        ring.append(QPoint(i + 1, i + 1));
    }
    ring.append(QPoint(0, steps));
    return ring;
}

TEST(PolygonOptimizer, degenerateRingsComeBackEmptyOrUnchanged)
{
    PolygonOptimizer optimizer;
    // Two points, and four collinear points, have no area and give an empty ring; the triangle has
    // nothing to remove.
    EXPECT_TRUE(optimizer.optimize(QPolygon({{0, 0}, {1, 1}}), QSize(5, 5), 100, true).isEmpty());
    EXPECT_TRUE(optimizer.optimize(QPolygon({{0, 0}, {2, 0}, {4, 0}, {1, 0}}), QSize(5, 5), 100, true).isEmpty());
    const QPolygon triangle({{0, 0}, {4, 0}, {0, 4}});
    EXPECT_EQ(optimizer.optimize(triangle, QSize(5, 5), 100, true), triangle);
}

TEST(PolygonOptimizer, zeroToleranceOnlyRemovesPixelSteps)
{
    PolygonOptimizer optimizer;
    const QPolygon ring = staircase(6);
    // Only the last argument differs between the two calls. With false and tolerance 0 the ring
    // comes back unchanged; with true it loses vertices but no area.
    EXPECT_EQ(optimizer.optimize(ring, QSize(10, 10), 0, false), ring);
    const QPolygon stepped = optimizer.optimize(ring, QSize(10, 10), 0, true);
    EXPECT_LT(stepped.size(), ring.size());
    EXPECT_GE(polygonDoubledArea(stepped), polygonDoubledArea(ring));
}

TEST(PolygonOptimizer, rectangleWithCollinearPointsBecomesItsFourCorners)
{
    PolygonOptimizer optimizer;
    const QPolygon ring({{0, 0}, {3, 0}, {6, 0}, {6, 2}, {6, 4}, {3, 4}, {0, 4}, {0, 2}});
    // The midpoints on each side are removed and the corners stay, starting at (0, 0).
    EXPECT_EQ(optimizer.optimize(ring, QSize(6, 4), 10, false), QPolygon({{0, 0}, {6, 0}, {6, 4}, {0, 4}}));
}

TEST(PolygonOptimizer, outlinesOnlyGrowAndHolesOnlyShrink)
{
    PolygonOptimizer optimizer;
    const QPolygon outline = staircase(20);
    const QPolygon simplified = optimizer.optimize(outline, QSize(30, 30), 200, true);
    EXPECT_LT(simplified.size(), outline.size());
    EXPECT_GE(polygonDoubledArea(simplified), polygonDoubledArea(outline));
    // For staircase(20) the pixels with x ≤ y are inside, 210 of them; each of their centres must
    // stay inside the simplified ring.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            if (QPolygonF(outline).containsPoint(centre, Qt::OddEvenFill)) {
                EXPECT_TRUE(QPolygonF(simplified).containsPoint(centre, Qt::OddEvenFill)) << x << "," << y;
            }
        }

    // A large hole keeps its place and only loses area; a small one is dropped.
    const QPolygon hole = reversedPolygon(staircase(20));
    // Reversing the ring makes its doubled area negative, as for a hole. The negated areas are
    // compared, so the magnitude may only shrink.
    const QPolygon smaller = optimizer.optimize(hole, QSize(30, 30), 20, true);
    ASSERT_FALSE(smaller.isEmpty());
    EXPECT_LE(-polygonDoubledArea(smaller), -polygonDoubledArea(hole));
    // This one-pixel hole has doubled area −2 and is dropped at tolerance 200.
    EXPECT_TRUE(optimizer.optimize(QPolygon({{1, 1}, {1, 2}, {2, 2}, {2, 1}}), QSize(5, 5), 200, true).isEmpty());
}

TEST(PolygonOptimizer, negativeToleranceIsRefused)
{
    PolygonOptimizer optimizer;
    EXPECT_THROW(optimizer.optimize(staircase(3), QSize(5, 5), -1, true), TracerError);
}

TEST(TriangleContainment, closedTriangleAndCollinearBox)
{
    // (2, 2) lies on the edge from (4, 0) to (0, 4) and counts, so the triangle is closed; (3, 3)
    // lies beyond that edge.
    const TriangleContainment t(QPoint(0, 0), QPoint(4, 0), QPoint(0, 4));
    EXPECT_TRUE(t.contains(QPoint(1, 1)));
    EXPECT_TRUE(t.contains(QPoint(2, 2)));
    EXPECT_FALSE(t.contains(QPoint(3, 3)));
    // The corner (4, 0) is found only when the second argument is true.
    EXPECT_TRUE(t.containsAnyOf(QPolygon({{9, 9}, {4, 0}}), true));
    EXPECT_FALSE(t.containsAnyOf(QPolygon({{9, 9}, {4, 0}}), false));
    // These corners are collinear, and the test expects their box (0, 0)–(4, 4) to be used: it
    // holds (4, 0) but not (5, 0).
    const TriangleContainment flat(QPoint(0, 0), QPoint(2, 2), QPoint(4, 4));
    EXPECT_TRUE(flat.containsAnyOf(QPolygon({{4, 0}}), true));
    EXPECT_FALSE(flat.containsAnyOf(QPolygon({{5, 0}}), true));
}

TEST(PolygonOptimizer, snapStartsFromTheRoundedIntersection)
{
    // (3, −3) lies on the accepted side of both lines; (2.5, −2.5) rounds away from zero.
    const QPoint p = PolygonOptimizer::snapIntersection(QPointF(2.5, -2.5), QLine(0, 0, 10, 0), QLine(0, 0, 0, 10), 10);
    EXPECT_EQ(p, QPoint(3, -3));
}

} // namespace
