#pragma once
// The integer triangle of a triangulation and the triangle list of one triangulated polygon.
// Positive triangles (doubled area above 0) run clockwise on screen, as outlines do.

#include <QLine>
#include <QList>
#include <QPoint>

class Triangle
{
public:
    Triangle() = default;
    Triangle(const QPoint &a, const QPoint &b, const QPoint &c) : mCorners{a, b, c} {}

    QPoint corner(int k) const { return mCorners[k]; }
    // Edge k runs from corner k to corner (k + 1) mod 3.
    QLine edge(int k) const { return QLine(mCorners[k], mCorners[(k + 1) % 3]); }
    qint64 doubledArea() const;
    // Swaps the last two corners unless the triangle is positive; a degenerate one stays at 0.
    void makePositive();
    // The corner that is not an end of the edge p–q (the first corner when p and q are no corners).
    QPoint oppositeCorner(const QPoint &p, const QPoint &q) const;

    bool operator==(const Triangle &other) const
    {
        return mCorners[0] == other.mCorners[0] && mCorners[1] == other.mCorners[1]
               && mCorners[2] == other.mCorners[2];
    }

private:
    QPoint mCorners[3];
};

class Triangulation : public QList<Triangle>
{
public:
    Triangulation() = default;
    Triangulation(const QList<Triangle> &triangles) : QList<Triangle>(triangles) {}
    // Clears out and fills it with the corners of every triangle, three per triangle in order.
    QList<QPoint> &vertexList(QList<QPoint> &out) const;
};

// For each point its position in vertices, 0 when it is not there.
QList<int> vertexIndices(const QList<QPoint> &vertices, const QList<QPoint> &points);
