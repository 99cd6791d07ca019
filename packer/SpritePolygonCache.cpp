#include "packer/SpritePolygonCache.h"

#include <QMutexLocker>

bool SpritePolygonCache::find(int sourceId, bool heuristicMask, double scale, int trimMargin, int tracerTolerance,
                              QList<PolygonWithHoles> &polygons, QList<int> &triangleIndices) const
{
    QList<QSharedPointer<SpritePolygonCacheEntry>> candidates;
    {
        QMutexLocker lock(&mMutex);
        candidates = mEntries.values(sourceId);
    }
    for (const QSharedPointer<SpritePolygonCacheEntry> &entry : std::as_const(candidates)) {
        if (entry->heuristicMask == heuristicMask && entry->scale == scale && entry->trimMargin == trimMargin
            && entry->tracerTolerance == tracerTolerance) {
            polygons = entry->polygons;
            triangleIndices = entry->triangleIndices;
            return true;
        }
    }
    return false;
}

void SpritePolygonCache::insert(int sourceId, bool heuristicMask, double scale, int trimMargin, int tracerTolerance,
                                const QList<PolygonWithHoles> &polygons, const QList<int> &triangleIndices)
{
    auto entry = QSharedPointer<SpritePolygonCacheEntry>::create(
        SpritePolygonCacheEntry{heuristicMask, scale, trimMargin, tracerTolerance, polygons, triangleIndices});
    QMutexLocker lock(&mMutex);
    mEntries.insert(sourceId, entry);
}

void SpritePolygonCache::remove(int sourceId)
{
    QMutexLocker lock(&mMutex);
    if (!mEntries.isEmpty())
        mEntries.remove(sourceId);
}
