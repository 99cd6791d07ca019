#pragma once
// Cuts a ring that touches itself (a vertex on another edge, or a point passed twice) into
// rings that touch themselves nowhere and together trace the same edges, so that a following
// union sees no self-touching ring. Edges that cross away from a vertex are not looked for.
// One splitter serves one ring.

#include <QList>
#include <QPoint>
#include <QPolygon>

#include <map>
#include <set>

class RingSplitter
{
public:
    RingSplitter() = default;
    ~RingSplitter();
    RingSplitter(const RingSplitter &) = delete;
    RingSplitter &operator=(const RingSplitter &) = delete;

    // Rings in the order found, collinear points removed; zero-area cycles (spikes) dropped.
    QList<QPolygon> split(const QPolygon &ring);

    struct Segment
    {
        QPoint from;
        QPoint to;
    };
    struct Node
    {
        int mark = -1;
        QPoint point;
        QList<Node *> edges;
    };

private:
    struct PointLess
    {
        bool operator()(const QPoint &a, const QPoint &b) const;
    };

    void addRing(const QPolygon &ring);
    void buildGraph();
    QList<Node *> nextCycle();
    QPolygon takeCycle(const QList<Node *> &cycle);
    void prune();
    Node *node(const QPoint &point);

    QList<Segment> mSegments;
    // Sorted, so that of several vertices on one edge the same one splits it first in every run
    // (Qt's set met them in a per-process order, and grows inside functions that may not throw).
    std::set<QPoint, PointLess> mPoints;
    std::map<QPoint, Node *, PointLess> mNodes;
};
