#include "packer/SpritePolygonCache.h"

#include "qrv_tools/core/MakeShared.h"

#include <QMutexLocker>

bool SpritePolygonCache::find(int sourceId, bool heuristicMask, double scale, int trimMargin, int tracerTolerance,
                              QList<PolygonWithHoles> &polygons, QList<int> &triangleIndices) const
{
    std::vector<QSharedPointer<const SpritePolygonCacheEntry>> candidates;
    {
        QMutexLocker lock(&mMutex);
        const auto found = mEntries.find(sourceId);
        if (found != mEntries.end())
            candidates.assign(found->second.rbegin(), found->second.rend());
    }
    for (const auto &entry : candidates) {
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
    auto entry = makeShared<SpritePolygonCacheEntry>();
    entry->heuristicMask = heuristicMask;
    entry->scale = scale;
    entry->trimMargin = trimMargin;
    entry->tracerTolerance = tracerTolerance;
    entry->polygons = polygons;
    entry->triangleIndices = triangleIndices;
    QMutexLocker lock(&mMutex);
    mEntries[sourceId].push_back(entry);
}

void SpritePolygonCache::remove(int sourceId)
{
    QMutexLocker lock(&mMutex);
    mEntries.erase(sourceId);
}
