/*
 * Translates between Qt integer polygons and the clipping library's 64-bit paths, and wraps the
 * library's Boolean, offset and Minkowski calls. Conversions multiply up by a scale factor and
 * divide back with rounding half away from zero; shapes use kPathUnitsPerPixel. Measurements
 * divide path units back into pixels. Each Boolean builds a fresh Booleans clipper that keeps
 * collinear points, executes into a local result and swaps it into the output, so an output may
 * also be an input. The Minkowski helpers gather and combine minkowskiDiffParallel results.
 */
#include "polygon/ClipperInterop.h"

#include "polygon/NoFitPolygon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ClipperInteropDetail {

ClipperLib::PolyFillType fillType(FillRule rule)
{
    switch (rule) {
    case FillRule::EvenOdd: return ClipperLib::pftEvenOdd;
    case FillRule::NonZero: return ClipperLib::pftNonZero;
    case FillRule::Positive: return ClipperLib::pftPositive;
    case FillRule::Negative: return ClipperLib::pftNegative;
    }
    // A value outside the enum falls through the switch to NonZero.
    return ClipperLib::pftNonZero;
}

ClipperLib::JoinType joinType(JoinType join)
{
    switch (join) {
    case JoinType::Square: return ClipperLib::jtSquare;
    case JoinType::Round: return ClipperLib::jtRound;
    case JoinType::Miter: return ClipperLib::jtMiter;
    }
    // A value outside the enum falls through the switch to square joins.
    return ClipperLib::jtSquare;
}

// Divides with rounding half away from zero: at scale 10000, 15000 → 2, 14999 → 1 and −15000 → −2.
// A scale of 1 or less returns v unchanged.
qint32 scaleDown(ClipperLib::cInt v, int scale)
{
    if (scale <= 1)
        return qint32(v);
    const ClipperLib::cInt h = scale / 2;
    return qint32(v >= 0 ? (v + h) / scale : (v - h) / scale);
}

// A clipper with collinear points kept, as every Boolean here wants it.
struct Booleans : ClipperLib::Clipper
{
    Booleans() { PreserveCollinear(true); }
};

void doOffset(const Paths64 &in, Paths64 &out, double delta, JoinType join, double miterLimit)
{
    ClipperLib::ClipperOffset offset(miterLimit, 0.0);
    offset.AddPaths(in, joinType(join), ClipperLib::etClosedPolygon);
    Paths64 result;
    offset.Execute(result, delta);
    // The result is built in a local and swapped in, so out may be the same object as in.
    out.swap(result);
}

} // namespace ClipperInteropDetail

void polygonToPath(const QPolygon &polygon, Path64 &out, int scale)
{
    out.clear();
    out.reserve(size_t(polygon.size()));
    for (const QPoint &p : polygon)
        out.emplace_back(ClipperLib::cInt(p.x()) * scale, ClipperLib::cInt(p.y()) * scale);
}

void polygonsToPaths(const QList<QPolygon> &polygons, Paths64 &out, int scale)
{
    // Resizing reuses existing entries; polygonToPath clears each one before filling it.
    out.resize(size_t(polygons.size()));
    for (qsizetype i = 0; i < polygons.size(); ++i)
        polygonToPath(polygons.at(i), out[size_t(i)], scale);
}

QPolygon pathToPolygon(const Path64 &path, int scale)
{
    QPolygon polygon;
    polygon.reserve(qsizetype(path.size()));
    for (const Point64 &p : path)
        polygon.append(QPoint(ClipperInteropDetail::scaleDown(p.X, scale), ClipperInteropDetail::scaleDown(p.Y, scale)));
    return polygon;
}

QList<QPolygon> pathsToPolygons(const Paths64 &paths, int scale)
{
    QList<QPolygon> polygons;
    polygons.reserve(qsizetype(paths.size()));
    for (const Path64 &path : paths)
        polygons.append(pathToPolygon(path, scale));
    return polygons;
}

