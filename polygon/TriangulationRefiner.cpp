#include "polygon/TriangulationRefiner.h"

#include "polygon/PolygonGeometry.h"
#include "polygon/TracerError.h"
#include "qrv_tools/core/OutOfMemorySafe.h"

#include <QMatrix4x4>

#include <algorithm>
#include <unordered_map>
#include <vector>

size_t qHash(const QLine &edge, size_t seed) noexcept
{
    const QPoint p1 = edge.p1();
    const QPoint p2 = edge.p2();
    const QPoint mixed(int(uint(p1.x()) + 257u * uint(p2.x())), int(uint(p1.y()) + 257u * uint(p2.y())));
    return qHash(mixed, 0) ^ seed;
}

void TriangulationRefiner::TrianglePair::add(Triangle *t)
{
    if (first)
        second = t;
    else
        first = t;
}

void TriangulationRefiner::TrianglePair::remove(Triangle *t)
{
    if (first == t)
        first = nullptr;
    else
        second = nullptr;
}

QLine TriangulationRefiner::normalizedEdge(const QPoint &a, const QPoint &b)
{
    if (a.x() > b.x() || (a.x() == b.x() && a.y() > b.y()))
        return QLine(b, a);
    return QLine(a, b);
}

TriangulationRefiner::TriangulationRefiner(const QList<Triangle> &triangles)
    : mTriangles(triangles)
{
    OutOfMemorySafe::detachList(mTriangles);
    // The triangles of every edge in the order met.
    std::unordered_map<QLine, std::vector<Triangle *>, QtKeyHash> edges;
    edges.reserve(size_t(mTriangles.size()) * 3);
    for (Triangle &t : mTriangles)
        for (int k = 0; k < 3; ++k)
            edges[normalizedEdge(t.corner(k), t.corner((k + 1) % 3))].push_back(&t);
    mQueue.reserve(qsizetype(edges.size()));
    QList<QLine> keys;
    keys.reserve(qsizetype(edges.size()));
    for (const auto &entry : edges)
        keys.append(entry.first);
    std::sort(keys.begin(), keys.end(), [](const QLine &a, const QLine &b) {
        if (a.p1() != b.p1())
            return lessPointXThenY(a.p1(), b.p1());
        return lessPointXThenY(a.p2(), b.p2());
    });
    // An inner edge's pair holds the triangle met last first: which of the two a flip turns
    // into which decides the order of the triangles.
    for (const QLine &key : std::as_const(keys)) {
        const std::vector<Triangle *> &list = edges.at(key);
        if (list.size() == 2) {
            mEdgeTriangles.insert_or_assign(key, TrianglePair{list.at(1), list.at(0)});
            mQueue.append(key);
        } else if (list.size() == 1) {
            mEdgeTriangles.insert_or_assign(key, TrianglePair{list.at(0), nullptr});
        } else {
            throw TracerError(QStringLiteral("Broken triangulation"));
        }
    }
}

bool TriangulationRefiner::isLocallyDelaunay(const QPoint &a, const QPoint &b, const QPoint &c, const QPoint &d)
{
    const auto sq = [](const QPoint &p) { return float(qint64(p.x()) * p.x() + qint64(p.y()) * p.y()); };
    const QMatrix4x4 m(1, float(a.x()), float(a.y()), sq(a), 1, float(b.x()), float(b.y()), sq(b), 1, float(c.x()),
                       float(c.y()), sq(c), 1, float(d.x()), float(d.y()), sq(d));
    const double det = m.determinant();
    const double orient = double((qint64(b.x()) - a.x()) * (qint64(c.y()) - a.y())
                                 - (qint64(b.y()) - a.y()) * (qint64(c.x()) - a.x()));
    return det * orient >= 0.0;
}

void TriangulationRefiner::addTriangle(Triangle *t)
{
    for (int k = 0; k < 3; ++k)
        mEdgeTriangles[normalizedEdge(t->corner(k), t->corner((k + 1) % 3))].add(t);
}

void TriangulationRefiner::removeTriangle(Triangle *t)
{
    for (int k = 0; k < 3; ++k)
        mEdgeTriangles[normalizedEdge(t->corner(k), t->corner((k + 1) % 3))].remove(t);
}

bool TriangulationRefiner::isInteriorEdge(const QLine &edge)
{
    const TrianglePair &pair = mEdgeTriangles[edge];
    return pair.first && pair.second;
}

void TriangulationRefiner::enqueueEdge(const QLine &edge)
{
    if (!isInteriorEdge(edge) || mQueue.contains(edge))
        return;
    mQueue.append(edge);
}

void TriangulationRefiner::refineTriangulation()
{
    // Lawson's flips end after O(n²) steps in exact arithmetic; the bound only stops a loop
    // that float rounding of the in-circle test could keep alive.
    const qint64 n = mTriangles.size();
    const qint64 limit = n * n + 16 * n + 1000;
    qint64 examined = 0;
    while (!mQueue.isEmpty()) {
        if (++examined > limit)
            throw TracerError(QStringLiteral("Triangulation refinement failed to terminate"));
        const QLine edge = mQueue.takeFirst();
        const QPoint a = edge.p1();
        const QPoint b = edge.p2();
        const TrianglePair pair = valueOr(mEdgeTriangles, edge);
        Triangle *t1 = pair.first;
        Triangle *t2 = pair.second;
        if (!t1 || !t2)
            continue;
        const QPoint c = t1->oppositeCorner(a, b);
        const QPoint d = t2->oppositeCorner(a, b);
        if (isLocallyDelaunay(a, b, c, d))
            continue;
        removeTriangle(t1);
        removeTriangle(t2);
        mEdgeTriangles.erase(edge);
        *t1 = Triangle(c, d, a);
        *t2 = Triangle(c, d, b);
        mEdgeTriangles[normalizedEdge(c, d)] = TrianglePair();
        addTriangle(t1);
        addTriangle(t2);
        enqueueEdge(normalizedEdge(c, d));
        enqueueEdge(normalizedEdge(c, a));
        enqueueEdge(normalizedEdge(d, a));
        enqueueEdge(normalizedEdge(c, b));
        enqueueEdge(normalizedEdge(d, b));
    }
}
