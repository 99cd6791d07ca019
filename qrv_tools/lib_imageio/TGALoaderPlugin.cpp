#include "qrv_tools/lib_imageio/TGALoaderPlugin.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/core/OutOfMemorySafe.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

namespace QtUniversalImageLoader {

namespace tga_detail {

constexpr int HeaderSize = 18;
constexpr int FooterSize = 26;
constexpr int ExtensionAreaSize = 495;

// Five-bit channels widen the way the common readers of game art widen them (255 / 31,
// truncated), so a sprite reads the same here as in the artist's tools.
inline int widen5(quint32 v) { return int(v & 31) * 255 / 31; }

// One stored colour of 15, 16, 24 or 32 bits (blue first), as a 0xAARRGGBB word.
QRgb storedColour(const uchar *p, int bits, bool alpha)
{
    if (bits == 24)
        return qRgb(p[2], p[1], p[0]);
    if (bits == 32)
        return qRgba(p[2], p[1], p[0], alpha ? p[3] : 255);
    const quint32 v = quint32(p[0]) | quint32(p[1]) << 8;
    const int a = alpha && bits == 16 ? ((v & 0x8000) ? 255 : 0) : 255;
    return qRgba(widen5(v >> 10), widen5(v >> 5), widen5(v), a);
}

// The alpha kind that the version 2 extension area states, when the file has one that fits:
// 0 none, 1 and 2 undefined data in the attribute bits, 3 alpha, 4 premultiplied alpha; -1
// without a usable area.
int extensionAttributesType(const QByteArray &file)
{
    if (file.size() < HeaderSize + FooterSize
        || std::memcmp(file.constData() + file.size() - 18, "TRUEVISION-XFILE.\0", 18) != 0)
        return -1;
    const uchar *footer = reinterpret_cast<const uchar *>(file.constData()) + file.size() - FooterSize;
    const qint64 offset = qFromLittleEndian<quint32>(footer);
    if (offset < HeaderSize || offset > file.size() - FooterSize - ExtensionAreaSize)
        return -1;
    const uchar *area = reinterpret_cast<const uchar *>(file.constData()) + offset;
    if (qFromLittleEndian<quint16>(area) < ExtensionAreaSize)
        return -1;
    return area[ExtensionAreaSize - 1];
}

} // namespace tga_detail

QImage decodeTga(const QByteArray &file, const QString &name)
{
    using namespace tga_detail;
    const auto unsupported = [&] { return Error(TGALoaderPlugin::tr("%1: Failed to decode TGA data").arg(name)); };
    // Whole sentences, so that each language can order and inflect them.
    const auto illegal = [&](const char *what) { return Error(QCoreApplication::translate("TGALoaderPlugin", what).arg(name)); };
    if (file.size() < HeaderSize)
        throw unsupported();
    const uchar *bytes = reinterpret_cast<const uchar *>(file.constData());
    const int idLength = bytes[0];
    const int colourMapType = bytes[1];
    const int imageType = bytes[2];
    const int firstEntry = qFromLittleEndian<quint16>(bytes + 3);
    const int mapLength = qFromLittleEndian<quint16>(bytes + 5);
    const int entryBits = bytes[7];
    const int width = qFromLittleEndian<quint16>(bytes + 12);
    const int height = qFromLittleEndian<quint16>(bytes + 14);
    const int depth = bytes[16];
    const int descriptor = bytes[17];
    const int kind = imageType & 7;  // 1 colour-mapped, 2 true colour, 3 greyscale
    const bool rle = imageType & 8;
    if ((imageType & ~0xB) != 0 || kind == 0 || colourMapType > 1)
        throw unsupported();
    const bool supported = (kind == 1 && colourMapType == 1 && (depth == 8 || depth == 16)
                            && (entryBits == 15 || entryBits == 16 || entryBits == 24 || entryBits == 32))
                           || (kind == 2 && (depth == 15 || depth == 16 || depth == 24 || depth == 32))
                           || (kind == 3 && (depth == 8 || depth == 16));
    if (!supported)
        throw unsupported();
    if (width == 0 || height == 0 || qint64(width) * height > TgaMaxPixels)
        throw Error(TGALoaderPlugin::tr("%1: Illegal image size %2 x %3")
                        .arg(name, QString::number(width), QString::number(height)));

    // Attribute bits count as alpha where the header gives some, unless the extension area
    // says that they hold something else. An area that says "no alpha" against the header is
    // overruled: writers that leave the area zeroed are common.
    const int attributesType = extensionAttributesType(file);
    const bool alphaBits = (descriptor & 0x0F) != 0 && attributesType != 1 && attributesType != 2;
    const int colourBits = kind == 1 ? entryBits : kind == 2 ? depth : 0;
    const bool alpha = alphaBits && (colourBits == 16 || colourBits == 32 || (kind == 3 && depth == 16));
    const bool premultiplied = alpha && attributesType == 4;

    qint64 pos = HeaderSize + idLength;
    std::vector<QRgb> palette;
    if (colourMapType == 1) {
        const int entryBytes = (entryBits + 7) / 8;
        const qint64 mapBytes = qint64(mapLength) * entryBytes;
        if (pos > file.size() || file.size() - pos < mapBytes)
            throw illegal(QT_TRANSLATE_NOOP("TGALoaderPlugin", "%1: Illegal colour map (the file ends inside it)"));
        if (kind == 1) {
            palette.reserve(size_t(mapLength));
            for (int i = 0; i < mapLength; ++i)
                palette.push_back(storedColour(bytes + pos + qint64(i) * entryBytes, entryBits, alpha));
        }
        pos += mapBytes;
    }
    const int pixelBytes = (depth + 7) / 8;
    const qint64 pixels = qint64(width) * height;
    const qint64 available = pos > file.size() ? 0 : file.size() - pos;
    // Checked before the image is allocated: the smallest data that can fill it, a full
    // 128-pixel run per packet when run-length coded.
    const qint64 least = rle ? (pixels + 127) / 128 * (1 + pixelBytes) : pixels * pixelBytes;
    if (available < least)
        throw illegal(QT_TRANSLATE_NOOP("TGALoaderPlugin", "%1: Illegal image data (the file ends before the image does)"));

    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        throw Error(TGALoaderPlugin::tr("Out of memory while loading tga file"));
    const auto toColour = [&](const uchar *p) -> QRgb {
        if (kind == 2)
            return storedColour(p, depth, alpha);
        if (kind == 3)
            return qRgba(p[0], p[0], p[0], alpha ? p[1] : 255);
        const int index = (depth == 8 ? int(p[0]) : int(qFromLittleEndian<quint16>(p))) - firstEntry;
        if (index < 0 || index >= mapLength)
            throw Error(TGALoaderPlugin::tr("%1: Illegal colour-map index %2").arg(name, QString::number(index + firstEntry)));
        return palette[size_t(index)];
    };
    const bool topDown = descriptor & 0x20;
    const bool rightToLeft = descriptor & 0x10;
    // Pixels arrive in rows from the origin's corner; run-length packets may cross rows.
    qint64 done = 0;
    int row = 0, column = 0;
    QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(topDown ? 0 : height - 1));
    const auto store = [&](QRgb colour, qint64 count) {
        for (qint64 i = 0; i < count; ++i) {
            line[rightToLeft ? width - 1 - column : column] = colour;
            if (++column == width && ++row < height) {
                column = 0;
                line = reinterpret_cast<QRgb *>(image.scanLine(topDown ? row : height - 1 - row));
            }
        }
        done += count;
    };
    const uchar *data = bytes + pos;
    if (!rle) {
        for (qint64 i = 0; i < pixels; ++i)
            store(toColour(data + i * pixelBytes), 1);
    } else {
        qint64 at = 0;
        while (done < pixels) {
            if (at >= available)
                throw illegal(QT_TRANSLATE_NOOP("TGALoaderPlugin", "%1: Illegal image data (the file ends before the image does)"));
            const int packet = data[at++];
            const qint64 count = (packet & 0x7F) + 1;
            if (count > pixels - done)
                throw illegal(QT_TRANSLATE_NOOP("TGALoaderPlugin", "%1: Illegal run-length packet (it runs past the end of the image)"));
            const qint64 need = (packet & 0x80) ? pixelBytes : count * pixelBytes;
            if (available - at < need)
                throw illegal(QT_TRANSLATE_NOOP("TGALoaderPlugin", "%1: Illegal image data (the file ends before the image does)"));
            if (packet & 0x80) {
                store(toColour(data + at), count);
            } else {
                for (qint64 i = 0; i < count; ++i)
                    store(toColour(data + at + i * pixelBytes), 1);
            }
            at += need;
        }
    }
    if (premultiplied) {
        for (int y = 0; y < height; ++y) {
            QRgb *scan = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const int a = qAlpha(scan[x]);
                // Hostile colours above their alpha saturate instead of spilling into the next channel.
                const auto straight = [a](int c) { return a == 0 ? 0 : std::min(255, (c * 255 + a / 2) / a); };
                scan[x] = qRgba(straight(qRed(scan[x])), straight(qGreen(scan[x])), straight(qBlue(scan[x])), a);
            }
        }
    }
    return image;
}