void polygonWithHolesToPaths(const PolygonWithHoles &polygon, Paths64 &outlines, Paths64 &holes)
{
    // One buffer serves every ring and push_back copies it. outlines and holes are appended to,
    // never cleared.
    Path64 path;
    const QPolygon outline = polygon.outline();
    if (!outline.isEmpty()) {
        polygonToPath(outline, path, kPathUnitsPerPixel);
        outlines.push_back(path);
    }
    const QList<QPolygon> rings = polygon.holes();
    for (const QPolygon &hole : rings) {
        if (hole.isEmpty())
            continue;
        polygonToPath(hole, path, kPathUnitsPerPixel);
        holes.push_back(path);
    }
}

void spritePolygonsToPaths(const SpritePolygons &polygons, Paths64 &outlines, Paths64 &holes)
{
    const QList<PolygonWithHoles> list = polygons.polygons();
    for (const PolygonWithHoles &p : list)
        polygonWithHolesToPaths(p, outlines, holes);
}

QList<PolygonWithHoles> polyTreeToPolygonsWithHoles(const PolyPath64 &node, const QSize &size)
{
    QList<PolygonWithHoles> result;
    for (const PolyPath64 *outer : node.Childs) {
        const QPolygon outline = pathToPolygon(outer->Contour, kPathUnitsPerPixel);
        // An outline with fewer than three points is skipped together with its holes and any
        // islands inside them.
        if (outline.size() < 3)
            continue;
        QList<QPolygon> holes;
        for (const PolyPath64 *hole : outer->Childs) {
            const QPolygon ring = pathToPolygon(hole->Contour, kPathUnitsPerPixel);
            if (ring.size() >= 3)
                holes.append(ring);
            // Islands inside a hole are children of the hole node, so recursing on it collects
            // them, and they enter result before this outline.
            result += polyTreeToPolygonsWithHoles(*hole, size);
        }
        result.append(PolygonWithHoles(outline, holes, size));
    }
    return result;
}

void rectanglePath(Path64 &out, int x, int y, int width, int height)
{
    // s is cInt, so each product below is computed in 64 bits; r and b are the right and bottom
    // edges in pixels.
    const ClipperLib::cInt s = kPathUnitsPerPixel;
    const int r = x + width;
    const int b = y + height;
    out.clear();
    out.emplace_back(x * s, y * s);
    out.emplace_back(r * s, y * s);
    out.emplace_back(r * s, b * s);
    out.emplace_back(x * s, b * s);
}

double pathArea(const Path64 &path)
{
    return ClipperLib::Area(path);
}

QRect pathBoundingRect(const Path64 &path)
{
    if (path.empty())
        return QRect();
    // Floors the minimum and takes the ceiling of the extent in pixels; e.g. X running from 10000
    // to 35000 gives x 1 and width 3.
    double minX = std::numeric_limits<double>::max();
    double minY = minX;
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = maxX;
    for (const Point64 &p : path) {
        minX = std::min(minX, double(p.X));
        maxX = std::max(maxX, double(p.X));
        minY = std::min(minY, double(p.Y));
        maxY = std::max(maxY, double(p.Y));
    }
    const double s = kPathUnitsPerPixel;
    return QRect(int(std::floor(minX / s)), int(std::floor(minY / s)), int(std::ceil((maxX - minX) / s)),
                 int(std::ceil((maxY - minY) / s)));
}

QRect pathsBoundingRect(const Paths64 &paths)
{
    // Empty paths give null rectangles, which are left out of the union after the first.
    if (paths.empty())
        return QRect();
    QRect r = pathBoundingRect(paths.front());
    for (size_t i = 1; i < paths.size(); ++i) {
        const QRect b = pathBoundingRect(paths[i]);
        if (!b.isNull())
            r = r.united(b);
    }
    return r;
}

double pathsArea(const Paths64 &paths)
{
    double sum = 0;
    for (const Path64 &p : paths)
        sum += ClipperLib::Area(p);
    // Signed areas are summed, so holes subtract. 100000000 is kPathUnitsPerPixel squared, turning
    // square path units into square pixels.
    return sum / 100000000.0;
}

double overlapArea(const Paths64 &a, const Paths64 &b)
{
    Paths64 result;
    intersectPositive(a, b, result);
    return pathsArea(result);
}

bool pathsOverlap(const Paths64 &a, const Paths64 &b)
{
    // Any overlap above 0.00001 square pixels counts; rings that only share an edge enclose no
    // area in common.
    return overlapArea(a, b) > 0.00001;
}

