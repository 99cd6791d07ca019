/*
 * Holds one GPU texture in mTexture and moves it between QImage, raw level bytes and the PVR3,
 * KTX1, KTX2 and DDS containers. A texture can be built from a QImage as RGBA8888, from container
 * bytes whose header is sniffed, or from a header plus one level of data. toImage decodes the
 * first level in place, leaving mTexture as RGBA8888 with that single level. transcode relies on
 * this: it decodes first, then re-encodes every remaining level. mColourSpace 2 means sRGB and
 * decides the sRGB flag of transcoded output.
 */
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/GPvrTexture.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/GpuTextureCodecs.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/KtxContainer.h"

#include <QCoreApplication>
#include <QFile>

#include <array>
#include <cstring>

using QtUniversalImageLoader::TexturePixelFormat;

namespace pvrtexture_detail {

// Entry i is the PVR code for TexturePixelFormat value i, so the order here must follow that enum
// exactly.
const std::array<quint64, 35> kPvrFormats = {
    GpuTexture::PvrRGBA8888, GpuTexture::PvrBGRA8888, GpuTexture::PvrRGB888,
    GpuTexture::PvrRGB565, GpuTexture::PvrRGBA4444, GpuTexture::PvrRGBA5551,
    GpuTexture::PvrA8, GpuTexture::PvrLA88, GpuTexture::PvrETC1,
    GpuTexture::PvrETC2_RGB, GpuTexture::PvrETC2_RGBA,
    27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,  // ASTC 4x4 .. 12x12
    GpuTexture::PvrBASISU_ETC1S, GpuTexture::PvrBASISU_UASTC,
    GpuTexture::PvrPVRTCI_2BPP_RGB, GpuTexture::PvrPVRTCI_2BPP_RGBA,
    GpuTexture::PvrPVRTCI_4BPP_RGB, GpuTexture::PvrPVRTCI_4BPP_RGBA,
    GpuTexture::PvrPVRTCII_2BPP, GpuTexture::PvrPVRTCII_4BPP,
    GpuTexture::PvrDXT1, GpuTexture::PvrDXT5};

QByteArray readWholeFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(GPvrTexture::tr("Couldn't load texture: %1").arg(fileName));
    // Files may exceed MaxDataBytes by up to 1 MiB before being rejected, without reading them.
    if (file.size() > GpuTexture::MaxDataBytes + (1 << 20))
        GpuTexture::throwIllegal(fileName, GpuTexture::Illegal::FileSize);
    return file.readAll();
}

// Signatures are checked in this order and the first match decides the decoder; bytes matching
// none throw.
GpuTexture::Texture decodeAnyContainer(const QByteArray &file, const QString &name)
{
    if (GpuTexture::looksLikePvr3(file))
        return GpuTexture::decodePvr3(file, name);
    if (GpuTexture::looksLikeKtx1(file) || GpuTexture::looksLikeKtx2(file))
        return GpuTexture::textureFromKtx(GpuTexture::parseKtx(file, name), name);
    if (GpuTexture::looksLikeDds(file))
        return GpuTexture::decodeDds(file, name);
    throw Error(QCoreApplication::translate("GPvrTexture", "Couldn't load texture: %1").arg(name));
}

} // namespace pvrtexture_detail

quint64 toPvrPixelFormat(TexturePixelFormat format)
{
    // A negative enum value wraps to a huge size_t here, so it also fails the range check.
    const auto index = size_t(format);
    if (index >= pvrtexture_detail::kPvrFormats.size())
        throw Error(QStringLiteral("Unknown texture pixel format %1").arg(int(format)));
    return pvrtexture_detail::kPvrFormats[index];
}

