/*
 * Wraps a GpuTexture::KtxFile with a held flag and the flip, premultiplied and colour-space
 * choices that writing needs. Writing runs fromWriteOptions into fromImage, which flips, converts
 * to RGBA8888, builds an empty version 1 or 2 container through createKtx1 or createKtx2 (each
 * ending in writeMetadata) and stores the packed pixels with setLevel0; an ASTC, Basis Universal
 * or ETC step may then re-encode level 0 and rebuild the container for the new format. Reading
 * parses bytes with parseKtx, and toImage turns level 0 back into RGBA8888, transcoding Basis data
 * or decoding ASTC first. Failures are thrown as Error, most with a prefix naming the step.
 */
#include "qrv_tools/lib_imageio/GKtxTexture.h"

#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/lib_imageio/BasisUniversalTool.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/GpuTextureCodecs.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>

using QtUniversalImageLoader::TexturePixelFormat;

namespace ktxtexture_detail {

// The closed enum range from ASTC_4x4 to ASTC_12x12; astcInfo, toGlAstcFormat and
// toAstcBlockDimension all index into that range with int(format) - 11.
bool isAstc(TexturePixelFormat format)
{
    return format >= TexturePixelFormat::ASTC_4x4 && format <= TexturePixelFormat::ASTC_12x12;
}

const GpuTexture::FormatInfo &astcInfo(TexturePixelFormat format)
{
    // Maps the enum onto the PvrASTC_ entries by the same offset, so the enum's ASTC order must
    // match the Pvr order; the result is dereferenced unchecked, and compressAstc calls
    // toAstcBlockDimension first, which throws for a non-ASTC format.
    return *GpuTexture::formatByPvr(GpuTexture::PvrASTC_4x4 + quint64(int(format) - 11));
}

// The six glInternal values treated as plain pixel data; toImage refuses any other version 1
// format, and isUncompressed reports true only for these in version 1.
bool isPlainGlFormat(quint32 gl)
{
    return gl == 0x1907 || gl == 0x1908 || gl == 0x8051 || gl == 0x8058 || gl == 0x8C41
           || gl == 0x8C43;
}

} // namespace ktxtexture_detail

// Colour-space codes 0, 1 and 2 each pick one internal format for the uncompressed texture; code 2
// is the one the ETC, ASTC and encoder paths treat as sRGB, and any other code throws.
quint32 toGlFormat(int colourSpace)
{
    switch (colourSpace) {
    case 0: return 0x8D7C;
    case 1: return 0x8058;
    case 2: return 0x8C43;
    }
    throw Error(QStringLiteral("Unknown PixelFormatOpenGL in toGlFormat"));
}

// The same three codes as toGlFormat, giving the VkFormat number of a version 2 texture; code 0
// gives 41, which createKtx2 handles specially.
quint32 toVkFormat(int colourSpace)
{
    switch (colourSpace) {
    case 0: return 41;
    case 1: return 37;
    case 2: return 43;
    }
    throw Error(QStringLiteral("Unknown PixelFormatOpenGL in toVkFormat"));
}

// ETC1 has a single GL format, ETC2 picks one of two by whether colourSpace is 2, and every other
// format throws.
quint32 toGlEtcFormat(TexturePixelFormat format, int colourSpace)
{
    switch (format) {
    case TexturePixelFormat::ETC1: return 0x8D64;
    case TexturePixelFormat::ETC2_RGB: return colourSpace == 2 ? 0x9275 : 0x9274;
    case TexturePixelFormat::ETC2_RGBA: return colourSpace == 2 ? 0x9279 : 0x9278;
    default: break;
    }
    throw Error(QStringLiteral("Unsupported ETC format for KTX1"));
}

// There is no ETC1 case, so ETC1 falls into the throw; fromWriteOptions refuses that pairing
// before any encoding.
quint32 toVkEtcFormat(TexturePixelFormat format, int colourSpace)
{
    switch (format) {
    case TexturePixelFormat::ETC2_RGB: return colourSpace == 2 ? 148 : 147;
    case TexturePixelFormat::ETC2_RGBA: return colourSpace == 2 ? 152 : 151;
    default: break;
    }
    throw Error(QStringLiteral("ETC1 is not supported in KTX2 (no VkFormat available)"));
}

