#include "polygon/FreeSpacePolygons.h"

SimplifyFreePolygon::SimplifyFreePolygon(int width, int height)
    : mWidth(width)
    , mHeight(height)
    , mTriangle{Point64(-10000, -10000), Point64(10000, -10000), Point64(0, 10000)}
{
}

void SimplifyFreePolygon::collectPolygons(const PolyPath64 &node, QList<Paths64> &out) const
{
    for (const PolyPath64 *outline : node.Childs) {
        Paths64 group;
        group.push_back(outline->Contour);
        for (const PolyPath64 *hole : outline->Childs) {
            group.push_back(hole->Contour);
            collectPolygons(*hole, out);
        }
        out.append(group);
    }
}

void SimplifyFreePolygon::freePolygons(const PolyTree64 &tree, QList<Paths64> &out) const
{
    QList<Paths64> groups;
    collectPolygons(tree, groups);
    for (Paths64 &group : groups) {
        removeEmptyPaths(group);
        if (!group.empty())
            out.append(group);
    }
}

void SimplifyFreePolygon::removeEmptyPaths(Paths64 &paths)
{
    size_t kept = 0;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (paths[i].empty())
            continue;
        if (kept != i)
            paths[kept] = std::move(paths[i]);
        ++kept;
    }
    paths.resize(kept);
}

FreeBlock::FreeBlock(const Paths64 &freePolygon)
    : bounds(pathsBoundingRect(freePolygon))
    , area(pathsArea(freePolygon))
    , paths(freePolygon)
{
}
