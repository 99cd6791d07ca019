#include "qrv_tools/lib_imageio/PvrTexLibContainers.h"

#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/lib_imageio/AstcFile.h"
#include "qrv_tools/lib_imageio/BasisFile.h"
#include "qrv_tools/lib_imageio/GzipData.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/GPvrTexture.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <zlib.h>

#include <vector>

namespace QtUniversalImageLoader {

namespace ccz_detail {

constexpr int CczHeaderSize = 16;

void buildKeyStream(quint32 *s, const quint32 key[4])
{
    constexpr int n = 1024;
    for (int i = 0; i < n; ++i)
        s[i] = 0;
    quint32 sum = 0;
    quint32 z = s[n - 1];
    quint32 y = 0;
    auto mx = [&](int p, quint32 e) {
        return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
    };
    for (int round = 0; round < 6; ++round) {
        sum += 0x9E3779B9u;
        const quint32 e = (sum >> 2) & 3;
        for (int p = 0; p < n - 1; ++p) {
            y = s[p + 1];
            s[p] += mx(p, e);
            z = s[p];
        }
        y = s[0];
        s[n - 1] += mx(n - 1, e);
        z = s[n - 1];
    }
}

quint32 readBig32(const QByteArray &b, int offset)
{
    return qFromBigEndian<quint32>(b.constData() + offset);
}

quint16 readBig16(const QByteArray &b, int offset)
{
    return qFromBigEndian<quint16>(b.constData() + offset);
}

// The protected region as words, deciphered or enciphered in place.
void transformRegion(QByteArray &file, const quint32 key[4], quint32 *checksumBefore, bool checksumFirst)
{
    const int count = int((file.size() - 12) / 4);
    std::vector<quint32> words(size_t(qMax(count, 0)));
    for (int i = 0; i < count; ++i)
        words[size_t(i)] = qFromLittleEndian<quint32>(file.constData() + 12 + qint64(i) * 4);
    if (checksumFirst)
        *checksumBefore = cczChecksum(words.data(), count);
    applyCczKeyStream(words.data(), count, key);
    if (!checksumFirst)
        *checksumBefore = cczChecksum(words.data(), count);
    for (int i = 0; i < count; ++i)
        qToLittleEndian(words[size_t(i)], file.data() + 12 + qint64(i) * 4);
}

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(PvrTexLibReader::tr("%1: File not found").arg(fileName));
    if (file.size() > GpuTexture::MaxDataBytes + (1 << 20))
        GpuTexture::throwIllegal(fileName, GpuTexture::Illegal::FileSize);
    return file.readAll();
}

QString lowerSuffix(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

} // namespace ccz_detail

void parseCczKey(const QString &key, quint32 words[4])
{
    static const QString kHex = QStringLiteral("0123456789abcdefABCDEF");
    bool valid = key.size() == 32;
    for (QChar c : key)
        valid = valid && kHex.contains(c);
    if (!valid)
        throw Error(PvrTexLibReader::tr("The content-protection key must be exactly 32 hexadecimal digits."));
    for (int i = 0; i < 4; ++i)
        words[i] = key.mid(i * 8, 8).toUInt(nullptr, 16);
}

void applyCczKeyStream(quint32 *words, int count, const quint32 key[4])
{
    if (count <= 0)
        return;
    std::vector<quint32> stream(1024);
    ccz_detail::buildKeyStream(stream.data(), key);
    int c = 0;
    int i = 0;
    for (; i < count && i < 512; ++i)
        words[i] ^= stream[size_t(c++)];
    for (i = 512; i < count; i += 64) {
        words[i] ^= stream[size_t(c)];
        c = c == 1023 ? 0 : c + 1;
    }
}

quint32 cczChecksum(const quint32 *words, int count)
{
    quint32 sum = 0;
    for (int i = 0; i < count && i < 128; ++i)
        sum ^= words[i];
    return sum;
}

QByteArray encodeCcz(const QByteArray &pvr, const QString &key)
{
    quint32 words[4] = {};
    const bool protect = !key.isEmpty();
    if (protect)
        parseCczKey(key, words);
    QByteArray file(protect ? "CCZp" : "CCZ!", 4);
    const char type[4] = {0, 0, 0, char(protect ? 0 : 2)};
    file.append(type, 4);
    file.append(QByteArray(4, '\0'));
    // qCompress writes the 4-byte big-endian length that the header's last field holds.
    file.append(qCompress(pvr, -1));
    if (protect) {
        quint32 checksum = 0;
        ccz_detail::transformRegion(file, words, &checksum, true);
        qToBigEndian(checksum, file.data() + 8);
    }
    return file;
}

QByteArray decodeCcz(const QByteArray &source, const QString &fileName, const QString &key)
{
    using namespace ccz_detail;
    const Error illegal(PvrTexLibReader::tr("Failed to load image: %1 (Illegal file header)").arg(fileName));
    if (source.size() < CczHeaderSize || !source.startsWith("CCZ"))
        throw illegal;
    const char kind = source.at(3);
    if (kind != 'p' && kind != '!')
        throw illegal;
    QByteArray file = source;
    const quint16 compression = readBig16(file, 4);
    const quint16 version = readBig16(file, 6);
    if (kind == 'p') {
        if (key.isEmpty())
            throw EncryptedPvrError(PvrTexLibReader::tr("%1: Image is encrypted, key required").arg(fileName));
        quint32 words[4];
        parseCczKey(key, words);
        if (compression != 0)
            throw Error(PvrTexLibReader::tr("%1: Unknown compression").arg(fileName));
        if (version != 0)
            throw Error(PvrTexLibReader::tr("%1: Unsupported ccz version %2").arg(fileName, QString::number(version)));
        quint32 checksum = 0;
        transformRegion(file, words, &checksum, false);
        if (checksum != readBig32(file, 8))
            throw EncryptedPvrError(PvrTexLibReader::tr("%1: Invalid encryption key").arg(fileName));
    } else {
        if (compression != 0)
            throw Error(PvrTexLibReader::tr("%1: Unknown compression").arg(fileName));
        if (version > 2)
            throw Error(PvrTexLibReader::tr("%1: Unsupported ccz version %2").arg(fileName, QString::number(version)));
    }
    const quint32 length = readBig32(file, 12);
    // Deflate expands at most 1032 times, so a longer claim cannot be met: refused before the
    // claimed length is reserved (a 17-byte file claimed 700 MB).
    const qint64 reachable = qint64(file.size() - CczHeaderSize) * 1032;
    if (length == 0 || qint64(length) > GpuTexture::MaxDataBytes + (1 << 20) || qint64(length) > reachable)
        GpuTexture::throwIllegal(fileName, GpuTexture::Illegal::CczDataLength);
    QByteArray pvr(qint64(length), Qt::Uninitialized);
    uLongf size = length;
    const int result = uncompress(reinterpret_cast<Bytef *>(pvr.data()), &size,
                                  reinterpret_cast<const Bytef *>(file.constData() + CczHeaderSize),
                                  uLong(file.size() - CczHeaderSize));
    if (result == Z_MEM_ERROR)
        throw OutOfMemoryError();
    if (result != Z_OK || size != length)
        throw Error(PvrTexLibReader::tr("%1: Failed to decompress ccz data").arg(fileName));
    return pvr;
}

void PvrTexLibWriter::createTexture(GPvrTexture &texture, const WriteOptions &options)
{
    texture.transcode(toPvrPixelFormat(options.pixelFormat), unsigned(options.quality));
}

void PvrTexLibWriter::write(const QString &fileName, const QImage &image, const QString &format,
                            const WriteOptions &options) const
{
    const QString kind = format.toLower();
    static const QStringList kFormats = {
        QStringLiteral("pvr"),  QStringLiteral("dds"),   QStringLiteral("ktx"),
        QStringLiteral("ktx2"), QStringLiteral("zktx"),  QStringLiteral("basis"),
        QStringLiteral("astc"), QStringLiteral("pvr.ccz"), QStringLiteral("pvr.gz")};
    if (!kFormats.contains(kind))
        throw Error(QStringLiteral("Unsupported output format in PvrTexLibWriter: %1").arg(format));
    if (kind == QLatin1String("astc")) {
        AstcFileWriter().write(fileName, image, format, options);
        return;
    }
    if (kind == QLatin1String("basis")) {
        BasisFileWriter().write(fileName, image, format, options);
        return;
    }
    quint32 keyWords[4];
    if (kind == QLatin1String("pvr.ccz") && !options.key.isEmpty())
        parseCczKey(options.key, keyWords);  // a bad key fails before the long encoding

    GPvrTexture texture(image, options.flip, options.premultipliedAlpha, options.colourSpace);
    createTexture(texture, options);
    QByteArray bytes;
    if (kind == QLatin1String("pvr.ccz")) {
        bytes = encodeCcz(texture.toPvrData(), options.key);
    } else if (kind == QLatin1String("pvr.gz")) {
        bytes = gzipCompress(texture.toPvrData());
    } else if (kind == QLatin1String("zktx")) {
        const QByteArray ktx = texture.toKtxData();
        QByteArray payload(4, '\0');
        qToBigEndian(quint32(ktx.size()), payload.data());
        bytes = gzipCompress(payload + ktx);
    } else if (kind == QLatin1String("pvr")) {
        bytes = texture.toPvrData();
    } else if (kind == QLatin1String("dds")) {
        bytes = texture.toDdsData();
    } else if (kind == QLatin1String("ktx")) {
        bytes = texture.toKtxData();
    } else {
        bytes = texture.toKtx2Data();
    }
    FileTools::writeFileAtomically(fileName, bytes);
}

QImage PvrTexLibReader::read(const QString &fileName, const QString &key, ReadInfo *info) const
{
    const QString lower = fileName.toLower();
    const QString suffix = ccz_detail::lowerSuffix(fileName);
    auto setFormat = [info](const QString &format) {
        if (info)
            info->format = format;
    };
    if (suffix == QLatin1String("astc"))
        return AstcFileReader().read(fileName, key, info);
    if (suffix == QLatin1String("basis"))
        return BasisFileReader().read(fileName, key, info);
    static const QStringList kPlain = {QStringLiteral("pvr"), QStringLiteral("pvrtc"),
                                       QStringLiteral("ktx"), QStringLiteral("ktx2"),
                                       QStringLiteral("dds")};
    if (kPlain.contains(suffix)) {
        setFormat(suffix);
        if (!QFileInfo::exists(fileName))
            throw Error(tr("%1: File not found").arg(fileName));
        return GPvrTexture(fileName).toImage();
    }
    if (suffix == QLatin1String("zktx")) {
        setFormat(suffix);
        const QByteArray payload = readGzipFile(fileName, tr("%1: Failed to load image"));
        if (payload.size() < 4)
            GpuTexture::throwIllegal(fileName, GpuTexture::Illegal::ZippedKtxData);
        // The length prefix is not checked: files with a wrong one exist and read fine.
        return GPvrTexture(payload.mid(4), fileName).toImage();
    }
    if (lower.endsWith(QLatin1String(".pvr.ccz"))) {
        setFormat(QStringLiteral("pvr.ccz"));
        const QByteArray file = ccz_detail::readAll(fileName);
        return GPvrTexture(decodeCcz(file, fileName, key), fileName).toImage();
    }
    if (lower.endsWith(QLatin1String(".pvr.gz"))) {
        setFormat(QStringLiteral("pvr.gz"));
        return GPvrTexture(readGzipFile(fileName, tr("%1: Failed to load image")), fileName).toImage();
    }
    throw Error(tr("%1: Unknown file format").arg(fileName));
}

} // namespace QtUniversalImageLoader
