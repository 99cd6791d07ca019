/*
 * Keeps the bounded cache. find and insert take the mutex only around the map work; capturing a
 * layout from a result and restoring one over sprites happen unlocked. Every lookup or store
 * stamps the entry with a rising clock value, and eviction removes the entry with the smallest
 * stamp.
 */
#include "packer/LayoutCache.h"

#include <QMutexLocker>

// Budgets below one are raised to one.
LayoutCache::LayoutCache(qsizetype maxEntries, qsizetype maxSpriteEntries)
    : mMaxEntries(qMax<qsizetype>(maxEntries, 1))
    , mMaxSpriteEntries(qMax<qsizetype>(maxSpriteEntries, 1))
{
}

std::optional<PackedResult> LayoutCache::find(const LayoutCacheKeyPtr &key,
                                              const QList<QSharedPointer<Sprite>> &sprites)
{
    key->hash(); // computed by the key's own thread, outside the lock
    std::optional<CachedLayout> layout;
    {
        QMutexLocker lock(&mMutex);
        const auto it = mEntries.find(key);
        if (it == mEntries.end())
            return std::nullopt;
        it->second.lastUse = ++mClock;
        ++mHits;
        layout = it->second.layout;
    }
    // The layout was copied under the lock, so rebuilding it can run while other threads use the
    // cache.
    return layout->restore(sprites);
}

void LayoutCache::insert(const LayoutCacheKeyPtr &key, const PackedResult &result,
                         const QList<QSharedPointer<Sprite>> &sprites)
{
    std::optional<CachedLayout> layout = CachedLayout::capture(result, sprites);
    if (!layout)
        return;
    key->hash();
    // For 10 key fields and 12 layout entries the cost is 23; the added one keeps every entry's
    // cost above zero.
    const qsizetype cost = key->spriteFields.size() + layout->entryCount() + 1;
    QMutexLocker lock(&mMutex);
    const auto old = mEntries.find(key);
    // emplace leaves an existing key in place, so an equal key's entry is removed first and its
    // cost given back.
    if (old != mEntries.end()) {
        mSpriteEntries -= old->second.cost;
        mEntries.erase(old);
    }
    mEntries.emplace(key, Entry{*layout, ++mClock, cost});
    mSpriteEntries += cost;
    evictLocked();
}

void LayoutCache::evictLocked()
{
    // A linear scan per eviction: the entry count is bounded and evictions are rare next to
    // the packing that fills the cache.
    while (mEntries.size() > 1
           && (qsizetype(mEntries.size()) > mMaxEntries || mSpriteEntries > mMaxSpriteEntries)) {
        // Once one entry is left the loop stops, even if that entry alone exceeds the sprite
        // budget. That entry holds the highest stamp: the one just inserted.
        auto oldest = mEntries.begin();
        for (auto it = mEntries.begin(); it != mEntries.end(); ++it) {
            if (it->second.lastUse < oldest->second.lastUse)
                oldest = it;
        }
        mSpriteEntries -= oldest->second.cost;
        mEntries.erase(oldest);
    }
}

bool LayoutCache::contains(const LayoutCacheKeyPtr &key) const
{
    QMutexLocker lock(&mMutex);
    return mEntries.find(key) != mEntries.end();
}

qsizetype LayoutCache::size() const
{
    QMutexLocker lock(&mMutex);
    return qsizetype(mEntries.size());
}

quint64 LayoutCache::hits() const
{
    QMutexLocker lock(&mMutex);
    return mHits;
}

void LayoutCache::clear()
{
    QMutexLocker lock(&mMutex);
    // The clock and the hit count keep their values.
    mEntries.clear();
    mSpriteEntries = 0;
}
