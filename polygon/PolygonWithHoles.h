#pragma once
// One connected opaque region of a sprite as integer rings: an outline running clockwise on
// screen (positive doubled area, y down) and the holes inside it (doubled area 0 or below).
// Rings that break these rules are dropped on construction, so every stored ring is usable.

#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QSize>

// Shoelace sum over the ring, closing edge included, in 64 bits; 0 below three points.
qint64 polygonDoubledArea(const QPolygon &ring);
double polygonArea(const QPolygon &ring);
bool hasPositiveArea(const QPolygon &ring);
QPolygon reversedPolygon(const QPolygon &ring);
QPolygon withPositiveArea(const QPolygon &ring);
QPolygon withNegativeArea(const QPolygon &ring);
// The same cyclic sequence starting at its top-left point (smallest y, then x; first wins).
QPolygon rotatedToTopLeft(const QPolygon &ring);

class PolygonWithHoles
{
public:
    PolygonWithHoles() = default;
    PolygonWithHoles(const QPolygon &outline, const QList<QPolygon> &holes, const QSize &size);

    QPolygon outline() const { return mOutline; }
    QList<QPolygon> holes() const { return mHoles; }
    QSize size() const { return mSize; }
    qint64 doubledArea() const { return mDoubledArea; }

    // Holes add their magnitude: the stored doubled area is outline minus (non-positive) holes.
    float area() const { return float(mDoubledArea) * 0.5f; }
    int vertexCount() const;
    QPolygon allPoints() const;
    // Every point once, at its first occurrence; triangle indices refer to this order.
    QList<QPoint> uniqueVertices() const;
    void translate(int dx, int dy);
    // Every ring starts at its top-left point and the holes are sorted, so equal shapes compare equal.
    void canonicalize();
    quint32 hash(quint32 seed = 0) const;

    bool operator==(const PolygonWithHoles &other) const
    {
        return mOutline == other.mOutline && mHoles == other.mHoles && mSize == other.mSize
               && mDoubledArea == other.mDoubledArea;
    }

private:
    QPolygon mOutline;
    QList<QPolygon> mHoles;
    QSize mSize;
    qint64 mDoubledArea = 0;
};

// Row-major order of the first points; an empty outline sorts first.
bool holeLessThan(const QPolygon &a, const QPolygon &b);
bool polygonWithHolesLessThan(const PolygonWithHoles &a, const PolygonWithHoles &b);
