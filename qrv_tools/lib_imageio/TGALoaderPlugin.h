#pragma once
// Truevision TGA images: read through Qt's tga image plug-in, written by our own encoder as an
// uncompressed true-colour image with the top-left origin (32 bits with alpha, else 24).

#include "qrv_tools/lib_imageio/ImageLoaderPlugin.h"

#include <QByteArray>

namespace QtUniversalImageLoader {

// The TGA file of the image; throws Error for images larger than TGA's 65535 pixels.
QByteArray encodeTga(const QImage &image);

class TGALoaderPlugin : public ImageLoaderPlugin
{
public:
    explicit TGALoaderPlugin(ImageLoader *registry);

    void write(const QString &fileName, const QImage &image, const QString &format,
               const WriteOptions &options) const override;
    QImage read(const QString &fileName, const QString &key, ReadInfo *info) const override;
    bool canRead() const override { return true; }
    bool canWrite() const override { return true; }
    QMap<QString, QString> formats() const override;
};

} // namespace QtUniversalImageLoader
