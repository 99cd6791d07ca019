/*
 * Resamples with fixed-point tables. scaleImageSmooth first builds, per target column and row, the
 * first source pixel and a weight (fillSources, fillWeights), keeps them in mTables, then walks
 * every target pixel on one of four paths chosen by which axes grow: bilinear blending on 16-bit
 * lanes, a box sum along the shrunk axis interpolated along the grown one, or box sums on both
 * axes. All averaging happens on premultiplied words, converted to straight ARGB32 at the end.
 */
#include "qrv_tools/lib_imageio/SmoothScaler.h"

#include "qrv_tools/core/Error.h"

#include <algorithm>

namespace {

constexpr int kUnit = 16384; // 1.0 in the reduction weights
constexpr quint64 kLaneMask = 0x00FF00FF00FF00FFull;

// Spreads B, R, G, A into four 16-bit lanes so one multiply blends all channels.
inline quint64 spread(quint32 p)
{
    const quint64 v = p;
    // Bytes of 0xAARRGGBB land at bits 0, 16, 32 and 48 as B, R, G, A: the shift moves A and G up
    // 24 bits and the mask keeps bytes 0, 2, 4 and 6, leaving 8 spare bits above each channel.
    return (v | (v << 24)) & kLaneMask;
}

inline quint32 fold(quint64 t)
{
    // Bytes 1 and 3 are zero after the mask, so shifting G and A back down by 24 and OR-ing
    // restores 0xAARRGGBB; the cast drops the high half.
    return quint32(t | (t >> 24));
}

inline quint64 blendSpread(quint64 p, quint64 q, int w)
{
    // w is q's share in 1/256 (0 to 256); a lane's sum stays below 65536. Example: lanes 100 and
    // 200 with w = 64 give (100 × 192 + 200 × 64) >> 8 = 125; the mask clears bits shifted into
    // the gaps.
    return ((p * quint64(256 - w) + q * quint64(w)) >> 8) & kLaneMask;
}

inline quint32 blend(quint32 p, quint32 q, int w)
{
    return fold(blendSpread(spread(p), spread(q), w));
}

inline quint32 pack(quint32 a, quint32 r, quint32 g, quint32 b)
{
    return ((a & 0xFF) << 24) | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}

// Weighted sum along one axis: the first, partly covered pixel, whole pixels, then the rest.
// Each channel sums to at most 255 × 16384.
struct BoxSum
{
    int a = 0, r = 0, g = 0, b = 0;

    void add(quint32 p, int w)
    {
        a += int(p >> 24) * w;
        r += int((p >> 16) & 0xFF) * w;
        g += int((p >> 8) & 0xFF) * w;
        b += int(p & 0xFF) * w;
    }

    BoxSum(const quint32 *p, int entry, qsizetype step)
    {
        // The first pixel takes firstWeight, whole pixels take unitWeight, and the last takes what
        // remains, so weights sum to exactly kUnit. Example, 3 columns to 2: target 1 takes 5461
        // of column 1 and 10923 of column 2.
        const int firstWeight = entry & 0xFFFF;
        const int unitWeight = entry >> 16;
        add(*p, firstWeight);
        int j = kUnit - firstWeight;
        while (j > unitWeight) {
            p += step;
            add(*p, unitWeight);
            j -= unitWeight;
        }
        p += step;
        add(*p, j);
    }

    void lerp(const BoxSum &next, int w)
    {
        // Interpolates two finished box sums by w/256 towards the next column or row.
        a = (a * (256 - w) + next.a * w) >> 8;
        r = (r * (256 - w) + next.r * w) >> 8;
        g = (g * (256 - w) + next.g * w) >> 8;
        b = (b * (256 - w) + next.b * w) >> 8;
    }

    // Shifting by 14 divides by kUnit, the total weight of a sum.
    quint32 pixel() const { return pack(a >> 14, r >> 14, g >> 14, b >> 14); }
};

// First contributing source index per target index, in 16.16 fixed point.
template<typename Store>
void fillSources(int s, int d, bool up, Store store)
{
    // On a grown axis, target centres map back half a pixel: for s = 2, d = 4 the positions are
    // −0.25, 0.25, 0.75, 1.25, giving sources 0, 0, 0, 1 after clamping negatives to 0.
    qint64 val = up ? (qint64(s) * 32768) / d - 32768 : 0;
    const qint64 inc = (qint64(s) << 16) / d;
    for (int i = 0; i < d; ++i) {
        store(i, int(std::max<qint64>(0, val >> 16)));
        val += inc;
    }
}

void fillWeights(int s, int d, bool up, int *weights)
{
    const qint64 inc = (qint64(s) << 16) / d;
    if (up) {
        qint64 val = (qint64(s) * 32768) / d - 32768;
        for (int i = 0; i < d; ++i) {
            // The weight is the fractional byte of the position; for the s = 2, d = 4 example the
            // weights are 0, 64, 192 and 0.
            const int pos = qint32(val >> 16);
            // The last source pixel is never interpolated towards one beyond the edge.
            weights[i] = (pos < 0 || pos >= s - 1) ? 0 : int((val >> 8) & 0xFF);
            val += inc;
        }
        return;
    }
    // Rounded up share of one whole source pixel in a target pixel: 3 → 2 gives ceil(2 × 16384 /
    // 3) = 10923.
    const int unitWeight = int((qint64(d) * kUnit + s - 1) / s);
    qint64 val = 0;
    for (int i = 0; i < d; ++i) {
        // The uncovered part of the first source pixel scales unitWeight: a position of 1.5 gives
        // (32768 × 10923) >> 16 = 5461.
        const int firstWeight = int(((65536 - (val & 0xFFFF)) * unitWeight) >> 16);
        weights[i] = firstWeight | (unitWeight << 16);
        val += inc;
    }
}

} // namespace

