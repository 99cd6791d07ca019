// The shape pipeline of a traced sprite: close narrow gaps (an outward then inward offset),
// simplify every ring to the tracer tolerance, and normalise the set (cut to the sprite and
// united, with self-touching rings split apart first), repeated while the vertex count falls.
// Boolean steps run on paths of 10000 units to a pixel and snap back to whole pixels.

#include "polygon/ClipperInterop.h"
#include "polygon/PolygonOptimizer.h"
#include "polygon/RingSplitter.h"
#include "polygon/SpritePolygons.h"
#include "polygon/TracerError.h"
#include "qrv_tools/core/OutOfMemorySafe.h"

#include <cmath>

namespace SpriteShapePipelineDetail {

// An operation the clipping library gave up on leaves an empty result: taken as it is, the
// sprite would lose its pixels. As any shape that cannot be traced, it keeps its rectangle.
void requireClipped(bool clipped)
{
    if (!clipped)
        throw TracerError(QStringLiteral("Polygon clipping failed"));
}

Path64 clipRectangle(const QList<PolygonWithHoles> &polygons)
{
    const QSize size = polygons.first().size();
    Path64 rect;
    rectanglePath(rect, 0, 0, size.width() + 1, size.height() + 1);
    return rect;
}

Paths64 allRings(const QList<PolygonWithHoles> &polygons)
{
    Paths64 paths;
    spritePolygonsToPaths(SpritePolygons(polygons), paths, paths);
    return paths;
}

} // namespace SpriteShapePipelineDetail

int SpritePolygons::optimize(int tolerance)
{
    if (tolerance < 0)
        throw TracerError(QStringLiteral("Tracer tolerance must not be negative (%1)").arg(tolerance));
    int n = vertexCount();
    const int distance = int(std::sqrt(double(tolerance)) * 0.25);
    // Every further round lowers the vertex count, so the count bounds the rounds.
    for (;;) {
        closeGaps(distance);
        optimizeEach(tolerance);
        normalize();
        const int m = vertexCount();
        if (m >= n)
            return m;
        n = m;
    }
}

void SpritePolygons::closeGaps(int distance)
{
    using namespace SpriteShapePipelineDetail;
    if (mPolygons.isEmpty())
        return;
    const QSize size = mPolygons.constFirst().size();
    const Paths64 before = allRings(mPolygons);
    Paths64 closed;
    closingOffset(before, closed, distance);
    Paths64 snapped;
    polygonsToPaths(pathsToPolygons(closed, kPathUnitsPerPixel), snapped, kPathUnitsPerPixel);
    snapped.insert(snapped.end(), before.begin(), before.end());
    Paths64 flat;
    requireClipped(intersectPositive(snapped, Paths64{clipRectangle(mPolygons)}, flat));
    PolyTree64 tree;
    requireClipped(unionToTree(flat, FillRule::Positive, tree));
    mPolygons = polyTreeToPolygonsWithHoles(tree, size);
    canonicalize();
}

void SpritePolygons::optimizeEach(int tolerance)
{
    PolygonOptimizer optimizer;
    const bool pixelPass = !mPixelPassDone;
    OutOfMemorySafe::detachList(mPolygons);
    for (PolygonWithHoles &polygon : mPolygons) {
        const QSize size = polygon.size();
        const QPolygon outline = optimizer.optimize(polygon.outline(), size, tolerance, pixelPass);
        QList<QPolygon> holes;
        const QList<QPolygon> oldHoles = polygon.holes();
        for (const QPolygon &hole : oldHoles) {
            const QPolygon h = optimizer.optimize(hole, size, tolerance, pixelPass);
            if (!h.isEmpty())
                holes.append(h);
        }
        polygon = PolygonWithHoles(outline, holes, size);
    }
    mPixelPassDone = true;
}

void SpritePolygons::normalize()
{
    using namespace SpriteShapePipelineDetail;
    if (mPolygons.isEmpty())
        return;
    const QSize size = mPolygons.constFirst().size();
    Paths64 flat;
    requireClipped(intersectPositive(allRings(mPolygons), Paths64{clipRectangle(mPolygons)}, flat));
    Paths64 rings;
    Path64 path;
    for (const Path64 &p : flat) {
        RingSplitter splitter;
        for (const QPolygon &ring : splitter.split(pathToPolygon(p, kPathUnitsPerPixel))) {
            polygonToPath(ring, path, kPathUnitsPerPixel);
            rings.push_back(path);
        }
    }
    PolyTree64 tree;
    requireClipped(unionToTree(rings, FillRule::Positive, tree));
    mPolygons = polyTreeToPolygonsWithHoles(tree, size);
}
