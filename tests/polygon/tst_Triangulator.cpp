// Ear clipping, slicing and refinement: exact results for the small cases that are known by
// hand, and coverage, orientation and non-overlap for the others.

#include "polygon/PolygonGeometry.h"
#include "polygon/TracerError.h"
#include "polygon/Triangulator.h"
#include "polygon/TriangulationRefiner.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

qint64 totalDoubledArea(const QList<Triangle> &triangles)
{
    qint64 sum = 0;
    for (const Triangle &t : triangles)
        sum += t.doubledArea();
    return sum;
}

Triangulation triangulated(const PolygonWithHoles &polygon)
{
    const std::unique_ptr<Triangulator> triangulator(createTriangulator());
    return triangulator->triangulate(polygon);
}

TEST(Triangle, orientationAndOppositeCorner)
{
    Triangle degenerate(QPoint(0, 0), QPoint(5, 0), QPoint(10, 0));
    degenerate.makePositive();
    EXPECT_EQ(degenerate.corner(1), QPoint(10, 0));
    EXPECT_EQ(degenerate.doubledArea(), 0);
    const Triangle t(QPoint(0, 0), QPoint(4, 0), QPoint(2, 1));
    EXPECT_EQ(t.oppositeCorner(QPoint(0, 0), QPoint(4, 0)), QPoint(2, 1));
    EXPECT_EQ(t.oppositeCorner(QPoint(4, 0), QPoint(2, 1)), QPoint(0, 0));
    EXPECT_EQ(t.edge(2), QLine(QPoint(2, 1), QPoint(0, 0)));
    QList<QPoint> corners;
    EXPECT_EQ(Triangulation({t}).vertexList(corners), QList<QPoint>({{0, 0}, {4, 0}, {2, 1}}));
    EXPECT_EQ(vertexIndices({{4, 0}, {0, 0}}, {{0, 0}, {9, 9}, {4, 0}}), QList<int>({1, 0, 0}));
}

TEST(TriangulatorEC, squareClipsFromTheEnd)
{
    const Triangulation result = triangulated(PolygonWithHoles(QPolygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}}), {}, {}));
    EXPECT_EQ(result, QList<Triangle>({Triangle({4, 0}, {4, 4}, {0, 4}), Triangle({0, 0}, {4, 0}, {0, 4})}));
}

TEST(TriangulatorEC, squareWithHoleCoversExactlyItsArea)
{
    const PolygonWithHoles polygon(QPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}),
                                   {QPolygon({{4, 4}, {4, 6}, {6, 6}, {6, 4}})}, QSize(10, 10));
    const Triangulation result = triangulated(polygon);
    const QList<Triangle> expected({Triangle({4, 4}, {0, 0}, {10, 0}), Triangle({6, 4}, {4, 4}, {10, 0}),
                                    Triangle({6, 4}, {10, 0}, {10, 10}), Triangle({6, 6}, {6, 4}, {10, 10}),
                                    Triangle({6, 6}, {10, 10}, {0, 10}), Triangle({4, 6}, {6, 6}, {0, 10}),
                                    Triangle({4, 4}, {4, 6}, {0, 10}), Triangle({0, 0}, {4, 4}, {0, 10})});
    EXPECT_EQ(result, expected);
    for (const Triangle &t : result)
        EXPECT_GT(t.doubledArea(), 0);
    EXPECT_EQ(totalDoubledArea(result), 192);
}

TEST(TriangulatorEC, refusesOutlinesOfFewerThanThreePoints)
{
    const std::unique_ptr<Triangulator> triangulator(createTriangulator());
    EXPECT_THROW(triangulator->triangulate(PolygonWithHoles()), TracerError);
}

TEST(TriangulatorEC, combAndHolesStayPositiveAndCoverTheirArea)
{
    // A comb (many reflex corners) with two holes in its spine.
    QPolygon comb({{0, 0}, {30, 0}, {30, 10}});
    for (int x = 28; x >= 2; x -= 4) {
        comb.append(QPoint(x, 10));
        comb.append(QPoint(x, 20));
        comb.append(QPoint(x - 2, 20));
        comb.append(QPoint(x - 2, 10));
    }
    comb.append(QPoint(0, 10));
    const PolygonWithHoles polygon(comb, {QPolygon({{3, 3}, {3, 6}, {6, 6}, {6, 3}}),
                                          QPolygon({{20, 2}, {21, 7}, {25, 4}})},
                                   QSize(30, 20));
    ASSERT_EQ(polygon.holes().size(), 2);
    const Triangulation result = triangulated(polygon);
    for (const Triangle &t : result)
        EXPECT_GE(t.doubledArea(), 0);
    EXPECT_EQ(totalDoubledArea(result), polygonDoubledArea(comb) + polygonDoubledArea(polygon.holes().at(0))
                                            + polygonDoubledArea(polygon.holes().at(1)));
}

TEST(TriangulationRefiner, flipsOnlyEdgesThatFailTheInCircleTest)
{
    TriangulationRefiner refiner({Triangle({0, 0}, {4, 0}, {2, 1}), Triangle({0, 0}, {2, -1}, {4, 0})});
    refiner.refineTriangulation();
    EXPECT_EQ(refiner.triangles(),
              QList<Triangle>({Triangle({2, -1}, {2, 1}, {4, 0}), Triangle({2, -1}, {2, 1}, {0, 0})}));

    const QList<Triangle> square({Triangle({0, 0}, {4, 0}, {4, 4}), Triangle({0, 0}, {4, 4}, {0, 4})});
    TriangulationRefiner cocircular(square);
    cocircular.refineTriangulation();
    EXPECT_EQ(cocircular.triangles(), square);

    TriangulationRefiner empty({});
    empty.refineTriangulation();
    EXPECT_TRUE(empty.triangles().isEmpty());
}

TEST(TriangulationRefiner, edgeOfThreeTrianglesIsBroken)
{
    const QList<Triangle> fan({Triangle({0, 0}, {4, 0}, {2, 1}), Triangle({0, 0}, {4, 0}, {2, 2}),
                               Triangle({0, 0}, {4, 0}, {2, 3})});
    try {
        TriangulationRefiner refiner(fan);
        FAIL() << "no error";
    } catch (const TracerError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Broken triangulation"));
    }
}

} // namespace
