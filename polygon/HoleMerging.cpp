#include "polygon/HoleMerging.h"

#include "polygon/PolygonGeometry.h"
#include "polygon/TracerError.h"
#include "qrv_tools/core/OutOfMemorySafe.h"

#include <QLine>

QPolygon mergeHoles(QPolygon outline, QList<QPolygon> holes)
{
    // A hole that cannot be merged goes to the back; once every waiting hole has been tried
    // in a row without success nothing will change any more.
    qsizetype failuresInARow = 0;
    while (!holes.isEmpty()) {
        const QPolygon hole = holes.takeFirst();
        const QPolygon merged = mergeHole(outline, hole, holes);
        if (!merged.isEmpty()) {
            outline = merged;
            failuresInARow = 0;
            continue;
        }
        holes.append(hole);
        if (++failuresInARow >= holes.size())
            throw TracerError(QStringLiteral("Triangulator: holes cannot be merged into the outline"));
    }
    return outline;
}

QPolygon mergeHole(const QPolygon &outline, const QPolygon &hole, const QList<QPolygon> &waiting)
{
    QPolygon m = joinAtTouchingPoint(outline, hole);
    if (m.isEmpty())
        m = joinAtTouchingPoint(hole, outline);
    if (m.isEmpty())
        m = bridgeHole(outline, hole, waiting);
    return removeRepeatedPoints(m);
}

QPolygon joinAtTouchingPoint(const QPolygon &a, const QPolygon &b)
{
    const int m = int(a.size());
    const int n = int(b.size());
    if (m == 0)
        return {};
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) {
            const QPoint &from = a.at(j == 0 ? m - 1 : j - 1);
            if (!pointOnSegment(QLine(from, a.at(j)), b.at(i)))
                continue;
            QPolygon result;
            result.reserve(m + n + 1);
            result += OutOfMemorySafe::subList(a, 0, j);
            result += OutOfMemorySafe::subList(b, i);
            result += OutOfMemorySafe::subList(b, 0, i + 1);
            result += OutOfMemorySafe::subList(a, j);
            return result;
        }
    }
    return {};
}

QPolygon bridgeHole(const QPolygon &a, const QPolygon &b, const QList<QPolygon> &waiting)
{
    const int m = int(a.size());
    const int n = int(b.size());
    for (int i = 0; i < m; ++i) {
        const QPoint &ai = a.at(i);
        const QPoint &prev = a.at((i + m - 1) % m);
        const QPoint &next = a.at((i + 1) % m);
        const bool convex = pointIsLeftOfOrOnLine(QLine(prev, ai), next);
        for (int j = 0; j < n; ++j) {
            const QPoint &bj = b.at(j);
            const QLine bridge(ai, bj);
            if (segmentCrossesPolygon(bridge, a, false) || segmentCrossesPolygon(bridge, b, false))
                continue;
            const bool leftOfIn = pointIsLeftOfOrOnLine(QLine(prev, ai), bj);
            const bool leftOfOut = pointIsLeftOfOrOnLine(QLine(ai, next), bj);
            if (convex ? !(leftOfIn && leftOfOut) : !(leftOfIn || leftOfOut))
                continue;
            bool blocked = false;
            for (const QPolygon &w : waiting) {
                if (segmentCrossesPolygon(bridge, w, true)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked)
                continue;
            QPolygon result;
            result.reserve(m + n + 2);
            result += OutOfMemorySafe::subList(a, 0, i + 1);
            result += OutOfMemorySafe::subList(b, j);
            result += OutOfMemorySafe::subList(b, 0, j + 1);
            result += OutOfMemorySafe::subList(a, i);
            return result;
        }
    }
    return {};
}

QPolygon removeRepeatedPoints(const QPolygon &polygon)
{
    if (polygon.isEmpty())
        return {};
    QPolygon result;
    result.reserve(polygon.size());
    QPoint reference = polygon.last();
    for (const QPoint &p : polygon) {
        if (p != reference) {
            result.append(p);
            reference = p;
        }
    }
    return result;
}
