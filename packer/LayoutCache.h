#pragma once
// The packer core's cache of trial layouts, shared by the trials of every job of one core and
// by the parallel free-space trials. It holds layouts, not results, so no sprite image of an
// earlier job stays alive through it, and it is bounded: past either budget the entries used
// longest ago go first, so a long windowed session does not grow without end.
// The lock is held only to look up, store or evict, never while a layout is packed or rebuilt.

#include "packer/CachedLayout.h"
#include "packer/LayoutCacheKey.h"

#include <QMutex>

#include <optional>
#include <unordered_map>

class LayoutCache
{
public:
    // maxSpriteEntries: placed and left-over sprites summed over all entries; each costs its
    // key fields and its placement.
    explicit LayoutCache(qsizetype maxEntries = 1024, qsizetype maxSpriteEntries = 1000000);
    LayoutCache(const LayoutCache &) = delete;
    LayoutCache &operator=(const LayoutCache &) = delete;

    // The stored layout rebuilt over sprites, which must be the sprites the key was built from.
    std::optional<PackedResult> find(const LayoutCacheKeyPtr &key, const QList<QSharedPointer<Sprite>> &sprites);
    // Replaces an entry of an equal key. A result that cannot be reduced to a layout is not kept.
    void insert(const LayoutCacheKeyPtr &key, const PackedResult &result,
                const QList<QSharedPointer<Sprite>> &sprites);

    // Whether a layout of an equal key is stored; it may be evicted right after.
    bool contains(const LayoutCacheKeyPtr &key) const;
    qsizetype size() const;
    quint64 hits() const;
    void clear();

private:
    struct Entry
    {
        CachedLayout layout;
        quint64 lastUse = 0;
        qsizetype cost = 0;
    };

    void evictLocked();

    // The keys' own hash and equality, not the pointers'.
    struct KeyHash
    {
        size_t operator()(const LayoutCacheKeyPtr &key) const { return key->hash(); }
    };
    struct KeyEqual
    {
        bool operator()(const LayoutCacheKeyPtr &a, const LayoutCacheKeyPtr &b) const { return a == b; }
    };

    mutable QMutex mMutex;
    // Filled by the trial threads: a standard map, as Qt's hash grows inside functions that may
    // not throw.
    std::unordered_map<LayoutCacheKeyPtr, Entry, KeyHash, KeyEqual> mEntries;
    const qsizetype mMaxEntries;
    const qsizetype mMaxSpriteEntries;
    qsizetype mSpriteEntries = 0;
    quint64 mClock = 0;
    quint64 mHits = 0;
};
