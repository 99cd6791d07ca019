#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/TextureContainers.h"

#include "qrv_tools/core/Error.h"

#include <QCoreApplication>

#include <QtEndian>

namespace GpuTexture {

namespace containers {

constexpr quint32 PvrVersion3 = 0x03525650;
constexpr quint32 PvrFlagPremultiplied = 0x02;
constexpr quint32 PvrOrientationKey = 3;
constexpr int PvrHeaderSize = 52;

constexpr int DdsHeaderSize = 128;  // magic and header
constexpr quint32 DdsdCaps = 0x1, DdsdHeight = 0x2, DdsdWidth = 0x4, DdsdPitch = 0x8,
                  DdsdPixelFormat = 0x1000, DdsdLinearSize = 0x80000;
constexpr quint32 DdpfFourCC = 0x4;
constexpr quint32 DdsCapsTexture = 0x1000;

quint32 le32(const QByteArray &b, qint64 offset)
{
    return qFromLittleEndian<quint32>(b.constData() + offset);
}

void put32(QByteArray &b, quint32 v)
{
    char bytes[4];
    qToLittleEndian(v, bytes);
    b.append(bytes, 4);
}

void put64(QByteArray &b, quint64 v)
{
    char bytes[8];
    qToLittleEndian(v, bytes);
    b.append(bytes, 8);
}

// The level that the header promises, checked against what the file holds.
QByteArray takeLevel(const QByteArray &file, qint64 offset, const FormatInfo &format,
                     quint32 width, quint32 height, const QString &name)
{
    const qint64 size = levelByteSize(format, width, height);
    if (size < 0)
        throw Error(QCoreApplication::translate("GpuTexture", "%1: Illegal texture size %2 x %3")
                        .arg(name, QString::number(width), QString::number(height)));
    if (offset < 0 || offset > file.size() || file.size() - offset < size)
        throwIllegal(name, Illegal::DataSize);
    return file.mid(offset, size);
}

struct DxgiEntry
{
    quint32 dxgi;
    quint64 pvr;
    bool srgb;
};

const DxgiEntry kDxgiFormats[] = {
    {28, PvrRGBA8888, false}, {29, PvrRGBA8888, true}, {87, PvrBGRA8888, false},
    {91, PvrBGRA8888, true},  {71, PvrDXT1, false},    {72, PvrDXT1, true},
    {74, PvrDXT3, false},     {75, PvrDXT3, true},     {77, PvrDXT5, false},
    {78, PvrDXT5, true},
};

} // namespace containers

void throwIllegal(const QString &name, Illegal what)
{
    const char *text = QT_TRANSLATE_NOOP("GpuTexture", "%1: Illegal texture header");
    switch (what) {
    case Illegal::Header: break;
    case Illegal::FileSize: text = QT_TRANSLATE_NOOP("GpuTexture", "%1: Illegal texture file size"); break;
    case Illegal::DataSize: text = QT_TRANSLATE_NOOP("GpuTexture", "%1: Illegal texture data size"); break;
    case Illegal::MetadataSize: text = QT_TRANSLATE_NOOP("GpuTexture", "%1: Illegal texture metadata size"); break;
    case Illegal::Metadata: text = QT_TRANSLATE_NOOP("GpuTexture", "%1: Illegal texture metadata"); break;
    case Illegal::KeyValueData: text = QT_TRANSLATE_NOOP("GpuTexture", "%1: Illegal key/value data"); break;
    case Illegal::DataFormatDescriptor:
        text = QT_TRANSLATE_NOOP("GpuTexture", "%1: Illegal data format descriptor");
        break;
    case Illegal::SupercompressionData:
        text = QT_TRANSLATE_NOOP("GpuTexture", "%1: Illegal supercompression data");
        break;
    case Illegal::LevelIndex: text = QT_TRANSLATE_NOOP("GpuTexture", "%1: Illegal level index"); break;
    case Illegal::CczDataLength: text = QT_TRANSLATE_NOOP("GpuTexture", "%1: Illegal ccz data length"); break;
    case Illegal::ZippedKtxData: text = QT_TRANSLATE_NOOP("GpuTexture", "%1: Illegal zipped KTX data"); break;
    }
    throw Error(QCoreApplication::translate("GpuTexture", text).arg(name));
}

const FormatInfo &requireFormat(quint64 pvr, const QString &name)
{
    const FormatInfo *info = formatByPvr(pvr);
    if (!info) {
        const QString text = QCoreApplication::translate("GpuTexture", "Unknown pixel format 0x%1").arg(pvr, 0, 16);
        throw Error(name.isEmpty() ? text : name + QStringLiteral(": ") + text);
    }
    return *info;
}

bool looksLikePvr3(const QByteArray &file)
{
    return file.size() >= 4 && containers::le32(file, 0) == containers::PvrVersion3;
}

bool looksLikeDds(const QByteArray &file)
{
    return file.startsWith("DDS ");
}

Texture decodePvr3(const QByteArray &file, const QString &name)
{
    using namespace containers;
    if (file.size() < PvrHeaderSize || !looksLikePvr3(file))
        throwIllegal(name, Illegal::Header);
    Texture texture;
    const quint32 flags = le32(file, 4);
    texture.pixelFormat = qFromLittleEndian<quint64>(file.constData() + 8);
    texture.srgb = le32(file, 16) == 1;
    const quint32 channelType = le32(file, 20);
    texture.height = le32(file, 24);
    texture.width = le32(file, 28);
    const quint32 depth = le32(file, 32);
    const quint32 surfaces = le32(file, 36);
    const quint32 faces = le32(file, 40);
    const quint32 mips = le32(file, 44);
    const quint32 metaSize = le32(file, 48);
    texture.premultiplied = flags & PvrFlagPremultiplied;
    // Only unsigned normalised channels hold the colours our codecs know.
    const bool unsignedNormalised = channelType == 0 || channelType == 2 || channelType == 4;
    if (depth > 1 || surfaces < 1 || faces < 1 || mips < 1 || !unsignedNormalised)
        throwIllegal(name, Illegal::Header);
    if (metaSize > quint32(file.size() - PvrHeaderSize))
        throwIllegal(name, Illegal::MetadataSize);

    qint64 pos = PvrHeaderSize;
    const qint64 metaEnd = PvrHeaderSize + qint64(metaSize);
    while (pos < metaEnd) {
        if (metaEnd - pos < 12)
            throwIllegal(name, Illegal::Metadata);
        const quint32 owner = le32(file, pos);
        const quint32 key = le32(file, pos + 4);
        const quint32 size = le32(file, pos + 8);
        pos += 12;
        if (size > quint64(metaEnd - pos))
            throwIllegal(name, Illegal::Metadata);
        if (owner == PvrVersion3 && key == PvrOrientationKey && size >= 2)
            texture.yUp = file.at(pos + 1) != 0;
        pos += size;
    }
    const FormatInfo &format = requireFormat(texture.pixelFormat, name);
    if (format.codec == Codec::Basis) {
        // One .basis file of its own length fills the data.
        if (levelByteSize(format, texture.width, texture.height) < 0 || metaEnd == file.size())
            throwIllegal(name, Illegal::DataSize);
        texture.levels.append(file.mid(metaEnd));
        return texture;
    }
    // Level 0 of surface 0, face 0 comes first; further levels and surfaces are not shown.
    texture.levels.append(takeLevel(file, metaEnd, format, texture.width, texture.height, name));
    return texture;
}

QByteArray encodePvr3(const Texture &texture)
{
    using namespace containers;
    QByteArray out;
    put32(out, PvrVersion3);
    put32(out, texture.premultiplied ? PvrFlagPremultiplied : 0);
    put64(out, texture.pixelFormat);
    put32(out, texture.srgb ? 1 : 0);
    put32(out, 0);  // unsigned normalised bytes
    put32(out, texture.height);
    put32(out, texture.width);
    put32(out, 1);
    put32(out, 1);
    put32(out, 1);
    put32(out, quint32(texture.levels.size()));
    // The orientation block is written only for flipped textures, as a reader assumes
    // top-down rows without it.
    const QByteArray orientation = orientationBytes(true);
    put32(out, texture.yUp ? 12 + orientation.size() : 0);
    if (texture.yUp) {
        put32(out, PvrVersion3);
        put32(out, PvrOrientationKey);
        put32(out, quint32(orientation.size()));
        out.append(orientation);
    }
    for (const QByteArray &level : texture.levels)
        out.append(level);
    return out;
}

Texture decodeDds(const QByteArray &file, const QString &name)
{
    using namespace containers;
    if (file.size() < DdsHeaderSize || !looksLikeDds(file) || le32(file, 4) != 124
        || le32(file, 76) != 32)
        throwIllegal(name, Illegal::Header);
    Texture texture;
    texture.srgb = false;
    texture.height = le32(file, 12);
    texture.width = le32(file, 16);
    const quint32 pfFlags = le32(file, 80);
    const quint32 fourCC = (pfFlags & DdpfFourCC) ? le32(file, 84) : 0;
    qint64 dataOffset = DdsHeaderSize;
    const FormatInfo *format = nullptr;
    if (fourCC == 0x30315844) {  // "DX10": an extended header names a DXGI format
        if (file.size() < DdsHeaderSize + 20)
            throwIllegal(name, Illegal::Header);
        const quint32 dxgi = le32(file, DdsHeaderSize);
        for (const DxgiEntry &entry : kDxgiFormats) {
            if (entry.dxgi == dxgi) {
                format = formatByPvr(entry.pvr);
                texture.srgb = entry.srgb;
            }
        }
        dataOffset += 20;
    } else {
        const quint32 masks[4] = {le32(file, 92), le32(file, 96), le32(file, 100), le32(file, 104)};
        format = formatByDds(fourCC, pfFlags, le32(file, 88), masks);
    }
    if (!format)
        throw Error(QCoreApplication::translate("GpuTexture", "%1: Unsupported DDS pixel format").arg(name));
    texture.pixelFormat = format->pvr;
    texture.levels.append(takeLevel(file, dataOffset, *format, texture.width, texture.height, name));
    return texture;
}

QByteArray encodeDds(const Texture &texture)
{
    using namespace containers;
    const FormatInfo &format = requireFormat(texture.pixelFormat, QString());
    if (format.ddsFourCC == 0 && format.ddsBits == 0)
        throw Error(QStringLiteral("Pixel format %1 can not be stored in a DDS file.")
                        .arg(QString::fromLatin1(format.name)));
    const bool compressed = format.ddsFourCC != 0;
    QByteArray out("DDS ");
    put32(out, 124);
    put32(out, DdsdCaps | DdsdHeight | DdsdWidth | DdsdPixelFormat
                   | (compressed ? DdsdLinearSize : DdsdPitch));
    put32(out, texture.height);
    put32(out, texture.width);
    put32(out, compressed ? quint32(texture.levels.value(0).size())
                          : texture.width * quint32(format.bytesPerBlock));
    put32(out, 0);  // depth
    put32(out, 0);  // one level: no mip-map count
    out.append(QByteArray(11 * 4, '\0'));
    put32(out, 32);
    put32(out, compressed ? DdpfFourCC : format.ddsFlags);
    put32(out, format.ddsFourCC);
    put32(out, format.ddsBits);
    for (quint32 mask : format.ddsMasks)
        put32(out, mask);
    put32(out, DdsCapsTexture);
    out.append(QByteArray(4 * 4, '\0'));
    out.append(texture.levels.value(0));
    return out;
}

} // namespace GpuTexture
