#pragma once
// Base of an image format plug-in and the records that travel through it. A plug-in keeps no
// per-call state, so one instance serves every thread at once.

#include "qrv_tools/lib_imageio/TexturePixelFormat.h"

#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

class IAbortCheck;

namespace QtUniversalImageLoader {

class ImageLoader;

struct WriteOptions
{
    // Content-protection key of protected containers; empty means unprotected.
    QString key;
    // JPEG or WebP quality, or the effort level of a texture encoder.
    int quality = 0;
    bool flip = false;
    bool premultipliedAlpha = false;
    TexturePixelFormat pixelFormat = TexturePixelFormat::RGBA8888;
    // 0 unsigned-integer RGBA8, 1 linear, 2 sRGB.
    int colourSpace = 2;
    int pngOptimizationLevel = 0;
    // Not owned; null when the caller offers no way to stop.
    const IAbortCheck *abortCheck = nullptr;
};

struct ReadInfo
{
    // Name of the format actually decoded ("webp", "png", ...).
    QString format;
};

class ImageLoaderPlugin
{
public:
    ImageLoaderPlugin(ImageLoader *registry, const QStringList &suffixes, const QString &name);
    virtual ~ImageLoaderPlugin();

    ImageLoaderPlugin(const ImageLoaderPlugin &) = delete;
    ImageLoaderPlugin &operator=(const ImageLoaderPlugin &) = delete;

    virtual void write(const QString &fileName, const QImage &image, const QString &format,
                       const WriteOptions &options) const = 0;
    virtual QImage read(const QString &fileName, const QString &key, ReadInfo *info) const = 0;
    virtual bool canRead() const = 0;
    virtual bool canWrite() const = 0;
    // A plug-in that writes may still list a suffix that it only reads.
    virtual bool canWriteSuffix(const QString &suffix) const
    {
        Q_UNUSED(suffix);
        return canWrite();
    }
    // Suffix to description, for file dialogs.
    virtual QMap<QString, QString> formats() const = 0;

    QString name() const { return mName; }
    QStringList suffixes() const { return mSuffixes; }
    ImageLoader *registry() const { return mRegistry; }

protected:
    // Only for plug-ins whose suffixes depend on what the registry already holds.
    void setSuffixes(const QStringList &suffixes) { mSuffixes = suffixes; }

private:
    friend class ImageLoader;
    ImageLoader *mRegistry = nullptr;
    QStringList mSuffixes;
    QString mName;
};

} // namespace QtUniversalImageLoader
