#pragma once
// Traced polygons and triangles of sprite sources, kept by the packer core across jobs so an
// unchanged sprite is not traced again. Entries are immutable and shared; the lock is held
// only to copy, add or drop entry pointers, never while tracing.

#include "polygon/PolygonWithHoles.h"

#include <QList>
#include <QMultiHash>
#include <QMutex>
#include <QSharedPointer>

struct SpritePolygonCacheEntry
{
    bool heuristicMask = false;
    double scale = 1.0;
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

    // The newest entry of the id traced with exactly these values; the out lists stay
    // untouched on a miss.
    bool find(int sourceId, bool heuristicMask, double scale, int trimMargin, int tracerTolerance,
              QList<PolygonWithHoles> &polygons, QList<int> &triangleIndices) const;
    void insert(int sourceId, bool heuristicMask, double scale, int trimMargin, int tracerTolerance,
                const QList<PolygonWithHoles> &polygons, const QList<int> &triangleIndices);
    void remove(int sourceId);

private:
    QMultiHash<int, QSharedPointer<SpritePolygonCacheEntry>> mEntries;
    mutable QMutex mMutex;
};
