#pragma once
// Small builders and readers of ARGB32 fixtures for the pixel-operation tests.

#include <QImage>
#include <QList>

#include <random>

namespace pixeltest {

// Format_ARGB32 image from rows of pixel words.
inline QImage imageFromRows(const QList<QList<QRgb>> &rows)
{
    const int h = int(rows.size());
    const int w = h ? int(rows.first().size()) : 0;
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<QRgb *>(image.scanLine(y))[x] = rows[y][x];
    return image;
}

inline QImage filledImage(int w, int h, QRgb value)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(value);
    return image;
}

inline QList<QList<QRgb>> rowsOf(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QList<QList<QRgb>> rows;
    for (int y = 0; y < argb.height(); ++y) {
        QList<QRgb> row;
        for (int x = 0; x < argb.width(); ++x)
            row.append(argb.pixel(x, y));
        rows.append(row);
    }
    return rows;
}

// Pixels drawn from a small palette, so that the equality rules of pixel-art filters fire.
inline QImage randomPaletteImage(int w, int h, const QList<QRgb> &palette, std::mt19937 &rng)
{
    QImage image(w, h, QImage::Format_ARGB32);
    std::uniform_int_distribution<int> pick(0, int(palette.size()) - 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, palette[pick(rng)]);
    return image;
}

inline QImage randomImage(int w, int h, std::mt19937 &rng)
{
    QImage image(w, h, QImage::Format_ARGB32);
    std::uniform_int_distribution<quint32> word;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, word(rng));
    return image;
}

} // namespace pixeltest
