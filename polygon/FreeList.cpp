/*
 * Keeps free space as blocks of paths sorted by area, and occupied space as walls plus padded
 * placed shapes. FreeList::firstBlock and nextBlock walk the blocks that might fit a shape and
 * leave mCursor on the one returned. placeSprite must follow them: it cuts the padded shape out of
 * the block at mCursor, splits the remainder into new blocks, re-sorts the list and then ends the
 * search. OccupiedPaths scores a position by how much of a shape's contact band meets nearby
 * occupied paths, and rules out positions where the shape itself overlaps them.
 */
#include "polygon/FreeList.h"

#include "polygon/PackableShape.h"
#include "polygon/PolygonOptimizer.h"
#include "polygon/TracerError.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/GLogStream.h"
#include "qrv_tools/core/GLogServer.h"
#include "qrv_tools/core/MakeShared.h"

#include <algorithm>
#include <limits>

void FreeList::reset(int width, int height, int borderPadding)
{
    mWidth = width;
    mHeight = height;
    mBorderPadding = borderPadding;
    mCursor = 0;
    mCurrent = nullptr;
    mBlocks.clear();
    mBlocks.append(makeShared<FreeBlock>(initialPaths()));
}

Paths64 FreeList::initialPaths() const
{
    const int b = mBorderPadding;
    Path64 path;
    // The first block is the whole area inset by the border padding on every side; e.g. 100×80
    // with padding 2 gives the rectangle (2, 2, 96, 76).
    rectanglePath(path, b, b, mWidth - 2 * b, mHeight - 2 * b);
    return Paths64{path};
}

QSharedPointer<FreeBlock> FreeList::findBlock(int from, const PackableShape *shape)
{
    const QRect bounds = shape->bounds();
    for (mCursor = from; mCursor < mBlocks.size(); ++mCursor) {
        const FreeBlock &block = *mBlocks.at(mCursor);
        // Area and bounding-box size are necessary conditions only. Because blocks are sorted by
        // ascending area, the first block that passes them is the smallest such one.
        if (shape->area() <= block.area && block.bounds.width() >= bounds.width()
            && block.bounds.height() >= bounds.height())
            return mBlocks.at(mCursor);
    }
    // When no block passes, mCursor is left at mBlocks.size(), and placeSprite then does nothing.
    return {};
}

QSharedPointer<FreeBlock> FreeList::firstBlock(const PackableShape *shape)
{
    mCurrent = shape;
    return findBlock(0, shape);
}

QSharedPointer<FreeBlock> FreeList::nextBlock()
{
    if (!mCurrent)
        return {};
    // Resumes just after the block returned last; once placeSprite has cleared mCurrent, this
    // returns nothing until firstBlock runs again.
    return findBlock(mCursor + 1, mCurrent);
}

void FreeList::placeSprite(const PackableShape *shape, const QPoint &position, int shapePadding)
{
    if (mCursor < 0 || mCursor >= mBlocks.size())
        return;
    const QSharedPointer<FreeBlock> block = mBlocks.at(mCursor);

    Paths64 taken = shape->shape();
    translatePaths(taken, pixelOffsetToPath(position));
    // The cut is the shape grown by shapePadding plus 0.4 pixel with miter joins; offsetting in
    // place works because the result is swapped in.
    offsetPaths(taken, taken, double(shapePadding) + 0.4, JoinType::Miter, 2.0);

    // Fewer vertices in the cut make every later Minkowski difference against this block cheaper.
    QList<QPolygon> polygons = pathsToPolygons(taken, 100);
    PolygonOptimizer optimizer;
    // Scale 100 puts the polygons in hundredths of a pixel, so the optimizer's bounds are the area
    // times 100 as well.
    const QSize bounds(mWidth * 100, mHeight * 100);
    for (qsizetype i = 0; i < polygons.size() && size_t(i) < taken.size(); ++i) {
        QPolygon &polygon = polygons[i];
        // Empty or non-positive rings keep their padded path. A TracerError is logged and leaves
        // the hundredth-pixel polygon as it was, and a ring the optimizer empties is not written
        // back.
        if (polygon.isEmpty() || !hasPositiveArea(polygon))
            continue;
        try {
            polygon = optimizer.optimize(polygon, bounds, 1000000, false);
        } catch (const TracerError &error) {
            GLogStream("FreeList::placeSprite", GLogServer::WARN) << error.fullMessage();
        }
        if (polygon.isEmpty())
            continue;
        polygonToPath(polygon, taken[size_t(i)], 100);
    }

    const QList<QSharedPointer<FreeBlock>> pieces = splitBlock(*block, taken);
    OutOfMemorySafe::detachList(mBlocks);
    // removeAll matches the shared pointer, so only this block goes. Its pieces are added and the
    // list is re-sorted, so findBlock keeps meeting the smallest blocks first.
    mBlocks.removeAll(block);
    mBlocks.append(pieces);
    OutOfMemorySafe::sortList(mBlocks, &FreeList::blockLess);
    // Ends the search, so nextBlock cannot resume on indices that the re-sort has moved.
    mCurrent = nullptr;
}