quint32 toGlAstcFormat(TexturePixelFormat format, int colourSpace)
{
    if (!ktxtexture_detail::isAstc(format))
        throw Error(colourSpace == 2 ? QStringLiteral("Unknown ASTC block dimension in toGlAstcFormat (SRGB)")
                                     : QStringLiteral("Unknown ASTC block dimension in toGlAstcFormat"));
    // A base for colourSpace 2 and another for the rest, plus the position in the ASTC range; e.g.
    // the third ASTC format with colourSpace 2 gives 0x93D0 + 2 = 0x93D2.
    return (colourSpace == 2 ? 0x93D0u : 0x93B0u) + quint32(int(format) - 11);
}

int toAstcBlockDimension(TexturePixelFormat format)
{
    // Maps enum order to block-dimension code: the identity except at positions 7, 8 and 9, which
    // give 9, 7 and 8, so the eighth ASTC format gets code 9 and the next two get 7 and 8.
    static const int kCodes[] = {0, 1, 2, 3, 4, 5, 6, 9, 7, 8, 10, 11, 12, 13};
    if (!ktxtexture_detail::isAstc(format))
        throw Error(QStringLiteral("Unknown ASTC block dimension in toAstcBlockDimension"));
    return kCodes[int(format) - 11];
}

void requireAstcCpuSupport()
{
    GpuTexture::requireAstcCpuSupport();
}

GKtxTexture GKtxTexture::fromMemory(const QByteArray &bytes)
{
    // An empty buffer is refused before parsing so the message says why; a parse Error is rethrown
    // as a plain Error with the KTX prefix.
    if (bytes.isEmpty())
        throw Error(QStringLiteral("Failed to read KTX data: empty buffer"));
    GKtxTexture texture;
    try {
        texture.mFile = GpuTexture::parseKtx(bytes, QStringLiteral("KTX data"));
    } catch (const Error &e) {
        throw Error(QStringLiteral("Failed to load KTX data: %1").arg(e.message()));
    }
    // Only a parsed file is marked held; imageData, writeToMemory and toImage all throw on an
    // unheld texture.
    texture.mHeld = true;
    return texture;
}

GKtxTexture GKtxTexture::fromFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Failed to load KTX file '%1': %2").arg(fileName, file.errorString()));
    // The size is checked before readAll, allowing 1 MiB above GpuTexture::MaxDataBytes for
    // headers and metadata, so an oversized file is refused without being read into memory.
    if (file.size() > GpuTexture::MaxDataBytes + (1 << 20))
        throw Error(QStringLiteral("Failed to load KTX file '%1': %2")
                        .arg(fileName, QStringLiteral("Illegal texture file size")));
    GKtxTexture texture;
    try {
        texture.mFile = GpuTexture::parseKtx(file.readAll(), fileName);
    } catch (const Error &e) {
        throw Error(QStringLiteral("Failed to load KTX file '%1': %2").arg(fileName, e.message()));
    }
    texture.mHeld = true;
    return texture;
}

GKtxTexture GKtxTexture::fromImage(const QImage &image, bool flip, bool premultipliedAlpha,
                                   bool version2, int colourSpace)
{
    GKtxTexture texture;
    texture.mFlip = flip;
    texture.mPremultipliedAlpha = premultipliedAlpha;
    texture.mColourSpace = colourSpace;
    // Flipping mirrors vertically before conversion, so rows are stored bottom-up and
    // writeMetadata marks the orientation as up; a null result from the conversion is taken as
    // running out of memory.
    QImage rgba = (flip ? image.mirrored(false, true) : image).convertToFormat(QImage::Format_RGBA8888);
    if (rgba.isNull())
        throw OutOfMemoryError();
    // Both create calls release the old file and check the size; the mFlip, mPremultipliedAlpha
    // and mColourSpace set above survive, since release only resets mHeld and mFile.
    if (version2)
        texture.createKtx2(rgba.width(), rgba.height(), toVkFormat(colourSpace));
    else
        texture.createKtx1(rgba.width(), rgba.height(), toGlFormat(colourSpace));
    // Rows are copied one by one because a scan line may be padded beyond width * 4 bytes; the
    // packed buffer of width * height * 4 bytes is what setLevel0 then checks.
    QByteArray pixels;
    pixels.reserve(qint64(rgba.width()) * rgba.height() * 4);
    for (int y = 0; y < rgba.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(rgba.constScanLine(y)), rgba.width() * 4);
    texture.setLevel0(pixels, "Failed to set KTX image data: %1");
    return texture;
}

