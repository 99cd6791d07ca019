// The legacy free-list polygon packer and its geometry: the edge-cancellation merge, no-fit
// polygons, free-space polygons, packable shapes, the free list and occupied paths, and whole
// packs of traced sprites checked by drawing their alphas at the placed positions.

#include "packer/AbortJob.h"
#include "packer/AlgorithmParameter.h"
#include "polygon/FreeList.h"
#include "polygon/FreeSpacePolygons.h"
#include "polygon/LegacyPolygonSheetPacker.h"
#include "polygon/NoFitPolygon.h"
#include "polygon/OutlineTracer.h"
#include "polygon/PackableShape.h"
#include "polygon/PolyPacker.h"
#include "polygon/PolygonMerge.h"
#include "polygon/SpritePolygons.h"
#include "qrv_tools/core/ILogListener.h"
#include "qrv_tools/core/OrderedRun.h"
#include "sprites/PolySprite.h"
#include "sprites/Sprite.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include "qrv_tools/core/WorkerPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <random>

namespace legacypackertest {

// A prepared sprite for the packer: its image, traced shapes, kept rectangle and extrude.
class TracedTestSprite : public PolySprite
{
public:
    TracedTestSprite(const QImage &image, int extrude = 0) : mImage(image), mExtrude(extrude)
    {
        OutlineTracer tracer;
        SpritePolygons polygons(tracer.trace(image, 0, 0));
        polygons.optimize(200);
        mShapes = polygons.polygons();
        mTrim = opaqueRect(image);
    }
    TracedTestSprite(const QList<PolygonWithHoles> &shapes, const QRect &trim, int extrude)
        : mShapes(shapes), mTrim(trim), mExtrude(extrude)
    {
    }

    QList<PolygonWithHoles> shapes() const override { return mShapes; }
    int extrude() const override { return mExtrude; }
    QRect trimRect() const override { return mTrim; }
    QSize untrimmedSize() const override { return mImage.size(); }
    const QImage &image() const { return mImage; }

    static QRect opaqueRect(const QImage &image)
    {
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                    r |= QRect(x, y, 1, 1);
        return r;
    }

private:
    QImage mImage;
    QList<PolygonWithHoles> mShapes;
    QRect mTrim;
    int mExtrude;
};

QImage seededBlob(std::mt19937 &rng)
{
    std::uniform_int_distribution<int> side(12, 70);
    std::uniform_int_distribution<int> kind(0, 2);
    QImage image(side(rng), side(rng), QImage::Format_ARGB32);
    image.fill(0);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::red);
    const QRect r = image.rect().adjusted(1, 1, -1, -1);
    switch (kind(rng)) {
    case 0:
        painter.drawEllipse(r);
        break;
    case 1:
        painter.drawPolygon(QPolygon({r.topLeft(), r.topRight(), QPoint(r.left(), r.bottom())}));
        break;
    default:
        painter.drawRect(QRect(r.left(), r.top(), r.width(), r.height() / 3));
        painter.drawRect(QRect(r.left(), r.top(), r.width() / 3, r.height()));
        break;
    }
    painter.end();
    return image;
}

struct RecordingLog : ILogListener
{
    void activity(int level, const QString &text) override { activities.append({level, text}); }
    void info(const QString &) override {}
    void warning(const QString &) override {}
    void error(const QString &) override {}
    QList<QPair<int, QString>> activities;
};

struct FixedAbort : IAbortCheck
{
    int state = 0;
    int abortState() const override { return state; }
};