void translatePaths(Paths64 &paths, const Point64 &offset)
{
    for (Path64 &path : paths) {
        for (Point64 &p : path) {
            p.X += offset.X;
            p.Y += offset.Y;
        }
    }
}

void snapPathsToPixels(Paths64 &paths)
{
    for (Path64 &path : paths) {
        for (Point64 &p : path) {
            // Rounds each coordinate to the nearest whole pixel, half away from zero: 14999 →
            // 10000, 15000 → 20000.
            p.X = ClipperLib::cInt(ClipperInteropDetail::scaleDown(p.X, kPathUnitsPerPixel)) * kPathUnitsPerPixel;
            p.Y = ClipperLib::cInt(ClipperInteropDetail::scaleDown(p.Y, kPathUnitsPerPixel)) * kPathUnitsPerPixel;
        }
    }
}

void rotatePaths(const Paths64 &in, int angle, Paths64 &out)
{
    // Maps −360…−1 onto 0…359, so −90 acts as 270.
    const int a = (angle + 360) % 360;
    if (a == 0) {
        if (&out != &in)
            out = in;
        return;
    }
    Paths64 result(in.size());
    if (a == 90 || a == 180 || a == 270) {
        for (size_t i = 0; i < in.size(); ++i) {
            result[i].reserve(in[i].size());
            for (const Point64 &p : in[i]) {
                // A quarter turn maps (x, y) to (−y, x), 180 negates both, and 270 maps to (y,
                // −x).
                if (a == 90)
                    result[i].emplace_back(-p.Y, p.X);
                else if (a == 180)
                    result[i].emplace_back(-p.X, -p.Y);
                else
                    result[i].emplace_back(p.Y, -p.X);
            }
        }
    }
    out.swap(result);
}

QRect rotateRect(const QRect &r, int angle)
{
    switch ((angle + 360) % 360) {
    case 0: return r;
    // These are the mappings of rotatePaths applied to the corners; e.g. (2, 3, 4, 5) at 90
    // becomes (−8, 2, 5, 4).
    case 90: return QRect(-r.height() - r.y(), r.x(), r.height(), r.width());
    case 180: return QRect(-r.width() - r.x(), -r.y() - r.height(), r.width(), r.height());
    case 270: return QRect(r.y(), -r.x() - r.width(), r.height(), r.width());
    default: return QRect();
    }
}

QRect rotateRectExact(const QRect &rect, int angle)
{
    // Only these exact values rotate; any other angle, −90 or 450 included, returns rect
    // unchanged.
    if (angle == 90 || angle == 180 || angle == 270)
        return rotateRect(rect, angle);
    return rect;
}

void differencePositive(const Paths64 &subjects, const Paths64 &clips, Paths64 &result)
{
    ClipperInteropDetail::Booleans c;
    c.AddPaths(subjects, ClipperLib::ptSubject, true);
    c.AddPaths(clips, ClipperLib::ptClip, true);
    Paths64 out;
    // Positive fill on both operands counts only regions of positive winding, which matches outer
    // rings having positive area.
    c.Execute(ClipperLib::ctDifference, out, ClipperLib::pftPositive, ClipperLib::pftPositive);
    result.swap(out);
}

void differencePositive(const Paths64 &subjects, const Paths64 &clips, PolyTree64 &result)
{
    ClipperInteropDetail::Booleans c;
    c.AddPaths(subjects, ClipperLib::ptSubject, true);
    c.AddPaths(clips, ClipperLib::ptClip, true);
    c.Execute(ClipperLib::ctDifference, result, ClipperLib::pftPositive, ClipperLib::pftPositive);
}

bool intersectPositive(const Paths64 &subjects, const Paths64 &clips, Paths64 &result)
{
    return intersectToPaths(subjects, clips, FillRule::Positive, result);
}

bool intersectToPaths(const Paths64 &subjects, const Paths64 &clips, FillRule fillRule, Paths64 &result)
{
    const ClipperLib::PolyFillType fill = ClipperInteropDetail::fillType(fillRule);
    ClipperInteropDetail::Booleans c;
    c.AddPaths(subjects, ClipperLib::ptSubject, true);
    c.AddPaths(clips, ClipperLib::ptClip, true);
    Paths64 out;
    const bool clipped = c.Execute(ClipperLib::ctIntersection, out, fill, fill);
    // The result is swapped in whether or not Execute succeeded.
    result.swap(out);
    return clipped;
}

