#include "polygon/PackableSprite.h"

#include "polygon/PolygonWithHoles.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "sprites/PolySprite.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

namespace PolygonPro {

namespace packable_sprite_detail {

void setCells(BitGrid &grid, int y, int from, int to)
{
    from = qMax(from, 0);
    to = qMin(to, grid.width());
    for (int x = from; x < to; ++x)
        grid.set(x, y);
}

// Row shifted towards higher columns by n (n may be negative: towards lower columns).
std::vector<quint64> shiftedRow(const quint64 *src, int words, int n)
{
    std::vector<quint64> out(size_t(words), 0);
    if (n >= 0) {
        const int ws = n / 64;
        const int bs = n % 64;
        for (int k = words - 1; k >= 0; --k) {
            quint64 v = 0;
            if (k - ws >= 0)
                v = src[k - ws] << bs;
            if (bs && k - ws - 1 >= 0)
                v |= src[k - ws - 1] >> (64 - bs);
            out[size_t(k)] = v;
        }
    } else {
        const int ws = (-n) / 64;
        const int bs = (-n) % 64;
        for (int k = 0; k < words; ++k) {
            quint64 v = 0;
            if (k + ws < words)
                v = src[k + ws] >> bs;
            if (bs && k + ws + 1 < words)
                v |= src[k + ws + 1] << (64 - bs);
            out[size_t(k)] = v;
        }
    }
    return out;
}

void maskRow(quint64 *row, int width, int words)
{
    for (int k = 0; k < words; ++k) {
        const int first = k * 64;
        if (first >= width)
            row[k] = 0;
        else if (width - first < 64)
            row[k] &= (quint64(1) << (width - first)) - 1;
    }
}

// Maximal runs of set cells of one row of `words` words, limited to `width` columns.
template<typename RunHandler>
void forEachRun(const quint64 *row, int width, RunHandler onRun)
{
    int x = 0;
    while (x < width) {
        while (x < width && !((row[x >> 6] >> (x & 63)) & 1u)) {
            if ((x & 63) == 0 && row[x >> 6] == 0)
                x += 64;
            else
                ++x;
        }
        if (x >= width)
            break;
        int end = x;
        while (end < width && ((row[end >> 6] >> (end & 63)) & 1u))
            ++end;
        onRun(x, end - x);
        x = end;
    }
}

void sortSpansLongestFirst(std::vector<Span> &spans)
{
    std::stable_sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.length > b.length; });
}

} // namespace packable_sprite_detail

PlacedRaster rasterizeShapes(const QList<PolygonWithHoles> &shapes)
{
    using namespace packable_sprite_detail;
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (const PolygonWithHoles &shape : shapes) {
        const QPolygon outline = shape.outline();
        for (const QPoint &p : outline) {
            minX = qMin(minX, p.x());
            minY = qMin(minY, p.y());
            maxX = qMax(maxX, p.x());
            maxY = qMax(maxY, p.y());
        }
    }
    PlacedRaster result;
    if (!(minX < maxX && minY < maxY))
        return result;
    result.origin = QPoint(minX, minY);
    result.raster = BitGrid(maxX - minX, maxY - minY);
    BitGrid &grid = result.raster;
    for (const PolygonWithHoles &shape : shapes) {
        QList<QPolygon> rings = OutOfMemorySafe::listOf({shape.outline()});
        rings += shape.holes();
        std::vector<double> crossings;
        for (int row = 0; row < grid.height(); ++row) {
            const double y = minY + row + 0.5;
            crossings.clear();
            for (const QPolygon &ring : rings) {
                const qsizetype n = ring.size();
                for (qsizetype i = 0; i < n; ++i) {
                    const QPoint p = ring[i];
                    const QPoint q = ring[(i + 1) % n];
                    if ((y >= p.y()) != (y >= q.y()))
                        crossings.push_back((y - p.y()) / double(q.y() - p.y()) * double(q.x() - p.x()) + p.x());
                }
            }
            std::sort(crossings.begin(), crossings.end());
            for (size_t k = 0; k + 1 < crossings.size(); k += 2)
                setCells(grid, row, int(std::ceil(crossings[k] - 0.5)) - minX,
                         int(std::ceil(crossings[k + 1] - 0.5)) - minX);
        }
        for (const QPolygon &ring : rings) {
            const qsizetype n = ring.size();
            for (qsizetype i = 0; i < n; ++i) {
                const QPoint p = ring[i];
                const QPoint q = ring[(i + 1) % n];
                if (p.x() == q.x() || p.y() == q.y())
                    continue;
                const double s = double(q.x() - p.x()) / double(q.y() - p.y());
                for (int r = qMin(p.y(), q.y()); r < qMax(p.y(), q.y()); ++r) {
                    if (r - minY < 0 || r - minY >= grid.height())
                        continue;
                    const double xa = p.x() + (r - p.y()) * s;
                    const double xb = p.x() + (r + 1 - p.y()) * s;
                    setCells(grid, r - minY, int(std::floor(qMin(xa, xb) + 1e-9)) - minX,
                             int(std::ceil(qMax(xa, xb) - 1e-9)) - minX);
                }
            }
        }
    }
    return result;
}

