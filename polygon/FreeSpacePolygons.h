#pragma once
// The free space of a legacy polygon sheet as free polygons (one outline with its direct holes
// each) and the free-block record the free list keeps of each.

#include "polygon/ClipperInterop.h"

#include <QList>
#include <QRect>

class SimplifyFreePolygon
{
public:
    SimplifyFreePolygon(int width, int height);

    // Appends the free polygons of the tree; the polygons of islands inside a hole come before
    // the polygon of the outline that holds the hole. Empty paths and groups are dropped.
    void freePolygons(const PolyTree64 &tree, QList<Paths64> &out) const;
    void collectPolygons(const PolyPath64 &node, QList<Paths64> &out) const;
    static void removeEmptyPaths(Paths64 &paths);

private:
    int mWidth;
    int mHeight;
    Path64 mTriangle;
};

struct FreeBlock
{
    explicit FreeBlock(const Paths64 &freePolygon);

    QRect bounds;
    // Net area in square pixels: holes count negative.
    double area;
    Paths64 paths;
};