void unionInPlace(Paths64 &paths, FillRule fillRule)
{
    const ClipperLib::PolyFillType fill = ClipperInteropDetail::fillType(fillRule);
    ClipperInteropDetail::Booleans c;
    c.AddPaths(paths, ClipperLib::ptSubject, true);
    Paths64 out;
    // Execute's success is not reported here; paths takes whatever it produced.
    c.Execute(ClipperLib::ctUnion, out, fill, fill);
    paths.swap(out);
}

bool unionToTree(const Paths64 &paths, FillRule fillRule, PolyTree64 &result)
{
    const ClipperLib::PolyFillType fill = ClipperInteropDetail::fillType(fillRule);
    ClipperInteropDetail::Booleans c;
    c.AddPaths(paths, ClipperLib::ptSubject, true);
    return c.Execute(ClipperLib::ctUnion, result, fill, fill);
}

void offsetPaths(const Paths64 &in, Paths64 &out, int delta, JoinType joinType, double miterLimit)
{
    // A zero delta only copies and skips the library; when in and out are the same object nothing
    // happens.
    if (delta == 0) {
        if (&out != &in)
            out = in;
        return;
    }
    // 64-bit product: a 32-bit one would overflow beyond ±214748 pixels.
    ClipperInteropDetail::doOffset(in, out, double(qint64(delta) * kPathUnitsPerPixel), joinType, miterLimit);
}

void offsetPaths(const Paths64 &in, Paths64 &out, double delta, JoinType joinType, double miterLimit)
{
    if (delta == 0.0) {
        if (&out != &in)
            out = in;
        return;
    }
    // Here the product is already double, so fractions of a pixel survive; e.g. 0.4 becomes 4000
    // path units.
    ClipperInteropDetail::doOffset(in, out, delta * kPathUnitsPerPixel, joinType, miterLimit);
}

void closingOffset(const Paths64 &in, Paths64 &out, int distance)
{
    const double delta = double(qint64(distance) * kPathUnitsPerPixel);
    Paths64 grown;
    ClipperInteropDetail::doOffset(in, grown, delta, JoinType::Square, 2.0);
    // Gaps narrower than twice distance close in the outward step and stay closed when this inward
    // step runs on grown.
    ClipperInteropDetail::doOffset(grown, out, -delta, JoinType::Square, 2.0);
}

Paths64 minkowskiDiffParallel(const Path64 &pattern, const Path64 &path, int mode)
{
    // Only mode 1 passes true for the parallel flag; every other value passes false.
    return parallelMinkowskiDiff(pattern, path, mode == 1);
}

void reversedNegativePaths(const Paths64 &in, Paths64 &out)
{
    for (const Path64 &p : in) {
        // Only negative-area rings, the holes, are kept, reversed so they gain positive area. out
        // is appended to, not cleared.
        if (ClipperLib::Area(p) < 0) {
            Path64 r(p.rbegin(), p.rend());
            out.push_back(std::move(r));
        }
    }
}

void appendMinkowskiDiffs(const Paths64 &pattern, const Path64 &path, Paths64 &out)
{
    for (const Path64 &p : pattern) {
        // Each pattern ring is differenced against path on its own, and all results are appended
        // in order.
        const Paths64 diff = minkowskiDiffParallel(p, path, 1);
        out.insert(out.end(), diff.begin(), diff.end());
    }
}

void intersectMinkowskiHoles(const Paths64 &pattern, const Path64 &path, Paths64 &out)
{
    Paths64 acc;
    // The first ring's holes start the accumulation, and each later ring's holes are intersected
    // into it, so only regions that are holes for every ring survive. An empty pattern leaves out
    // empty.
    for (size_t i = 0; i < pattern.size(); ++i) {
        Paths64 holes;
        reversedNegativePaths(minkowskiDiffParallel(pattern[i], path, 1), holes);
        if (i == 0)
            acc.swap(holes);
        else
            intersectPositive(acc, holes, acc);
    }
    out.swap(acc);
}
