#include "hints/ImageSizeEstimator.h"

#include "qrv_tools/core/GLogStream.h"
#include "qrv_tools/core/OrderedRun.h"
#include "qrv_tools/lib_imageio/ColorReduction.h"
#include "qrv_tools/lib_imageio/ImageQuantizer.h"
#include "qrv_tools/lib_imageio/PngEncoder.h"
#include "qrv_tools/lib_imageio/SheetRenderer.h"
#include "settings/Settings.h"
#include "sprites/PackedResult.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QImage>
#include <QImageWriter>
#include <QMutexLocker>

namespace {
// Bounds the image memory of one estimate (4 bytes per pixel).
constexpr qint64 kEstimatorMaxPixels = qint64(1) << 28;
} // namespace

ImageSizeEstimator::ImageSizeEstimator() = default;

ImageSizeEstimator::~ImageSizeEstimator()
{
    // Queued estimates would only be answered to an owner that is going away.
    mPool.clear();
    mPool.waitForDone();
}

void ImageSizeEstimator::estimate(const PackedResult &result, const QSharedPointer<Settings> &settings,
                                  ImageFormat format)
{
    if (result.isEmpty() || !settings || result.textures().isEmpty()) {
        emit estimatedSize(format, 0);
        return;
    }
    const PackedResult resultCopy = result.clone();
    const QSharedPointer<Settings> settingsCopy = settings->cloneSettings();
    auto *watcher = new QFutureWatcher<qint64>(this);
    connect(watcher, &QFutureWatcher<qint64>::finished, this, [this, watcher, format] {
        const qint64 bytes = watcher->future().isResultReadyAt(0) ? watcher->result() : 0;
        // A finished watcher is released at once, so a long session keeps none behind.
        watcher->deleteLater();
        emit estimatedSize(format, bytes);
    });
    try {
        // Below the painting helpers of an estimate under way, which share the two threads.
        const auto work = [this, resultCopy, settingsCopy, format] { return computeSize(resultCopy, settingsCopy, format); };
        watcher->setFuture(orderedRun(&mPool, this, work, -1));
    } catch (...) {
        // no thread for the estimate: answered at once, like an estimate that failed
        delete watcher;
        emit estimatedSize(format, 0);
    }
}

qint64 ImageSizeEstimator::computeSize(const PackedResult &result, const QSharedPointer<Settings> &settings,
                                       ImageFormat format)
{
    try {
        const PackedTexture sheet = result.textures().constFirst();
        if (qint64(sheet.size().width()) * qint64(sheet.size().height()) > kEstimatorMaxPixels)
            return 0;
        QImage image = renderSheetImage(*settings, sheet, &mPool);
        if (settings->pngOptimizationLevel() != 0)
            image = QtUniversalImageLoader::reduceImageColors(image);
        const qint64 cached = cachedSize(image, format);
        if (cached != 0)
            return cached;

        QImage copy = image;
        if (format == Png8) {
            QtUniversalImageLoader::ImageQuantizerHandle quantizer =
                QtUniversalImageLoader::createImageQuantizer(copy, 0.0f, 3, 256);
            copy = QtUniversalImageLoader::quantizeToIndexedImage(quantizer.get());
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        if (format != Jpeg && QtUniversalImageLoader::pngEncoderHasFastPath(copy)) {
            buffer.open(QIODevice::WriteOnly);
            QtUniversalImageLoader::PngEncoderOptions options;
            options.compressionLevel = 9;
            options.threadCount = 2;
            options.priority = -1;
            QtUniversalImageLoader::PngEncoder(options, copy, &buffer);
        } else {
            QImageWriter writer(&buffer, format == Jpeg ? QByteArrayLiteral("JPEG") : QByteArrayLiteral("PNG"));
            writer.setQuality(format == Jpeg ? 80 : 0);
            writer.write(copy);
        }
        const qint64 size = bytes.size();
        storeSize(imageKey(image, format), size);
        return size;
    } catch (...) {
        return 0;
    }
}

qint64 ImageSizeEstimator::cachedSize(const QImage &image, ImageFormat format)
{
    const quint64 key = imageKey(image, format);
    QMutexLocker lock(&mCacheMutex);
    return mSizeCache.value(key, 0);
}

int ImageSizeEstimator::cachedSizeCount()
{
    QMutexLocker lock(&mCacheMutex);
    return int(mSizeCache.size());
}

void ImageSizeEstimator::storeSize(quint64 key, qint64 bytes)
{
    QMutexLocker lock(&mCacheMutex);
    if (!mSizeCache.contains(key)) {
        mCacheOrder.append(key);
        while (mCacheOrder.size() > CacheCapacity)
            mSizeCache.remove(mCacheOrder.takeFirst());
    }
    mSizeCache.insert(key, bytes);
}

quint64 ImageSizeEstimator::imageKey(const QImage &image, ImageFormat format)
{
    quint64 key = qHashBits(image.constBits(), size_t(image.sizeInBytes()), 0);
    const QList<QRgb> colors = image.colorTable();
    if (!colors.isEmpty())
        key ^= qHashBits(colors.constData(), size_t(colors.size()) * 4, 0);
    const quint64 shape = quint64(format) | (quint64(image.width()) << 3) | (quint64(image.height()) << 18);
    return key ^ (shape << 32);
}

void ImageSizeEstimator::activity(int, const QString &) {}

void ImageSizeEstimator::info(const QString &) {}

void ImageSizeEstimator::warning(const QString &text)
{
    GLogStream("ImageSizeEstimator", GLogServer::WARN) << QStringLiteral("\"%1\"").arg(text);
}

void ImageSizeEstimator::error(const QString &text)
{
    GLogStream("ImageSizeEstimator", GLogServer::CRIT) << QStringLiteral("\"%1\"").arg(text);
}
