#pragma once
// Merge of small positively wound polygons by edge cancellation: edges shared in opposite
// directions drop out and the remaining directed edges are chained into closed loops that bound
// the same region. Loops may touch themselves and keep collinear points; callers unite them.

#include <QList>
#include <QPoint>
#include <QPolygon>

struct PolygonEdge
{
    QPoint from;
    QPoint to;

    bool operator==(const PolygonEdge &other) const { return from == other.from && to == other.to; }
};

bool operator<(const PolygonEdge &a, const PolygonEdge &b);
// An edge and its reverse hash alike.
size_t qHash(const PolygonEdge &edge, size_t seed = 0);

// Exact, and independent of input order and hash seeds.
QList<QPolygon> mergeAdjacentPolygons(const QList<QPolygon> &polygons);