SmoothScaler::SmoothScaler() = default;
SmoothScaler::~SmoothScaler() = default;

QImage SmoothScaler::scaleImageSmooth(QImage source, int dw, int dh)
{
    // A size below 1 or a null source yields a null image, not an exception.
    if (source.isNull() || dw < 1 || dh < 1)
        return QImage();
    const int sw = source.width();
    const int sh = source.height();
    if ((dw == sw && dh == sh) || sw == 0 || sh == 0)
        return source;

    // Premultiplied so fully transparent pixels add nothing to colour sums; a null src or target
    // means an allocation failed.
    const QImage src = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage target(dw, dh, QImage::Format_ARGB32_Premultiplied);
    if (src.isNull() || target.isNull())
        throw OutOfMemoryError(QStringLiteral("Not enough memory to scale image."));

    // Stride counted in 32-bit pixels, since the tables and the loop index quint32 words.
    const qsizetype srcStride = src.bytesPerLine() / 4;
    const quint32 *srcBits = reinterpret_cast<const quint32 *>(src.constBits());

    auto tables = std::make_unique<ScaleTables>();
    tables->sourceHeight = sh;
    tables->sourceWidth = sw;
    // Bit set when the axis grows or keeps its size: 100 × 50 to 200 × 25 gives mask 1.
    tables->enlargeMask = (dw >= sw ? 1 : 0) | (dh >= sh ? 2 : 0);
    const bool upX = tables->enlargeMask & 1;
    const bool upY = tables->enlargeMask & 2;
    tables->columnSources = std::make_unique<int[]>(dw + 1);
    tables->rowSources = std::make_unique<const quint32 *[]>(dh + 1);
    tables->columnWeights = std::make_unique<int[]>(dw);
    tables->rowWeights = std::make_unique<int[]>(dh);
    int *columnSources = tables->columnSources.get();
    const quint32 **rowSources = tables->rowSources.get();
    fillSources(sw, dw, upX, [&](int i, int c) { columnSources[i] = c; });
    fillSources(sh, dh, upY, [&](int i, int r) { rowSources[i] = srcBits + r * srcStride; });
    fillWeights(sw, dw, upX, tables->columnWeights.get());
    fillWeights(sh, dh, upY, tables->rowWeights.get());
    mTables = std::move(tables);

    const int *columnWeights = mTables->columnWeights.get();
    const int *rowWeights = mTables->rowWeights.get();
    const int mode = mTables->enlargeMask;
    for (int y = 0; y < dh; ++y) {
        quint32 *out = reinterpret_cast<quint32 *>(target.scanLine(y));
        const quint32 *row = rowSources[y];
        const int ye = rowWeights[y];
        for (int x = 0; x < dw; ++x) {
            const quint32 *p = row + columnSources[x];
            const int xe = columnWeights[x];
            // Both axes grow: bilinear. Neighbours right and below are read only with a non-zero
            // weight, which fillWeights gives only when the pixel is not the last on that axis.
            switch (mode) {
            case 3:
                if (ye > 0 && xe > 0) {
                    const quint64 top = blendSpread(spread(p[0]), spread(p[1]), xe);
                    const quint64 bottom = blendSpread(spread(p[srcStride]), spread(p[srcStride + 1]), xe);
                    out[x] = fold(blendSpread(top, bottom, ye));
                } else if (ye > 0) {
                    out[x] = blend(p[0], p[srcStride], ye);
                } else if (xe > 0) {
                    out[x] = blend(p[0], p[1], xe);
                } else {
                    out[x] = p[0];
                }
                break;
            // Width grows, height shrinks: ye is a box entry walked down the column (step
            // srcStride), xe blends towards the next column's sum.
            case 1: {
                BoxSum s(p, ye, srcStride);
                if (xe > 0)
                    s.lerp(BoxSum(p + 1, ye, srcStride), xe);
                out[x] = s.pixel();
                break;
            }
            // Height grows, width shrinks: the box walks along the row, ye blends towards the next
            // row's sum.
            case 2: {
                BoxSum s(p, xe, 1);
                if (ye > 0)
                    s.lerp(BoxSum(p + srcStride, xe, 1), ye);
                out[x] = s.pixel();
                break;
            }
            // Both shrink: each row's box sum is scaled down by 16, weighted by the row's share
            // and summed, so the final shift of 24 equals 14 + 14 − 4.
            default: {
                // A full-scale sum is 255 × 16384 × 16384 / 16 = 4,278,190,080: unsigned 32 bits.
                const int wy = ye & 0xFFFF;
                const int cy = ye >> 16;
                quint32 a = 0, r = 0, g = 0, b = 0;
                auto addRow = [&](const quint32 *rowStart, int w) {
                    const BoxSum s(rowStart, xe, 1);
                    a += quint32(s.a >> 4) * quint32(w);
                    r += quint32(s.r >> 4) * quint32(w);
                    g += quint32(s.g >> 4) * quint32(w);
                    b += quint32(s.b >> 4) * quint32(w);
                };
                addRow(p, wy);
                int j = kUnit - wy;
                while (j > cy) {
                    p += srcStride;
                    addRow(p, cy);
                    j -= cy;
                }
                p += srcStride;
                addRow(p, j);
                out[x] = pack(a >> 24, r >> 24, g >> 24, b >> 24);
                break;
            }
            }
        }
    }
    // Back to straight alpha, the format promised to callers.
    target.convertTo(QImage::Format_ARGB32);
    return target;
}
