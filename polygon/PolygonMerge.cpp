/*
 * Cancels shared edges and chains the rest into loops. Each directed edge either removes one
 * stored reverse or is stored itself. The survivors are sorted so the result does not depend on
 * hash-set order. A multimap gives each start point its end points, and loops are walked from the
 * smallest remaining start, consuming edges as they go.
 */
#include "polygon/PolygonMerge.h"

#include "polygon/PolygonGeometry.h"

#include "qrv_tools/core/StdHash.h"

#include <QMap>

#include <algorithm>
#include <unordered_set>

bool operator<(const PolygonEdge &a, const PolygonEdge &b)
{
    if (a.from != b.from)
        return lessPointXThenY(a.from, b.from);
    return lessPointXThenY(a.to, b.to);
}

size_t qHash(const PolygonEdge &edge, size_t seed)
{
    const quint32 s = quint32(seed);
    return ::qHash(edge.from, s) ^ ::qHash(edge.to, s);
}

namespace PolygonMergeDetail {

struct PointKey
{
    QPoint p;
    bool operator<(const PointKey &other) const { return lessPointXThenY(p, other.p); }
};

} // namespace PolygonMergeDetail

QList<QPolygon> mergeAdjacentPolygons(const QList<QPolygon> &polygons)
{
    // A standard set: merging runs on worker threads, and Qt's hash grows inside functions that
    // may not throw.
    std::unordered_multiset<PolygonEdge, QtKeyHash> edges;
    edges.reserve(size_t(polygons.size()) * 4);
    for (const QPolygon &polygon : polygons) {
        const qsizetype n = polygon.size();
        for (qsizetype i = 0; i < n; ++i) {
            // The modulo closes the ring with the edge from the last point to the first.
            const PolygonEdge e{polygon.at(i), polygon.at((i + 1) % n)};
            const PolygonEdge reverse{e.to, e.from};
            // Only one reverse is erased, so duplicated shared edges cancel pairwise; e.g. two
            // squares sharing the edge between (1,0) and (1,1) lose it from both sides.
            const auto it = edges.find(reverse);
            if (it != edges.end())
                edges.erase(it);
            else
                edges.insert(e);
        }
    }

    QList<PolygonEdge> list;
    list.reserve(qsizetype(edges.size()));
    for (const PolygonEdge &e : edges)
        list.append(e);
    std::sort(list.begin(), list.end());

    // Each insertion goes before the equal keys already held, so the first entry of a point is
    // the edge with the greatest end point.
    QMultiMap<PolygonMergeDetail::PointKey, QPoint> successors;
    for (const PolygonEdge &e : std::as_const(list))
        successors.insert(PolygonMergeDetail::PointKey{e.from}, e.to);

    QList<QPolygon> result;
    while (!successors.isEmpty()) {
        const QPoint start = successors.firstKey().p;
        QPoint cur = start;
        QPolygon loop;
        for (;;) {
            const auto it = successors.lowerBound(PolygonMergeDetail::PointKey{cur});
            // No outgoing edge from cur ends the walk with an open chain.
            if (it == successors.end() || it.key().p != cur)
                break;
            loop.append(cur);
            cur = it.value();
            successors.erase(it);
            if (cur == start)
                break;
        }
        // Chains of fewer than 3 points are dropped, but their edges stay consumed.
        if (loop.size() >= 3)
            result.append(loop);
    }
    return result;
}
