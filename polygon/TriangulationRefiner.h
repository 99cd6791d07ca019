#pragma once
// Validates the triangle list of one triangulated polygon (an edge may belong to at most two
// triangles) and flips interior edges until each passes the in-circle test: a Delaunay
// triangulation constrained to the polygon's edges. Boundary edges never flip; list positions
// stay, only the corners of flipped triangles change.

#include "polygon/Triangle.h"

#include "qrv_tools/core/StdHash.h"

#include <QLine>
#include <QList>

#include <unordered_map>

size_t qHash(const QLine &edge, size_t seed = 0) noexcept;

class TriangulationRefiner
{
public:
    // Throws TracerError "Broken triangulation" when an edge belongs to three triangles or more.
    explicit TriangulationRefiner(const QList<Triangle> &triangles);

    // Throws TracerError when the flips do not settle (only possible when rounding of the
    // in-circle test contradicts itself on huge coordinates).
    void refineTriangulation();
    QList<Triangle> triangles() const { return mTriangles; }

    // The key of an edge: p1 is the smaller end (x, then y).
    static QLine normalizedEdge(const QPoint &a, const QPoint &b);
    static bool isLocallyDelaunay(const QPoint &a, const QPoint &b, const QPoint &c, const QPoint &d);

    struct TrianglePair
    {
        Triangle *first = nullptr;
        Triangle *second = nullptr;
        void add(Triangle *t);
        void remove(Triangle *t);
    };

private:
    void addTriangle(Triangle *t);
    void removeTriangle(Triangle *t);
    void enqueueEdge(const QLine &edge);
    bool isInteriorEdge(const QLine &edge);

    QList<Triangle> mTriangles;
    // A standard map: refinement runs on the preparing threads, and Qt's hash grows inside
    // functions that may not throw.
    std::unordered_map<QLine, TrianglePair, QtKeyHash> mEdgeTriangles;
    QList<QLine> mQueue;
};
