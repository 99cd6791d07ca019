#pragma once
// Reduces the vertices of one closed integer ring without ever cutting into the region it
// encloses: every accepted change raises the doubled signed area by less than twice the
// tolerance, so an outline only grows and a hole only shrinks. The tolerance is an area in
// square units of the ring's coordinates.

#include "qrv_tools/core/OutOfMemorySafe.h"

#include <QLine>
#include <QPointF>
#include <QPolygon>
#include <QRect>
#include <QSize>

class Triangle;

// The optimiser's working copy of a ring; every index is taken modulo the point count.
class OptimizablePolygon
{
public:
    OptimizablePolygon() = default;
    explicit OptimizablePolygon(const QPolygon &polygon) : mPoints(polygon) {}
    virtual ~OptimizablePolygon();

    int count() const { return int(mPoints.size()); }
    QPoint at(int i) const { return mPoints.at(wrap(i)); }
    // The ring shares its points with the polygon it was made from until the first change.
    void removeAt(int i)
    {
        OutOfMemorySafe::detachList(mPoints);
        mPoints.removeAt(wrap(i));
    }
    void replace(int i, const QPoint &p)
    {
        OutOfMemorySafe::detachList(mPoints);
        mPoints[wrap(i)] = p;
    }
    void clear() { mPoints.clear(); }
    const QPolygon &polygon() const { return mPoints; }
    void setPolygon(const QPolygon &polygon) { mPoints = polygon; }
    bool hasPositiveArea() const;
    float area() const;
    // at(from) … at(to); to is raised by the count until it is not below from.
    QPolygon range(int from, int to) const;

private:
    int wrap(int i) const
    {
        const int n = count();
        const int r = i % n;
        return r < 0 ? r + n : r;
    }

    QPolygon mPoints;
};

// Exact closed-triangle test in 128-bit integers, with the bounding box checked first.
class TriangleContainment
{
public:
    TriangleContainment(const QPoint &a, const QPoint &b, const QPoint &c);
    explicit TriangleContainment(const Triangle &t);

    // Edges and corners count as inside; three collinear corners hold their whole box.
    bool contains(const QPoint &p) const;
    // The first point in the box that the triangle holds; corners are passed over unless
    // includeCorners is set.
    bool containsAnyOf(const QPolygon &points, bool includeCorners) const;

private:
    QPoint mA, mB, mC;
    qint64 mEaX, mEaY, mEbX, mEbY;
    __int128 mAa, mAb, mBb, mD, mS;
    QRect mBox;
};

class PolygonOptimizer
{
public:
    PolygonOptimizer() = default;
    virtual ~PolygonOptimizer();

    // The simplified ring, possibly empty (a zero-area ring, or a hole that became
    // negligible). Moved vertices stay within (0, 0)–bounds. Throws TracerError when a group
    // of passes flipped the orientation; the input is left alone.
    virtual QPolygon optimize(const QPolygon &polygon, const QSize &bounds, int tolerance, bool pixelPass);

    void removePixelSteps(OptimizablePolygon &ring) const;
    void removeInnerVertices(OptimizablePolygon &ring, int tolerance) const;
    void simplifyConvexSegments(OptimizablePolygon &ring, const QSize &bounds, int tolerance) const;
    // A lattice point near x on the outer side of both edge lines, searched in square rings of
    // growing radius up to limit; the rounded x when none qualifies.
    static QPoint snapIntersection(const QPointF &x, const QLine &first, const QLine &second, int limit);
};
