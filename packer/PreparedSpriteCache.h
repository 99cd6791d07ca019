#pragma once
// Prepared sprites kept by the packer core from job to job, so that a settings change that
// does not touch preparation (padding, sheet size, algorithm) reuses the scaled, trimmed and
// converted pixels instead of making them again. An entry is found by everything the
// preparation of one sprite reads: its source pixels (by the image's cache key, which changes
// with every load) and the settings that shape them. Entries that two runs in a row left
// unused go. Safe to use from many threads at once.

#include "qrv_tools/core/StdHash.h"

#include <QByteArray>
#include <QMutex>
#include <QSharedPointer>

#include <unordered_map>

class Sprite;

class PreparedSpriteCache
{
public:
    PreparedSpriteCache() = default;
    PreparedSpriteCache(const PreparedSpriteCache &) = delete;
    PreparedSpriteCache &operator=(const PreparedSpriteCache &) = delete;

    // True when an entry of this key gave sprite its prepared pixels and geometry.
    bool restore(const QByteArray &key, Sprite &sprite);
    void store(const QByteArray &key, const QSharedPointer<Sprite> &prepared);
    // A run is one preparation of all sprites; finishRun drops what neither it nor the run
    // before it used.
    void beginRun();
    void finishRun();
    qsizetype size() const;

private:
    struct Entry
    {
        QSharedPointer<Sprite> sprite;
        quint64 lastRun = 0;
    };
    // Stored by the preparing threads: a standard map, as Qt's hash grows inside functions that
    // may not throw.
    std::unordered_map<QByteArray, Entry, QtKeyHash> mEntries;
    quint64 mRun = 0;
    mutable QMutex mMutex;
};