BitGrid dilateSquare(const BitGrid &raster, int r)
{
    using namespace packable_sprite_detail;
    if (r <= 0)
        return raster;
    BitGrid out(raster.width() + 2 * r, raster.height() + 2 * r);
    const int words = out.wordsPerRow();
    for (int y = 0; y < raster.height(); ++y)
        std::copy(raster.row(y), raster.row(y) + raster.wordsPerRow(), out.row(y));
    const int f = 2 * r + 1;
    for (int g = 1; g < f;) {
        const int n = qMin(g, f - g);
        for (int y = 0; y < raster.height(); ++y) {
            const std::vector<quint64> s = shiftedRow(out.row(y), words, n);
            for (int k = 0; k < words; ++k)
                out.row(y)[k] |= s[size_t(k)];
        }
        g = (f - g < g) ? f : 2 * g;
    }
    for (int g = 1; g < f;) {
        const int n = qMin(g, f - g);
        for (int y = out.height() - 1; y >= n; --y)
            for (int k = 0; k < words; ++k)
                out.row(y)[k] |= out.row(y - n)[k];
        g = (f - g < g) ? f : 2 * g;
    }
    return out;
}

PlacedRaster extrudeRaster(const PlacedRaster &input, int e, const QRect &frame)
{
    if (e == 0 || input.raster.isEmpty())
        return input;
    PlacedRaster out;
    out.raster = dilateSquare(input.raster, e);
    out.origin = input.origin - QPoint(e, e);
    for (int y = 0; y < out.raster.height(); ++y) {
        const int ay = out.origin.y() + y;
        const bool rowInside = ay >= frame.y() && ay < frame.y() + frame.height();
        for (int x = 0; x < out.raster.width(); ++x) {
            const int ax = out.origin.x() + x;
            if (!rowInside || ax < frame.x() || ax >= frame.x() + frame.width())
                out.raster.clear(x, y);
        }
    }
    return out;
}

BitGrid rotateQuarter(const BitGrid &raster)
{
    const int w = raster.width();
    const int h = raster.height();
    BitGrid out(h, w);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (raster.at(x, y))
                out.set(h - 1 - y, x);
    return out;
}

OrientedShape::OrientedShape(const BitGrid &raster, int padding, int rotation)
    : rotation(rotation)
    , padding(padding)
    , shape(raster)
    , paddedShape(dilateSquare(raster, padding))
{
    using namespace packable_sprite_detail;
    const int w = paddedShape.width();
    const int h = paddedShape.height();

    // Halo: clear cells with a set edge neighbour, in a frame one wider on every side.
    BitGrid framed(w + 2, h + 2);
    const int fw = framed.wordsPerRow();
    for (int y = 0; y < h; ++y) {
        std::vector<quint64> row(size_t(fw), 0);
        std::copy(paddedShape.row(y), paddedShape.row(y) + paddedShape.wordsPerRow(), row.begin());
        const std::vector<quint64> s = shiftedRow(row.data(), fw, 1);
        std::copy(s.begin(), s.end(), framed.row(y + 1));
    }
    halo.halo = BitGrid(w + 2, h + 2);
    for (int y = 0; y < h + 2; ++y) {
        const std::vector<quint64> left = shiftedRow(framed.row(y), fw, 1);
        const std::vector<quint64> right = shiftedRow(framed.row(y), fw, -1);
        quint64 *out = halo.halo.row(y);
        for (int k = 0; k < fw; ++k) {
            quint64 v = left[size_t(k)] | right[size_t(k)];
            if (y > 0)
                v |= framed.row(y - 1)[k];
            if (y + 1 < h + 2)
                v |= framed.row(y + 1)[k];
            out[k] = v & ~framed.row(y)[k];
        }
        maskRow(out, w + 2, fw);
    }
    halo.haloFromColumnZero = BitGrid(w + 1, h + 2);
    halo.haloCellsPerRow.resize(size_t(h + 2));
    halo.haloLeftColumn.resize(size_t(h + 2));
    for (int y = 0; y < h + 2; ++y) {
        const std::vector<quint64> s = shiftedRow(halo.halo.row(y), fw, -1);
        std::copy(s.begin(), s.begin() + halo.haloFromColumnZero.wordsPerRow(), halo.haloFromColumnZero.row(y));
        maskRow(halo.haloFromColumnZero.row(y), w + 1, halo.haloFromColumnZero.wordsPerRow());
        int count = 0;
        for (int k = 0; k < fw; ++k)
            count += std::popcount(halo.halo.row(y)[k]);
        halo.haloCellsPerRow[size_t(y)] = count;
        halo.haloLeftColumn[size_t(y)] = halo.halo.at(0, y) ? 1 : 0;
    }

    hash = paddedShape.hash();

    longestSpanPerRow.assign(size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        forEachRun(paddedShape.row(y), w, [&](int x, int length) {
            spans.push_back({y, x, length});
            longestSpanPerRow[size_t(y)] = qMax(longestSpanPerRow[size_t(y)], length);
        });
    }
    sortSpansLongestFirst(spans);
    rowOrder.resize(size_t(h));
    for (int y = 0; y < h; ++y)
        rowOrder[size_t(y)] = y;
    std::stable_sort(rowOrder.begin(), rowOrder.end(), [this](int a, int b) {
        return longestSpanPerRow[size_t(a)] > longestSpanPerRow[size_t(b)];
    });

    const int bandSizes[2] = {8, 64};
    const int words = paddedShape.wordsPerRow();
    std::vector<quint64> band(size_t(qMax(words, 1)));
    for (int b = 0; b < 2; ++b) {
        const int size = bandSizes[b];
        blockSpans[b].resize(size_t(size));
        for (int j = 0; j < size; ++j) {
            std::vector<Span> &list = blockSpans[b][size_t(j)];
            for (int k = 0; j + size * (k + 1) <= h; ++k) {
                std::fill(band.begin(), band.end(), ~quint64(0));
                for (int r = j + size * k; r < j + size * k + size; ++r)
                    for (int i = 0; i < words; ++i)
                        band[size_t(i)] &= paddedShape.row(r)[i];
                forEachRun(band.data(), w, [&](int x, int length) { list.push_back({k, x, length}); });
            }
            sortSpansLongestFirst(list);
        }
    }
}