// Draws every placed sprite's alpha at its position and fails on a pixel claimed twice, on a
// pixel outside the sheet or its border margin, and on opaque pixels of two sprites nearer than
// the shape padding.
void expectDisjointPlacement(const QList<PlacedPolySprite> &placed, const QSize &sheet, int border, int padding)
{
    const int w = sheet.width();
    const int h = sheet.height();
    std::vector<int> owner(size_t(w) * size_t(h), -1);
    int index = 0;
    for (const PlacedPolySprite &p : placed) {
        EXPECT_EQ(p.rotation, 0);
        const auto *sprite = static_cast<const TracedTestSprite *>(p.sprite);
        const QRect trim = sprite->trimRect();
        const QImage &image = sprite->image();
        for (int y = trim.top(); y <= trim.bottom(); ++y) {
            for (int x = trim.left(); x <= trim.right(); ++x) {
                if (qAlpha(image.pixel(x, y)) == 0)
                    continue;
                const int sx = p.position.x() + sprite->extrude() + x - trim.x();
                const int sy = p.position.y() + sprite->extrude() + y - trim.y();
                ASSERT_TRUE(sx >= border && sy >= border && sx < w - border && sy < h - border)
                    << "sprite " << index << " pixel at " << sx << "," << sy << " outside " << w << "x" << h;
                int &o = owner[size_t(sy) * size_t(w) + size_t(sx)];
                ASSERT_EQ(o, -1) << "sprites " << o << " and " << index << " overlap at " << sx << "," << sy;
                o = index;
            }
        }
        ++index;
    }
    if (padding <= 0)
        return;
    // Pixel squares (dx, dy) apart are sqrt(max(|dx|-1,0)^2 + max(|dy|-1,0)^2) apart.
    const int reach = padding;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int o = owner[size_t(y) * size_t(w) + size_t(x)];
            if (o < 0)
                continue;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                        continue;
                    const int other = owner[size_t(ny) * size_t(w) + size_t(nx)];
                    if (other < 0 || other == o)
                        continue;
                    const int gx = std::max(std::abs(dx) - 1, 0);
                    const int gy = std::max(std::abs(dy) - 1, 0);
                    ASSERT_GE(gx * gx + gy * gy, padding * padding)
                        << "sprites " << o << " and " << other << " closer than the padding at " << x << "," << y;
                }
            }
        }
    }
}

QList<const PolySprite *> pointers(const std::vector<std::unique_ptr<TracedTestSprite>> &sprites)
{
    QList<const PolySprite *> list;
    for (const auto &s : sprites)
        list.append(s.get());
    return list;
}

// Region equality: the symmetric difference has no area.
double xorArea(const Paths64 &a, const Paths64 &b)
{
    Paths64 ab;
    Paths64 ba;
    differencePositive(a, b, ab);
    differencePositive(b, a, ba);
    return pathsArea(ab) + pathsArea(ba);
}

Path64 regularPolygonPath(int corners, double radius, double cx, double cy)
{
    Path64 path;
    for (int i = 0; i < corners; ++i) {
        const double a = 2 * M_PI * i / corners;
        path.emplace_back(ClipperLib::cInt(std::llround(cx + radius * std::cos(a))),
                          ClipperLib::cInt(std::llround(cy + radius * std::sin(a))));
    }
    return path;
}

PolygonWithHoles rectangleShape(int w, int h)
{
    return PolygonWithHoles(QPolygon({QPoint(0, 0), QPoint(w, 0), QPoint(w, h), QPoint(0, h)}), {}, QSize(w, h));
}


TEST(PolygonMerge, CancelsSharedEdgesAndChainsLoops)
{
    struct MergeCase
    {
        const char *name;
        QList<QPolygon> input;
        QList<QPolygon> expected;
    };
    const QPolygon unit({QPoint(0, 0), QPoint(1, 0), QPoint(1, 1), QPoint(0, 1)});
    const QList<MergeCase> cases = {
        {"empty", {}, {}},
        {"all edges cancel", {unit, reversedPolygon(unit)}, {}},
        {"shared edge", {unit, QPolygon({QPoint(1, 0), QPoint(2, 0), QPoint(2, 1), QPoint(1, 1)})},
         {QPolygon({QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(2, 1), QPoint(1, 1), QPoint(0, 1)})}},
        {"corner touch", {unit, QPolygon({QPoint(1, 1), QPoint(2, 1), QPoint(2, 2), QPoint(1, 2)})},
         {QPolygon({QPoint(0, 0), QPoint(1, 0), QPoint(1, 1), QPoint(2, 1), QPoint(2, 2), QPoint(1, 2), QPoint(1, 1),
                    QPoint(0, 1)})}},
        {"repeated point", {QPolygon({QPoint(0, 0), QPoint(1, 0), QPoint(1, 0), QPoint(1, 1), QPoint(0, 1)})}, {unit}},
        {"same orientation twice", {unit, unit}, {unit, unit}},
    };
    for (const MergeCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mergeAdjacentPolygons(c.input), c.expected);
    }
}

