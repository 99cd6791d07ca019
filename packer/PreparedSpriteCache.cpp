#include "packer/PreparedSpriteCache.h"

#include "sprites/Sprite.h"

#include <QMutexLocker>

bool PreparedSpriteCache::restore(const QByteArray &key, Sprite &sprite)
{
    QSharedPointer<Sprite> prepared;
    {
        QMutexLocker lock(&mMutex);
        const auto it = mEntries.find(key);
        if (it == mEntries.end())
            return false;
        it->second.lastRun = mRun;
        prepared = it->second.sprite;
    }
    sprite.copyPreparation(*prepared);
    return true;
}

void PreparedSpriteCache::store(const QByteArray &key, const QSharedPointer<Sprite> &prepared)
{
    QMutexLocker lock(&mMutex);
    mEntries.insert_or_assign(key, Entry{prepared, mRun});
}

void PreparedSpriteCache::beginRun()
{
    QMutexLocker lock(&mMutex);
    ++mRun;
}

void PreparedSpriteCache::finishRun()
{
    QMutexLocker lock(&mMutex);
    std::erase_if(mEntries, [this](const auto &entry) { return entry.second.lastRun + 1 < mRun; });
}

qsizetype PreparedSpriteCache::size() const
{
    QMutexLocker lock(&mMutex);
    return qsizetype(mEntries.size());
}
