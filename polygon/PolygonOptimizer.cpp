// Passes of the polygon optimiser: one-pixel steps of traced rings, inner (reflex or
// straight) vertices whose cut-off triangle is small and empty, and pairs of convex corners
// replaced by the intersection of their neighbouring edges.

#include "polygon/PolygonOptimizer.h"

#include "polygon/PolygonGeometry.h"
#include "polygon/PolygonWithHoles.h"
#include "polygon/TracerError.h"
#include "polygon/Triangle.h"
#include "qrv_tools/core/OutOfMemorySafe.h"

#include <QLineF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace PolygonOptimizerDetail {

// Twice the signed area of a, b, c, as the 64-bit cross product of b - a and c - a.
qint64 doubledTriangleArea(const QPoint &a, const QPoint &b, const QPoint &c)
{
    return (qint64(b.x()) - a.x()) * (qint64(c.y()) - a.y()) - (qint64(c.x()) - a.x()) * (qint64(b.y()) - a.y());
}

// Rounds half away from zero, e.g. 2.5 to 3 and -2.5 to -3; NaN fails the first comparison and
// gives the int minimum, and out-of-range values clamp to the nearer limit.
int roundHalfAwayClamped(double v)
{
    const double r = v >= 0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5);
    if (!(r >= double(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    if (r > double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(r);
}

void checkOrientation(const OptimizablePolygon &ring, bool positive, const char *message)
{
    // A ring of zero area passes; otherwise its sign must still match the one recorded before the
    // passes.
    if (polygonDoubledArea(ring.polygon()) == 0 || ring.hasPositiveArea() == positive)
        return;
    throw TracerError(QString::fromLatin1(message));
}

// Repeats a pass until a sweep removes nothing. Every sweep that goes on removes a vertex, so
// the count bounds the repetitions.
template <typename Pass>
void repeatWhileShrinking(OptimizablePolygon &ring, Pass pass)
{
    for (;;) {
        const int before = ring.count();
        pass();
        if (ring.count() >= before)
            return;
    }
}

} // namespace PolygonOptimizerDetail

OptimizablePolygon::~OptimizablePolygon() = default;

bool OptimizablePolygon::hasPositiveArea() const
{
    return polygonDoubledArea(mPoints) > 0;
}

float OptimizablePolygon::area() const
{
    return float(polygonDoubledArea(mPoints)) * 0.5f;
}

// Inclusive and wrapping: to is lifted by n until it reaches from. E.g. n = 6, from 4, to 1 takes
// indices 4 to 7, which is 4 points read through at().
QPolygon OptimizablePolygon::range(int from, int to) const
{
    const int n = count();
    QPolygon result;
    if (n == 0)
        return result;
    while (to < from)
        to += n;
    result.reserve(to - from + 1);
    for (int i = from; i <= to; ++i)
        result.append(at(i));
    return result;
}

TriangleContainment::TriangleContainment(const QPoint &a, const QPoint &b, const QPoint &c)
    : mA(a), mB(b), mC(c)
{
    // The triangle is expressed in a frame at a with edge vectors c - a and b - a; mAa, mAb and
    // mBb form their Gram matrix and mD its determinant, so contains can test scaled barycentric
    // coordinates without division.
    mEaX = qint64(c.x()) - a.x();
    mEaY = qint64(c.y()) - a.y();
    mEbX = qint64(b.x()) - a.x();
    mEbY = qint64(b.y()) - a.y();
    mAa = __int128(mEaX) * mEaX + __int128(mEaY) * mEaY;
    mAb = __int128(mEaX) * mEbX + __int128(mEaY) * mEbY;
    mBb = __int128(mEbX) * mEbX + __int128(mEbY) * mEbY;
    const __int128 d = mAa * mBb - mAb * mAb;
    mS = d < 0 ? -1 : 1;
    mD = d * mS;
    const int left = std::min({a.x(), b.x(), c.x()});
    const int right = std::max({a.x(), b.x(), c.x()});
    const int top = std::min({a.y(), b.y(), c.y()});
    const int bottom = std::max({a.y(), b.y(), c.y()});
    mBox = QRect(QPoint(left, top), QPoint(right, bottom));
}

TriangleContainment::TriangleContainment(const Triangle &t)
    : TriangleContainment(t.corner(0), t.corner(1), t.corner(2))
{
}

bool TriangleContainment::contains(const QPoint &p) const
{
    const qint64 epX = qint64(p.x()) - mA.x();
    const qint64 epY = qint64(p.y()) - mA.y();
    const __int128 pa = __int128(mEaX) * epX + __int128(mEaY) * epY;
    const __int128 pb = __int128(mEbX) * epX + __int128(mEbY) * epY;
    const __int128 u = mS * (mBb * pa - mAb * pb);
    const __int128 v = mS * (mAa * pb - mAb * pa);
    // u and v are the coordinates along c - a and b - a, scaled by mD; the comparisons include the
    // boundary, so points on an edge count as inside.
    return u >= 0 && v >= 0 && u + v <= mD;
}

bool TriangleContainment::containsAnyOf(const QPolygon &points, bool includeCorners) const
{
    for (const QPoint &p : points) {
        if (!includeCorners && (p == mA || p == mB || p == mC))
            continue;
        // The bounding box rejects most points before the exact test.
        if (p.x() < mBox.left() || p.x() > mBox.right() || p.y() < mBox.top() || p.y() > mBox.bottom())
            continue;
        if (contains(p))
            return true;
    }
    return false;
}

PolygonOptimizer::~PolygonOptimizer() = default;

QPolygon PolygonOptimizer::optimize(const QPolygon &polygon, const QSize &bounds, int tolerance, bool pixelPass)
{
    using namespace PolygonOptimizerDetail;
    // A negative tolerance is refused up front. Each stage repeats until it stops removing
    // vertices, and the orientation is checked after each stage against the sign recorded here.
    if (tolerance < 0)
        throw TracerError(QStringLiteral("Polygon tolerance must not be negative"));
    OptimizablePolygon r(polygon);
    const bool positive = r.hasPositiveArea();
    if (pixelPass)
        removePixelSteps(r);
    repeatWhileShrinking(r, [&] { removeInnerVertices(r, tolerance); });
    checkOrientation(r, positive, "Polygon orientation changed while removing inner vertices");
    repeatWhileShrinking(r, [&] { simplifyConvexSegments(r, bounds, tolerance); });
    checkOrientation(r, positive, "Polygon orientation changed while simplifying convex segments");
    repeatWhileShrinking(r, [&] {
        removeInnerVertices(r, tolerance);
        simplifyConvexSegments(r, bounds, tolerance);
    });
    checkOrientation(r, positive, "Polygon orientation changed in final optimization loop");

    const qint64 a = polygonDoubledArea(r.polygon());
    // A zero-area result, or a negative ring whose doubled area is under 2 × tolerance × (count +
    // 2), is dropped; e.g. tolerance 2 and 4 points give 24, so a doubled area of -20 clears the
    // ring.
    if (a == 0 || (a < 0 && -a < 2 * qint64(tolerance) * (qint64(r.count()) + 2)))
        r.clear();

    QPolygon q = r.polygon();
    const QRect box = polygon.boundingRect();
    // A ring of at least 4 points whose doubled area reaches that of the rectangle between the
    // corners of the input's bounding box becomes exactly that rectangle; for a 10 × 10 box the
    // threshold is 2 × 9 × 9 = 162.
    if (q.size() >= 4 && polygonDoubledArea(q) >= 2 * qint64(box.width() - 1) * qint64(box.height() - 1)) {
        q = QPolygon(OutOfMemorySafe::listOf({box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()}));
    }
    return q;
}

void PolygonOptimizer::removePixelSteps(OptimizablePolygon &ring) const
{
    if (ring.count() < 4)
        return;
    for (int i = 0; i < ring.count(); ++i) {
        const QPoint a = ring.at(i);
        const QPoint b = ring.at(i + 1);
        const QPoint c = ring.at(i + 2);
        const bool abAxis = a.x() == b.x() || a.y() == b.y();
        const bool bcAxis = b.x() == c.x() || b.y() == c.y();
        const bool step = std::abs(qint64(a.x()) - c.x()) <= 1 || std::abs(qint64(a.y()) - c.y()) <= 1;
        // Both edges axis-aligned, a and c within one pixel on an axis, and b left of or on a→c: b
        // is dropped. E.g. a = (0,0), b = (0,1), c = (5,1) gives a cross product of 5, so b goes
        // and a–c becomes one slanted edge. After a removal i moves on, so the new triple is not
        // rechecked in this sweep.
        if (abAxis && bcAxis && step && pointIsLeftOfOrOnLine(QLine(a, c), b))
            ring.removeAt(i + 1);
        if (ring.count() < 3)
            break;
    }
    ring.setPolygon(removeCollinearPoints(ring.polygon()));
}

void PolygonOptimizer::removeInnerVertices(OptimizablePolygon &ring, int tolerance) const
{
    using namespace PolygonOptimizerDetail;
    if (ring.count() < 4)
        return;
    const qint64 limit = 2 * qint64(tolerance);
    for (int i = 0; i < ring.count(); ++i) {
        const QPoint p0 = ring.at(i);
        const QPoint p1 = ring.at(i + 1);
        const QPoint p2 = ring.at(i + 2);
        const qint64 d = doubledTriangleArea(p0, p2, p1);
        // Only small triangles with d ≥ 0 are cut: twice the area must be below 2 × tolerance, so
        // tolerance 3 allows areas under 3 and tolerance 0 removes nothing.
        if (d < 0 || d >= limit)
            continue;
        if (segmentCrossesPolygon(QLine(p0, p2), ring.polygon(), false))
            continue;
        // range(i + 3, i - 1) covers every vertex other than p0, p1 and p2; none may lie in or on
        // the cut-off triangle.
        if (TriangleContainment(p0, p2, p1).containsAnyOf(ring.range(i + 3, i - 1), true))
            continue;
        ring.removeAt(i + 1);
    }
    if (ring.count() < 3)
        ring.clear();
}

void PolygonOptimizer::simplifyConvexSegments(OptimizablePolygon &ring, const QSize &bounds, int tolerance) const
{
    if (ring.count() < 4)
        return;
    const int w = bounds.width();
    const int h = bounds.height();
    const QRectF area(0, 0, w, h);
    const qint64 limit = 2 * qint64(tolerance);
    for (int i = 0; i < ring.count() && ring.count() >= 4; ++i) {
        const QPoint p0 = ring.at(i);
        const QPoint p1 = ring.at(i + 1);
        const QPoint p2 = ring.at(i + 2);
        const QPoint p3 = ring.at(i + 3);
        QPointF x;
        // The lines through p0→p1 and p2→p3 meet at x; the pair is replaced only when that point
        // lies within the bounds.
        const auto type = QLineF(p0, p1).intersects(QLineF(p2, p3), &x);
        if (type == QLineF::NoIntersection)
            continue;
        if (!area.contains(x))
            continue;
        const QPoint e = snapIntersection(x, QLine(p0, p1), QLine(p2, p3), std::max(w, h));
        if (e.x() < 0 || e.x() > w || e.y() < 0 || e.y() > h)
            continue;
        const qint64 d = polygonDoubledArea(QPolygon(OutOfMemorySafe::listOf({p2, p1, e})));
        // Unbounded excludes the case where the segments themselves cross. The triangle p2, p1, e
        // must have d ≥ 0 and twice its area below 2 × tolerance, so tolerance 0 disables this
        // pass as well.
        if (type != QLineF::UnboundedIntersection || d < 0 || d >= limit)
            continue;
        // e must lie ahead of p0 along p0→p1 and before p3 along p2→p3, so both edges are extended
        // rather than reversed.
        if (dotProduct(p1 - p0, e - p0) <= 0 || dotProduct(p3 - p2, e - p3) >= 0)
            continue;
        // rest runs from p3 around to p0; it must stay out of the new triangle and off the new
        // edges p0–e and e–p3.
        const QPolygon rest = ring.range(i + 3, i);
        if (TriangleContainment(p2, p1, e).containsAnyOf(rest, true))
            continue;
        if (segmentCrossesPolygon(QLine(p0, e), rest, false) || segmentCrossesPolygon(QLine(p3, e), rest, false))
            continue;
        // p0, p1, p2, p3 become p0, e, p3.
        ring.replace(i + 1, e);
        ring.removeAt(i + 2);
    }
    if (ring.count() < 3)
        ring.clear();
}

QPoint PolygonOptimizer::snapIntersection(const QPointF &x, const QLine &first, const QLine &second, int limit)
{
    using namespace PolygonOptimizerDetail;
    const int x0 = roundHalfAwayClamped(x.x());
    const int y0 = roundHalfAwayClamped(x.y());
    // Candidates outside the int range are rejected; the rest must be right of or on both lines.
    const auto acceptable = [&](qint64 cx, qint64 cy) {
        if (cx < std::numeric_limits<int>::min() || cx > std::numeric_limits<int>::max()
            || cy < std::numeric_limits<int>::min() || cy > std::numeric_limits<int>::max())
            return false;
        const QPoint candidate{int(cx), int(cy)};
        return pointIsRightOfOrOnLine(first, candidate) && pointIsRightOfOrOnLine(second, candidate);
    };
    // Searches square rings of growing radius around the rounded point: r = 0 is the point itself,
    // then each ring's top and bottom rows come before its left and right columns, so the result
    // is deterministic. If nothing within limit fits, the rounded point is returned unchecked.
    for (int r = 0; r < limit; ++r) {
        for (qint64 j = -r; j <= r; ++j) {
            if (acceptable(x0 + j, qint64(y0) - r))
                return QPoint(int(x0 + j), int(qint64(y0) - r));
            if (acceptable(x0 + j, qint64(y0) + r))
                return QPoint(int(x0 + j), int(qint64(y0) + r));
        }
        for (qint64 k = -r; k <= r; ++k) {
            if (acceptable(qint64(x0) - r, y0 + k))
                return QPoint(int(qint64(x0) - r), int(y0 + k));
            if (acceptable(qint64(x0) + r, y0 + k))
                return QPoint(int(qint64(x0) + r), int(y0 + k));
        }
    }
    return QPoint(x0, y0);
}