GKtxTexture GKtxTexture::fromCompressedData(const QByteArray &bytes, int width, int height,
                                            quint32 vkFormat)
{
    GKtxTexture texture;
    // createKtx2 throws for a vkFormat it cannot describe, and setLevel0 for a buffer that is not
    // exactly one level of blocks.
    texture.createKtx2(width, height, vkFormat);
    texture.setLevel0(bytes, "Failed to set compressed image data: %1");
    return texture;
}

GKtxTexture GKtxTexture::fromWriteOptions(const QImage &image, const QString &format,
                                          const QtUniversalImageLoader::WriteOptions &options)
{
    // Only the exact string "ktx2" selects version 2; any other format string writes version 1.
    const bool version2 = format == QLatin1String("ktx2");
    const TexturePixelFormat pixelFormat = options.pixelFormat;
    // Incompatible pairs are refused before any pixel work: ETC1 needs version 1 and Basis
    // Universal needs version 2.
    if (pixelFormat == TexturePixelFormat::ETC1 && version2)
        throw Error(QStringLiteral("ETC1 compression is not supported in KTX2 format"));
    const bool basis = pixelFormat == TexturePixelFormat::BASISU_ETC1S
                       || pixelFormat == TexturePixelFormat::BASISU_UASTC;
    if (basis && !version2)
        throw Error(QStringLiteral("Basis Universal compression requires KTX2 format"));
    GKtxTexture texture = fromImage(image, options.flip, options.premultipliedAlpha, version2,
                                    options.colourSpace);
    // At most one compressor runs, chosen by enum range; a pixel format in none of these ranges
    // leaves the uncompressed RGBA level as built.
    if (ktxtexture_detail::isAstc(pixelFormat))
        texture.compressAstc(pixelFormat, unsigned(options.quality));
    else if (basis)
        texture.compressBasis(pixelFormat, unsigned(options.quality));
    else if (pixelFormat >= TexturePixelFormat::ETC1 && pixelFormat <= TexturePixelFormat::ETC2_RGBA)
        texture.compressEtc(pixelFormat, unsigned(options.quality));
    return texture;
}

void GKtxTexture::setLevel0(const QByteArray &bytes, const char *failure)
{
    // The expected size comes from the format table for the container's version; a format the
    // table does not know is taken as RGBA8, e.g. 3x2 pixels need 24 bytes.
    bool srgb = false;
    const GpuTexture::FormatInfo *format =
        mFile.version == 2 ? GpuTexture::formatByVk(mFile.vkFormat, &srgb)
                           : GpuTexture::formatByGl(mFile.glInternal, mFile.glFormat, &srgb);
    // The blocks must be exactly what the size promises: fewer would be read past their end.
    const qint64 expected = format ? GpuTexture::levelByteSize(*format, mFile.width, mFile.height)
                                   : qint64(mFile.width) * mFile.height * 4;
    if (bytes.size() != expected)
        throw Error(QString::fromLatin1(failure).arg(QStringLiteral("Illegal texture data size")));
    // Any earlier levels are dropped: level 0 becomes the only one.
    mFile.levels = OutOfMemorySafe::listOf({bytes});
}

