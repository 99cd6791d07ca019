/*
 * Computes a distance field over a row-major coverage image whose buffers the caller owns.
 * computeGradient gives each partly covered pixel a unit edge normal. edgeDistance turns a
 * coverage and normal into a sub-pixel distance inside that pixel. antialiasedDistanceTransform
 * seeds every pixel from its own coverage, then repeats forward and backward sweeps in which
 * Sweep::candidate, via neighbourDistance, lets a pixel adopt the edge pixel its neighbour points
 * at whenever that is nearer. distanceField allocates the gradient and offset buffers, runs the
 * two steps in that order and returns only the distances.
 */
#include "polygon/AntialiasedDistanceTransform.h"

#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/Error.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

void computeGradient(const double *coverage, int width, int height, double *gx, double *gy)
{
    const double s = 1.4142136;
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            const qsizetype i = qsizetype(y) * width + x;
            const double c = coverage[i];
            if (c <= 0.0 || c >= 1.0)
                continue;
            const double *up = coverage + i - width;
            const double *mid = coverage + i;
            const double *down = coverage + i + width;
            // A 3×3 difference with weight s on the direct neighbours, pointing toward rising
            // coverage; e.g. a left column of 0 and a right column of 1 give dx = 1 + s + 1 ≈
            // 3.414 and dy = 0, normalised to (1, 0).
            double dx = -up[-1] - s * mid[-1] - down[-1] + up[1] + s * mid[1] + down[1];
            double dy = -up[-1] - s * up[0] - up[1] + down[-1] + s * down[0] + down[1];
            const double lengthSquared = dx * dx + dy * dy;
            // A flat neighbourhood gives a zero vector, which is stored as is; edgeDistance then
            // treats the pixel as axis-aligned.
            if (lengthSquared > 0.0) {
                const double length = std::sqrt(lengthSquared);
                dx /= length;
                dy /= length;
            }
            gx[i] = dx;
            gy[i] = dy;
        }
    }
}

double edgeDistance(double gx, double gy, double a)
{
    // Axis-aligned edges, and a zero gradient, reduce to 0.5 − a; returning here also means g1
    // below is never zero.
    if (gx == 0.0 || gy == 0.0)
        return 0.5 - a;
    const double length = std::sqrt(gx * gx + gy * gy);
    if (length > 0.0) {
        gx /= length;
        gy /= length;
    }
    // Folding the normal into the first octant (g1 ≥ g2 ≥ 0) leaves a single case to solve by
    // symmetry.
    gx = std::fabs(gx);
    gy = std::fabs(gy);
    const double g1 = std::max(gx, gy);
    const double g2 = std::min(gx, gy);
    // a1 is the coverage at which the straight edge leaves the corner triangle: below a1 the
    // covered part is a triangle, up to 1 − a1 a trapezoid with a linear distance, above that the
    // complement of a triangle. For a diagonal edge g1 = g2 ≈ 0.7071 and a1 = 0.5, so a = 0.125
    // gives 0.7071 − √0.125 ≈ 0.354.
    const double a1 = 0.5 * g2 / g1;
    if (a < a1)
        return 0.5 * (g1 + g2) - std::sqrt(2.0 * g1 * g2 * a);
    if (a < 1.0 - a1)
        return (0.5 - a) * g1;
    // A fully covered pixel seen along the diagonal gives −0.7071, the distance from its centre to
    // its far corner.
    return -0.5 * (g1 + g2) + std::sqrt(2.0 * g1 * g2 * (1.0 - a));
}

double neighbourDistance(const double *coverage, const double *gx, const double *gy, int width,
                         int c, int cdx, int cdy, int dx, int dy)
{
    // The neighbour at c measures its offset (cdx, cdy) from its edge pixel, so stepping back by
    // that offset lands on the edge pixel e.
    const qsizetype e = qsizetype(c) - cdx - qsizetype(cdy) * width;
    const double a = std::clamp(coverage[e], 0.0, 1.0);
    // A neighbour no edge has reached yet still has offset (0, 0) and points at itself; with zero
    // coverage it yields kNoEdgeDistance and never wins.
    if (a == 0.0)
        return kNoEdgeDistance;
    const double d = std::sqrt(double(dx) * dx + double(dy) * dy);
    // Offset (0, 0) means p is the edge pixel itself, so only that pixel's own gradient can give a
    // direction.
    if (d == 0.0)
        return d + edgeDistance(gx[e], gy[e], a);
    // Otherwise the direction from the edge pixel to p stands in for the edge normal; e.g. a fully
    // covered edge pixel one step to the left gives 1 + (0.5 − 1) = 0.5.
    return d + edgeDistance(dx, dy, a);
}

namespace {

// Bundles the buffers for candidate; changed tells the sweep loop whether another round is needed.
struct Sweep
{
    const double *coverage;
    const double *gx;
    const double *gy;
    int width;
    qint32 *distX;
    qint32 *distY;
    double *dist;
    bool changed = false;

