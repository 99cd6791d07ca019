#pragma once
// Cuts one polygon with holes into triangles over its own vertices: the holes are merged into
// the outline, the ring is ear-clipped, a ring on which clipping stalls is sliced along a
// diagonal, and the result is refined by edge flips and turned positive.

#include "polygon/PolygonWithHoles.h"
#include "polygon/Triangle.h"

#include "qrv_tools/core/StdHash.h"

#include <QPoint>

#include <unordered_map>
#include <vector>
#include <QPolygon>

class Triangulator
{
public:
    Triangulator() = default;
    virtual ~Triangulator();
    virtual Triangulation triangulate(const PolygonWithHoles &polygon) = 0;
};

class TriangulatorEC : public Triangulator
{
public:
    // Throws TracerError when the outline has fewer than 3 points, when holes cannot be
    // merged, when clipping and slicing fail or when the triangle list is broken.
    Triangulation triangulate(const PolygonWithHoles &polygon) override;

private:
    void buildNeighbours(const QPolygon &polygon);
    // The part of the polygon that could not be clipped, or an empty polygon.
    QPolygon clipEars(QPolygon polygon);
    bool findEar(QPolygon &polygon, Triangle &ear) const;
    bool neighbourEdgeCrosses(const QPoint &v, const QPoint &s, const QPoint &e) const;
    static QPolygon rotateStartBy3(const QPolygon &polygon);

    QList<QPolygon> mPending;
    QList<Triangle> mTriangles;
    // Both neighbours of every outline point. A standard map: triangulation runs on the
    // preparing threads, and Qt's hash grows inside functions that may not throw.
    std::unordered_map<QPoint, std::vector<QPoint>, QtKeyHash> mNeighbours;
};

// A new ear-clipping triangulator, owned by the caller (also declared beside SpritePolygons).
Triangulator *createTriangulator();
