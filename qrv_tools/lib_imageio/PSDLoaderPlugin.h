#pragma once
// Photoshop files: our own reader of the merged (composite) image, 8 or 16 bits per channel,
// RGB or greyscale, raw or PackBits-compressed. Photoshop mixes the composite over white; the
// reader takes that matte out again. Writing is not offered.

#include "qrv_tools/lib_imageio/ImageLoaderPlugin.h"

#include <QByteArray>
#include <QCoreApplication>

namespace QtUniversalImageLoader {

// The composite image of a PSD file in memory, ARGB32 with the white matte removed. Throws
// Error("Failed to load image: <name>") for anything it cannot read.
QImage decodePsd(const QByteArray &file, const QString &name);

class PSDLoaderPlugin : public ImageLoaderPlugin
{
    Q_DECLARE_TR_FUNCTIONS(PSDLoaderPlugin)
public:
    explicit PSDLoaderPlugin(ImageLoader *registry);

    void write(const QString &fileName, const QImage &image, const QString &format,
               const WriteOptions &options) const override;
    QImage read(const QString &fileName, const QString &key, ReadInfo *info) const override;
    bool canRead() const override { return true; }
    bool canWrite() const override { return false; }
    QMap<QString, QString> formats() const override;
};

} // namespace QtUniversalImageLoader
