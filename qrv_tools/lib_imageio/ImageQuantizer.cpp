#include "qrv_tools/lib_imageio/ImageQuantizer.h"

#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/Error.h"

#include <libimagequant.h>

#include <cstring>

namespace QtUniversalImageLoader {

ImageQuantizerHandle createImageQuantizer(const QImage &image, float ditherLevel, int speed,
                                          int maxColors)
{
    ImageQuantizerHandle q(new ImageQuantizer);
    q->width = image.width();
    q->height = image.height();
    q->ditherLevel = ditherLevel;
    q->attr = liq_attr_create();
    liq_set_speed(q->attr, speed);
    liq_set_max_colors(q->attr, maxColors);

    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull() && !image.isNull())
        throw OutOfMemoryError();
    q->pixels.resize(size_t(q->width) * size_t(q->height) * 4);
    unsigned char *d = q->pixels.data();
    for (int y = 0; y < q->height; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < q->width; ++x) {
            const QRgb p = row[x];
            d[0] = uchar(qRed(p));
            d[1] = uchar(qGreen(p));
            d[2] = uchar(qBlue(p));
            d[3] = uchar(qAlpha(p));
            d += 4;
        }
    }
    if (q->attr && !q->pixels.empty())
        q->image = liq_image_create_rgba(q->attr, q->pixels.data(), q->width, q->height, 0);
    return q;
}

QImage quantizeToIndexedImage(ImageQuantizer *q)
{
    QImage out;
    if (!q || !q->attr || !q->image)
        return out;
    liq_result *result = nullptr;
    if (liq_image_quantize(q->image, q->attr, &result) != LIQ_OK || !result)
        return out;
    liq_set_dithering_level(result, q->ditherLevel);
    const size_t size = size_t(q->width) * size_t(q->height);
    std::vector<unsigned char> buffer(size);
    if (liq_write_remapped_image(result, q->image, buffer.data(), size) == LIQ_OK) {
        out = QImage(q->width, q->height, QImage::Format_Indexed8);
        if (!out.isNull()) {
            for (int y = 0; y < q->height; ++y)
                std::memcpy(out.scanLine(y), buffer.data() + size_t(y) * size_t(q->width),
                            size_t(q->width));
            const liq_palette *palette = liq_get_palette(result);
            QList<QRgb> table = OutOfMemorySafe::sizedList<QRgb>(qsizetype(palette->count));
            for (unsigned i = 0; i < palette->count; ++i) {
                const liq_color &c = palette->entries[i];
                table[int(i)] = qRgba(c.r, c.g, c.b, c.a);
            }
            out.setColorTable(table);
        }
    }
    liq_result_destroy(result);
    return out;
}

void destroyImageQuantizer(ImageQuantizer *q)
{
    if (!q)
        return;
    if (q->image)
        liq_image_destroy(q->image);
    if (q->attr)
        liq_attr_destroy(q->attr);
    delete q;
}

} // namespace QtUniversalImageLoader