PackableSprite::PackableSprite(const PolySprite *sprite, int shapePadding, bool allowRotation, bool counterClockwise)
    : sprite(sprite)
{
    const int e = sprite->extrude();
    const QSize untrimmed = sprite->untrimmedSize();
    const QRect trim = sprite->trimRect();
    const QRect frame = trim.adjusted(-e, -e, e, e);
    const QList<PolygonWithHoles> shapes = sprite->shapes();
    const PlacedRaster raster = extrudeRaster(rasterizeShapes(shapes), e, frame);
    if (raster.raster.isEmpty())
        return;
    const qint64 cells = raster.raster.count();
    if (cells == 0)
        return;
    pixelCount = int(qMin<qint64>(cells, 2147483647));
    orientations.emplace_back(raster.raster, shapePadding, 0);
    frameOffsets.push_back(frame.topLeft() - raster.origin);
    originOffsets.push_back(-raster.origin);

    if (!allowRotation || frame.width() == frame.height())
        return;
    if (raster.origin != frame.topLeft() || raster.raster.width() != frame.width()
        || raster.raster.height() != frame.height())
        return;
    if (shapes.size() != 1 || !shapes.front().holes().isEmpty())
        return;
    const QRect bounds = shapes.front().outline().boundingRect();
    if (bounds.left() != trim.left() || bounds.top() != trim.top() || bounds.right() != trim.x() + trim.width()
        || bounds.bottom() != trim.y() + trim.height())
        return;
    if (qAbs(polygonDoubledArea(shapes.front().outline())) != 2 * qint64(trim.width()) * trim.height())
        return;
    const int rotation = counterClockwise ? 270 : 90;
    orientations.emplace_back(rotateQuarter(raster.raster), shapePadding, rotation);
    frameOffsets.push_back(QPoint(0, 0));
    const int a = trim.x() - e;
    const int b = trim.y() - e;
    if (rotation == 90)
        originOffsets.push_back(-QPoint(untrimmed.height() - e - trim.y() - trim.height(), a));
    else
        originOffsets.push_back(-QPoint(b, untrimmed.width() - e - trim.x() - trim.width()));
}

int PackableSprite::tallestPaddedHeight() const
{
    int h = 0;
    for (const OrientedShape &o : orientations)
        h = qMax(h, o.paddedShape.height());
    return h;
}

int PackableSprite::widestPaddedWidth() const
{
    int w = 0;
    for (const OrientedShape &o : orientations)
        w = qMax(w, o.paddedShape.width());
    return w;
}

int PackableSprite::longestSpan() const
{
    int l = 0;
    for (const OrientedShape &o : orientations)
        if (!o.spans.empty())
            l = qMax(l, o.spans.front().length);
    return l;
}

int minimumSheetWidth(const std::vector<const PackableSprite *> &sprites)
{
    int result = 0;
    for (const PackableSprite *s : sprites) {
        if (s->isEmpty())
            continue;
        int narrowest = INT_MAX;
        for (const OrientedShape &o : s->orientations)
            narrowest = qMin(narrowest, o.shape.width());
        result = qMax(result, narrowest);
    }
    return result;
}

int tallestPaddedShape(const std::vector<const PackableSprite *> &sprites)
{
    int result = 0;
    for (const PackableSprite *s : sprites)
        result = qMax(result, s->tallestPaddedHeight());
    return result;
}

} // namespace PolygonPro
