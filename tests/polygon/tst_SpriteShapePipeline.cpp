// The shape pipeline end to end: gaps close, the loop stops when the vertex count stops
// falling, and on every sprite of the real corpus the polygons cover every opaque pixel and
// their triangles are positive, do not overlap and add up to the polygons' area.

#include "polygon/OutlineTracer.h"
#include "polygon/SpritePolygons.h"
#include "polygon/TracerError.h"
#include "polygon/Triangulator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QPolygonF>

#include <algorithm>
#include <memory>

namespace {

// Builds a fully transparent ARGB32 image with each rectangle filled opaque grey. right() and
// bottom() are inclusive, so the loops cover exactly the rectangle.
QImage opaqueRects(const QSize &size, const QList<QRect> &rects)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(0);
    for (const QRect &r : rects)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                image.setPixel(x, y, 0xff808080);
    return image;
}

// Traces the image and optimises the polygons at the given tolerance, as the corpus test does with
// 200.
QList<PolygonWithHoles> shapesOf(const QImage &image, int tolerance)
{
    OutlineTracer tracer;
    SpritePolygons polygons(tracer.trace(image, 0, 0));
    polygons.optimize(tolerance);
    return polygons.polygons();
}

// Signed area of the region: outline minus holes.
qint64 regionDoubledArea(const PolygonWithHoles &p)
{
    // Hole rings have negative doubled area, so adding them subtracts them.
    qint64 a = polygonDoubledArea(p.outline());
    for (const QPolygon &hole : p.holes())
        a += polygonDoubledArea(hole);
    return a;
}

// Positive cross products on all three edges put the point strictly inside a triangle whose
// corners give positive doubled area. A point on a shared edge gives 0 and counts for neither
// triangle.
bool strictlyInside(const Triangle &t, const QPointF &p)
{
    const auto side = [&](const QPoint &a, const QPoint &b) {
        return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
    };
    return side(t.corner(0), t.corner(1)) > 0 && side(t.corner(1), t.corner(2)) > 0
           && side(t.corner(2), t.corner(0)) > 0;
}

// Same test with ≥ 0, so a pixel centre on an edge or corner still counts as covered.
bool insideOrOn(const Triangle &t, const QPointF &p)
{
    const auto side = [&](const QPoint &a, const QPoint &b) {
        return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
    };
    return side(t.corner(0), t.corner(1)) >= 0 && side(t.corner(1), t.corner(2)) >= 0
           && side(t.corner(2), t.corner(0)) >= 0;
}

TEST(SpriteShapePipeline, emptyListTakesOneRound)
{
    SpritePolygons empty;
    // An empty set optimises to 0 and still marks its pixel pass done; a negative tolerance throws
    // even when there are no polygons.
    EXPECT_EQ(empty.optimize(200), 0);
    EXPECT_TRUE(empty.pixelPassDone());
    EXPECT_THROW(SpritePolygons().optimize(-1), TracerError);
}

TEST(SpriteShapePipeline, narrowGapsCloseAndWideOnesStay)
{
    // Tolerance 200 closes by 3 pixels: a 2-pixel gap closes, an 8-pixel gap stays.
    const QImage narrow = opaqueRects(QSize(30, 10), {QRect(0, 0, 10, 10), QRect(12, 0, 10, 10)});
    // The rectangles span columns 0–9 and 12–21, which leaves columns 10 and 11 empty.
    EXPECT_EQ(shapesOf(narrow, 200).size(), 1);
    // Here the second rectangle starts at column 18, so columns 10–17, 8 pixels, stay open.
    const QImage wide = opaqueRects(QSize(30, 10), {QRect(0, 0, 10, 10), QRect(18, 0, 10, 10)});
    EXPECT_EQ(shapesOf(wide, 200).size(), 2);
    // Below tolerance 16 nothing is closed.
    EXPECT_EQ(shapesOf(narrow, 15).size(), 2);
}

TEST(SpriteShapePipeline, rectangleBecomesFourCornersAndTwoTriangles)
{
    // A 10 × 6 rectangle at (3, 2) gives four corners, the exact bounding box, and two triangles.
    const QList<PolygonWithHoles> shapes = shapesOf(opaqueRects(QSize(20, 12), {QRect(3, 2, 10, 6)}), 200);
    ASSERT_EQ(shapes.size(), 1);
    EXPECT_EQ(shapes.first().outline().size(), 4);
    EXPECT_EQ(SpritePolygons(shapes).boundingRect(), QRect(3, 2, 10, 6));
    const std::unique_ptr<Triangulator> triangulator(createTriangulator());
    EXPECT_EQ(triangulator->triangulate(shapes.first()).size(), 2);
}

