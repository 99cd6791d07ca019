/*
 * Paints sheet images. renderSheetImage allocates the ARGB32 sheet, converts every sprite's pixels
 * once through sheetWordsOf, then splits the sheet into 64-row bands that the pool fills with
 * background and draws sprites into through drawSpriteRows, working on the raw pixel memory.
 * Optional border bleeding runs afterwards on the finished image. drawSpriteIntoSheet is the
 * one-sprite path and shares the same conversion and row drawing. Band tasks read the converted
 * sprites, so conversion is done first.
 */
#include "qrv_tools/lib_imageio/SheetRenderer.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/OrderedBlockingMap.h"
#include "qrv_tools/core/WorkerPool.h"
#include "qrv_tools/lib_imageio/BorderBleeding.h"
#include "qrv_tools/lib_imageio/ImageCopy.h"
#include "settings/AlgorithmSettings.h"
#include "settings/SettingsBase.h"
#include "settings/SpriteSettings.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// The sprite's pixel words as the sheet takes them; null only when the conversion fails.
QImage sheetWordsOf(const QImage &sprite)
{
    // The sprite's alpha form decides the target format, so premultiplied words stay premultiplied
    // and straight ones stay straight; only other layouts (palette, grey, 24-bit) are actually
    // converted.
    const bool premultiplied =
        sprite.pixelFormat().premultiplied() == QPixelFormat::Premultiplied;
    const QImage::Format wanted =
        premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32;
    const QImage src = sprite.format() == wanted ? sprite : sprite.convertToFormat(wanted);
    // A null result from a non-null sprite means the conversion could not allocate; a null sprite
    // gives a null image back without throwing.
    if (src.isNull() && !sprite.isNull())
        throw OutOfMemoryError();
    return src;
}

// Draws the sheet rows [firstRow, endRow) of an already converted sprite. Works on the sheet's
// pixel memory, not the image: tasks side by side must not detach it.
void drawSpriteRows(uchar *sheetBits, qsizetype bytesPerLine, const QSize &sheetSize, const QImage &src,
                    const QPoint &position, bool copyAll, int firstRow, int endRow)
{
    // Clipped to the sheet and then to the band. Example: a 20 × 10 sprite at (10, 60) in the band
    // of rows [64, 128) gives target (10, 64, 20 × 6), so dx = 0 and dy = 4 skip the sprite's
    // first four rows.
    QRect target = QRect(position, src.size()).intersected(QRect(QPoint(0, 0), sheetSize));
    target = target.intersected(QRect(0, firstRow, sheetSize.width(), endRow - firstRow));
    if (target.isEmpty())
        return;
    const int dx = target.x() - position.x();
    const int dy = target.y() - position.y();
    for (int y = 0; y < target.height(); ++y) {
        const QRgb *from = reinterpret_cast<const QRgb *>(src.constScanLine(dy + y)) + dx;
        QRgb *to = reinterpret_cast<QRgb *>(sheetBits + (target.y() + y) * bytesPerLine) + target.x();
        if (copyAll) {
            std::copy_n(from, target.width(), to);
            continue;
        }
        // Only pixels with non-zero alpha overwrite; fully transparent ones leave the background
        // or an earlier overlapping sprite in place.
        for (int x = 0; x < target.width(); ++x)
            if (qAlpha(from[x]) != 0)
                to[x] = from[x];
    }
}

} // namespace

void drawSpriteIntoSheet(QImage &sheet, const QImage &sprite, const QPoint &position, bool copyAll)
{
    const QImage src = sheetWordsOf(sprite);
    if (copyAll) {
        // The copyAll path hands clipping to copyImageRect, so the null-sheet check below covers
        // only the row-drawing path.
        copyImageRect(sheet, src, position.x(), position.y(), 0, 0);
        return;
    }
    if (sheet.isNull())
        return;
    // The whole sheet is drawn as one band: rows 0 up to its height.
    drawSpriteRows(sheet.bits(), sheet.bytesPerLine(), sheet.size(), src, position, false, 0, sheet.height());
}

