#include "qrv_tools/lib_imageio/TGALoaderPlugin.h"

#include "qrv_tools/Error.h"
#include "qrv_tools/FileTools.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

namespace QtUniversalImageLoader {

QByteArray encodeTga(const QImage &image)
{
    if (image.width() < 1 || image.height() < 1 || image.width() > 0xFFFF || image.height() > 0xFFFF)
        throw Error(QStringLiteral("Image does not fit size constraints for TGA (1..65535px)"));
    const bool alpha = image.hasAlphaChannel();
    // Premultiplied sheets keep their stored words, like every other writer.
    const QImage source = image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (source.isNull())
        throw OutOfMemoryError();
    QByteArray file(18, '\0');
    file[2] = 2;  // uncompressed true colour
    qToLittleEndian(quint16(image.width()), file.data() + 12);
    qToLittleEndian(quint16(image.height()), file.data() + 14);
    file[16] = char(alpha ? 32 : 24);
    file[17] = char((alpha ? 8 : 0) | 0x20);  // alpha bits, top-left origin
    const int bytes = alpha ? 4 : 3;
    file.reserve(18 + qint64(image.width()) * image.height() * bytes + 26);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = row[x];
            const char pixel[4] = {char(qBlue(p)), char(qGreen(p)), char(qRed(p)), char(qAlpha(p))};
            file.append(pixel, bytes);
        }
    }
    file.append(QByteArray(8, '\0'));  // no extension area, no developer directory
    file.append("TRUEVISION-XFILE.", 18);
    return file;
}

TGALoaderPlugin::TGALoaderPlugin(ImageLoader *registry)
    : ImageLoaderPlugin(registry, {QStringLiteral("tga")}, QStringLiteral("TGA"))
{
}

void TGALoaderPlugin::write(const QString &fileName, const QImage &image, const QString &,
                            const WriteOptions &) const
{
    FileTools::writeFileAtomically(fileName, encodeTga(image));
}

QImage TGALoaderPlugin::read(const QString &fileName, const QString &, ReadInfo *info) const
{
    if (info)
        info->format = QStringLiteral("tga");
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("%1: Failed to open file for reading").arg(fileName));
    // Qt's reader hands out alpha for every TGA; the header knows whether there is any.
    const QByteArray header = file.peek(18);
    const bool alpha = header.size() == 18 && (quint8(header.at(17)) & 0x0F) != 0;
    QImageReader reader(&file, "tga");
    const QSize size = reader.size();
    if (size.width() > 0xFFFF || size.height() > 0xFFFF)
        throw Error(QStringLiteral("%1: Failed to decode TGA data").arg(fileName));
    QImage image = reader.read();
    if (image.isNull())
        throw Error(QStringLiteral("%1: Failed to decode TGA data").arg(fileName));
    image = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        throw Error(QStringLiteral("Out of memory while loading tga file"));
    return image;
}

QMap<QString, QString> TGALoaderPlugin::formats() const
{
    return {{QStringLiteral("tga"), QStringLiteral("Targa image format")}};
}

} // namespace QtUniversalImageLoader
