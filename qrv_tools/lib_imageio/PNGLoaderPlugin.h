#pragma once
// Registry plug-in that writes every PNG of the system (reading goes through the Qt
// fall-back). Its optimisation ladder: level 0 encodes as is, level 1 first turns images of at
// most 256 colours into palette images, levels 2 to 7 also run the PNG optimiser and keep its
// output when it is smaller. The target file is replaced only once everything succeeded.

#include "qrv_tools/lib_imageio/ImageLoaderPlugin.h"

#include <QByteArray>

class QIODevice;

namespace QtUniversalImageLoader {

class PNGLoaderPlugin : public ImageLoaderPlugin
{
public:
    explicit PNGLoaderPlugin(ImageLoader *registry);

    void write(const QString &fileName, const QImage &image, const QString &format,
               const WriteOptions &options) const override;
    QImage read(const QString &fileName, const QString &key, ReadInfo *info) const override;
    bool canRead() const override { return false; }
    bool canWrite() const override { return true; }
    QMap<QString, QString> formats() const override;
};

// fileName only names the file in error messages.
void writePngToDevice(const QString &fileName, const QImage &image, QIODevice *device);
QByteArray encodePng(const QString &fileName, const QImage &image);
void writePngFile(const QString &fileName, const QImage &image);

} // namespace QtUniversalImageLoader