TEST(PolygonMerge, ResultDependsOnlyOnTheEdges)
{
    std::mt19937 rng(11);
    QList<QPolygon> cells;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            if ((x * 7 + y * 3) % 5 != 0)
                cells.append(QPolygon({QPoint(x, y), QPoint(x + 1, y), QPoint(x + 1, y + 1), QPoint(x, y + 1)}));
    const QList<QPolygon> reference = mergeAdjacentPolygons(cells);
    ASSERT_FALSE(reference.isEmpty());
    for (int round = 0; round < 5; ++round) {
        std::shuffle(cells.begin(), cells.end(), rng);
        EXPECT_EQ(mergeAdjacentPolygons(cells), reference);
    }
}

TEST(NoFitPolygon, MatchesTheMinkowskiDifferenceOfTheClippingLibrary)
{
    EXPECT_TRUE(parallelMinkowskiDiff(Path64(), regularPolygonPath(4, 100, 0, 0), true).empty());
    EXPECT_TRUE(parallelMinkowskiDiff(regularPolygonPath(4, 100, 0, 0), Path64(), true).empty());
    EXPECT_TRUE(parallelMinkowskiDiff(Path64{Point64(5, 5)}, Path64{Point64(1, 1)}, true).empty());

    // Two squares of side 10 px: the square of side 20 px around path centre minus pattern centre.
    Path64 pattern;
    rectanglePath(pattern, 0, 0, 10, 10);
    Path64 path;
    rectanglePath(path, 50, 30, 10, 10);
    Path64 expected;
    rectanglePath(expected, 40, 20, 20, 20);
    EXPECT_NEAR(xorArea(parallelMinkowskiDiff(pattern, path, false), Paths64{expected}), 0.0, 1e-9);

    const Path64 a = regularPolygonPath(23, 400000, 0, 0);
    const Path64 b = regularPolygonPath(19, 700000, 123456, -98765);
    ASSERT_GE(NoFitPolygon::splitIntoChunks(Paths64(a.size() * b.size(), Path64()), NoFitPolygon::kChunkSize).size(), 4);
    const Paths64 serial = parallelMinkowskiDiff(a, b, false);
    const Paths64 parallel = parallelMinkowskiDiff(a, b, true);
    EXPECT_EQ(serial, parallel);
    Paths64 library;
    ClipperLib::MinkowskiDiff(a, b, library);
    EXPECT_NEAR(xorArea(serial, library), 0.0, 1e-6);
}

TEST(NoFitPolygon, SplitsIntoChunksOf128)
{
    const auto sizes = [](const QList<Paths64> &chunks) {
        QList<size_t> list;
        for (const Paths64 &c : chunks)
            list.append(c.size());
        return list;
    };
    EXPECT_TRUE(NoFitPolygon::splitIntoChunks(Paths64(), 128).isEmpty());
    EXPECT_EQ(sizes(NoFitPolygon::splitIntoChunks(Paths64(384), 128)), QList<size_t>({128, 128, 128}));
    EXPECT_EQ(sizes(NoFitPolygon::splitIntoChunks(Paths64(385), 128)), QList<size_t>({128, 128, 128, 1}));
}

