#include "qrv_tools/lib_imageio/ImageLoader.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/lib_imageio/KtxLoaderPlugin.h"
#include "qrv_tools/lib_imageio/PKMLoaderPlugin.h"
#include "qrv_tools/lib_imageio/PNGLoaderPlugin.h"
#include "qrv_tools/lib_imageio/PSDLoaderPlugin.h"
#include "qrv_tools/lib_imageio/PVRLoaderPlugin.h"
#include "qrv_tools/lib_imageio/QtFallbackLoaderPlugin.h"
#include "qrv_tools/lib_imageio/TGALoaderPlugin.h"
#include "qrv_tools/lib_imageio/WebpLoaderPlugin.h"

#include <QMutex>
#include <atomic>

namespace QtUniversalImageLoader {

namespace {
std::atomic<ImageLoader *> gInstance{nullptr};
QBasicMutex gInstanceMutex;
} // namespace

ImageLoader *ImageLoader::instance(bool destroy)
{
    if (!destroy) {
        if (ImageLoader *loader = gInstance.load(std::memory_order_acquire))
            return loader;
    }
    QMutexLocker lock(&gInstanceMutex);
    if (destroy) {
        delete gInstance.exchange(nullptr);
        return nullptr;
    }
    if (!gInstance.load(std::memory_order_relaxed))
        gInstance.store(new ImageLoader, std::memory_order_release);
    return gInstance.load(std::memory_order_relaxed);
}

ImageLoader::ImageLoader()
{
    // The order decides every lookup; the fall-back comes last because it claims what the
    // others leave open.
    addPlugin(new TGALoaderPlugin(this));
    addPlugin(new PSDLoaderPlugin(this));
    addPlugin(new KtxLoaderPlugin(this));
    addPlugin(new PKMLoaderPlugin(this));
    addPlugin(new PVRLoaderPlugin(this));
    addPlugin(new PNGLoaderPlugin(this));
    addPlugin(new WebpLoaderPlugin(this));
    addPlugin(new QtFallbackLoaderPlugin(this));
}

ImageLoader::~ImageLoader()
{
    // Each plug-in removes itself from the list while it is deleted.
    const QList<ImageLoaderPlugin *> snapshot = mPlugins;
    for (ImageLoaderPlugin *plugin : snapshot)
        delete plugin;
}

void ImageLoader::addPlugin(ImageLoaderPlugin *plugin)
{
    plugin->mRegistry = this;
    mPlugins.append(plugin);
}

void ImageLoader::removePlugin(ImageLoaderPlugin *plugin)
{
    plugin->mRegistry = nullptr;
    mPlugins.removeOne(plugin);
}

ImageLoaderPlugin *ImageLoader::findPlugin(const QString &text, bool needsReading,
                                           bool needsWriting, bool *chosen) const
{
    const QString lower = text.toLower();
    ImageLoaderPlugin *remembered = nullptr;
    for (ImageLoaderPlugin *plugin : mPlugins) {
        for (const QString &suffix : plugin->mSuffixes) {
            if (lower.size() <= suffix.size() || !lower.endsWith(suffix)
                || lower.at(lower.size() - suffix.size() - 1) != QLatin1Char('.'))
                continue;
            if ((!needsReading || plugin->canRead())
                && (!needsWriting || plugin->canWriteSuffix(suffix))) {
                if (chosen)
                    *chosen = true;
                return plugin;
            }
            if (!remembered)
                remembered = plugin;
        }
    }
    if (chosen)
        *chosen = false;
    return remembered;
}

QImage ImageLoader::read(const QString &fileName, const QString &key, ReadInfo *info) const
{
    bool chosen = false;
    const ImageLoaderPlugin *plugin = findPlugin(fileName, true, false, &chosen);
    if (!plugin)
        throw Error(tr("%1: Unknown file type").arg(fileName));
    if (!chosen)
        throw Error(tr("%1: Can't read this file type").arg(fileName));
    ReadInfo local;
    return plugin->read(fileName, key, info ? info : &local);
}

void ImageLoader::write(const QString &fileName, const QString &format, const QImage &image,
                        const WriteOptions &options) const
{
    if (fileName.isEmpty())
        throw Error(QStringLiteral("No filename set for writing image data."));
    bool chosen = false;
    const ImageLoaderPlugin *plugin = findPlugin(QLatin1Char('.') + format, false, true, &chosen);
    if (!plugin)
        throw Error(QStringLiteral("Unsupported file format for writing: '%1'").arg(format));
    if (!chosen)
        throw Error(QStringLiteral("Format '%1' is only supported for reading.").arg(format));
    plugin->write(fileName, image, format, options);
}

QStringList ImageLoader::supportedFormats() const
{
    QStringList all;
    for (const ImageLoaderPlugin *plugin : mPlugins)
        all += plugin->mSuffixes;
    return all;
}

QMap<QString, QString> ImageLoader::formatDescriptions(bool forReading) const
{
    QMap<QString, QString> descriptions;
    for (const ImageLoaderPlugin *plugin : mPlugins) {
        if (forReading ? !plugin->canRead() : !plugin->canWrite())
            continue;
        const QMap<QString, QString> own = plugin->formats();
        for (auto it = own.cbegin(); it != own.cend(); ++it)
            if (forReading || plugin->canWriteSuffix(it.key()))
                descriptions.insert(it.key(), it.value());
    }
    return descriptions;
}

bool ImageLoader::canRead(const QString &suffix) const
{
    bool chosen = false;
    findPlugin(QLatin1Char('.') + suffix, true, false, &chosen);
    return chosen;
}

bool ImageLoader::canWrite(const QString &suffix) const
{
    bool chosen = false;
    findPlugin(QLatin1Char('.') + suffix, false, true, &chosen);
    return chosen;
}

QImage loadImage(const QString &fileName, const QString &key)
{
    try {
        return ImageLoader::instance()->read(fileName, key, nullptr);
    } catch (...) {
        return QImage();
    }
}

bool saveImage(const QImage &image, const QString &fileName, const QString &format, int quality)
{
    try {
        WriteOptions options;
        options.quality = quality;
        ImageLoader::instance()->write(fileName, format, image, options);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace QtUniversalImageLoader
