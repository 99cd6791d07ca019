#pragma once
// Registry plug-in for WebP files, reading and writing through the WebP codec.

#include "qrv_tools/lib_imageio/ImageLoaderPlugin.h"

#include <QCoreApplication>

namespace QtUniversalImageLoader {

class WebpLoaderPlugin : public ImageLoaderPlugin
{
    Q_DECLARE_TR_FUNCTIONS(WebpLoaderPlugin)
public:
    explicit WebpLoaderPlugin(ImageLoader *registry);

    void write(const QString &fileName, const QImage &image, const QString &format,
               const WriteOptions &options) const override;
    QImage read(const QString &fileName, const QString &key, ReadInfo *info) const override;
    bool canRead() const override { return true; }
    bool canWrite() const override { return true; }
    QMap<QString, QString> formats() const override;
};

} // namespace QtUniversalImageLoader