// Every global pool thread computing a large no-fit polygon at once must not wait for chunk
// merges that no free pool thread could run.
TEST(NoFitPolygon, CallersOnEveryPoolThreadDoNotHang)
{
    WorkerPool *pool = WorkerPool::global();
    const int threads = std::max(1, pool->maxThreadCount());
    const Path64 a = regularPolygonPath(23, 400000, 0, 0);
    const Path64 b = regularPolygonPath(19, 700000, 0, 0);
    const Paths64 reference = parallelMinkowskiDiff(a, b, false);
    std::atomic<int> matching{0};
    QList<QFuture<void>> futures;
    for (int i = 0; i < threads; ++i)
        futures.append(orderedRun(pool, &matching, [&] {
            if (parallelMinkowskiDiff(a, b, true) == reference)
                ++matching;
        }));
    QElapsedTimer timer;
    timer.start();
    while (!pool->waitForDone(100)) {
        ASSERT_LT(timer.elapsed(), 60000) << "no-fit polygons on pool threads hang";
    }
    EXPECT_EQ(matching.load(), threads);
}

TEST(FreeSpacePolygons, GroupsOutlinesWithTheirHolesIslandsFirst)
{
    Path64 outer;
    rectanglePath(outer, 0, 0, 100, 100);
    Path64 hole;
    rectanglePath(hole, 10, 10, 80, 80);
    Path64 island;
    rectanglePath(island, 30, 30, 20, 20);
    Path64 other;
    rectanglePath(other, 200, 0, 10, 10);
    PolyTree64 tree;
    unionToTree(Paths64{outer, Path64(hole.rbegin(), hole.rend()), island, other}, FillRule::NonZero, tree);
    QList<Paths64> groups;
    SimplifyFreePolygon(300, 100).freePolygons(tree, groups);
    ASSERT_EQ(groups.size(), 3);
    QList<QRect> firstBounds;
    QList<size_t> counts;
    for (const Paths64 &g : groups) {
        firstBounds.append(pathBoundingRect(g.front()));
        counts.append(g.size());
    }
    // The island comes before the outline holding the hole; top-level outlines in tree order.
    const qsizetype islandAt = firstBounds.indexOf(QRect(30, 30, 20, 20));
    const qsizetype outerAt = firstBounds.indexOf(QRect(0, 0, 100, 100));
    ASSERT_GE(islandAt, 0);
    ASSERT_GE(outerAt, 0);
    EXPECT_LT(islandAt, outerAt);
    EXPECT_EQ(counts.at(outerAt), 2u);

    PolyTree64 empty;
    QList<Paths64> none;
    SimplifyFreePolygon(10, 10).freePolygons(empty, none);
    EXPECT_TRUE(none.isEmpty());

    Path64 block;
    rectanglePath(block, 0, 0, 100, 50);
    Path64 square;
    rectanglePath(square, 20, 20, 10, 10);
    const FreeBlock freeBlock(Paths64{block, Path64(square.rbegin(), square.rend())});
    EXPECT_DOUBLE_EQ(freeBlock.area, 4900.0);
    EXPECT_EQ(freeBlock.bounds.size(), QSize(100, 50));
    EXPECT_TRUE(FreeBlock(Paths64()).bounds.isNull());
    EXPECT_EQ(FreeBlock(Paths64()).area, 0.0);
}

TEST(PackableShape, GrowsByTheExtrudeWithFullCorners)
{
    const TracedTestSprite plain({rectangleShape(30, 20)}, QRect(0, 0, 30, 20), 0);
    const PackableShape flat(&plain);
    EXPECT_EQ(flat.bounds(), QRect(0, 0, 30, 20));
    EXPECT_DOUBLE_EQ(flat.area(), 600.0);
    EXPECT_EQ(pathsBoundingRect(flat.contactShape()), QRect(-15, -15, 60, 50));
    EXPECT_EQ(flat.rotation(), 0);

    const TracedTestSprite extruded({rectangleShape(30, 20)}, QRect(0, 0, 30, 20), 2);
    const PackableShape grown(&extruded);
    EXPECT_EQ(grown.bounds(), QRect(-2, -2, 34, 24));
    EXPECT_DOUBLE_EQ(grown.area(), 34.0 * 24.0);
}

