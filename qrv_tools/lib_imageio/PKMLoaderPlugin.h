#pragma once
// PKM files: a 16-byte big-endian header and the ETC1 or ETC2 blocks of one texture level.
// The blocks are encoded and decoded by the GPU texture layer.

#include "qrv_tools/lib_imageio/ImageLoaderPlugin.h"

#include <QByteArray>
#include <QCoreApplication>

namespace QtUniversalImageLoader {

struct PkmHeader
{
    TexturePixelFormat format;
    int width;
    int height;
};

// Checks magic, sizes and type; throws Error naming the file.
PkmHeader parsePkmHeader(const QByteArray &file, const QString &fileName);
// Version "10" type 0 is ETC1; "20" type 1 ETC2_RGB, type 3 ETC2_RGBA.
TexturePixelFormat pkmPixelFormat(const QByteArray &versionAndType, const QString &fileName);
// The version and type bytes of an ETC pixel format; throws Error for any other format.
QByteArray pkmFormatCode(TexturePixelFormat format);
QByteArray pkmHeader(int width, int height, TexturePixelFormat format);

class PKMLoaderPlugin : public ImageLoaderPlugin
{
    Q_DECLARE_TR_FUNCTIONS(PKMLoaderPlugin)
public:
    explicit PKMLoaderPlugin(ImageLoader *registry);

    void write(const QString &fileName, const QImage &image, const QString &format,
               const WriteOptions &options) const override;
    QImage read(const QString &fileName, const QString &key, ReadInfo *info) const override;
    bool canRead() const override { return true; }
    bool canWrite() const override { return true; }
    QMap<QString, QString> formats() const override;
};

} // namespace QtUniversalImageLoader