GPvrTexture::GPvrTexture(const QImage &image, bool flipVertically, bool premultiplied, int colourSpace)
    : mColourSpace(colourSpace)
{
    if (image.isNull())
        throw Error(QStringLiteral("Failed to create texture from an empty image"));
    mTexture.pixelFormat = GpuTexture::PvrRGBA8888;
    mTexture.width = quint32(image.width());
    mTexture.height = quint32(image.height());
    // Only colourSpace 2 marks the texture sRGB; any other value is stored as linear.
    mTexture.srgb = colourSpace == 2;
    mTexture.premultiplied = premultiplied;
    mTexture.yUp = flipVertically;
    const int width = image.width();
    const int height = image.height();
    // qint64 keeps width * height * 4 from overflowing int, e.g. 30000 x 30000 x 4 = 3.6e9.
    QByteArray level(qint64(width) * height * 4, Qt::Uninitialized);
    uchar *d = reinterpret_cast<uchar *>(level.data());
    // Premultiplied images keep their stored words: pixel() would un-premultiply them.
    const QImage source = image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(QImage::Format_ARGB32);
    // A failed conversion yields a null image, which is reported as out of memory.
    if (source.isNull())
        throw OutOfMemoryError();
    for (int y = 0; y < height; ++y) {
        // When flipping, rows are stored bottom-up and yUp is set, so toImage writes them back
        // top-down.
        const int sourceRow = flipVertically ? height - 1 - y : y;
        const QRgb *row = reinterpret_cast<const QRgb *>(source.constScanLine(sourceRow));
        for (int x = 0; x < width; ++x) {
            // QRgb is 0xAARRGGBB, so shifts of 16, 8, 0 and 24 give R, G, B, A; 0x80FF4020 becomes
            // FF 40 20 80.
            const QRgb p = row[x];
            *d++ = uchar(p >> 16);
            *d++ = uchar(p >> 8);
            *d++ = uchar(p);
            *d++ = uchar(p >> 24);
        }
    }
    mTexture.levels.append(level);
}

GPvrTexture::GPvrTexture(const QString &fileName)
    : mName(fileName)
{
    mTexture = pvrtexture_detail::decodeAnyContainer(pvrtexture_detail::readWholeFile(fileName), fileName);
    // The colour space follows the decoded container's sRGB flag, 2 for sRGB and 1 otherwise.
    mColourSpace = mTexture.srgb ? 2 : 1;
}

GPvrTexture::GPvrTexture(const QByteArray &file, const QString &name)
    : mName(name)
{
    mTexture = pvrtexture_detail::decodeAnyContainer(file, name);
    mColourSpace = mTexture.srgb ? 2 : 1;
}

GPvrTexture::GPvrTexture(const GpuTexture::Texture &header, const QByteArray &data, const QString &name)
    : mTexture(header), mName(name)
{
    const GpuTexture::FormatInfo &format = GpuTexture::requireFormat(header.pixelFormat, name);
    // The data must be exactly one level of the header's size, and it replaces any levels the
    // header carried.
    if (GpuTexture::levelByteSize(format, header.width, header.height) != data.size())
        GpuTexture::throwIllegal(name, GpuTexture::Illegal::DataSize);
    mTexture.levels = {data};
    mColourSpace = header.srgb ? 2 : 1;
}

GPvrTexture::~GPvrTexture() = default;

QString GPvrTexture::prefixed(const QString &text) const
{
    return mName.isEmpty() ? text : mName + QStringLiteral(": ") + text;
}

QByteArray GPvrTexture::toPvrData() const
{
    return GpuTexture::encodePvr3(mTexture);
}

QByteArray GPvrTexture::toKtxData() const
{
    return GpuTexture::serializeKtx(GpuTexture::ktxFromTexture(
        mTexture, 1, QCoreApplication::applicationName().toUtf8()));
}

QByteArray GPvrTexture::toKtx2Data() const
{
    return GpuTexture::serializeKtx(GpuTexture::ktxFromTexture(
        mTexture, 2, QCoreApplication::applicationName().toUtf8()));
}

QByteArray GPvrTexture::toDdsData() const
{
    return GpuTexture::encodeDds(mTexture);
}