void GKtxTexture::createKtx1(int width, int height, quint32 glInternalFormat)
{
    // Starting from an empty KtxFile means no field of the previous format survives, and a throw
    // on a bad size leaves the texture unheld.
    release();
    if (width <= 0 || height <= 0 || quint32(width) > GpuTexture::MaxDimension
        || quint32(height) > GpuTexture::MaxDimension)
        throw Error(QStringLiteral("Failed to create KTX1 texture: %1").arg(QStringLiteral("Illegal size")));
    mFile.version = 1;
    mFile.width = quint32(width);
    mFile.height = quint32(height);
    mFile.glInternal = glInternalFormat;
    bool srgb = false;
    // The type fields come from the table entry for this internal format when there is one.
    if (const GpuTexture::FormatInfo *format = GpuTexture::formatByGl(glInternalFormat, 0, &srgb)) {
        mFile.glFormat = format->glFormat;
        mFile.glType = format->glType;
        mFile.glTypeSize = format->glTypeSize;
        mFile.glBaseInternal = format->glBaseInternal;
    } else {
        // RGBA8UI and the like: integer RGBA bytes.
        mFile.glFormat = 0x8D99;  // GL_RGBA_INTEGER
        mFile.glType = 0x1401;
        mFile.glTypeSize = 1;
        mFile.glBaseInternal = 0x1908;
    }
    mHeld = true;
    writeMetadata(false);
}

void GKtxTexture::createKtx2(int width, int height, quint32 vkFormat)
{
    release();
    if (width <= 0 || height <= 0 || quint32(width) > GpuTexture::MaxDimension
        || quint32(height) > GpuTexture::MaxDimension)
        throw Error(QStringLiteral("Failed to create KTX2 texture: %1").arg(QStringLiteral("Illegal size")));
    mFile.version = 2;
    mFile.width = quint32(width);
    mFile.height = quint32(height);
    mFile.vkFormat = vkFormat;
    bool srgb = false;
    const GpuTexture::FormatInfo *format = GpuTexture::formatByVk(vkFormat, &srgb);
    if (!format && vkFormat == 41)  // R8G8B8A8_UINT: same bytes as UNORM
        format = GpuTexture::formatByPvr(GpuTexture::PvrRGBA8888);
    if (!format)
        throw Error(QStringLiteral("Failed to create KTX2 texture: %1")
                        .arg(QStringLiteral("Unsupported format %1").arg(vkFormat)));
    mFile.typeSize = format->codec == GpuTexture::Codec::Uncompressed && format->bytesPerBlock == 2 ? 2 : 1;
    mFile.dfd = GpuTexture::makeDfd(*format, srgb, false);
    mHeld = true;
    // Metadata goes last because for version 2 it sets the premultiplied flag inside the DFD built
    // just above.
    writeMetadata(true);
}

void GKtxTexture::writeMetadata(bool version2)
{
    // Version 2 records premultiplication as a DFD flag, version 1 as a KTXpremultipliedAlpha key
    // holding four bytes whose first byte is 1.
    if (mPremultipliedAlpha) {
        if (version2) {
            GpuTexture::setDfdFlags(mFile.dfd, GpuTexture::dfdFlags(mFile.dfd) | GpuTexture::DfdFlagPremultiplied);
        } else {
            QByteArray one(4, '\0');
            one[0] = 1;
            mFile.setValue("KTXpremultipliedAlpha", one);
        }
    }
    // Key values are stored with a terminating zero byte.
    mFile.setValue("KTXwriter", QCoreApplication::applicationName().toUtf8() + '\0');
    // A flipped texture is marked up (u), otherwise down (d); toImage reads this back through
    // ktxOrientationUp to restore upright rows.
    const char *orientation = version2 ? (mFlip ? "ru" : "rd") : (mFlip ? "S=r,T=u" : "S=r,T=d");
    mFile.setValue("KTXorientation", QByteArray(orientation) + '\0');
}

