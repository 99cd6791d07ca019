#pragma once
// The process-wide registry of image format plug-ins. Every image of the system is read and
// written through it; it picks the plug-in by file suffix (reading) or format name (writing).
// The list is fixed after construction, so any thread may use it without a lock.

#include "qrv_tools/lib_imageio/ImageLoaderPlugin.h"

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace QtUniversalImageLoader {

class ImageLoader
{
    Q_DECLARE_TR_FUNCTIONS(ImageLoader)
public:
    // The registry, created on first use. destroy = true deletes it and returns null.
    static ImageLoader *instance(bool destroy = false);

    // Without plug-ins; tests fill it themselves.
    struct Empty {};
    explicit ImageLoader(Empty) {}
    virtual ~ImageLoader();

    ImageLoader(const ImageLoader &) = delete;
    ImageLoader &operator=(const ImageLoader &) = delete;

    QImage read(const QString &fileName, const QString &key, ReadInfo *info = nullptr) const;
    void write(const QString &fileName, const QString &format, const QImage &image,
               const WriteOptions &options) const;

    // Every plug-in's suffixes in registry order; a suffix listed twice appears twice.
    QStringList supportedFormats() const;
    QMap<QString, QString> formatDescriptions(bool forReading) const;
    bool canRead(const QString &suffix) const;
    bool canWrite(const QString &suffix) const;

    // Returns the first match with the abilities asked for, else the first match lacking them
    // (chosen = false), else null.
    ImageLoaderPlugin *findPlugin(const QString &text, bool needsReading, bool needsWriting,
                                  bool *chosen = nullptr) const;

    void addPlugin(ImageLoaderPlugin *plugin);
    void removePlugin(ImageLoaderPlugin *plugin);

private:
    ImageLoader();

    QList<ImageLoaderPlugin *> mPlugins;
};

// Null image on any failure.
QImage loadImage(const QString &fileName, const QString &key = QString());
// False on any failure.
bool saveImage(const QImage &image, const QString &fileName, const QString &format, int quality);

} // namespace QtUniversalImageLoader
