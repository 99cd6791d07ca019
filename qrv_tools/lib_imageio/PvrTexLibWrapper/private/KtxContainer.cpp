#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/KtxContainer.h"

#include "qrv_tools/core/Error.h"

#include <QCoreApplication>
#include <QtEndian>

#include <zstd.h>
#include <zstd_errors.h>

#include <algorithm>
#include <numeric>

namespace GpuTexture {

namespace ktxcontainer {

const char kKtx1Id[12] = {'\xAB', 'K', 'T', 'X', ' ', '1', '1', '\xBB', '\r', '\n', '\x1A', '\n'};
const char kKtx2Id[12] = {'\xAB', 'K', 'T', 'X', ' ', '2', '0', '\xBB', '\r', '\n', '\x1A', '\n'};
constexpr int Ktx1HeaderSize = 64;
constexpr int Ktx2HeaderSize = 80;
constexpr quint32 MaxLevels = 16;
constexpr int DfdSampleOffset = 28;

quint32 rd32(const QByteArray &b, qint64 offset)
{
    return qFromLittleEndian<quint32>(b.constData() + offset);
}

quint64 rd64(const QByteArray &b, qint64 offset)
{
    return qFromLittleEndian<quint64>(b.constData() + offset);
}

void wr32(QByteArray &b, quint32 v)
{
    char bytes[4];
    qToLittleEndian(v, bytes);
    b.append(bytes, 4);
}

void wr64(QByteArray &b, quint64 v)
{
    char bytes[8];
    qToLittleEndian(v, bytes);
    b.append(bytes, 8);
}

void set32(QByteArray &b, qint64 offset, quint32 v)
{
    qToLittleEndian(v, b.data() + offset);
}

void set64(QByteArray &b, qint64 offset, quint64 v)
{
    qToLittleEndian(v, b.data() + offset);
}

void padTo(QByteArray &b, qint64 alignment)
{
    while (b.size() % alignment)
        b.append('\0');
}

// A byte range of the file, or an Error when it does not lie inside.
QByteArray range(const QByteArray &file, quint64 offset, quint64 length, const QString &name,
                 Illegal what)
{
    if (offset > quint64(file.size()) || length > quint64(file.size()) - offset)
        throwIllegal(name, what);
    return file.mid(qint64(offset), qint64(length));
}

void parseKeyValues(const QByteArray &kvd, KtxFile &out, const QString &name)
{
    qint64 pos = 0;
    while (kvd.size() - pos >= 4) {
        const quint32 length = rd32(kvd, pos);
        pos += 4;
        if (length > quint64(kvd.size() - pos))
            throwIllegal(name, Illegal::KeyValueData);
        const QByteArray entry = kvd.mid(pos, length);
        const qsizetype zero = entry.indexOf('\0');
        if (zero > 0)
            out.keyValues.append({entry.left(zero), entry.mid(zero + 1)});
        pos += (qint64(length) + 3) / 4 * 4;
    }
}

QByteArray keyValueBytes(const KtxFile &file)
{
    QList<QPair<QByteArray, QByteArray>> entries = file.keyValues;
    // Version 2 requires the keys in byte order; version 1 does not mind.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QByteArray out;
    for (const auto &entry : entries) {
        wr32(out, quint32(entry.first.size() + 1 + entry.second.size()));
        out.append(entry.first);
        out.append('\0');
        out.append(entry.second);
        padTo(out, 4);
    }
    return out;
}

// Bytes per row of uncompressed KTX 1 data, without and with the 4-byte row alignment; 0 for
// block-compressed or unknown formats.
int ktx1RowBytes(const KtxFile &file, quint32 width, int *padded)
{
    bool srgb = false;
    const FormatInfo *format = formatByGl(file.glInternal, file.glFormat, &srgb);
    if (!format || format->codec != Codec::Uncompressed || file.glType == 0)
        return 0;
    const int row = int(width) * format->bytesPerBlock;
    *padded = (row + 3) / 4 * 4;
    return row;
}

KtxFile parseKtx1(const QByteArray &file, const QString &name)
{
    if (file.size() < Ktx1HeaderSize || rd32(file, 12) != 0x04030201)
        throwIllegal(name, Illegal::Header);
    KtxFile out;
    out.version = 1;
    out.glType = rd32(file, 16);
    out.glTypeSize = rd32(file, 20);
    out.glFormat = rd32(file, 24);
    out.glInternal = rd32(file, 28);
    out.glBaseInternal = rd32(file, 32);
    out.width = rd32(file, 36);
    out.height = rd32(file, 40);
    const quint32 depth = rd32(file, 44);
    const quint32 arrays = rd32(file, 48);
    const quint32 faces = rd32(file, 52);
    const quint32 levels = qMax<quint32>(1, rd32(file, 56));
    const quint32 kvdLength = rd32(file, 60);
    if (out.width == 0 || out.height == 0 || out.width > MaxDimension || out.height > MaxDimension
        || depth > 1 || arrays > 1 || faces != 1 || levels > MaxLevels)
        throwIllegal(name, Illegal::Header);
    parseKeyValues(range(file, Ktx1HeaderSize, kvdLength, name, Illegal::KeyValueData), out, name);

    qint64 pos = Ktx1HeaderSize + qint64(kvdLength);
    quint32 width = out.width;
    quint32 height = out.height;
    for (quint32 level = 0; level < levels; ++level) {
        if (pos > file.size() - 4)
            throwIllegal(name, Illegal::DataSize);
        const quint32 imageSize = rd32(file, pos);
        pos += 4;
        QByteArray data = range(file, quint64(pos), imageSize, name, Illegal::DataSize);
        int padded = 0;
        const int row = ktx1RowBytes(out, width, &padded);
        if (row > 0) {
            if (qint64(padded) * height > data.size())
                throwIllegal(name, Illegal::DataSize);
            QByteArray tight;
            tight.reserve(qint64(row) * height);
            for (quint32 y = 0; y < height; ++y)
                tight.append(data.constData() + qint64(y) * padded, row);
            data = tight;
        }
        out.levels.append(data);
        pos += (qint64(imageSize) + 3) / 4 * 4;
        width = qMax<quint32>(1, width / 2);
        height = qMax<quint32>(1, height / 2);
    }
    return out;
}

KtxFile parseKtx2(const QByteArray &file, const QString &name)
{
    if (file.size() < Ktx2HeaderSize)
        throwIllegal(name, Illegal::Header);
    KtxFile out;
    out.version = 2;
    out.vkFormat = rd32(file, 12);
    out.typeSize = rd32(file, 16);
    out.width = rd32(file, 20);
    out.height = rd32(file, 24);
    const quint32 depth = rd32(file, 28);
    const quint32 layers = rd32(file, 32);
    const quint32 faces = rd32(file, 36);
    const quint32 levels = qMax<quint32>(1, rd32(file, 40));
    out.supercompression = rd32(file, 44);
    if (out.width == 0 || out.height == 0 || out.width > MaxDimension || out.height > MaxDimension
        || depth > 1 || layers > 1 || faces != 1 || levels > MaxLevels
        || out.supercompression > KtxSupercompressionZstd)
        throwIllegal(name, Illegal::Header);
    out.dfd = range(file, rd32(file, 48), rd32(file, 52), name, Illegal::DataFormatDescriptor);
    if (out.dfd.size() < DfdSampleOffset || rd32(out.dfd, 0) != quint32(out.dfd.size()))
        throwIllegal(name, Illegal::DataFormatDescriptor);
    parseKeyValues(range(file, rd32(file, 56), rd32(file, 60), name, Illegal::KeyValueData), out, name);
    out.supercompressionData = range(file, rd64(file, 64), rd64(file, 72), name, Illegal::SupercompressionData);

    range(file, Ktx2HeaderSize, quint64(levels) * 24, name, Illegal::LevelIndex);
    for (quint32 level = 0; level < levels; ++level) {
        const qint64 entry = Ktx2HeaderSize + qint64(level) * 24;
        const quint64 length = rd64(file, entry + 8);
        const quint64 inflated = rd64(file, entry + 16);
        QByteArray data = range(file, rd64(file, entry), length, name, Illegal::DataSize);
        if (out.supercompression == KtxSupercompressionZstd) {
            if (inflated > quint64(MaxDataBytes))
                throwIllegal(name, Illegal::DataSize);
            QByteArray plain(qint64(inflated), Qt::Uninitialized);
            const size_t result = ZSTD_decompress(plain.data(), size_t(plain.size()),
                                                  data.constData(), size_t(data.size()));
            // The decoder's context is allocated per call: failing it is no fault of the file's.
            if (ZSTD_isError(result) && ZSTD_getErrorCode(result) == ZSTD_error_memory_allocation)
                throw OutOfMemoryError();
            if (ZSTD_isError(result) || result != inflated)
                throw Error(QCoreApplication::translate("GpuTexture",
                                                        "%1: Failed to inflate Zstandard supercompressed data")
                                .arg(name));
            data = plain;
        }
        out.levels.append(data);
    }
    return out;
}

struct DfdSample
{
    int bitOffset;
    int bitLength;
    quint8 channel;
};

QList<DfdSample> dfdSamples(const FormatInfo &format)
{
    constexpr quint8 R = 0, G = 1, B = 2, A = 15;
    switch (format.pvr) {
    case PvrRGBA8888:
        return {{0, 8, R}, {8, 8, G}, {16, 8, B}, {24, 8, A}};
    case PvrBGRA8888:
        return {{0, 8, B}, {8, 8, G}, {16, 8, R}, {24, 8, A}};
    case PvrRGB888:
        return {{0, 8, R}, {8, 8, G}, {16, 8, B}};
    case PvrRGB565:
        return {{0, 5, B}, {5, 6, G}, {11, 5, R}};
    case PvrRGBA4444:
        return {{0, 4, A}, {4, 4, B}, {8, 4, G}, {12, 4, R}};
    case PvrRGBA5551:
        return {{0, 1, A}, {1, 5, B}, {6, 5, G}, {11, 5, R}};
    case PvrDXT1:
        return {{0, 64, 1}};  // colour with punch-through alpha
    case PvrDXT3:
    case PvrDXT5:
        return {{0, 64, A}, {64, 64, 0}};
    case PvrETC2_RGB:
        return {{0, 64, 2}};
    case PvrETC2_RGBA:
        return {{0, 64, A}, {64, 64, 2}};
    default:  // ASTC and PVRTC: one sample over the whole block
        return {{0, format.bytesPerBlock * 8, 0}};
    }
}

quint8 dfdModel(const FormatInfo &format)
{
    switch (format.codec) {
    case Codec::Uncompressed:
        return DfdModelRgbsda;
    case Codec::Dxt:
        return format.pvr == PvrDXT1 ? 128 : format.pvr == PvrDXT3 ? 129 : 130;
    case Codec::Astc:
        return DfdModelAstc;
    case Codec::Etc:
        return 161;
    case Codec::Pvrtc:
        return format.pvr == PvrPVRTCII_2BPP || format.pvr == PvrPVRTCII_4BPP ? 165 : 164;
    case Codec::Basis:
        break;
    }
    return 0;
}

} // namespace ktxcontainer

QByteArray KtxFile::value(const QByteArray &key) const
{
    for (const auto &entry : keyValues)
        if (entry.first == key)
            return entry.second;
    return QByteArray();
}

void KtxFile::setValue(const QByteArray &key, const QByteArray &value)
{
    for (auto &entry : keyValues) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    keyValues.append({key, value});
}

bool looksLikeKtx1(const QByteArray &file)
{
    return file.startsWith(QByteArray::fromRawData(ktxcontainer::kKtx1Id, 12));
}

bool looksLikeKtx2(const QByteArray &file)
{
    return file.startsWith(QByteArray::fromRawData(ktxcontainer::kKtx2Id, 12));
}

KtxFile parseKtx(const QByteArray &file, const QString &name)
{
    if (looksLikeKtx1(file))
        return ktxcontainer::parseKtx1(file, name);
    if (looksLikeKtx2(file))
        return ktxcontainer::parseKtx2(file, name);
    throwIllegal(name, Illegal::Header);
}

QByteArray serializeKtx(const KtxFile &file)
{
    using namespace ktxcontainer;
    QByteArray out;
    const QByteArray kvd = keyValueBytes(file);
    if (file.version == 1) {
        out.append(kKtx1Id, 12);
        for (quint32 v : {0x04030201u, file.glType, file.glTypeSize, file.glFormat, file.glInternal,
                          file.glBaseInternal, file.width, file.height, 0u, 0u, 1u,
                          quint32(file.levels.size()), quint32(kvd.size())})
            wr32(out, v);
        out.append(kvd);
        quint32 width = file.width;
        quint32 height = file.height;
        for (const QByteArray &level : file.levels) {
            int padded = 0;
            const int row = ktx1RowBytes(file, width, &padded);
            QByteArray data = level;
            if (row > 0 && padded != row) {
                data.clear();
                for (quint32 y = 0; y < height; ++y) {
                    data.append(level.constData() + qint64(y) * row, row);
                    data.append(QByteArray(padded - row, '\0'));
                }
            }
            wr32(out, quint32(data.size()));
            out.append(data);
            padTo(out, 4);
            width = qMax<quint32>(1, width / 2);
            height = qMax<quint32>(1, height / 2);
        }
        return out;
    }

    const bool zstd = file.supercompression == KtxSupercompressionZstd;
    const qint64 levels = file.levels.size();
    out.append(kKtx2Id, 12);
    for (quint32 v : {file.vkFormat, file.typeSize, file.width, file.height, 0u, 0u, 1u,
                      quint32(levels), file.supercompression})
        wr32(out, v);
    const qint64 indexOffset = out.size();
    out.append(QByteArray(32 + levels * 24, '\0'));
    const qint64 dfdOffset = out.size();
    out.append(file.dfd);
    const qint64 kvdOffset = out.size();
    out.append(kvd);
    set32(out, indexOffset, quint32(dfdOffset));
    set32(out, indexOffset + 4, quint32(file.dfd.size()));
    set32(out, indexOffset + 8, kvd.isEmpty() ? 0 : quint32(kvdOffset));
    set32(out, indexOffset + 12, quint32(kvd.size()));
    if (!file.supercompressionData.isEmpty()) {
        padTo(out, 8);
        set64(out, indexOffset + 16, quint64(out.size()));
        set64(out, indexOffset + 24, quint64(file.supercompressionData.size()));
        out.append(file.supercompressionData);
    }

    // Levels go smallest first, each aligned to the texel block size and 4 bytes (1 when
    // supercompressed).
    const int blockBytes = file.dfd.size() > 20 ? qMax(1, int(quint8(file.dfd.at(20)))) : 4;
    const bool basisLz = file.supercompression == KtxSupercompressionBasisLz;
    const qint64 alignment = zstd || basisLz ? 1 : std::lcm(blockBytes, 4);
    for (qint64 level = levels - 1; level >= 0; --level) {
        QByteArray data = file.levels.at(level);
        // BasisLZ levels have no byte length of their own once inflated.
        const quint64 inflated = basisLz ? 0 : quint64(data.size());
        if (zstd) {
            QByteArray packed(qint64(ZSTD_compressBound(size_t(data.size()))), Qt::Uninitialized);
            const size_t size = ZSTD_compress(packed.data(), size_t(packed.size()), data.constData(),
                                              size_t(data.size()), file.zstdLevel);
            if (ZSTD_isError(size))
                throw Error(QStringLiteral("Zstd super-compression failed: %1")
                                .arg(QLatin1String(ZSTD_getErrorName(size))));
            packed.truncate(qint64(size));
            data = packed;
        }
        padTo(out, alignment);
        const qint64 entry = indexOffset + 32 + level * 24;
        set64(out, entry, quint64(out.size()));
        set64(out, entry + 8, quint64(data.size()));
        set64(out, entry + 16, inflated);
        out.append(data);
    }
    return out;
}

QByteArray makeDfd(const FormatInfo &format, bool srgb, bool premultiplied)
{
    using namespace ktxcontainer;
    const QList<DfdSample> samples = dfdSamples(format);
    QByteArray dfd;
    wr32(dfd, quint32(DfdSampleOffset + 16 * samples.size()));
    wr32(dfd, 0);  // Khronos vendor, basic descriptor type
    char word[2];
    qToLittleEndian(quint16(2), word);
    dfd.append(word, 2);
    qToLittleEndian(quint16(24 + 16 * samples.size()), word);
    dfd.append(word, 2);
    dfd.append(char(dfdModel(format)));
    dfd.append(char(1));  // BT.709 primaries
    dfd.append(char(srgb ? DfdTransferSrgb : DfdTransferLinear));
    dfd.append(char(premultiplied ? DfdFlagPremultiplied : 0));
    const bool compressed = format.codec != Codec::Uncompressed;
    dfd.append(char(compressed ? format.blockWidth - 1 : 0));
    dfd.append(char(compressed ? format.blockHeight - 1 : 0));
    dfd.append(QByteArray(2, '\0'));
    dfd.append(char(format.bytesPerBlock));
    dfd.append(QByteArray(7, '\0'));
    for (const DfdSample &sample : samples) {
        qToLittleEndian(quint16(sample.bitOffset), word);
        dfd.append(word, 2);
        dfd.append(char(sample.bitLength - 1));
        // Alpha stays linear when the colours are sRGB-encoded.
        const bool linearAlpha = srgb && sample.channel == 15;
        dfd.append(char(sample.channel | (linearAlpha ? 0x10 : 0)));
        dfd.append(QByteArray(4, '\0'));
        wr32(dfd, 0);
        wr32(dfd, compressed ? 0xFFFFFFFFu : (1u << sample.bitLength) - 1);
    }
    return dfd;
}

quint8 dfdColourModel(const QByteArray &dfd)
{
    return dfd.size() > 12 ? quint8(dfd.at(12)) : 0;
}

quint8 dfdTransfer(const QByteArray &dfd)
{
    return dfd.size() > 14 ? quint8(dfd.at(14)) : 0;
}

quint8 dfdFlags(const QByteArray &dfd)
{
    return dfd.size() > 15 ? quint8(dfd.at(15)) : 0;
}

void setDfdFlags(QByteArray &dfd, quint8 flags)
{
    if (dfd.size() > 15)
        dfd[15] = char(flags);
}

bool ktxOrientationUp(const KtxFile &file)
{
    QByteArray value = file.value("KTXorientation");
    if (value.endsWith('\0'))
        value.chop(1);
    if (file.version == 2)
        return value.size() >= 2 && value.at(1) == 'u';
    return value.contains("T=u");
}

KtxFile ktxFromTexture(const Texture &texture, int version, const QByteArray &writer)
{
    const FormatInfo &format = requireFormat(texture.pixelFormat, QString());
    KtxFile file;
    file.version = version;
    file.width = texture.width;
    file.height = texture.height;
    file.levels = texture.levels;
    const QString cannot = QStringLiteral("Pixel format %1 can not be stored in a KTX%2 file.")
                               .arg(QString::fromLatin1(format.name), version == 2 ? "2" : "");
    if (version == 1) {
        const quint32 internal =
            texture.srgb && format.glInternalSrgb ? format.glInternalSrgb : format.glInternal;
        if (internal == 0)
            throw Error(cannot);
        file.glInternal = internal;
        file.glFormat = format.glFormat;
        file.glType = format.glType;
        file.glTypeSize = format.glTypeSize;
        file.glBaseInternal = format.glBaseInternal;
        if (texture.premultiplied) {
            QByteArray one(4, '\0');
            one[0] = 1;
            file.setValue("KTXpremultipliedAlpha", one);
        }
        file.setValue("KTXorientation", texture.yUp ? QByteArray("S=r,T=u", 8) : QByteArray("S=r,T=d", 8));
    } else {
        const quint32 vk = texture.srgb && format.vkSrgb ? format.vkSrgb : format.vk;
        if (vk == 0)
            throw Error(cannot);
        file.vkFormat = vk;
        file.typeSize = format.codec == Codec::Uncompressed && format.bytesPerBlock == 2 ? 2 : 1;
        file.dfd = makeDfd(format, texture.srgb && format.vkSrgb, texture.premultiplied);
        file.setValue("KTXorientation", texture.yUp ? QByteArray("ru", 3) : QByteArray("rd", 3));
    }
    file.setValue("KTXwriter", writer + '\0');
    return file;
}

Texture textureFromKtx(const KtxFile &file, const QString &name)
{
    Texture texture;
    texture.width = file.width;
    texture.height = file.height;
    texture.yUp = ktxOrientationUp(file);
    const FormatInfo *format = nullptr;
    if (file.version == 1) {
        format = formatByGl(file.glInternal, file.glFormat, &texture.srgb);
        texture.premultiplied = file.value("KTXpremultipliedAlpha").startsWith('\1');
    } else {
        format = formatByVk(file.vkFormat, &texture.srgb);
        texture.premultiplied = dfdFlags(file.dfd) & DfdFlagPremultiplied;
        const quint8 model = dfdColourModel(file.dfd);
        if (!format && (model == DfdModelEtc1s || model == DfdModelUastc))
            format = formatByPvr(model == DfdModelEtc1s ? PvrBASISU_ETC1S : PvrBASISU_UASTC);
    }
    if (!format)
        throw Error(QCoreApplication::translate("GpuTexture", "%1: Unsupported KTX pixel format").arg(name));
    texture.pixelFormat = format->pvr;
    if (format->codec == Codec::Basis)
        throw Error(QCoreApplication::translate("GpuTexture", "%1: Decoding %2 textures is not supported.")
                        .arg(name, QString::fromLatin1(format->name)));
    const qint64 size = levelByteSize(*format, file.width, file.height);
    if (file.levels.isEmpty() || size < 0 || file.levels.first().size() < size)
        throwIllegal(name, Illegal::DataSize);
    texture.levels.append(file.levels.first().left(size));
    return texture;
}

} // namespace GpuTexture