void GKtxTexture::compressAstc(TexturePixelFormat format, unsigned quality)
{
    // Both checks come before any work: CPU support, and toAstcBlockDimension throwing for a
    // non-ASTC format before astcInfo dereferences its entry.
    requireAstcCpuSupport();
    toAstcBlockDimension(format);
    const GpuTexture::FormatInfo &astc = ktxtexture_detail::astcInfo(format);
    const QByteArray pixels = imageData();
    // Only a level 0 of exactly RGBA8 size can be compressed, so calling this on an already
    // compressed texture throws.
    if (pixels.size() != qint64(mFile.width) * mFile.height * 4)
        throw Error(QStringLiteral("Failed to compress ASTC: %1").arg(QStringLiteral("not an RGBA8 texture")));
    const int width = int(mFile.width);
    const int height = int(mFile.height);
    if (mFile.version == 2) {
        // In version 2 the sRGB choice follows the DFD transfer function set when the container
        // was created, not mColourSpace.
        const bool srgb = GpuTexture::dfdTransfer(mFile.dfd) == GpuTexture::DfdTransferSrgb;
        const QByteArray blocks = GpuTexture::encodePixels(
            astc, reinterpret_cast<const uchar *>(pixels.constData()), width, height, quality, srgb);
        const quint8 flags = GpuTexture::dfdFlags(mFile.dfd);
        // The old file is copied so its key values (writer and orientation) can be put back after
        // the format fields are rewritten, just as the old DFD flags are carried into the new DFD.
        const GpuTexture::KtxFile previous = mFile;
        mFile.vkFormat = srgb ? astc.vkSrgb : astc.vk;
        mFile.typeSize = 1;
        mFile.dfd = GpuTexture::makeDfd(astc, srgb, false);
        GpuTexture::setDfdFlags(mFile.dfd, flags);
        mFile.levels = OutOfMemorySafe::listOf({blocks});
        mFile.keyValues = previous.keyValues;
        return;
    }
    // Version 1 textures compress through an sRGB encoding whatever their colour space; the
    // format then records the colour space.
    const QByteArray blocks = GpuTexture::encodePixels(
        astc, reinterpret_cast<const uchar *>(pixels.constData()), width, height, quality, true);
    // createKtx1 resets the container to the ASTC GL format and rewrites the metadata, which keeps
    // flip and premultiplication because those live in members outside mFile.
    createKtx1(width, height, toGlAstcFormat(format, mColourSpace));
    setLevel0(blocks, "Failed to set ASTC compressed data: %1");
}

void GKtxTexture::compressBasis(TexturePixelFormat format, unsigned quality)
{
    if (!isVersion2())
        throw Error(QStringLiteral("Basis Universal compression requires KTX2 format"));
    const QByteArray pixels = imageData();
    const int width = int(mFile.width);
    const int height = int(mFile.height);
    // A longer level also passes this check; the image below reads only width * height * 4 bytes
    // of it.
    if (pixels.size() < qint64(width) * height * 4)
        throw Error(QStringLiteral("Failed to compress Basis Universal: %1").arg(QStringLiteral("texture is not RGBA8")));
    // Qualities 0 to 4 are passed on as they are; any higher value becomes -1.
    BasisUniversalTool::Encoding encoding = BasisUniversalTool::settingsEncoding(
        format == TexturePixelFormat::BASISU_UASTC, quality <= 4 ? int(quality) : -1,
        GpuTexture::dfdTransfer(mFile.dfd) == GpuTexture::DfdTransferSrgb);
    encoding.ktx2 = true;
    encoding.multithreaded = true;
    // UASTC gets fixed rate-distortion and Zstandard settings, ETC1S a fixed compression level.
    if (encoding.uastc) {
        encoding.rdoQuality = 1.0;
        encoding.rdoDictionary = 4096;
        encoding.zstdLevel = 18;
    } else {
        encoding.compressionLevel = 2;
    }
    // The rows go in as stored: a flipped texture stays flipped.
    const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), width, height, width * 4,
                       QImage::Format_RGBA8888);
    GpuTexture::KtxFile encoded;
    try {
        // The encoder's output is parsed back as a KTX file, so its format, DFD and level data
        // come from the encoder.
        encoded = GpuTexture::parseKtx(BasisUniversalTool::encode(image, encoding),
                                       QStringLiteral("Basis Universal output"));
    } catch (const Error &error) {
        throw Error(QStringLiteral("Failed to compress Basis Universal: %1").arg(error.message()));
    }
    // A size mismatch or an empty level list means the output cannot replace this texture; the
    // check also guarantees constFirst below has a level to take.
    if (encoded.width != mFile.width || encoded.height != mFile.height || encoded.levels.isEmpty())
        throw Error(QStringLiteral("Failed to compress Basis Universal: %1").arg(QStringLiteral("unexpected encoder output")));
    // Our writer and orientation keys and the premultiplied marking stay; the rest is the encoder's.
    GpuTexture::setDfdFlags(encoded.dfd, GpuTexture::dfdFlags(mFile.dfd));
    encoded.keyValues = mFile.keyValues;
    encoded.levels = OutOfMemorySafe::listOf({encoded.levels.constFirst()});
    // The Zstandard level chosen for the encoder is set on the parsed file, which is what
    // writeToMemory serialises.
    if (encoding.uastc)
        encoded.zstdLevel = 18;
    mFile = encoded;
}