QImage renderSheetImage(const SettingsBase &settings, const SheetContent &sheet, WorkerPool *pool)
{
    if (!pool)
        pool = WorkerPool::global();
    // A null image with a non-empty size means allocation failed; an empty size gives a null image
    // that passes here and is rejected with Error at the end.
    QImage image(sheet.size, QImage::Format_ARGB32);
    if (image.isNull() && !sheet.size.isEmpty())
        throw OutOfMemoryError();
    // 39.37 inches per metre, rounded half up: 72 dpi gives floor(2834.64 + 0.5) = 2835 dots per
    // metre.
    const int dotsPerMetre = int(std::floor(settings.dpi() * 39.37 + 0.5));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);

    const bool polygon =
        settings.algorithmSettings()->algorithm() == AlgorithmSettingsEnums::Polygon;
    // Transparent sprite pixels may replace the sheet's only when sprites do not overlap (not
    // Polygon) and the background is not opaque; otherwise they would erase a neighbour's pixels
    // or punch holes into an opaque background.
    const bool copyAll = !(polygon || qAlpha(sheet.backgroundColor) == 255);

    // Painted in bands of rows side by side, every band drawing its sprites in placement
    // order, so sprites that overlap end as if painted one after the other.
    constexpr int kBandRows = 64;
    // Rounded up: a height of 130 gives (130 + 63) / 64 = 3 bands, the last covering rows 128 and
    // 129. A null image has height 0 and so no bands.
    const int bandCount = (image.height() + kBandRows - 1) / kBandRows;
    std::vector<QImage> sources(size_t(sheet.sprites.size()));
    std::vector<std::vector<int>> spritesOfBand(size_t(std::max(bandCount, 0)));
    for (qsizetype i = 0; i < sheet.sprites.size(); ++i) {
        const PlacedSpriteImage &sprite = sheet.sprites.at(i);
        const QRect target = QRect(sprite.position, sprite.image.size()).intersected(image.rect());
        if (target.isEmpty())
            continue;
        // Each sprite is listed under every band its clipped rectangle touches, e.g. rows 60 to 70
        // under bands 0 and 1. Indices are pushed in ascending order, so each band keeps placement
        // order.
        for (int band = target.top() / kBandRows; band <= target.bottom() / kBandRows; ++band)
            spritesOfBand[size_t(band)].push_back(int(i));
    }
    std::vector<int> indices(sources.size());
    std::iota(indices.begin(), indices.end(), 0);
    // Each sprite is converted once here, not once per band it touches; the band tasks below only
    // read sources[i].
    orderedBlockingMap(pool, indices,
                       [&](int i) { sources[size_t(i)] = sheetWordsOf(sheet.sprites.at(i).image); });
    std::vector<int> bands(spritesOfBand.size());
    std::iota(bands.begin(), bands.end(), 0);
    // bits() is taken once, before any task runs, so every band writes through the same pointer
    // and no task makes the image detach.
    uchar *bits = image.isNull() ? nullptr : image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    const QSize size = image.size();
    orderedBlockingMap(pool, bands, [&](int band) {
        const int first = band * kBandRows;
        // The last band stops at the image height.
        const int end = std::min(first + kBandRows, size.height());
        for (int y = first; y < end; ++y)
            std::fill_n(reinterpret_cast<QRgb *>(bits + y * bytesPerLine), size.width(), sheet.backgroundColor);
        // Later sprites in a band draw over earlier ones, so overlaps end as in sequential
        // painting.
        for (int i : spritesOfBand[size_t(band)])
            drawSpriteRows(bits, bytesPerLine, size, sources[size_t(i)], sheet.sprites.at(i).position, copyAll,
                           first, end);
    });

    if (settings.alphaHandling() == SettingsBaseEnums::ReduceBorderArtifacts) {
        const SpriteSettings &sprites = *settings.globalSpriteSettings();
        // Bleeding reaches trim margin plus extrude plus shape padding plus 2 pixels from the
        // sprite edges.
        const int distance =
            int(sprites.trimMargin() + sprites.extrude() + settings.shapePadding()) + 2;
        image = bleedIntoTransparentPixels(image, distance, false);
    }
    // A zero width or height, e.g. an empty sheet size, ends here as Error rather than as an empty
    // image.
    if (image.width() == 0 || image.height() == 0)
        throw Error(QCoreApplication::translate("ImageExporter", "Resulting image is empty."));
    return image;
}

QImage renderSheetImage(const SettingsBase &settings, const PackedTexture &texture, WorkerPool *pool)
{
    return renderSheetImage(settings, sheetContentOf(texture), pool);
}
