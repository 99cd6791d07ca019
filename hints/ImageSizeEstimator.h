#pragma once
// How many bytes the first sheet of a packing result takes as PNG, PNG-8 or JPEG with the
// project's settings, computed in the background by a real encoding in memory. Estimates run
// on a private pool of two threads, sheet painting included, apart from the packer's pools, and
// are remembered by image content, so an unchanged sheet costs one render and a look-up.

#include "qrv_tools/core/ILogListener.h"
#include "qrv_tools/core/WorkerPool.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>

class PackedResult;
class QImage;
class Settings;

class ImageSizeEstimator : public QObject, public ILogListener
{
    Q_OBJECT
public:
    enum ImageFormat { Png = 0, Png8 = 1, Jpeg = 2 };

    // Remembered sizes; beyond this the oldest are forgotten.
    static constexpr int CacheCapacity = 64;

    ImageSizeEstimator();
    // Drops estimates still queued and waits only for the running ones.
    ~ImageSizeEstimator() override;

    // Answered exactly once through estimatedSize, with 0 when there is nothing to estimate
    // (then before this returns) or the estimate failed. Call on the estimator's thread.
    void estimate(const PackedResult &result, const QSharedPointer<Settings> &settings, ImageFormat format);

    // Sizes remembered now; at most CacheCapacity.
    int cachedSizeCount();

    void activity(int level, const QString &text) override;
    void info(const QString &text) override;
    void warning(const QString &text) override;
    void error(const QString &text) override;

signals:
    void estimatedSize(int format, qint64 bytes);

private:
    qint64 computeSize(const PackedResult &result, const QSharedPointer<Settings> &settings, ImageFormat format);
    qint64 cachedSize(const QImage &image, ImageFormat format);
    void storeSize(quint64 key, qint64 bytes);
    static quint64 imageKey(const QImage &image, ImageFormat format);

    WorkerPool mPool{2};
    QHash<quint64, qint64> mSizeCache;
    // Keys in insertion order, oldest first, so the cache stays bounded.
    QList<quint64> mCacheOrder;
    QMutex mCacheMutex;
};