void GKtxTexture::compressEtc(TexturePixelFormat format, unsigned quality)
{
    quint64 pvr = 0;
    switch (format) {
    case TexturePixelFormat::ETC1: pvr = GpuTexture::PvrETC1; break;
    case TexturePixelFormat::ETC2_RGB: pvr = GpuTexture::PvrETC2_RGB; break;
    case TexturePixelFormat::ETC2_RGBA: pvr = GpuTexture::PvrETC2_RGBA; break;
    default: throw Error(QStringLiteral("Unknown ETC pixel format"));
    }
    const QByteArray pixels = imageData();
    const int width = int(mFile.width);
    const int height = int(mFile.height);
    // The current level 0 is encoded as RGBA8 input, with sRGB only for colourSpace 2.
    const QByteArray blocks = GpuTexture::encodePixels(
        *GpuTexture::formatByPvr(pvr), reinterpret_cast<const uchar *>(pixels.constData()), width,
        height, quality, mColourSpace == 2);
    // The container is rebuilt for the ETC format in the same version; a version 2 texture with
    // ETC1 throws in toVkEtcFormat, after encoding has already run.
    if (mFile.version == 2)
        createKtx2(width, height, toVkEtcFormat(format, mColourSpace));
    else
        createKtx1(width, height, toGlEtcFormat(format, mColourSpace));
    setLevel0(blocks, "Failed to set compressed ETC data: %1");
}

// Only records the scheme and level in mFile; nothing is compressed here.
void GKtxTexture::deflateZstd(int level)
{
    if (!isVersion2())
        throw Error(QStringLiteral("Zstd super-compression failed: %1").arg(QStringLiteral("not a KTX2 texture")));
    mFile.supercompression = GpuTexture::KtxSupercompressionZstd;
    mFile.zstdLevel = level;
}

QByteArray GKtxTexture::imageData() const
{
    // Returns level 0 only; an unheld texture and one without levels both throw.
    if (!mHeld || mFile.levels.isEmpty())
        throw Error(QStringLiteral("Failed to get image offset: %1").arg(QStringLiteral("no texture")));
    return mFile.levels.first();
}

QByteArray GKtxTexture::writeToMemory() const
{
    if (!mHeld)
        throw Error(QStringLiteral("Failed to write KTX to memory: %1").arg(QStringLiteral("no texture")));
    return GpuTexture::serializeKtx(mFile);
}

void GKtxTexture::writeToFile(const QString &fileName) const
{
    FileTools::writeFileAtomically(fileName, writeToMemory());
}

