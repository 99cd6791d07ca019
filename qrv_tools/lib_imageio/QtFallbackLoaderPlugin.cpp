#include "qrv_tools/lib_imageio/QtFallbackLoaderPlugin.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"
#include "qrv_tools/lib_imageio/QtImageReading.h"
#include "qrv_tools/lib_imageio/TGALoaderPlugin.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <cerrno>

namespace QtUniversalImageLoader {

namespace {

const QMap<QString, QString> &descriptionTable()
{
    // Function-local static: built once, thread-safely, read-only afterwards.
    static const QMap<QString, QString> table{
        {QStringLiteral("bmp"), QStringLiteral("Bitmap")},
        {QStringLiteral("gif"), QStringLiteral("Graphics Interchange Format")},
        {QStringLiteral("ico"), QStringLiteral("Icon (Windows)")},
        {QStringLiteral("jpg"), QStringLiteral("Joint Photographic Experts Group")},
        {QStringLiteral("jpeg"), QStringLiteral("Joint Photographic Experts Group")},
        {QStringLiteral("mng"), QStringLiteral("Multiple-image Network Graphics")},
        {QStringLiteral("pbm"), QStringLiteral("Portable Bitmap")},
        {QStringLiteral("pgm"), QStringLiteral("Portable Gray Map")},
        {QStringLiteral("png"), QStringLiteral("Portable Network Graphics")},
        {QStringLiteral("ppm"), QStringLiteral("Netpbm color image format")},
        {QStringLiteral("svg"), QStringLiteral("Scalable Vector Graphics")},
        {QStringLiteral("svgz"), QStringLiteral("Scalable Vector Graphics")},
        {QStringLiteral("tga"), QStringLiteral("Targe Image Format")},
        {QStringLiteral("tif"), QStringLiteral("Tagged Image Format")},
        {QStringLiteral("tiff"), QStringLiteral("Tagged Image Format")},
        {QStringLiteral("xbm"), QStringLiteral("X Bitmap")},
        {QStringLiteral("xpm"), QStringLiteral("X Pixmap")},
        {QStringLiteral("webp"), QStringLiteral("WebP format")},
    };
    return table;
}

QStringList claimedSuffixes(const ImageLoader *registry)
{
    const QStringList taken = registry ? registry->supportedFormats() : QStringList();
    QStringList claimed;
    const QList<QByteArray> qtFormats = QImageReader::supportedImageFormats();
    for (const QByteArray &raw : qtFormats) {
        const QString name = QString::fromUtf8(raw);
        if (claimed.contains(name, Qt::CaseInsensitive))
            continue;
        const bool covered = registry && taken.contains(name) && registry->canRead(name)
                             && registry->canWrite(name);
        if (!covered)
            claimed.append(name);
    }
    return claimed;
}

// The name of the first PNG chunk that claims more bytes than the file has left, or an empty
// string. Qt's PNG reader lets libpng reserve a chunk's claimed length before reading it, so a
// few hundred bytes claiming a 2 GB text chunk would cost a 2 GB allocation.
QString overlongPngChunk(const QByteArray &data)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!data.startsWith(signature))
        return {};
    qsizetype at = signature.size();
    // Length, type and CRC around each chunk's data.
    constexpr qsizetype frame = 12;
    while (data.size() - at >= 8) {
        const auto *p = reinterpret_cast<const uchar *>(data.constData() + at);
        const quint32 length = quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
        const QByteArray type = data.mid(at + 4, 4);
        if (qint64(length) > data.size() - at - frame)
            return QString::fromLatin1(type.toPercentEncoding());
        if (type == "IEND")
            break;
        at += frame + qsizetype(length);
    }
    return {};
}

// data read as a TGA file, or a null image when it is none. TGA files carry no signature, and the
// commonest kind starts with the bytes of a cursor's header, so none of Qt's decoders takes one
// named otherwise; the header checks of our own reader refuse every other format's first bytes.
QImage decodedAsTga(const QByteArray &data, const QString &fileName)
{
    errno = 0;
    try {
        return decodeTga(data, fileName);
    } catch (const OutOfMemoryError &) {
        throw;
    } catch (const Error &) {
        // Its image that could not be allocated is a failure of the run, not of the file.
        if (errno == ENOMEM)
            throw OutOfMemoryError();
        return QImage();
    }
}

} // namespace

QtFallbackLoaderPlugin::QtFallbackLoaderPlugin(ImageLoader *registry)
    : ImageLoaderPlugin(registry, {}, QStringLiteral("qt-fallback"))
{
    setSuffixes(claimedSuffixes(registry));
}

QMap<QString, QString> QtFallbackLoaderPlugin::formats() const
{
    const QMap<QString, QString> &table = descriptionTable();
    QMap<QString, QString> described;
    const QStringList own = suffixes();
    for (const QString &suffix : own) {
        const auto it = table.constFind(suffix);
        if (it != table.cend())
            described.insert(suffix, it.value());
    }
    return described;
}

QImage QtFallbackLoaderPlugin::read(const QString &fileName, const QString &, ReadInfo *info) const
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(tr("Failed to open file: %1").arg(fileName));
    const QByteArray data = file.readAll();
    if (const QString chunk = overlongPngChunk(data); !chunk.isEmpty())
        //: %2 is the four-letter name of a PNG chunk, such as IDAT
        throw Error(tr("%1: Broken PNG file: chunk %2 runs past the end of the file").arg(fileName, chunk));
    QImage image = readWithQt(data);
    if (image.isNull())
        image = decodedAsTga(data, fileName);
    if (image.isNull())
        throw Error(tr("Failed to load image: %1").arg(fileName));
    if (info)
        info->format = QFileInfo(fileName).suffix().toLower();
    return image;
}

void QtFallbackLoaderPlugin::write(const QString &fileName, const QImage &image,
                                   const QString &format, const WriteOptions &options) const
{
    const Error failed(QStringLiteral("%1: Failed to write file").arg(fileName));
    if (!QFileInfo(fileName).absoluteDir().exists())
        throw failed;
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QByteArray());
    writer.setQuality(options.quality);
    // Only the exact name "tiff" asks for LZW; "tif" keeps Qt's default.
    if (format == QLatin1String("tiff"))
        writer.setCompression(1);
    writer.setFormat(format.toUtf8());
    if (!writer.write(image))
        throw failed;
    FileTools::writeFileAtomically(fileName, encoded);
}

} // namespace QtUniversalImageLoader
