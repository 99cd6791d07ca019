#include "polygon/Triangulator.h"

#include "polygon/HoleMerging.h"
#include "polygon/PolygonGeometry.h"
#include "polygon/PolygonOptimizer.h"
#include "polygon/SpritePolygons.h"
#include "polygon/TracerError.h"
#include "polygon/TriangulationRefiner.h"
#include "qrv_tools/core/OutOfMemorySafe.h"

#include <QLine>

Triangulator::~Triangulator() = default;

Triangulator *createTriangulator()
{
    return new TriangulatorEC;
}

Triangulation TriangulatorEC::triangulate(const PolygonWithHoles &polygon)
{
    mTriangles.clear();
    mPending.clear();
    if (polygon.outline().size() < 3)
        throw TracerError(QStringLiteral("Triangulator: polygon has fewer than 3 points"));
    const QPolygon merged = mergeHoles(polygon.outline(), polygon.holes());
    if (merged.size() < 3)
        throw TracerError(QStringLiteral("Triangulator: polygon has fewer than 3 points"));
    buildNeighbours(merged);
    mPending.append(merged);
    // Each slice cuts a ring of n points into two smaller ones, so a ring of n points cannot
    // yield more than n − 2 pieces; the bound only catches a slicer that stops shrinking.
    const qsizetype sliceLimit = merged.size() * 2 + 16;
    qsizetype slices = 0;
    while (!mPending.isEmpty()) {
        const QPolygon rest = clipEars(mPending.takeFirst());
        if (rest.isEmpty())
            continue;
        const QList<QPolygon> pieces = slicePolygon(rest);
        if (pieces.size() != 2 || ++slices > sliceLimit)
            throw TracerError(QStringLiteral("Triangulator: ear clipping and slicing failed"));
        mPending.append(pieces.at(0));
        mPending.append(pieces.at(1));
    }
    TriangulationRefiner refiner(mTriangles);
    refiner.refineTriangulation();
    mTriangles = refiner.triangles();
    OutOfMemorySafe::detachList(mTriangles);
    for (Triangle &t : mTriangles)
        t.makePositive();
    return Triangulation(mTriangles);
}

void TriangulatorEC::buildNeighbours(const QPolygon &p)
{
    mNeighbours.clear();
    mNeighbours.reserve(size_t(p.size()));
    const qsizetype n = p.size();
    for (qsizetype i = 0; i < n; ++i) {
        std::vector<QPoint> &neighbours = mNeighbours[p.at(i)];
        neighbours.push_back(p.at(i == 0 ? n - 1 : i - 1));
        neighbours.push_back(p.at(i == n - 1 ? 0 : i + 1));
    }
}

QPolygon TriangulatorEC::rotateStartBy3(const QPolygon &polygon)
{
    QPolygon result = OutOfMemorySafe::subList(polygon, 3);
    result += OutOfMemorySafe::subList(polygon, 0, 3);
    return result;
}

QPolygon TriangulatorEC::clipEars(QPolygon q)
{
    // Ears are cut out in place.
    OutOfMemorySafe::detachList(q);
    bool stalled = false;
    while (q.size() > 3) {
        Triangle ear;
        if (findEar(q, ear)) {
            stalled = false;
            if (ear.doubledArea() > 0)
                mTriangles.append(ear);
        } else if (stalled) {
            return q;
        } else {
            q = rotateStartBy3(q);
            stalled = true;
        }
    }
    // A remainder below three points can only come from a loop cut off whole; nothing is left.
    if (q.size() == 3)
        mTriangles.append(Triangle(q.at(0), q.at(1), q.at(2)));
    return {};
}

bool TriangulatorEC::neighbourEdgeCrosses(const QPoint &v, const QPoint &s, const QPoint &e) const
{
    const QLine edge(s, e);
    const auto found = mNeighbours.find(v);
    if (found == mNeighbours.end())
        return false;
    for (const QPoint &w : found->second) {
        if (w == s || w == e)
            continue;
        if (segmentsIntersect(QLine(v, w), edge, true))
            return true;
    }
    return false;
}

bool TriangulatorEC::findEar(QPolygon &q, Triangle &ear) const
{
    const int n = int(q.size());
    for (int i = n - 1; i >= 3; --i) {
        const Triangle t(q.at(i - 2), q.at(i - 1), q.at(i));
        const qint64 d = t.doubledArea();
        if (d < 0)
            continue;
        if (d > 0) {
            if (neighbourEdgeCrosses(t.corner(0), t.corner(1), t.corner(2))
                || neighbourEdgeCrosses(t.corner(1), t.corner(0), t.corner(2))
                || neighbourEdgeCrosses(t.corner(2), t.corner(0), t.corner(1)))
                continue;
            if (TriangleContainment(t).containsAnyOf(q, false))
                continue;
        }
        if (q.at(i) == q.at(i - 3)) {
            q.removeAt(i - 1);
            q.removeAt(i - 2);
            q.removeAt(i - 3);
        } else if (i == n - 1 && q.at(0) == q.at(i - 2)) {
            q.removeAt(i);
            q.removeAt(i - 1);
            q.removeAt(i - 2);
        } else {
            q.removeAt(i - 1);
        }
        ear = t;
        return true;
    }
    return false;
}