bool GKtxTexture::isUncompressed() const
{
    if (!mHeld)
        return false;
    // Version 1 reports true only for the plain GL formats.
    if (mFile.version == 1)
        return ktxtexture_detail::isPlainGlFormat(mFile.glInternal);
    // Version 2 reports true for Basis-supercompressed, ETC1S and UASTC data, for the ASTC model
    // and for four listed vkFormat values.
    const quint8 model = GpuTexture::dfdColourModel(mFile.dfd);
    const bool needsTranscoding = mFile.supercompression == GpuTexture::KtxSupercompressionBasisLz
                                  || model == GpuTexture::DfdModelEtc1s
                                  || model == GpuTexture::DfdModelUastc;
    const quint32 vk = mFile.vkFormat;
    return needsTranscoding || model == GpuTexture::DfdModelAstc || vk == 23 || vk == 29 || vk == 37
           || vk == 43;
}

QImage GKtxTexture::toImage() const
{
    if (!mHeld)
        throw Error(QStringLiteral("No KTX texture loaded"));
    // Version 1 decodes only the plain GL formats; any other internal format is refused with its
    // value in hex.
    if (mFile.version == 1 && !ktxtexture_detail::isPlainGlFormat(mFile.glInternal))
        throw Error(QStringLiteral("KTX1 compressed format (glInternalformat=0x%1) cannot be decoded by libktx — use PvrTexLib fallback")
                        .arg(mFile.glInternal, 0, 16));
    const int width = int(mFile.width);
    const int height = int(mFile.height);
    QByteArray pixels = imageData();
    const quint8 model = mFile.version == 2 ? GpuTexture::dfdColourModel(mFile.dfd) : 0;
    // Basis data is transcoded by serialising the whole texture and handing it to
    // BasisUniversalTool::decode, whose image must match the recorded size.
    if (mFile.version == 2
        && (mFile.supercompression == GpuTexture::KtxSupercompressionBasisLz
            || model == GpuTexture::DfdModelEtc1s || model == GpuTexture::DfdModelUastc)) {
        QImage decoded;
        try {
            decoded = BasisUniversalTool::decode(writeToMemory(), true);
        } catch (const Error &error) {
            throw Error(QStringLiteral("Failed to transcode KTX2 texture: %1").arg(error.message()));
        }
        if (decoded.width() != width || decoded.height() != height)
            throw Error(QStringLiteral("Failed to transcode KTX2 texture: %1").arg(QStringLiteral("wrong image size")));
        // The decoded bytes replace level 0, so the row copy below serves every path.
        pixels = QByteArray(reinterpret_cast<const char *>(decoded.constBits()), decoded.sizeInBytes());
    } else if (model == GpuTexture::DfdModelAstc) {
        // ASTC levels must hold at least one full level of blocks before they are decoded to
        // RGBA8.
        requireAstcCpuSupport();
        bool srgb = false;
        const GpuTexture::FormatInfo *astc = GpuTexture::formatByVk(mFile.vkFormat, &srgb);
        if (!astc || GpuTexture::levelByteSize(*astc, mFile.width, mFile.height) > pixels.size())
            throw Error(QStringLiteral("Failed to decode ASTC texture: %1").arg(QStringLiteral("Illegal texture data size")));
        pixels = GpuTexture::decodePixels(*astc, pixels, width, height, srgb);
    }
    // Any path still short of width * height * 4 bytes ends here, such as a compressed version 2
    // format with no decoder above; e.g. 16x16 needs 1024 bytes.
    const qint64 expected = qint64(width) * height * 4;
    if (pixels.size() < expected)
        throw Error(QStringLiteral("KTX texture data is still compressed (imageSize=%1, expected=%2) — cannot decode this format, use PvrTexLib fallback")
                        .arg(pixels.size())
                        .arg(expected));
    QImage image(width, height, QImage::Format_RGBA8888);
    if (image.isNull())
        throw Error(QStringLiteral("Out of memory creating QImage from KTX"));
    // Rows are copied one by one because image scan lines may be padded; with orientation up,
    // stored row 0 goes to the bottom, so a flipped write comes back upright.
    const bool up = GpuTexture::ktxOrientationUp(mFile);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(up ? height - 1 - y : y), pixels.constData() + qint64(y) * width * 4,
                    size_t(width) * 4);
    return image;
}
