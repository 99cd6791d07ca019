#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/GpuTextureCodecs.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/lib_imageio/BasisUniversalTool.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/AstcDecoder.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/BlockTasks.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/EtcCodec.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/PvrtcCodec.h"

#include <QCoreApplication>
#include <QThread>
#include <QtEndian>

#include <astcenc.h>
#include <squish.h>

#include <cstring>
#include <exception>
#include <mutex>
#include <vector>

namespace GpuTexture {

namespace texturecodecs {

int etcFormatOf(const FormatInfo &format)
{
    switch (format.pvr) {
    case PvrETC1:
        return EtcFormatEtc1;
    case PvrETC2_RGB:
        return EtcFormatRgb8;
    default:
        return EtcFormatRgba8;
    }
}

[[noreturn]] void throwNoCodec(const FormatInfo &format, bool encoding)
{
    const QString name = QString::fromLatin1(format.name);
    throw Error(encoding ? QCoreApplication::translate("GpuTexture", "Encoding %1 textures is not supported.").arg(name)
                         : QCoreApplication::translate("GpuTexture", "Decoding %1 textures is not supported.").arg(name));
}

quint16 packWord(quint32 r, quint32 g, quint32 b, quint32 a, quint64 pvr)
{
    switch (pvr) {
    case PvrRGB565:
        return quint16((r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
    case PvrRGBA4444:
        return quint16((r >> 4) << 12 | (g >> 4) << 8 | (b >> 4) << 4 | a >> 4);
    default:  // RGBA5551
        return quint16((r >> 3) << 11 | (g >> 3) << 6 | (b >> 3) << 1 | a >> 7);
    }
}

void unpackWord(quint16 w, quint64 pvr, uchar *out)
{
    auto five = [](quint32 v) { return uchar(v << 3 | v >> 2); };
    switch (pvr) {
    case PvrRGB565: {
        const quint32 g = (w >> 5) & 0x3F;
        out[0] = five(w >> 11);
        out[1] = uchar(g << 2 | g >> 4);
        out[2] = five(w & 0x1F);
        out[3] = 255;
        break;
    }
    case PvrRGBA4444:
        out[0] = uchar((w >> 12) * 17);
        out[1] = uchar(((w >> 8) & 0xF) * 17);
        out[2] = uchar(((w >> 4) & 0xF) * 17);
        out[3] = uchar((w & 0xF) * 17);
        break;
    default:
        out[0] = five(w >> 11);
        out[1] = five((w >> 6) & 0x1F);
        out[2] = five((w >> 1) & 0x1F);
        out[3] = (w & 1) ? 255 : 0;
        break;
    }
}

QByteArray encodeUncompressed(const FormatInfo &format, const uchar *rgba, qint64 pixels)
{
    QByteArray out(pixels * format.bytesPerBlock, Qt::Uninitialized);
    uchar *d = reinterpret_cast<uchar *>(out.data());
    for (qint64 i = 0; i < pixels; ++i, rgba += 4) {
        switch (format.pvr) {
        case PvrRGBA8888:
            std::memcpy(d, rgba, 4);
            d += 4;
            break;
        case PvrBGRA8888:
            *d++ = rgba[2];
            *d++ = rgba[1];
            *d++ = rgba[0];
            *d++ = rgba[3];
            break;
        case PvrRGB888:
            std::memcpy(d, rgba, 3);
            d += 3;
            break;
        case PvrA8:
            *d++ = rgba[3];
            break;
        case PvrLA88:
            // The sheet is grey by now; red stands for the luminance.
            *d++ = rgba[0];
            *d++ = rgba[3];
            break;
        default:
            qToLittleEndian(packWord(rgba[0], rgba[1], rgba[2], rgba[3], format.pvr), d);
            d += 2;
            break;
        }
    }
    return out;
}

QByteArray decodeUncompressed(const FormatInfo &format, const uchar *s, qint64 pixels)
{
    QByteArray out(pixels * 4, Qt::Uninitialized);
    uchar *d = reinterpret_cast<uchar *>(out.data());
    for (qint64 i = 0; i < pixels; ++i, d += 4) {
        switch (format.pvr) {
        case PvrRGBA8888:
            std::memcpy(d, s, 4);
            s += 4;
            break;
        case PvrBGRA8888:
            d[0] = s[2];
            d[1] = s[1];
            d[2] = s[0];
            d[3] = s[3];
            s += 4;
            break;
        case PvrRGB888:
            std::memcpy(d, s, 3);
            d[3] = 255;
            s += 3;
            break;
        case PvrA8:
            d[0] = d[1] = d[2] = 0;
            d[3] = *s++;
            break;
        case PvrLA88:
            d[0] = d[1] = d[2] = s[0];
            d[3] = s[1];
            s += 2;
            break;
        default:
            unpackWord(qFromLittleEndian<quint16>(s), format.pvr, d);
            s += 2;
            break;
        }
    }
    return out;
}

int squishFlags(const FormatInfo &format)
{
    if (format.pvr == PvrDXT1)
        return squish::kDxt1;
    return format.pvr == PvrDXT3 ? squish::kDxt3 : squish::kDxt5;
}

QByteArray encodeDxt(const FormatInfo &format, const uchar *rgba, int width, int height)
{
    const int blocksX = (width + 3) / 4;
    const int strips = (height + 3) / 4;
    QByteArray out(qint64(blocksX) * strips * format.bytesPerBlock, Qt::Uninitialized);
    const int flags = squishFlags(format) | squish::kColourClusterFit;
    runBlockTasks(strips, 1, [&](int strip) {
        const int rows = qMin(4, height - strip * 4);
        squish::CompressImage(rgba + qint64(strip) * 4 * width * 4, width, rows, width * 4,
                              out.data() + qint64(strip) * blocksX * format.bytesPerBlock, flags);
    });
    return out;
}

QByteArray decodeDxt(const FormatInfo &format, const QByteArray &data, int width, int height)
{
    QByteArray out(qint64(width) * height * 4, Qt::Uninitialized);
    squish::DecompressImage(reinterpret_cast<uchar *>(out.data()), width, height, width * 4,
                            data.constData(), squishFlags(format));
    return out;
}

struct AstcContext
{
    astcenc_context *context = nullptr;
    ~AstcContext()
    {
        if (context)
            astcenc_context_free(context);
    }
};

// message: a sentence with %1 for the library's own reason.
[[noreturn]] void throwAstc(const QString &message, astcenc_error status)
{
    throw Error(QString(message).arg(QLatin1String(astcenc_get_error_string(status))));
}

QString astcDecodeFailure()
{
    return QCoreApplication::translate("GpuTexture", "Failed to decode ASTC texture: %1");
}

QByteArray encodeAstc(const FormatInfo &format, const uchar *rgba, int width, int height,
                      unsigned quality, bool srgb)
{
    requireAstcCpuSupport();
    astcenc_config config;
    astcenc_error status = astcenc_config_init(srgb ? ASTCENC_PRF_LDR_SRGB : ASTCENC_PRF_LDR,
                                               unsigned(format.blockWidth),
                                               unsigned(format.blockHeight), 1,
                                               astcEffort(quality), 0, &config);
    if (status != ASTCENC_SUCCESS)
        throwAstc(QStringLiteral("Failed to compress ASTC: %1"), status);
    const int threads = qBound(1, QThread::idealThreadCount(), 64);
    AstcContext ctx;
    status = astcenc_context_alloc(&config, unsigned(threads), &ctx.context);
    if (status != ASTCENC_SUCCESS)
        throwAstc(QStringLiteral("Failed to compress ASTC: %1"), status);

    void *slices[1] = {const_cast<uchar *>(rgba)};
    astcenc_image image{unsigned(width), unsigned(height), 1, ASTCENC_TYPE_U8, slices};
    const astcenc_swizzle swizzle{ASTCENC_SWZ_R, ASTCENC_SWZ_G, ASTCENC_SWZ_B, ASTCENC_SWZ_A};
    QByteArray out(levelByteSize(format, quint32(width), quint32(height)), Qt::Uninitialized);
    std::vector<astcenc_error> results(size_t(threads), ASTCENC_SUCCESS);
    // Every thread index joins the one compression; the library shares the blocks out.
    runBlockTasks(threads, 1, [&](int index) {
        results[size_t(index)] = astcenc_compress_image(
            ctx.context, &image, &swizzle, reinterpret_cast<uint8_t *>(out.data()),
            size_t(out.size()), unsigned(index));
    });
    for (astcenc_error result : results)
        if (result != ASTCENC_SUCCESS)
            throwAstc(QStringLiteral("Failed to compress ASTC: %1"), result);
    return out;
}

QByteArray decodeAstc(const FormatInfo &format, const QByteArray &data, int width, int height,
                      bool srgb)
{
    // Where the library cannot run, our own decoder gives the same bytes.
    if (!astcCpuSupported())
        return decodeAstcImage(reinterpret_cast<const uchar *>(data.constData()), width, height,
                               format.blockWidth, format.blockHeight, srgb);
    astcenc_config config;
    astcenc_error status = astcenc_config_init(srgb ? ASTCENC_PRF_LDR_SRGB : ASTCENC_PRF_LDR,
                                               unsigned(format.blockWidth),
                                               unsigned(format.blockHeight), 1,
                                               ASTCENC_PRE_FASTEST, ASTCENC_FLG_DECOMPRESS_ONLY,
                                               &config);
    if (status != ASTCENC_SUCCESS)
        throwAstc(astcDecodeFailure(), status);
    AstcContext ctx;
    status = astcenc_context_alloc(&config, 1, &ctx.context);
    if (status != ASTCENC_SUCCESS)
        throwAstc(astcDecodeFailure(), status);
    QByteArray out(qint64(width) * height * 4, Qt::Uninitialized);
    void *slices[1] = {out.data()};
    astcenc_image image{unsigned(width), unsigned(height), 1, ASTCENC_TYPE_U8, slices};
    const astcenc_swizzle swizzle{ASTCENC_SWZ_R, ASTCENC_SWZ_G, ASTCENC_SWZ_B, ASTCENC_SWZ_A};
    status = astcenc_decompress_image(ctx.context, reinterpret_cast<const uint8_t *>(data.constData()),
                                      size_t(levelByteSize(format, quint32(width), quint32(height))),
                                      &image, &swizzle, 0);
    if (status != ASTCENC_SUCCESS)
        throwAstc(astcDecodeFailure(), status);
    return out;
}

// A Basis texture's level is a whole .basis file of the encoder, rows as stored.
QByteArray encodeBasis(const FormatInfo &format, const uchar *rgba, int width, int height,
                       unsigned quality, bool srgb)
{
    const QImage image(rgba, width, height, width * 4, QImage::Format_RGBA8888);
    return BasisUniversalTool::encode(
        image, BasisUniversalTool::settingsEncoding(format.pvr == PvrBASISU_UASTC, int(quality), srgb));
}

QByteArray decodeBasis(const QByteArray &data, int width, int height)
{
    if (!BasisUniversalTool::looksLikeBasisFile(data))
        throw Error(QCoreApplication::translate("GpuTexture", "Invalid Basis Universal data"));
    const QImage image = BasisUniversalTool::decode(data, false);
    if (image.width() != width || image.height() != height)
        throw Error(QCoreApplication::translate("GpuTexture", "The Basis Universal data holds a %1 x %2 image, not %3 x %4")
                        .arg(image.width()).arg(image.height()).arg(width).arg(height));
    QByteArray out(qint64(width) * height * 4, Qt::Uninitialized);
    for (int y = 0; y < height; ++y)
        std::memcpy(out.data() + qint64(y) * width * 4, image.constScanLine(y), size_t(width) * 4);
    return out;
}

// The library may be built for an instruction set that this processor lacks; it says so when
// asked for a context.
bool astcCodecRuns()
{
    static const bool runs = [] {
        astcenc_config config;
        if (astcenc_config_init(ASTCENC_PRF_LDR, 4, 4, 1, ASTCENC_PRE_FASTEST,
                                ASTCENC_FLG_DECOMPRESS_ONLY, &config)
            != ASTCENC_SUCCESS)
            return false;
        AstcContext ctx;
        return astcenc_context_alloc(&config, 1, &ctx.context) == ASTCENC_SUCCESS;
    }();
    return runs;
}

} // namespace texturecodecs

float astcEffort(unsigned quality)
{
    static const float kEffort[] = {ASTCENC_PRE_FASTEST, ASTCENC_PRE_FAST, ASTCENC_PRE_MEDIUM,
                                    ASTCENC_PRE_THOROUGH, ASTCENC_PRE_EXHAUSTIVE};
    return quality < 5 ? kEffort[quality] : ASTCENC_PRE_MEDIUM;
}

bool astcCpuSupported()
{
    bool ok = false;
    const int simulate = qEnvironmentVariableIntValue("QRV_ASTC_SIMULATE_UNSUPPORTED_CPU", &ok);
    return !(ok && simulate != 0) && texturecodecs::astcCodecRuns();
}

void requireAstcCpuSupport()
{
    if (!astcCpuSupported())
        throw Error(QCoreApplication::translate(
            "AstcCpuSupport", "The CPU of this computer does not support the AVX2 instruction set, "
                              "which is required for reading and writing ASTC textures."));
}

QByteArray encodePixels(const FormatInfo &format, const uchar *rgba, int width, int height,
                        unsigned quality, bool srgb)
{
    switch (format.codec) {
    case Codec::Uncompressed:
        return texturecodecs::encodeUncompressed(format, rgba, qint64(width) * height);
    case Codec::Dxt:
        return texturecodecs::encodeDxt(format, rgba, width, height);
    case Codec::Astc:
        return texturecodecs::encodeAstc(format, rgba, width, height, quality, srgb);
    case Codec::Etc:
        return encodeEtcImage(rgba, width, height, texturecodecs::etcFormatOf(format),
                              int(qMin(quality, 100u)));
    case Codec::Pvrtc:
        return encodePvrtcImage(format.pvr, rgba, width, height, quality);
    case Codec::Basis:
        return texturecodecs::encodeBasis(format, rgba, width, height, quality, srgb);
    }
    texturecodecs::throwNoCodec(format, true);
}

QByteArray decodePixels(const FormatInfo &format, const QByteArray &data, int width, int height,
                        bool srgb)
{
    switch (format.codec) {
    case Codec::Uncompressed:
        return texturecodecs::decodeUncompressed(
            format, reinterpret_cast<const uchar *>(data.constData()), qint64(width) * height);
    case Codec::Dxt:
        return texturecodecs::decodeDxt(format, data, width, height);
    case Codec::Astc:
        return texturecodecs::decodeAstc(format, data, width, height, srgb);
    case Codec::Etc:
        return decodeEtcImage(reinterpret_cast<const uchar *>(data.constData()), width, height,
                              texturecodecs::etcFormatOf(format));
    case Codec::Pvrtc:
        return decodePvrtcImage(format.pvr, reinterpret_cast<const uchar *>(data.constData()),
                                width, height);
    case Codec::Basis:
        return texturecodecs::decodeBasis(data, width, height);
    }
    texturecodecs::throwNoCodec(format, false);
}

} // namespace GpuTexture
