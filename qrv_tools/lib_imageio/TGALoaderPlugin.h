#pragma once
// Truevision TGA images, read and written by our own codec. The reader takes colour-mapped,
// true-colour and greyscale images (types 1, 2, 3 and their run-length forms 9, 10, 11) of
// 8, 15, 16, 24 and 32 bits, colour maps of 15, 16, 24 and 32 bits, every origin, with or
// without the version 2 footer and extension area. The writer stores an uncompressed
// true-colour image with the top-left origin (32 bits with alpha, else 24).

#include "qrv_tools/lib_imageio/ImageLoaderPlugin.h"

#include <QByteArray>
#include <QCoreApplication>

namespace QtUniversalImageLoader {

// The TGA file of the image; throws Error for images larger than TGA's 65535 pixels.
QByteArray encodeTga(const QImage &image);

// Decodes a whole TGA file held in memory; name only labels the errors. Returns ARGB32 when the
// header gives the pixels alpha (attribute bits, not contradicted by the extension area), else
// RGB32. Every header field is untrusted: a file that is no TGA of a supported kind throws
// Error("<name>: Failed to decode TGA data"), one whose sizes, colour map or run-length packets
// do not fit the file or the image throws Error("<name>: Illegal ..."), before anything outside
// the file is read. Images of more than TgaMaxPixels pixels are refused the same way.
QImage decodeTga(const QByteArray &file, const QString &name);

// 1 GiB of ARGB32: the allocation limit the application gives Qt's own image readers.
constexpr qint64 TgaMaxPixels = qint64(1) << 28;

class TGALoaderPlugin : public ImageLoaderPlugin
{
    Q_DECLARE_TR_FUNCTIONS(TGALoaderPlugin)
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
