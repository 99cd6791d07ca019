/*
 * Reads and writes KTX, KTX2 and zipped KTX textures, choosing on each call between the KTX
 * wrapper (GKtxTexture) and the PowerVR layer (GPvrTexture). Writing picks the layer from the
 * requested pixel format and the container version from the format string. Reading tries the KTX
 * wrapper first and hands the file to the PowerVR layer when the wrapper throws or the texture is
 * compressed. Zipped KTX is a KTX version 1 file behind a 4-byte big-endian length,
 * gzip-compressed as a whole. KtxLoaderPlugin only routes: it sends zktx writes to writeZktx and
 * every other call to a fresh KtxWriter or KtxReader.
 */
#include "qrv_tools/lib_imageio/KtxLoaderPlugin.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/lib_imageio/GKtxTexture.h"
#include "qrv_tools/lib_imageio/GzipData.h"
#include "qrv_tools/lib_imageio/PvrTexLibContainers.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/GPvrTexture.h"

#include <QFileInfo>
#include <QtEndian>

namespace QtUniversalImageLoader {

namespace ktxplugin_detail {

// Pixel formats that the KTX wrapper builds itself; the rest go through the PowerVR layer.
bool viaKtxWrapper(TexturePixelFormat format)
{
    // Relies on the enum order: every value from ETC1 through BASISU_UASTC takes the wrapper
    // route, so a value added inside that range changes the route too.
    return format == TexturePixelFormat::RGBA8888
           || (format >= TexturePixelFormat::ETC1 && format <= TexturePixelFormat::BASISU_UASTC);
}

} // namespace ktxplugin_detail

QByteArray KtxWriter::encode(const QImage &image, const QString &format, const WriteOptions &options) const
{
    const QString kind = format.toLower();
    if (ktxplugin_detail::viaKtxWrapper(options.pixelFormat))
        return GKtxTexture::fromWriteOptions(image, kind, options).writeToMemory();
    // The image is prepared with the caller's flip, premultiplication and colour space;
    // createTexture then encodes it per options before the container is serialised.
    GPvrTexture texture(image, options.flip, options.premultipliedAlpha, options.colourSpace);
    PvrTexLibWriter::createTexture(texture, options);
    // Any kind other than "ktx2" gives a KTX version 1 file, which writeZktx relies on when it
    // passes "ktx".
    return kind == QLatin1String("ktx2") ? texture.toKtx2Data() : texture.toKtxData();
}

void KtxWriter::write(const QString &fileName, const QImage &image, const QString &format,
                      const WriteOptions &options) const
{
    FileTools::writeFileAtomically(fileName, encode(image, format, options));
}

QImage KtxReader::read(const QString &fileName, const QString &, ReadInfo *info) const
{
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the text after the last dot decides, lowercased: "a.KTX2" gives "ktx2", while a name
    // without a dot gives an empty suffix and the error below. The key argument is not used.
    const QString suffix = dot < 0 ? QString() : name.mid(dot + 1).toLower();
    if (suffix == QLatin1String("ktx") || suffix == QLatin1String("ktx2")) {
        if (info)
            info->format = suffix;
        return readKtx(fileName);
    }
    if (suffix == QLatin1String("zktx")) {
        if (info)
            info->format = suffix;
        return readZktx(fileName);
    }
    throw Error(tr("%1: Unknown file format").arg(fileName));
}

QImage KtxReader::readKtx(const QString &fileName) const
{
    try {
        const GKtxTexture texture = GKtxTexture::fromFile(fileName);
        if (texture.isUncompressed())
            return texture.toImage();
    } catch (...) {
        // The PowerVR layer decodes more formats and reports its own errors.
    }
    // Reached when the KTX wrapper threw or returned a compressed texture; errors from this call
    // propagate to the caller.
    return GPvrTexture(fileName).toImage();
}

QImage KtxReader::readZktx(const QString &fileName) const
{
    const QByteArray payload = readGzip(fileName);
    // Fewer than 4 bytes cannot even hold the length prefix.
    if (payload.size() < 4)
        GpuTexture::throwIllegal(fileName, GpuTexture::Illegal::ZippedKtxData);
    // The length prefix is skipped unchecked: files with a wrong one exist and read fine.
    const QByteArray data = payload.mid(4);
    try {
        // Same fallback order as readKtx, but both layers read from the unpacked bytes.
        const GKtxTexture texture = GKtxTexture::fromMemory(data);
        if (texture.isUncompressed())
            return texture.toImage();
    } catch (...) {
    }
    // Our PowerVR layer reads from memory: no temporary file is needed.
    return GPvrTexture(data, fileName).toImage();
}

QByteArray KtxReader::readGzip(const QString &fileName) const
{
    return readGzipFile(fileName, tr("%1: Failed to load file"));
}

KtxLoaderPlugin::KtxLoaderPlugin(ImageLoader *registry)
    : ImageLoaderPlugin(registry,
                        OutOfMemorySafe::listOf({QStringLiteral("ktx"), QStringLiteral("ktx2"), QStringLiteral("zktx")}),
                        QStringLiteral("KTX"))
{
}

void KtxLoaderPlugin::write(const QString &fileName, const QImage &image, const QString &format,
                            const WriteOptions &options) const
{
    // The comparison ignores case, so "ZKTX" also gets the length prefix and gzip; every other
    // format goes to KtxWriter unchanged.
    if (format.compare(QLatin1String("zktx"), Qt::CaseInsensitive) == 0)
        writeZktx(fileName, image, options);
    else
        KtxWriter().write(fileName, image, format, options);
}

QImage KtxLoaderPlugin::read(const QString &fileName, const QString &key, ReadInfo *info) const
{
    return KtxReader().read(fileName, key, info);
}

QMap<QString, QString> KtxLoaderPlugin::formats() const
{
    return {{QStringLiteral("ktx"), QStringLiteral("Khronos Texture (Version 1)")},
            {QStringLiteral("ktx2"), QStringLiteral("Khronos Texture (Version 2)")},
            {QStringLiteral("zktx"), QStringLiteral("Khronos Texture (gzip compressed)")}};
}

void KtxLoaderPlugin::writeZktx(const QString &fileName, const QImage &image, const WriteOptions &options) const
{
    const QByteArray ktx = KtxWriter().encode(image, QStringLiteral("ktx"), options);
    // Example: a 1000-byte KTX gets the prefix bytes 00 00 03 E8, and prefix plus KTX are gzipped
    // together.
    QByteArray payload(4, '\0');
    qToBigEndian(quint32(ktx.size()), payload.data());
    FileTools::writeFileAtomically(fileName, gzipCompress(payload + ktx));
}

} // namespace QtUniversalImageLoader
