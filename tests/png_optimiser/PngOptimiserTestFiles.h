#pragma once
// Small PNG files built by hand (zlib compresses the image data) for the optimiser's tests.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

namespace pngopt_testfiles {

using Bytes = std::vector<unsigned char>;

inline void put32(Bytes &b, unsigned v)
{
    for (int s = 24; s >= 0; s -= 8)
        b.push_back(static_cast<unsigned char>(v >> s));
}

inline Bytes chunk(const char *type, const Bytes &data)
{
    Bytes c;
    put32(c, unsigned(data.size()));
    c.insert(c.end(), type, type + 4);
    c.insert(c.end(), data.begin(), data.end());
    uLong crc = crc32(0, reinterpret_cast<const Bytes::value_type *>(type), 4);
    if (!data.empty())
        crc = crc32(crc, data.data(), uInt(data.size()));
    put32(c, unsigned(crc));
    return c;
}

inline Bytes zlibCompress(const Bytes &data)
{
    Bytes out(compressBound(uLong(data.size())));
    uLongf size = uLongf(out.size());
    compress2(out.data(), &size, data.data(), uLong(data.size()), 9);
    out.resize(size);
    return out;
}

inline Bytes ihdr(unsigned w, unsigned h, unsigned depth, unsigned type, unsigned interlace = 0)
{
    Bytes d;
    put32(d, w);
    put32(d, h);
    d.push_back(static_cast<unsigned char>(depth));
    d.push_back(static_cast<unsigned char>(type));
    d.push_back(0);
    d.push_back(0);
    d.push_back(static_cast<unsigned char>(interlace));
    return chunk("IHDR", d);
}

inline Bytes signature()
{
    return {137, 80, 78, 71, 13, 10, 26, 10};
}

// A PNG of the given header whose image data is `scanlines` (filter bytes included).
inline Bytes png(unsigned w, unsigned h, unsigned depth, unsigned type, const Bytes &scanlines,
                 const std::vector<Bytes> &beforeIdat = {}, const std::vector<Bytes> &afterIdat = {},
                 unsigned interlace = 0)
{
    Bytes file = signature();
    const Bytes header = ihdr(w, h, depth, type, interlace);
    file.insert(file.end(), header.begin(), header.end());
    for (const Bytes &c : beforeIdat)
        file.insert(file.end(), c.begin(), c.end());
    const Bytes idat = chunk("IDAT", zlibCompress(scanlines));
    file.insert(file.end(), idat.begin(), idat.end());
    for (const Bytes &c : afterIdat)
        file.insert(file.end(), c.begin(), c.end());
    const Bytes iend = chunk("IEND", {});
    file.insert(file.end(), iend.begin(), iend.end());
    return file;
}

inline Bytes qtPng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    writer.write(image);
    return Bytes(bytes.begin(), bytes.end());
}

inline QImage qtDecode(const Bytes &file)
{
    QImage image;
    image.loadFromData(file.data(), int(file.size()), "PNG");
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Sprite-like test picture: shaded discs on transparency, few or many colours.
inline QImage spriteSheet(int w, int h, bool fewColours, unsigned seed = 1)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    unsigned s = seed;
    auto next = [&s] { s = s * 1664525u + 1013904223u; return s >> 8; };
    for (int i = 0; i < (w * h) / 300 + 3; ++i) {
        const int cx = int(next() % unsigned(w)), cy = int(next() % unsigned(h));
        const int r = 2 + int(next() % 12);
        const QRgb base = fewColours ? qRgba(int(next() % 4) * 80, 40, 200, 255)
                                     : qRgba(int(next() % 256), int(next() % 256), int(next() % 256), 255);
        for (int y = std::max(0, cy - r); y < std::min(h, cy + r); ++y)
            for (int x = std::max(0, cx - r); x < std::min(w, cx + r); ++x) {
                const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                if (d2 >= r * r)
                    continue;
                const int shade = fewColours ? 0 : d2 * 60 / (r * r);
                image.setPixel(x, y, qRgba(std::max(0, qRed(base) - shade), qGreen(base),
                                           qBlue(base), fewColours ? 255 : 255 - shade * 2));
            }
    }
    return image;
}

} // namespace pngopt_testfiles