TEST(FreeList, StartsWithTheInsetSheetAndFiltersBlocks)
{
    FreeList list;
    list.reset(100, 80, 2);
    ASSERT_EQ(list.blocks().size(), 1);
    EXPECT_EQ(list.blocks().first()->bounds, QRect(2, 2, 96, 76));
    EXPECT_DOUBLE_EQ(list.blocks().first()->area, 7296.0);

    const TracedTestSprite tooWide({rectangleShape(97, 10)}, QRect(0, 0, 97, 10), 0);
    const PackableShape wide(&tooWide);
    EXPECT_TRUE(list.firstBlock(&wide).isNull());

    // A bar across the middle of the block cuts it in two, sorted by area.
    const TracedTestSprite bar({rectangleShape(96, 4)}, QRect(0, 0, 96, 4), 0);
    const PackableShape barShape(&bar);
    ASSERT_FALSE(list.firstBlock(&barShape).isNull());
    list.placeSprite(&barShape, QPoint(2, 20), 0);
    ASSERT_EQ(list.blocks().size(), 2);
    EXPECT_LE(list.blocks().at(0)->area, list.blocks().at(1)->area);
}

TEST(OccupiedPaths, WallsAreReplacedAndContactScored)
{
    OccupiedPaths occupied;
    occupied.reset(100, 80, false, false, 0);
    occupied.setWalls(100, 80, true, true);
    occupied.setWalls(100, 80, true, false);
    EXPECT_EQ(occupied.walls().size(), 3);
    EXPECT_EQ(occupied.paths().size(), 3);
    EXPECT_EQ(pathBoundingRect(occupied.walls().at(0)->path), QRect(-20, -20, 20, 120));

    const TracedTestSprite box({rectangleShape(10, 10)}, QRect(0, 0, 10, 10), 0);
    const PackableShape shape(&box);
    occupied.addShape(&shape, QPoint(40, 40), 0);
    // Touching along an edge is valid and scores its contact; overlapping is not.
    EXPECT_GT(occupied.score(&shape, QPoint(50, 40)), 0.0);
    EXPECT_EQ(occupied.score(&shape, QPoint(45, 40)), -std::numeric_limits<double>::infinity());
    // At the top-left corner the walls give contact even without border padding.
    EXPECT_GT(occupied.score(&shape, QPoint(0, 0)), 0.0);
}

TEST(PolyPacker, EmptyListGivesAnEmptySheet)
{
    PolyPacker packer;
    EXPECT_FALSE(packer.sheetSize().isValid());
    packer.setSprites({});
    packer.pack(256, 256);
    EXPECT_TRUE(packer.packedSprites().isEmpty());
    EXPECT_TRUE(packer.unpackedSprites().isEmpty());
    EXPECT_EQ(packer.sheetSize(), QSize(0, 0));

    packer.setSheetOptions(false, false, QSize(128, 0), 1);
    packer.pack(256, 256);
    EXPECT_EQ(packer.sheetSize(), QSize(128, 0));
}

TEST(PolyPacker, SeededShapesDoNotOverlap)
{
    struct SheetCase
    {
        const char *name;
        int border;
        int padding;
        int extrude;
        int grid;
    };
    const SheetCase cases[] = {
        {"plain", 0, 0, 0, 1},
        {"padded", 2, 2, 0, 1},
        {"extruded on a grid", 1, 1, 1, 4},
    };
    for (const SheetCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 rng(42);
        std::vector<std::unique_ptr<TracedTestSprite>> sprites;
        for (int i = 0; i < 24; ++i)
            sprites.push_back(std::make_unique<TracedTestSprite>(seededBlob(rng), c.extrude));
        PolyPacker packer;
        packer.setPadding(quint32(c.border), quint32(c.padding));
        packer.setGridSize(c.grid);
        packer.setSprites(pointers(sprites));
        packer.pack(512, 512);
        EXPECT_TRUE(packer.unpackedSprites().isEmpty());
        ASSERT_EQ(packer.packedSprites().size(), 24);
        for (const PlacedPolySprite &p : packer.packedSprites()) {
            const QPoint shapeAt = p.position - rotatedExtrudedTopLeft(p.sprite, 0);
            EXPECT_EQ(shapeAt.x() % c.grid, 0);
            EXPECT_EQ(shapeAt.y() % c.grid, 0);
        }
        expectDisjointPlacement(packer.packedSprites(), packer.sheetSize(), c.border, c.padding);
        if (c.extrude == 0) {
            // Polygon packing should beat the sum of bounding rectangles by some margin.
            qint64 boxes = 0;
            for (const auto &s : sprites)
                boxes += qint64(s->trimRect().width()) * s->trimRect().height();
            EXPECT_LT(qint64(packer.sheetSize().width()) * packer.sheetSize().height(), 3 * boxes);
        }
    }
}