// The extension match ignores case; ".ktx2" never matches ".ktx", so the order of tests does not
// matter.
void GPvrTexture::save(const QString &fileName) const
{
    const QString lower = fileName.toLower();
    QByteArray bytes;
    if (lower.endsWith(QLatin1String(".pvr")))
        bytes = toPvrData();
    else if (lower.endsWith(QLatin1String(".ktx")))
        bytes = toKtxData();
    else if (lower.endsWith(QLatin1String(".ktx2")))
        bytes = toKtx2Data();
    else if (lower.endsWith(QLatin1String(".dds")))
        bytes = toDdsData();
    else
        throw Error(QStringLiteral("%1: Unknown texture container").arg(fileName));
    FileTools::writeFileAtomically(fileName, bytes);
}

// Levels are concatenated in stored order with no padding between them.
QByteArray GPvrTexture::allLevelsData() const
{
    QByteArray all;
    for (const QByteArray &level : mTexture.levels)
        all.append(level);
    return all;
}

void GPvrTexture::transcode(quint64 pvrPixelFormat, unsigned quality)
{
    const GpuTexture::FormatInfo &target = GpuTexture::requireFormat(pvrPixelFormat, mName);
    // Non-ETC codecs take quality 0..7, while ETC passes it on as effort, up to 100.
    if (target.codec != GpuTexture::Codec::Etc)
        quality = qMin(quality, 7u);
    // Asking for the current format returns without re-encoding, even if quality differs.
    if (pvrPixelFormat == mTexture.pixelFormat)
        return;
    // Every transcoding passes through RGBA8888.
    if (mTexture.pixelFormat != GpuTexture::PvrRGBA8888)
        toImage();
    // sRGB comes from mColourSpace rather than mTexture.srgb, and it is written into the result.
    const bool srgb = mColourSpace == 2;
    GpuTexture::Texture result = mTexture;
    result.pixelFormat = pvrPixelFormat;
    result.srgb = srgb;
    result.levels.clear();
    quint32 width = mTexture.width;
    quint32 height = mTexture.height;
    for (const QByteArray &level : mTexture.levels) {
        result.levels.append(GpuTexture::encodePixels(
            target, reinterpret_cast<const uchar *>(level.constData()), int(width), int(height),
            quality, srgb));
        // Each mip level halves the size, but never below 1: 5 x 3 goes to 2 x 1, then 1 x 1.
        width = qMax<quint32>(1, width / 2);
        height = qMax<quint32>(1, height / 2);
    }
    mTexture = result;
}

QImage GPvrTexture::toImage()
{
    const GpuTexture::FormatInfo &format = GpuTexture::requireFormat(mTexture.pixelFormat, mName);
    if (mTexture.levels.isEmpty())
        throw Error(prefixed(tr("Failed to decode texture.")));
    const int width = int(mTexture.width);
    const int height = int(mTexture.height);
    // This is read before pixelFormat is overwritten below, since LA88 still needs grey-plus-alpha
    // handling afterwards.
    const bool alphaIntensity = mTexture.pixelFormat == GpuTexture::PvrLA88;
    if (mTexture.pixelFormat != GpuTexture::PvrRGBA8888) {
        QByteArray rgba;
        try {
            rgba = GpuTexture::decodePixels(format, mTexture.levels.first(), width, height,
                                            mTexture.srgb);
        } catch (const Error &error) {
            throw Error(prefixed(error.message()));
        }
        mTexture.pixelFormat = GpuTexture::PvrRGBA8888;
        mTexture.levels = {rgba};
    }
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        throw Error(prefixed(tr("Out of memory.")));
    const uchar *s = reinterpret_cast<const uchar *>(mTexture.levels.constFirst().constData());
    for (int y = 0; y < height; ++y) {
        // For yUp textures rows go bottom-up, undoing the flip applied by the QImage constructor.
        const int row = mTexture.yUp ? height - 1 - y : y;
        QRgb *d = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int x = 0; x < width; ++x, s += 4)
            d[x] = alphaIntensity ? qRgba(s[0], s[0], s[0], s[3]) : qRgba(s[0], s[1], s[2], s[3]);
    }
    return image;
}
