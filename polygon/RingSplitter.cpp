// The ring becomes a directed graph whose nodes are its distinct vertices and whose edges are
// its edges split at every vertex lying on them; closed walks are taken out of it one by one.

#include "polygon/RingSplitter.h"

#include "polygon/PolygonGeometry.h"
#include "polygon/PolygonWithHoles.h"
#include "polygon/TracerError.h"
#include "qrv_tools/core/OutOfMemorySafe.h"

#include <QLine>

#include <memory>

bool RingSplitter::PointLess::operator()(const QPoint &a, const QPoint &b) const
{
    return lessPointXThenY(a, b);
}

// Nodes still in the map are freed here; prune has already deleted and erased those that ran out
// of edges.
RingSplitter::~RingSplitter()
{
    for (auto &entry : mNodes)
        delete entry.second;
}

RingSplitter::Node *RingSplitter::node(const QPoint &point)
{
    auto it = mNodes.find(point);
    if (it != mNodes.end())
        return it->second;
    // The unique pointer frees the node if emplace throws; ownership passes to mNodes only after
    // the insert succeeded.
    auto n = std::make_unique<Node>();
    n->point = point;
    mNodes.emplace(point, n.get());
    return n.release();
}

QList<QPolygon> RingSplitter::split(const QPolygon &ring)
{
    QList<QPolygon> result;
    addRing(ring);
    buildGraph();
    // Every walk removes at least one edge, so the edge count bounds the walks.
    qsizetype edgeCount = 0;
    for (const auto &entry : mNodes)
        edgeCount += entry.second->edges.size();
    for (qsizetype walks = 0; !mNodes.empty(); ++walks) {
        // More walks than edges means some walk took nothing, so the loop would not end.
        if (walks > edgeCount)
            throw TracerError(QStringLiteral("Ring splitter failed to terminate"));
        const QList<Node *> cycle = nextCycle();
        const QPolygon r = takeCycle(cycle);
        // Zero-area cycles, such as a spike walked out and back, are dropped.
        if (polygonDoubledArea(r) != 0) {
            const QPolygon cleaned = removeCollinearPoints(r);
            result.append(cleaned);
        }
        // Resets the marks for the next walk and frees nodes with no edges left, so the map
        // empties once every edge is used.
        prune();
    }
    return result;
}

void RingSplitter::addRing(const QPolygon &ring)
{
    if (ring.isEmpty())
        return;
    // Starting from the last point adds the closing edge first: the ring a,b,c gives c→a, a→b,
    // b→c.
    QPoint prev = ring.last();
    for (const QPoint &b : ring) {
        mPoints.insert(b);
        mSegments.append({prev, b});
        prev = b;
    }
}

void RingSplitter::buildGraph()
{
    QList<Segment> work = mSegments;
    mSegments.clear();
    // An index loop, because work grows inside it: a split edge's two halves are appended and
    // checked again, so (0,0)–(4,0) with vertices (1,0) and (3,0) on it ends as three edges.
    for (qsizetype i = 0; i < work.size(); ++i) {
        const Segment s = work.at(i);
        bool splitHere = false;
        for (const QPoint &v : std::as_const(mPoints)) {
            if (v == s.from || v == s.to || !pointOnSegment(QLine(s.from, s.to), v))
                continue;
            work.append({s.from, v});
            work.append({v, s.to});
            splitHere = true;
            break;
        }
        if (!splitHere) {
            Node *from = node(s.from);
            Node *to = node(s.to);
            // A point passed twice yields parallel edges, one for each pass.
            from->edges.append(to);
        }
    }
}

QList<RingSplitter::Node *> RingSplitter::nextCycle()
{
    QList<Node *> walk;
    // Each walk starts at the smallest remaining point in x-then-y order.
    Node *current = mNodes.begin()->second;
    int step = 1;
    for (;;) {
        walk.append(current);
        if (current->mark != -1)
            break;
        // Marks record the 1-based walk position, so the walk A,B,C,B gives B the mark 2, and the
        // cycle is the sublist from index 2, which is C,B.
        current->mark = step++;
        // Splitting keeps every vertex balanced, so a node on a walk always has a way out.
        if (current->edges.isEmpty())
            throw TracerError(QStringLiteral("Ring splitter met an open path"));
        // The first edge is always taken; edges not taken stay for later walks.
        current = current->edges.constFirst();
    }
    const int m = walk.last()->mark;
    return OutOfMemorySafe::subList(walk, m);
}

QPolygon RingSplitter::takeCycle(const QList<Node *> &cycle)
{
    QPolygon ring;
    ring.reserve(cycle.size());
    for (Node *n : cycle)
        ring.append(n->point);
    for (qsizetype i = 0; i + 1 < cycle.size(); ++i)
        cycle.at(i)->edges.removeOne(cycle.at(i + 1));
    // The closing edge from the last node back to the first is removed too; removeOne takes only
    // one of several parallel edges.
    if (!cycle.isEmpty())
        cycle.last()->edges.removeOne(cycle.first());
    return ring;
}

void RingSplitter::prune()
{
    for (auto it = mNodes.begin(); it != mNodes.end();) {
        Node *n = it->second;
        n->mark = -1;
        if (n->edges.isEmpty()) {
            delete n;
            it = mNodes.erase(it);
        } else {
            ++it;
        }
    }
}
