#include "qrv_tools/lib_imageio/WebpCodec.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/lib_imageio/WebpLoaderPlugin.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <webp/decode.h>
#include <webp/encode.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace QtUniversalImageLoader {

namespace {

[[noreturn]] void throwDecodeError(const QString &fileName)
{
    throw Error(WebpLoaderPlugin::tr("Failed to decode webp data: %1").arg(fileName));
}

// Rows of R, G, B(, A) bytes, back to back, from the image's ARGB words.
std::vector<uint8_t> packPixels(const QImage &image, bool alpha)
{
    QImage src;
    if (!alpha)
        src = image.convertToFormat(QImage::Format_RGB32);
    else if (image.format() == QImage::Format_ARGB32_Premultiplied)
        // The sheet writer stores premultiplied words unchanged: keep them as they are.
        src = image;
    else
        src = image.convertToFormat(QImage::Format_ARGB32);
    if (src.isNull())
        throw OutOfMemoryError();
    const int w = src.width();
    const int h = src.height();
    const int bpp = alpha ? 4 : 3;
    std::vector<uint8_t> out;
    try {
        out.resize(size_t(w) * size_t(h) * size_t(bpp));
    } catch (const std::bad_alloc &) {
        throw OutOfMemoryError();
    }
    uint8_t *d = out.data();
    for (int y = 0; y < h; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = row[x];
            *d++ = uint8_t(p >> 16);
            *d++ = uint8_t(p >> 8);
            *d++ = uint8_t(p);
            if (alpha)
                *d++ = uint8_t(p >> 24);
        }
    }
    return out;
}

struct PictureGuard
{
    WebPPicture *picture;
    ~PictureGuard() { WebPPictureFree(picture); }
};

struct WriterGuard
{
    WebPMemoryWriter *writer;
    ~WriterGuard() { WebPMemoryWriterClear(writer); }
};

} // namespace

QImage readWebp(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(WebpLoaderPlugin::tr("Failed to open file %1").arg(fileName));
    const QByteArray data = file.readAll();
    const auto *bytes = reinterpret_cast<const uint8_t *>(data.constData());

    WebPBitstreamFeatures features;
    if (WebPGetFeatures(bytes, size_t(data.size()), &features) != VP8_STATUS_OK)
        throwDecodeError(fileName);
    // The header's size is untrusted: refuse anything WebP itself cannot hold before allocating.
    if (features.width < 1 || features.height < 1 || features.width > kWebpMaxDimension
        || features.height > kWebpMaxDimension)
        throwDecodeError(fileName);

    QImage image(features.width, features.height,
                 features.has_alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        throw OutOfMemoryError();
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "BGRA bytes are ARGB words on little-endian");
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        throwDecodeError(fileName);
    config.output.colorspace = MODE_BGRA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = image.bits();
    config.output.u.RGBA.stride = int(image.bytesPerLine());
    config.output.u.RGBA.size = size_t(image.sizeInBytes());
    // The decoder's buffers that it cannot have fail as a status of their own, except those of
    // its output stage, which it reports as an abort: the C library's mark on this thread tells.
    errno = 0;
    const VP8StatusCode status = WebPDecode(bytes, size_t(data.size()), &config);
    WebPFreeDecBuffer(&config.output);
    if (status == VP8_STATUS_OUT_OF_MEMORY || (status != VP8_STATUS_OK && errno == ENOMEM))
        throw OutOfMemoryError();
    if (status != VP8_STATUS_OK)
        throwDecodeError(fileName);
    return image;
}

void encodeWebp(QIODevice *device, const QImage &image, int quality)
{
    if (image.width() < 1 || image.height() < 1 || image.width() > kWebpMaxDimension
        || image.height() > kWebpMaxDimension)
        throw Error(QStringLiteral("Image does not fit size constraints for Webp (1..16383px)"));

    const bool alpha = image.hasAlphaChannel();
    const std::vector<uint8_t> pixels = packPixels(image, alpha);

    // Negative values compare as huge unsigned numbers and ask for lossless, too.
    const bool lossless = unsigned(quality) > 100u;
    WebPConfig config;
    if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, lossless ? 100.0f : float(quality)))
        throw Error(QStringLiteral("Failed to encode image data"));
    config.lossless = lossless ? 1 : 0;
    config.exact = 1;

    WebPPicture picture;
    if (!WebPPictureInit(&picture))
        throw Error(QStringLiteral("Failed to encode image data"));
    PictureGuard pictureGuard{&picture};
    picture.width = image.width();
    picture.height = image.height();
    picture.use_argb = lossless ? 1 : 0;
    const int ok = alpha ? WebPPictureImportRGBA(&picture, pixels.data(), image.width() * 4)
                         : WebPPictureImportRGB(&picture, pixels.data(), image.width() * 3);
    if (!ok)
        throw OutOfMemoryError();

    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    WriterGuard writerGuard{&writer};
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    if (!WebPEncode(&config, &picture) || writer.size == 0)
        throw Error(QStringLiteral("Failed to encode image data"));

    const qint64 size = qint64(writer.size);
    if (device->write(reinterpret_cast<const char *>(writer.mem), size) != size)
        throw Error(QStringLiteral("Failed to write file: %1").arg(device->errorString()));
}

void writeWebp(const QString &fileName, const QImage &image, int quality)
{
    // Encode completely before touching the target, so a failure keeps the old file.
    QByteArray encoded;
    try {
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        encodeWebp(&buffer, image, quality);
    } catch (const OutOfMemoryError &) {
        throw;
    } catch (const Error &) {
        throw Error(QStringLiteral("Failed to encode webp data: %1").arg(fileName));
    }
    if (!QFileInfo(fileName).absoluteDir().exists())
        throw Error(QStringLiteral("Failed to open file %1").arg(fileName));
    FileTools::writeFileAtomically(fileName, encoded);
}

} // namespace QtUniversalImageLoader