TEST(PolyPacker, LargestFirstAndAbortRejectsTheRest)
{
    std::vector<std::unique_ptr<TracedTestSprite>> sprites;
    for (int side : {10, 30, 20, 30})
        sprites.push_back(std::make_unique<TracedTestSprite>(QList<PolygonWithHoles>{rectangleShape(side, side)},
                                                             QRect(0, 0, side, side), 0));
    PolyPacker packer;
    packer.setSprites(pointers(sprites));
    packer.pack(200, 200);
    ASSERT_EQ(packer.packedSprites().size(), 4);
    // Equal bounds sums: the later input goes first.
    EXPECT_EQ(packer.packedSprites().at(0).sprite, sprites[3].get());
    EXPECT_EQ(packer.packedSprites().at(1).sprite, sprites[1].get());
    EXPECT_EQ(packer.packedSprites().at(3).sprite, sprites[0].get());

    FixedAbort abort;
    abort.state = 1;
    packer.setAbortCheck(&abort);
    packer.setSprites(pointers(sprites));
    packer.pack(200, 200);
    EXPECT_TRUE(packer.packedSprites().isEmpty());
    EXPECT_EQ(packer.unpackedSprites(),
              QList<const PolySprite *>({sprites[0].get(), sprites[2].get(), sprites[1].get(), sprites[3].get()}));
}

TEST(PolyPacker, SheetRulesAndTooLargeShapes)
{
    std::vector<std::unique_ptr<TracedTestSprite>> sprites;
    sprites.push_back(std::make_unique<TracedTestSprite>(QList<PolygonWithHoles>{rectangleShape(30, 20)},
                                                         QRect(0, 0, 30, 20), 0));
    sprites.push_back(std::make_unique<TracedTestSprite>(QList<PolygonWithHoles>{rectangleShape(90, 10)},
                                                         QRect(0, 0, 90, 10), 0));
    PolyPacker packer;
    packer.setSheetOptions(true, true, QSize(), 1);
    packer.setSprites({sprites[0].get()});
    packer.pack(64, 64);
    ASSERT_EQ(packer.packedSprites().size(), 1);
    EXPECT_EQ(packer.sheetSize(), QSize(32, 32));

    // The 90-pixel bar fits no block of a 64-pixel sheet.
    packer.setSheetOptions(false, false, QSize(), 8);
    packer.setSprites(pointers(sprites));
    packer.pack(64, 64);
    ASSERT_EQ(packer.packedSprites().size(), 1);
    EXPECT_EQ(packer.unpackedSprites(), QList<const PolySprite *>{sprites[1].get()});
    EXPECT_EQ(packer.sheetSize().width() % 8, 0);
    EXPECT_EQ(packer.sheetSize().height() % 8, 0);
}

