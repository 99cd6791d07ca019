/*
 * Reads and writes PKM textures: a 16-byte header followed by the ETC1 or ETC2 block data of a
 * single level. Writing builds the header first, so an unsupported pixel format fails before the
 * GPU texture layer transcodes the image, and then writes header and blocks together. Reading
 * parses and checks the header, requires the data after it to be exactly one level's size, and
 * hands the header fields and data to GPvrTexture for decoding.
 */
#include "qrv_tools/lib_imageio/PKMLoaderPlugin.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/GPvrTexture.h"

#include <QFile>
#include <QtEndian>

namespace QtUniversalImageLoader {

TexturePixelFormat pkmPixelFormat(const QByteArray &versionAndType, const QString &fileName)
{
    const QByteArray version = versionAndType.left(2);
    // Precondition: at least 4 bytes, where bytes 0-1 are the version text and bytes 2-3 a
    // big-endian type.
    const quint16 type = qFromBigEndian<quint16>(versionAndType.constData() + 2);
    if (version == "10" && type == 0)
        return TexturePixelFormat::ETC1;
    if (version == "20" && type == 1)
        return TexturePixelFormat::ETC2_RGB;
    if (version == "20" && type == 3)
        return TexturePixelFormat::ETC2_RGBA;
    throw Error(PKMLoaderPlugin::tr("%1: Unsupported pkm file format.").arg(fileName));
}

PkmHeader parsePkmHeader(const QByteArray &file, const QString &fileName)
{
    // Header layout: magic at 0, version and type at 4, padded width and height at 8 and 10, real
    // width and height at 12 and 14.
    if (file.size() < 16 || !file.startsWith("PKM "))
        throw Error(PKMLoaderPlugin::tr("Failed to load image: %1 (Not a PKM file)").arg(fileName));
    const int extendedWidth = qFromBigEndian<quint16>(file.constData() + 8);
    const int extendedHeight = qFromBigEndian<quint16>(file.constData() + 10);
    const int width = qFromBigEndian<quint16>(file.constData() + 12);
    const int height = qFromBigEndian<quint16>(file.constData() + 14);
    const int dw = extendedWidth - width;
    const int dh = extendedHeight - height;
    // The padded size may exceed the real one by 0 to 3 pixels only, as rounding up to 4-pixel
    // blocks gives: width 5 with padded 8 passes, padded 9 fails.
    if (dw < 0 || dw > 3 || dh < 0 || dh > 3 || width == 0 || height == 0)
        throw Error(PKMLoaderPlugin::tr("%1: Invalid PKM data").arg(fileName));
    return {pkmPixelFormat(file.mid(4, 4), fileName), width, height};
}

QByteArray pkmFormatCode(TexturePixelFormat format)
{
    switch (format) {
    case TexturePixelFormat::ETC1: return QByteArray("10\0\0", 4);
    case TexturePixelFormat::ETC2_RGB: return QByteArray("20\0\1", 4);
    case TexturePixelFormat::ETC2_RGBA: return QByteArray("20\0\3", 4);
    default: break;
    }
    throw Error(QStringLiteral("Pixel format not supported in pkm files."));
}

QByteArray pkmHeader(int width, int height, TexturePixelFormat format)
{
    QByteArray header("PKM ");
    header.append(pkmFormatCode(format));
    // (v + 3) & ~3 rounds up to a multiple of 4, so 5 becomes 8 and 8 stays 8; the padded pair is
    // written before the real pair.
    for (int v : {(width + 3) & ~3, (height + 3) & ~3, width, height}) {
        char bytes[2];
        qToBigEndian(quint16(v), bytes);
        header.append(bytes, 2);
    }
    return header;
}

PKMLoaderPlugin::PKMLoaderPlugin(ImageLoader *registry)
    : ImageLoaderPlugin(registry, OutOfMemorySafe::listOf({QStringLiteral("pkm")}), QStringLiteral("PKM"))
{
}

void PKMLoaderPlugin::write(const QString &fileName, const QImage &image, const QString &,
                            const WriteOptions &options) const
{
    // Every dimension is stored in the header as a 16-bit value.
    if (image.width() > 0xFFFF || image.height() > 0xFFFF)
        throw Error(QStringLiteral("Image does not fit size constraints for PKM (1..65535px)"));
    // Refuse a wrong format before the long encoding.
    const QByteArray header = pkmHeader(image.width(), image.height(), options.pixelFormat);
    // The sheet writer has flipped the image itself; PKM has no orientation to record.
    GPvrTexture texture(image, false, options.premultipliedAlpha, options.colourSpace);
    texture.transcode(toPvrPixelFormat(options.pixelFormat), unsigned(options.quality));
    // Only the blocks from allLevelsData follow the header, and nothing reaches the file until
    // transcoding has finished.
    FileTools::writeFileAtomically(fileName, header + texture.allLevelsData());
}

QImage PKMLoaderPlugin::read(const QString &fileName, const QString &, ReadInfo *info) const
{
    if (info)
        info->format = QStringLiteral("pkm");
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(tr("%1: Failed to read file").arg(fileName));
    // Checked before readAll, so an oversized file is refused without being loaded.
    if (file.size() > GpuTexture::MaxDataBytes)
        throw Error(tr("%1: Invalid pkm header size").arg(fileName));
    const QByteArray bytes = file.readAll();
    const PkmHeader parsed = parsePkmHeader(bytes, fileName);
    GpuTexture::Texture header;
    header.pixelFormat = toPvrPixelFormat(parsed.format);
    header.width = quint32(parsed.width);
    header.height = quint32(parsed.height);
    // PKM records no colour space, so srgb is left off.
    header.srgb = false;
    const qint64 expected = GpuTexture::levelByteSize(
        GpuTexture::requireFormat(header.pixelFormat, fileName), header.width, header.height);
    // The padded dimensions play no part here: the payload must match levelByteSize for the real
    // width and height exactly, so trailing bytes fail as well.
    if (expected != bytes.size() - 16)
        throw Error(tr("%1: Invalid pkm header size").arg(fileName));
    return GPvrTexture(header, bytes.mid(16), QString()).toImage();
}

QMap<QString, QString> PKMLoaderPlugin::formats() const
{
    return {{QStringLiteral("pkm"), QStringLiteral("PKM file format (etc1/2)")}};
}

} // namespace QtUniversalImageLoader