QList<QSharedPointer<FreeBlock>> FreeList::splitBlock(const FreeBlock &block, const Paths64 &taken) const
{
    PolyTree64 tree;
    differencePositive(block.paths, taken, tree);
    QList<Paths64> groups;
    SimplifyFreePolygon(mWidth, mHeight).freePolygons(tree, groups);
    QList<QSharedPointer<FreeBlock>> pieces;
    for (Paths64 &group : groups) {
        // Each remaining group becomes a block once its points are rounded to whole pixels.
        snapPathsToPixels(group);
        pieces.append(makeShared<FreeBlock>(group));
    }
    return pieces;
}

bool FreeList::blockLess(const QSharedPointer<FreeBlock> &a, const QSharedPointer<FreeBlock> &b)
{
    // Ties on area fall back to the x and then the y of the bounds, which makes the order
    // deterministic.
    if (a->area != b->area)
        return a->area < b->area;
    if (a->bounds.x() != b->bounds.x())
        return a->bounds.x() < b->bounds.x();
    return a->bounds.y() < b->bounds.y();
}

void OccupiedPaths::reset(int width, int height, bool rightWall, bool bottomWall, int wallThickness)
{
    mPaths.clear();
    mWalls.clear();
    mWallThickness = wallThickness;
    setWalls(width, height, rightWall, bottomWall);
}

void OccupiedPaths::setWalls(int width, int height, bool rightWall, bool bottomWall)
{
    mWallWidth = width;
    mWallHeight = height;
    // The old walls are taken out of mPaths first, so repeated calls replace them instead of
    // piling up.
    for (const QSharedPointer<OccupiedPath> &wall : std::as_const(mWalls))
        mPaths.removeOne(wall);
    mWalls.clear();
    const int t = mWallThickness;
    Path64 path;
    const auto addWall = [&](int x, int y, int w, int h) {
        rectanglePath(path, x, y, w, h);
        mWalls.append(makeShared<OccupiedPath>(path));
    };
    // Walls reach 20 pixels beyond the area. Left and top walls are always built, right and bottom
    // only on request; e.g. width 100 with thickness 2 gives a right wall spanning x 98 to 120.
    addWall(-20, -20, t + 20, height + 40);
    addWall(0, -20, width, t + 20);
    if (rightWall)
        addWall(width - t, -20, t + 20, height + 40);
    if (bottomWall)
        addWall(0, height - t, width, t + 20);
    mPaths.append(mWalls);
}

void OccupiedPaths::addShape(const PackableShape *shape, const QPoint &position, int shapePadding)
{
    Paths64 grown;
    // Unlike placeSprite, the padding here is whole pixels with square joins and no extra
    // fraction; each grown ring is stored separately.
    offsetPaths(shape->shapeRef(), grown, shapePadding, JoinType::Square, 2.0);
    translatePaths(grown, pixelOffsetToPath(position));
    for (const Path64 &path : grown)
        mPaths.append(makeShared<OccupiedPath>(path));
}

double OccupiedPaths::score(const PackableShape *shape, const QPoint &position) const
{
    const Point64 offset = pixelOffsetToPath(position);
    Paths64 band = shape->contactShape();
    translatePaths(band, offset);
    // Only occupied paths whose bounds meet the band's bounds take part in either test below.
    const QRect bandBounds = pathsBoundingRect(band);
    Paths64 near;
    for (const QSharedPointer<OccupiedPath> &occupied : mPaths) {
        if (occupied->bounds.intersects(bandBounds))
            near.push_back(occupied->path);
    }
    Paths64 placed = shape->shape();
    translatePaths(placed, offset);
    // Any overlap of the shape itself rules the position out with −infinity. Otherwise the score
    // is the band's overlap area in square pixels, so more contact scores higher.
    if (pathsOverlap(placed, near))
        return -std::numeric_limits<double>::infinity();
    return overlapArea(band, near);
}
