#pragma once
// Traced outlines and triangle indices of sprite sources, kept by the packer core across jobs
// so that an unchanged source is not traced again. Entries are immutable and shared, so a
// lookup stays valid while another thread removes the source; the lock is held only to copy
// or change the entry list, never while tracing.

#include "polygon/PolygonWithHoles.h"

#include <QList>
#include <QMutex>
#include <QSharedPointer>

#include <unordered_map>
#include <vector>

struct SpritePolygonCacheEntry
{
    bool heuristicMask = false;
    double scale = 0;
    int trimMargin = 0;
    int tracerTolerance = 0;
    QList<PolygonWithHoles> polygons;
    QList<int> triangleIndices;
};

class SpritePolygonCache
{
public:
    SpritePolygonCache() = default;
    SpritePolygonCache(const SpritePolygonCache &) = delete;
    SpritePolygonCache &operator=(const SpritePolygonCache &) = delete;

    // The scale is compared exactly, so a NaN never matches. The out lists stay untouched on a miss.
    bool find(int sourceId, bool heuristicMask, double scale, int trimMargin, int tracerTolerance,
              QList<PolygonWithHoles> &polygons, QList<int> &triangleIndices) const;
    // Older entries of the same parameters stay; the newest is found first.
    void insert(int sourceId, bool heuristicMask, double scale, int trimMargin, int tracerTolerance,
                const QList<PolygonWithHoles> &polygons, const QList<int> &triangleIndices);
    void remove(int sourceId);

private:
    // Each source's entries, oldest first. Filled by the preparing threads: a standard map, as
    // Qt's hash grows inside functions that may not throw.
    std::unordered_map<int, std::vector<QSharedPointer<const SpritePolygonCacheEntry>>> mEntries;
    mutable QMutex mMutex;
};
