#pragma once
// Registry plug-in that hands to Qt's own image I/O every format Qt reads that the plug-ins
// before it do not cover for both reading and writing (PNG reading, JPEG, BMP, GIF, TIFF, ...).
// It must be added last: its suffix list is computed from what the registry already holds.

#include "qrv_tools/lib_imageio/ImageLoaderPlugin.h"

#include <QCoreApplication>

namespace QtUniversalImageLoader {

class QtFallbackLoaderPlugin : public ImageLoaderPlugin
{
    Q_DECLARE_TR_FUNCTIONS(QtFallbackLoaderPlugin)
public:
    explicit QtFallbackLoaderPlugin(ImageLoader *registry);

    // Replaces the file only after Qt's writer succeeded.
    void write(const QString &fileName, const QImage &image, const QString &format,
               const WriteOptions &options) const override;
    // Decodes by content, not by suffix: a PNG named .jpg still reads, and so does a TGA file
    // that none of Qt's decoders takes.
    QImage read(const QString &fileName, const QString &key, ReadInfo *info) const override;
    bool canRead() const override { return true; }
    bool canWrite() const override { return true; }
    QMap<QString, QString> formats() const override;
};

} // namespace QtUniversalImageLoader
