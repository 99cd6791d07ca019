// Exact integer geometry. Coordinates are 32-bit; differences are widened to 64 bits before
// any product and products of products are compared in 128 bits, so nothing overflows for any
// QPoint input.

#include "polygon/PolygonGeometry.h"

#include "polygon/PolygonWithHoles.h"
#include "qrv_tools/core/OutOfMemorySafe.h"

namespace PolyGeom {

using Wide = __int128;

// A difference of two int coordinates needs 33 bits, so the components are kept in 64 bits.
struct Vec
{
    qint64 x;
    qint64 y;
};

inline Vec sub(const QPoint &a, const QPoint &b)
{
    return {qint64(a.x()) - b.x(), qint64(a.y()) - b.y()};
}

// Products of 33-bit components need up to 66 bits, hence the 128-bit result.
inline Wide cross(const Vec &u, const Vec &v)
{
    return Wide(u.x) * v.y - Wide(u.y) * v.x;
}

inline Wide dot(const Vec &u, const Vec &v)
{
    return Wide(u.x) * v.x + Wide(u.y) * v.y;
}

// Parallel and pointing the same way: the equality case of Cauchy–Schwarz, tested as a zero
// cross product and a positive dot product, which is exact without squaring the dot product.
inline bool sameDirection(const Vec &u, const Vec &v)
{
    return cross(u, v) == 0 && dot(u, v) > 0;
}

} // namespace PolyGeom


bool lessPointXThenY(const QPoint &a, const QPoint &b)
{
    return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
}

qint64 dotProduct(const QPoint &u, const QPoint &v)
{
    return qint64(u.x()) * v.x() + qint64(u.y()) * v.y();
}

bool pointIsRightOfOrOnLine(const QLine &l, const QPoint &q)
{
    return PolyGeom::cross(PolyGeom::sub(l.p2(), l.p1()), PolyGeom::sub(q, l.p1())) <= 0;
}

bool pointIsLeftOfOrOnLine(const QLine &l, const QPoint &q)
{
    return PolyGeom::cross(PolyGeom::sub(l.p2(), l.p1()), PolyGeom::sub(q, l.p1())) >= 0;
}

// End points are checked first because a zero-length d would fail sameDirection. Then |w|² > |d|²
// rejects points beyond p2, and sameDirection rejects points behind p1 or off the line. E.g. for s
// = (0,0)-(4,2), q = (2,1) gives 5 ≤ 20 with zero cross and positive dot, so true; q = (8,4) gives
// 80 > 20, so false.
bool pointOnSegment(const QLine &s, const QPoint &q)
{
    if (q == s.p1() || q == s.p2())
        return true;
    const PolyGeom::Vec d = PolyGeom::sub(s.p2(), s.p1());
    const PolyGeom::Vec w = PolyGeom::sub(q, s.p1());
    if (PolyGeom::dot(w, w) > PolyGeom::dot(d, d))
        return false;
    return PolyGeom::sameDirection(d, w);
}

bool segmentsIntersect(const QLine &a, const QLine &b, bool inclusive)
{
    const PolyGeom::Vec dA = PolyGeom::sub(a.p2(), a.p1());
    const PolyGeom::Vec dB = PolyGeom::sub(b.p2(), b.p1());
    // A zero den means parallel or collinear lines; only inclusive mode then looks for contact
    // through the end points.
    PolyGeom::Wide den = PolyGeom::cross(dA, dB);
    if (den == 0) {
        if (!inclusive)
            return false;
        return pointOnSegment(a, b.p1()) || pointOnSegment(a, b.p2()) || pointOnSegment(b, a.p1())
               || pointOnSegment(b, a.p2());
    }
    // t and u are the intersection's parameters along a and b, scaled by den; flipping the signs
    // makes den positive, so the range tests need no division.
    const PolyGeom::Vec w = PolyGeom::sub(b.p2(), a.p1());
    PolyGeom::Wide t = PolyGeom::cross(w, dB);
    PolyGeom::Wide u = PolyGeom::cross(dA, w);
    if (den < 0) {
        t = -t;
        u = -u;
        den = -den;
    }
    if (inclusive)
        return t >= 0 && t <= den && u >= 0 && u <= den;
    return t > 0 && t < den && u > 0 && u < den;
}

bool segmentCrossesPolygon(const QLine &s, const QPolygon &polygon, bool testAdjacentEdges)
{
    const qsizetype n = polygon.size();
    if (n == 0)
        return false;
    const QPoint a = s.p1();
    const QPoint b = s.p2();
    const QPoint *points = polygon.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const QPoint &p = points[i];
        // The last edge wraps back to the first point.
        const QPoint &q = points[i + 1 < n ? i + 1 : 0];
        if (!testAdjacentEdges && (p == a || p == b || q == a || q == b))
            continue;
        if (segmentsIntersect(QLine(p, q), s, true))
            return true;
    }
    return false;
}

QPolygon removeCollinearPoints(const QPolygon &polygon)
{
    const qsizetype n = polygon.size();
    if (n < 3)
        return {};
    QPolygon result;
    result.reserve(n);
    // d and c start at the last two points, so the first vertex tested is the former last one,
    // which is why the result begins with it. A spike reverses direction and a repeated point
    // gives a zero vector; neither passes sameDirection, so both stay.
    QPoint d = polygon.at(n - 2);
    QPoint c = polygon.at(n - 1);
    for (qsizetype i = 0; i < n; ++i) {
        const QPoint &e = polygon.at(i);
        if (!PolyGeom::sameDirection(PolyGeom::sub(c, d), PolyGeom::sub(e, c)))
            result.append(c);
        d = c;
        c = e;
    }
    if (result.size() < 3)
        return {};
    return result;
}

QList<QPolygon> splitAtDiagonal(const QPolygon &ring, int a, int b)
{
    const int lo = qMin(a, b);
    const int hi = qMax(a, b);
    const int n = int(ring.size());
    if (hi - lo < 2 || lo < 0 || hi >= n)
        return OutOfMemorySafe::listOf({ring});
    // first is ring[0..lo] followed by ring[hi..]; second is ring[lo..hi]; both keep the
    // diagonal's ends. E.g. n = 6, a = 1, b = 4 gives 0,1,4,5 and 1,2,3,4. For lo = 0 and hi = n-1
    // the first piece has 2 points, so the ring is returned whole.
    QPolygon first = OutOfMemorySafe::subList(ring, 0, lo + 1);
    first += OutOfMemorySafe::subList(ring, hi);
    const QPolygon second = OutOfMemorySafe::subList(ring, lo, hi - lo + 1);
    if (first.size() < 3 || second.size() < 3)
        return OutOfMemorySafe::listOf({ring});
    return OutOfMemorySafe::listOf({first, second});
}

QList<QPolygon> slicePolygon(const QPolygon &ring)
{
    const int n = int(ring.size());
    for (int i = 0; i < n; ++i) {
        // j starts at i + 2 to skip the edge to the next vertex; the wrapping edge between 0 and
        // n-1 is turned away by splitAtDiagonal. Each pair scans every edge, so the search is
        // cubic in the ring size.
        for (int j = i + 2; j < n; ++j) {
            if (segmentCrossesPolygon(QLine(ring.at(i), ring.at(j)), ring, false))
                continue;
            const QList<QPolygon> pieces = splitAtDiagonal(ring, i, j);
            if (pieces.size() == 2 && hasPositiveArea(pieces.at(0)) && hasPositiveArea(pieces.at(1)))
                return pieces;
        }
    }
    return OutOfMemorySafe::listOf({ring});
}
