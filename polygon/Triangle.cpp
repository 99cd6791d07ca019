#include "polygon/Triangle.h"

#include "polygon/TracerError.h"

#include "qrv_tools/core/StdHash.h"

#include <unordered_map>

#include <utility>

TracerError::~TracerError() = default;

qint64 Triangle::doubledArea() const
{
    const QPoint &a = mCorners[0];
    const QPoint &b = mCorners[1];
    const QPoint &c = mCorners[2];
    return qint64(a.x()) * (qint64(b.y()) - c.y()) + qint64(b.x()) * (qint64(c.y()) - a.y())
           + qint64(c.x()) * (qint64(a.y()) - b.y());
}

void Triangle::makePositive()
{
    if (doubledArea() <= 0)
        std::swap(mCorners[1], mCorners[2]);
}

QPoint Triangle::oppositeCorner(const QPoint &p, const QPoint &q) const
{
    QPoint other;
    if (mCorners[0] == p)
        other = q;
    else if (mCorners[0] == q)
        other = p;
    else
        return mCorners[0];
    return mCorners[1] == other ? mCorners[2] : mCorners[1];
}

QList<QPoint> &Triangulation::vertexList(QList<QPoint> &out) const
{
    out.clear();
    out.reserve(size() * 3);
    for (const Triangle &t : *this) {
        out.append(t.corner(0));
        out.append(t.corner(1));
        out.append(t.corner(2));
    }
    return out;
}

QList<int> vertexIndices(const QList<QPoint> &vertices, const QList<QPoint> &points)
{
    // A standard map: this runs on the preparing threads, and Qt's hash grows inside functions
    // that may not throw. The first position of a point wins.
    std::unordered_map<QPoint, int, QtKeyHash> positions;
    positions.reserve(size_t(vertices.size()));
    for (int i = int(vertices.size()) - 1; i >= 0; --i)
        positions.insert_or_assign(vertices.at(i), i);
    QList<int> indices;
    indices.reserve(points.size());
    for (const QPoint &p : points)
        indices.append(valueOr(positions, p, 0));
    return indices;
}