    // Offers pixel p the edge of its neighbour n; (sx, sy) is the step from n to p.
    void candidate(qsizetype p, qsizetype n, int sx, int sy)
    {
        // p's candidate offset is n's offset plus the step, so p points at the same edge pixel as
        // n.
        const int ex = distX[n] + sx;
        const int ey = distY[n] + sy;
        const double d = neighbourDistance(coverage, gx, gy, width, int(n), distX[n], distY[n], ex, ey);
        // Only a gain above 0.001 counts as a change, so rounding noise cannot keep the outer
        // do-while loop running.
        if (d < dist[p] - 0.001) {
            distX[p] = ex;
            distY[p] = ey;
            dist[p] = d;
            changed = true;
        }
    }
};

} // namespace

void antialiasedDistanceTransform(const double *coverage, const double *gx, const double *gy,
                                  int width, int height, qint32 *distX, qint32 *distY,
                                  double *dist)
{
    const qsizetype count = qsizetype(width) * height;
    for (qsizetype i = 0; i < count; ++i) {
        distX[i] = 0;
        distY[i] = 0;
        const double c = coverage[i];
        // Seeds: no edge yet for empty pixels, the in-pixel distance for partial ones, 0 for
        // covered ones. The sweeps below skip any pixel at 0 or below.
        dist[i] = c <= 0.0 ? kNoEdgeDistance : c < 1.0 ? edgeDistance(gx[i], gy[i], c) : 0.0;
    }
    // A single pixel has no neighbour to learn from.
    if (width <= 1 && height <= 1)
        return;

    Sweep s{coverage, gx, gy, width, distX, distY, dist};
    if (width == 1 || height == 1) {
        // One line: propagate along it forwards and backwards; stride is 1 pixel either way.
        const int length = width == 1 ? height : width;
        // A column has width 1 and a row has only y offsets of 0, so in both cases
        // neighbourDistance's c − cdx − cdy·width moves one index per offset unit.
        const int sx = width == 1 ? 0 : 1;
        const int sy = width == 1 ? 1 : 0;
        do {
            s.changed = false;
            for (int i = 1; i < length; ++i)
                if (dist[i] > 0)
                    s.candidate(i, i - 1, sx, sy);
            for (int i = length - 2; i >= 0; --i)
                if (dist[i] > 0)
                    s.candidate(i, i + 1, -sx, -sy);
        } while (s.changed);
        return;
    }

    const qsizetype w = width;
    // Each round runs a top-down pass, taking the left, upper-left, upper and upper-right
    // neighbours and then a right-to-left pass over the row, followed by the mirrored bottom-up
    // pass. Rounds repeat until one changes no pixel.
    do {
        s.changed = false;
        for (int y = 1; y < height; ++y) {
            // w is qsizetype, so row offsets are computed in 64 bits.
            const qsizetype row = y * w;
            for (int x = 0; x < width; ++x) {
                const qsizetype p = row + x;
                if (dist[p] <= 0)
                    continue;
                if (x > 0) {
                    s.candidate(p, p - 1, 1, 0);
                    s.candidate(p, p - w - 1, 1, 1);
                }
                s.candidate(p, p - w, 0, 1);
                if (x < width - 1)
                    s.candidate(p, p - w + 1, -1, 1);
            }
            for (int x = width - 2; x >= 0; --x) {
                const qsizetype p = row + x;
                if (dist[p] > 0)
                    s.candidate(p, p + 1, -1, 0);
            }
        }
        for (int y = height - 2; y >= 0; --y) {
            const qsizetype row = y * w;
            for (int x = width - 1; x >= 0; --x) {
                const qsizetype p = row + x;
                if (dist[p] <= 0)
                    continue;
                if (x < width - 1) {
                    s.candidate(p, p + 1, -1, 0);
                    s.candidate(p, p + w + 1, -1, -1);
                }
                s.candidate(p, p + w, 0, -1);
                if (x > 0)
                    s.candidate(p, p + w - 1, 1, -1);
            }
            for (int x = 1; x < width; ++x) {
                const qsizetype p = row + x;
                if (dist[p] > 0)
                    s.candidate(p, p - 1, 1, 0);
            }
        }
    } while (s.changed);
}

// Returns an empty list for a non-positive size or a coverage list shorter than width × height;
// extra entries are ignored.
QList<double> distanceField(const QList<double> &coverage, int width, int height)
{
    const qsizetype count = qsizetype(width) * height;
    if (width <= 0 || height <= 0 || coverage.size() < count)
        return {};
    try {
        // Zero-filled because computeGradient leaves border, empty and fully covered pixels
        // untouched.
        std::vector<double> gx(size_t(count), 0.0);
        std::vector<double> gy(size_t(count), 0.0);
        computeGradient(coverage.constData(), width, height, gx.data(), gy.data());
        std::vector<qint32> distX(size_t(count), 0);
        std::vector<qint32> distY(size_t(count), 0);
        QList<double> dist = OutOfMemorySafe::sizedList(count, 0.0);
        antialiasedDistanceTransform(coverage.constData(), gx.data(), gy.data(), width, height, distX.data(),
                                     distY.data(), dist.data());
        return dist;
    } catch (const std::bad_alloc &) {
        throw OutOfMemoryError();
    }
}
