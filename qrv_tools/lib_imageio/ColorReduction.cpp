#include "qrv_tools/lib_imageio/ColorReduction.h"

#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/Error.h"

#include <algorithm>
#include <vector>

namespace QtUniversalImageLoader {

ColourIndices countImageColors(const QImage &image)
{
    ColourIndices map;
    map.reserve(257);
    const int w = image.width();
    const int h = image.height();
    bool havePrevious = false;
    QRgb previous = 0;
    for (int y = 0; y < h; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = row[x];
            // Runs of one colour (transparent areas of sheets) need no lookup.
            if (havePrevious && p == previous)
                continue;
            havePrevious = true;
            previous = p;
            if (!map.try_emplace(p, int(map.size())).second)
                continue;
            if (map.size() > 256)
                return {};
        }
    }
    std::vector<QRgb> colours;
    colours.reserve(size_t(map.size()));
    for (const auto &entry : map)
        colours.push_back(entry.first);
    std::sort(colours.begin(), colours.end());
    for (int i = 0; i < int(colours.size()); ++i)
        map[colours[size_t(i)]] = i;
    return map;
}

QImage reduceImageColors(const QImage &image)
{
    const QImage argb = image.format() == QImage::Format_ARGB32
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull() && !image.isNull())
        throw OutOfMemoryError();
    const ColourIndices map = countImageColors(argb);
    if (map.empty())
        return image;

    const int w = argb.width();
    const int h = argb.height();
    QImage indexed(w, h, QImage::Format_Indexed8);
    if (indexed.isNull())
        throw OutOfMemoryError();
    indexed.setDotsPerMeterX(image.dotsPerMeterX());
    indexed.setDotsPerMeterY(image.dotsPerMeterY());
    QList<QRgb> table = OutOfMemorySafe::sizedList<QRgb>(qsizetype(map.size()));
    for (const auto &[colour, index] : map)
        table[index] = colour;
    indexed.setColorTable(table);

    for (int y = 0; y < h; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < w; ++x) {
            if (x > 0 && row[x] == row[x - 1])
                out[x] = out[x - 1];
            else
                out[x] = uchar(map.at(row[x]));
        }
    }
    return indexed;
}

} // namespace QtUniversalImageLoader
