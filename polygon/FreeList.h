#pragma once
// The two views the legacy polygon packer keeps of its sheet: the free list of free blocks,
// which offers blocks that can hold a shape and cuts the chosen one on placement, and the
// occupied paths of placed shapes and sheet walls, which decide overlap and score contact.

#include "polygon/ClipperInterop.h"
#include "polygon/FreeSpacePolygons.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSharedPointer>

class PackableShape;

class FreeList
{
public:
    void reset(int width, int height, int borderPadding);
    // The first block that can hold the shape (area and bounds), null when none; remembers it.
    QSharedPointer<FreeBlock> firstBlock(const PackableShape *shape);
    QSharedPointer<FreeBlock> nextBlock();
    // Cuts the block found last by the shape placed at position, grown by the padding.
    void placeSprite(const PackableShape *shape, const QPoint &position, int shapePadding);

    QList<QSharedPointer<FreeBlock>> blocks() const { return mBlocks; }

    static bool blockLess(const QSharedPointer<FreeBlock> &a, const QSharedPointer<FreeBlock> &b);

private:
    Paths64 initialPaths() const;
    QSharedPointer<FreeBlock> findBlock(int from, const PackableShape *shape);
    QList<QSharedPointer<FreeBlock>> splitBlock(const FreeBlock &block, const Paths64 &taken) const;

    qint32 mCursor = 0;
    qint32 mWidth = 0;
    qint32 mHeight = 0;
    qint32 mBorderPadding = 0;
    const PackableShape *mCurrent = nullptr;
    QList<QSharedPointer<FreeBlock>> mBlocks;
};

struct OccupiedPath
{
    explicit OccupiedPath(const Path64 &p) : bounds(pathBoundingRect(p)), path(p) {}

    QRect bounds;
    Path64 path;
};

class OccupiedPaths
{
public:
    void reset(int width, int height, bool rightWall, bool bottomWall, int wallThickness);
    void setWalls(int width, int height, bool rightWall, bool bottomWall);
    void addShape(const PackableShape *shape, const QPoint &position, int shapePadding);
    // Minus infinity when the shape would overlap, else the area its contact band shares with
    // placed shapes and walls, in square pixels.
    double score(const PackableShape *shape, const QPoint &position) const;

    QList<QSharedPointer<OccupiedPath>> paths() const { return mPaths; }
    QList<QSharedPointer<OccupiedPath>> walls() const { return mWalls; }

private:
    qint32 mWallWidth = -1;
    qint32 mWallHeight = -1;
    qint32 mWallThickness = 0;
    QList<QSharedPointer<OccupiedPath>> mPaths;
    QList<QSharedPointer<OccupiedPath>> mWalls;
};

// A position in pixels as a path offset.
inline Point64 pixelOffsetToPath(const QPoint &p)
{
    return Point64(ClipperLib::cInt(p.x()) * kPathUnitsPerPixel, ClipperLib::cInt(p.y()) * kPathUnitsPerPixel);
}