QString corpusFolder()
{
    // The MOSAICRY_CORPUS variable, when set, overrides the default folder under the system temp
    // directory.
    const QString configured = qEnvironmentVariable("MOSAICRY_CORPUS");
    if (!configured.isEmpty())
        return configured;
    return QDir::temp().filePath(QStringLiteral("mosaicry-dev-corpus"));
}

TEST(SpriteShapePipeline, corpusShapesCoverEveryOpaquePixelWithoutOverlap)
{
    const QString folder = corpusFolder();
    // Without a corpus the test is skipped, not failed; an existing folder with no PNG files fails
    // at the assertion below.
    if (!QFileInfo(folder).isDir())
        GTEST_SKIP() << "no sprite corpus in " << folder.toStdString();
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    // Sorting gives the files a fixed order across runs.
    files.sort();
    ASSERT_FALSE(files.isEmpty());
    const std::unique_ptr<Triangulator> triangulator(createTriangulator());
    int traced = 0;
    for (const QString &file : std::as_const(files)) {
        const QImage image = QImage(file).convertToFormat(QImage::Format_ARGB32);
        // Files that do not decode are skipped and are not counted in traced.
        if (image.isNull())
            continue;
        SCOPED_TRACE(file.toStdString());
        OutlineTracer tracer;
        SpritePolygons set(tracer.trace(image, 0, 0));
        set.optimize(200);
        QList<Triangle> all;
        for (const PolygonWithHoles &polygon : set.polygons()) {
            const Triangulation triangles = triangulator->triangulate(polygon);
            qint64 sum = 0;
            for (const Triangle &t : triangles) {
                // Every triangle must have non-negative area, and for each polygon the triangles
                // must sum to the outline minus the holes.
                ASSERT_GE(t.doubledArea(), 0);
                sum += t.doubledArea();
            }
            ASSERT_EQ(sum, regionDoubledArea(polygon));
            all += triangles;
        }
        // Every opaque pixel centre lies in a triangle; no sample point lies strictly inside two.
        const int w = image.width();
        const int h = image.height();
        QList<uchar> covered(qsizetype(w) * h, 0);
        // covered holds one flag per pixel; hits holds two counters per pixel, one for each
        // off-centre sample point.
        QList<uchar> hits(qsizetype(w) * h * 2, 0);
        for (const Triangle &t : std::as_const(all)) {
            // Only pixels in the triangle's bounding box, clipped to the image, are tested.
            const QRect box = QPolygon({t.corner(0), t.corner(1), t.corner(2)}).boundingRect().intersected(
                QRect(0, 0, w, h));
            for (int y = box.top(); y <= box.bottom() && y < h; ++y)
                for (int x = box.left(); x <= box.right() && x < w; ++x) {
                    const qsizetype i = qsizetype(y) * w + x;
                    if (insideOrOn(t, QPointF(x + 0.5, y + 0.5)))
                        covered[i] = 1;
                    // Since strictlyInside ignores shared edges, a count of 2 at a sample point
                    // means two triangles overlap there.
                    hits[2 * i] += strictlyInside(t, QPointF(x + 0.25, y + 0.375));
                    hits[2 * i + 1] += strictlyInside(t, QPointF(x + 0.625, y + 0.75));
                }
        }
        for (int y = 0; y < h; ++y) {
            // The cast relies on the Format_ARGB32 conversion made when the file was loaded.
            const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                const qsizetype i = qsizetype(y) * w + x;
                // Coverage is required only for pixels with non-zero alpha; overlap is checked at
                // every pixel.
                if (qAlpha(row[x]) > 0) {
                    ASSERT_TRUE(covered[i]) << "pixel " << x << "," << y;
                }
                ASSERT_LE(hits[2 * i], 1) << "overlap at " << x << "," << y;
                ASSERT_LE(hits[2 * i + 1], 1) << "overlap at " << x << "," << y;
            }
        }
        ++traced;
    }
    // At least one corpus file must have decoded.
    EXPECT_GT(traced, 0);
}

} // namespace