// Paddings arrive as unsigned numbers; a negative setting must not reach the offset code as
// four billion pixels.
TEST(PolyPacker, HugePaddingIsBounded)
{
    std::vector<std::unique_ptr<TracedTestSprite>> sprites;
    for (int i = 0; i < 2; ++i)
        sprites.push_back(std::make_unique<TracedTestSprite>(QList<PolygonWithHoles>{rectangleShape(10, 10)},
                                                             QRect(0, 0, 10, 10), 0));
    PolyPacker packer;
    packer.setPadding(0, quint32(-1));
    EXPECT_EQ(packer.shapePadding(), PolyPacker::kMaxPadding);
    packer.setSprites(pointers(sprites));
    ASSERT_NO_THROW(packer.pack(256, 256));
    EXPECT_EQ(packer.packedSprites().size(), 1);
    EXPECT_EQ(packer.unpackedSprites().size(), 1);

    packer.setPadding(quint32(-1), 0);
    packer.setSprites(pointers(sprites));
    ASSERT_NO_THROW(packer.pack(256, 256));
    EXPECT_TRUE(packer.packedSprites().isEmpty());
    EXPECT_EQ(packer.unpackedSprites().size(), 2);
}

TEST(LegacyPolygonSheetPacker, ReportsProgressOverTheRunAndNeverRotates)
{
    std::mt19937 rng(5);
    std::vector<std::unique_ptr<TracedTestSprite>> sprites;
    for (int i = 0; i < 8; ++i)
        sprites.push_back(std::make_unique<TracedTestSprite>(seededBlob(rng)));
    AlgorithmParameter parameter;
    // Ten sprites in the run, two of them without shapes: the total counts them all.
    parameter.setSprites(QList<QSharedPointer<Sprite>>(10));
    parameter.setAllowRotation(true);
    parameter.setRotationDirection(1);
    parameter.setBorderPadding(1);
    parameter.setShapePadding(1);
    RecordingLog log;
    LegacyPolygonSheetPacker packer(nullptr, parameter, &log);
    const QList<const PolySprite *> all = pointers(sprites);
    packer.pack(all.mid(0, 5), QSize(512, 512));
    ASSERT_EQ(packer.packedSprites().size(), 5);
    packer.pack(all.mid(5), QSize(512, 512));
    ASSERT_EQ(packer.packedSprites().size(), 3);
    expectDisjointPlacement(packer.packedSprites(), packer.sheetSize(), 1, 1);

    QStringList texts;
    for (const auto &a : std::as_const(log.activities)) {
        EXPECT_EQ(a.first, 3);
        texts.append(a.second);
    }
    QStringList expected;
    for (int i = 1; i <= 8; ++i)
        expected.append(QStringLiteral("Packing: %1 / 10").arg(i));
    EXPECT_EQ(texts, expected);
}

TEST(LegacyPolygonSheetPacker, RealSpritesDoNotOverlap)
{
    const QString corpus = qEnvironmentVariable("MOSAICRY_CORPUS");
    if (corpus.isEmpty() || !QDir(corpus).exists())
        GTEST_SKIP() << "MOSAICRY_CORPUS is not set to a sprite corpus";
    QStringList files;
    QDirIterator it(corpus, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    std::vector<std::unique_ptr<TracedTestSprite>> sprites;
    const qsizetype step = std::max<qsizetype>(1, files.size() / 60);
    for (qsizetype i = 0; i < files.size() && sprites.size() < 60; i += step) {
        const QImage image = QImage(files.at(i)).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull() || image.width() > 256 || image.height() > 256)
            continue;
        auto sprite = std::make_unique<TracedTestSprite>(image);
        if (!sprite->shapes().isEmpty())
            sprites.push_back(std::move(sprite));
    }
    ASSERT_FALSE(sprites.empty());
    AlgorithmParameter parameter;
    parameter.setBorderPadding(2);
    parameter.setShapePadding(2);
    LegacyPolygonSheetPacker packer(nullptr, parameter, nullptr);
    packer.pack(pointers(sprites), QSize(2048, 2048));
    EXPECT_TRUE(packer.unpackedSprites().isEmpty());
    EXPECT_EQ(packer.packedSprites().size(), qsizetype(sprites.size()));
    expectDisjointPlacement(packer.packedSprites(), packer.sheetSize(), 2, 2);
}

} // namespace legacypackertest
