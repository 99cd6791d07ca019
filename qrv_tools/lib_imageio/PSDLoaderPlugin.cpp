/*
 * Decodes the merged image of a Photoshop file held in memory into ARGB32. PsdCursor walks the
 * big-endian header and the three length-prefixed sections to the image data; a failed read leaves
 * its ok flag false for good, and decodePsd checks that flag at fixed points. The colour channels,
 * plus the first extra channel as alpha when one exists, are gathered into one plane each, either
 * raw or unpacked row by row. These planes are then combined per pixel with the white matte
 * removed. PSDLoaderPlugin only feeds files into decodePsd; writing throws.
 */
#include "qrv_tools/lib_imageio/PSDLoaderPlugin.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/OutOfMemorySafe.h"

#include <QFile>
#include <QtEndian>

#include <cstring>
#include <vector>

namespace QtUniversalImageLoader {

namespace psd_detail {

// Upper limit for either dimension; a header with a larger one is rejected.
constexpr quint32 PsdMaxDimension = 30000;

struct PsdCursor
{
    // Borrowed reference: the cursor must not outlive the array it reads.
    const QByteArray &data;
    qint64 pos = 0;
    bool ok = true;

    // Once ok is false every later has() is false too, so one short read makes all following reads
    // and skips fail.
    bool has(qint64 n) const { return ok && n >= 0 && data.size() - pos >= n; }
    quint32 u32()
    {
        // Returns 0 on a short read; callers test ok rather than the value.
        if (!has(4)) { ok = false; return 0; }
        const quint32 v = qFromBigEndian<quint32>(data.constData() + pos);
        pos += 4;
        return v;
    }
    quint16 u16()
    {
        if (!has(2)) { ok = false; return 0; }
        const quint16 v = qFromBigEndian<quint16>(data.constData() + pos);
        pos += 2;
        return v;
    }
    void skip(qint64 n)
    {
        if (!has(n)) ok = false;
        else pos += n;
    }
};

// One PackBits row into out; false when the data runs short or overflows the row.
bool unpackBits(const uchar *src, qint64 srcLength, uchar *out, qint64 outLength)
{
    qint64 s = 0;
    qint64 o = 0;
    while (o < outLength && s < srcLength) {
        // Header byte n: 0..127 copies the next n+1 bytes, -127..-1 repeats the next byte 1-n
        // times, and -128 does nothing. Example: FD 07 gives four 07 bytes.
        const int n = qint8(src[s++]);
        if (n >= 0) {
            if (s + n + 1 > srcLength || o + n + 1 > outLength)
                return false;
            std::memcpy(out + o, src + s, size_t(n + 1));
            s += n + 1;
            o += n + 1;
        } else if (n != -128) {
            if (s >= srcLength || o + 1 - n > outLength)
                return false;
            std::memset(out + o, src[s++], size_t(1 - n));
            o += 1 - n;
        }
    }
    // Source bytes left over once the row is full are ignored; a row left short fails.
    return o == outLength;
}

int unmatte(int c, int a)
{
    // Inverts compositing over white, c = a*C/255 + 255 - a, where 65025 = 255*255. Example c=200,
    // a=128: (328*255 - 65025)/128 = 145; the result is clamped to 0..255.
    return qBound(0, ((c + a) * 255 - 65025) / a, 255);
}

} // namespace psd_detail

QImage decodePsd(const QByteArray &file, const QString &name)
{
    using namespace psd_detail;
    const Error failure(PSDLoaderPlugin::tr("Failed to load image: %1").arg(name));
    PsdCursor in{file};
    if (!file.startsWith("8BPS"))
        throw failure;
    in.skip(4);
    const quint16 version = in.u16();
    in.skip(6);
    const quint16 channels = in.u16();
    const quint32 height = in.u32();
    const quint32 width = in.u32();
    const quint16 depth = in.u16();
    const quint16 mode = in.u16();
    // Mode 3 is RGB with three colour channels; mode 1 is greyscale with one.
    const int colourChannels = mode == 3 ? 3 : 1;
    if (!in.ok || version != 1 || (mode != 1 && mode != 3) || (depth != 8 && depth != 16)
        || channels < colourChannels || channels > 56 || width == 0 || height == 0
        || width > PsdMaxDimension || height > PsdMaxDimension)
        throw failure;
    // Each section is a 32-bit length followed by that many bytes; a failed length read returns 0
    // and leaves ok false for the check below.
    for (int section = 0; section < 3; ++section)  // colour mode data, resources, layers
        in.skip(in.u32());
    const quint16 compression = in.u16();
    if (!in.ok || compression > 1)
        throw failure;

    // Only the first channel after the colour ones is used, as alpha; any further channels are
    // skipped.
    const bool alpha = channels > colourChannels;
    const int used = colourChannels + (alpha ? 1 : 0);
    const qint64 rowBytes = qint64(width) * (depth / 8);
    QList<QByteArray> planes;
    if (compression == 0) {
        for (int c = 0; c < used; ++c) {
            if (!in.has(rowBytes * height))
                throw failure;
            planes.append(file.mid(in.pos, rowBytes * height));
            in.pos += rowBytes * height;
        }
    } else {
        // The table of row byte counts covers every channel in the file, not just the used ones,
        // and precedes all compressed rows.
        const qint64 rows = qint64(channels) * height;
        if (!in.has(rows * 2))
            throw failure;
        std::vector<quint16> counts(static_cast<size_t>(rows));
        for (qint64 r = 0; r < rows; ++r)
            counts[size_t(r)] = in.u16();
        for (int c = 0; c < used; ++c) {
            QByteArray plane(rowBytes * height, Qt::Uninitialized);
            for (quint32 y = 0; y < height; ++y) {
                // Counts run channel by channel, then row by row, which matches the order in which
                // the rows are consumed.
                const quint16 count = counts[size_t(qint64(c) * height + y)];
                if (!in.has(count)
                    || !unpackBits(reinterpret_cast<const uchar *>(file.constData() + in.pos), count,
                                   reinterpret_cast<uchar *>(plane.data()) + rowBytes * y, rowBytes))
                    throw failure;
                in.pos += count;
            }
            planes.append(plane);
        }
    }

    QImage image(int(width), int(height), QImage::Format_ARGB32);
    if (image.isNull())
        throw Error(PSDLoaderPlugin::tr("Out of memory while loading psd file: %1").arg(name));
    const int step = depth / 8;  // 16-bit channels: the high byte comes first
    for (quint32 y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
        for (quint32 x = 0; x < width; ++x) {
            // Offset of the sample's first byte; with 16-bit data step is 2 and only that byte is
            // read.
            const qint64 at = (qint64(y) * width + x) * step;
            auto channel = [&](int c) { return int(quint8(planes.at(c).at(at))); };
            int r = channel(0);
            int g = colourChannels == 3 ? channel(1) : r;
            int b = colourChannels == 3 ? channel(2) : r;
            const int a = alpha ? channel(colourChannels) : 255;
            // Fully transparent pixels become black, which also keeps unmatte from dividing by
            // zero.
            if (a == 0)
                r = g = b = 0;
            else if (a < 255)
                r = unmatte(r, a), g = unmatte(g, a), b = unmatte(b, a);
            row[x] = qRgba(r, g, b, a);
        }
    }
    return image;
}

PSDLoaderPlugin::PSDLoaderPlugin(ImageLoader *registry)
    : ImageLoaderPlugin(registry, OutOfMemorySafe::listOf({QStringLiteral("psd")}), QStringLiteral("PSD"))
{
}

void PSDLoaderPlugin::write(const QString &, const QImage &, const QString &, const WriteOptions &) const
{
    throw Error(QStringLiteral("PSD files are only supported for reading."));
}

QImage PSDLoaderPlugin::read(const QString &fileName, const QString &, ReadInfo *info) const
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(tr("Failed to open psd file: %1").arg(fileName));
    const QImage image = decodePsd(file.readAll(), fileName);
    // info is set only after decoding has succeeded.
    if (info)
        info->format = QStringLiteral("psd");
    return image;
}

QMap<QString, QString> PSDLoaderPlugin::formats() const
{
    return {{QStringLiteral("psd"), QStringLiteral("Photoshop image format")}};
}

} // namespace QtUniversalImageLoader