QByteArray encodeTga(const QImage &image)
{
    if (image.width() < 1 || image.height() < 1 || image.width() > 0xFFFF || image.height() > 0xFFFF)
        throw Error(QStringLiteral("Image does not fit size constraints for TGA (1..65535px)"));
    const bool alpha = image.hasAlphaChannel();
    // Premultiplied sheets keep their stored words, like every other writer.
    const QImage source = image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (source.isNull())
        throw OutOfMemoryError();
    QByteArray file(18, '\0');
    file[2] = 2;  // uncompressed true colour
    qToLittleEndian(quint16(image.width()), file.data() + 12);
    qToLittleEndian(quint16(image.height()), file.data() + 14);
    file[16] = char(alpha ? 32 : 24);
    file[17] = char((alpha ? 8 : 0) | 0x20);  // alpha bits, top-left origin
    const int bytes = alpha ? 4 : 3;
    file.reserve(18 + qint64(image.width()) * image.height() * bytes + 26);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = row[x];
            const char pixel[4] = {char(qBlue(p)), char(qGreen(p)), char(qRed(p)), char(qAlpha(p))};
            file.append(pixel, bytes);
        }
    }
    file.append(QByteArray(8, '\0'));  // no extension area, no developer directory
    file.append("TRUEVISION-XFILE.", 18);
    return file;
}

TGALoaderPlugin::TGALoaderPlugin(ImageLoader *registry)
    : ImageLoaderPlugin(registry, OutOfMemorySafe::listOf({QStringLiteral("tga")}), QStringLiteral("TGA"))
{
}

void TGALoaderPlugin::write(const QString &fileName, const QImage &image, const QString &,
                            const WriteOptions &) const
{
    FileTools::writeFileAtomically(fileName, encodeTga(image));
}

QImage TGALoaderPlugin::read(const QString &fileName, const QString &, ReadInfo *info) const
{
    if (info)
        info->format = QStringLiteral("tga");
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(tr("%1: Failed to open file for reading").arg(fileName));
    return decodeTga(file.readAll(), fileName);
}

QMap<QString, QString> TGALoaderPlugin::formats() const
{
    return {{QStringLiteral("tga"), QStringLiteral("Targa image format")}};
}

} // namespace QtUniversalImageLoader
