/*
 * Scales sprite images. scaleSprite rounds the target size from factor, rejects sprites whose
 * trimmed size would exceed maxSize, and dispatches by scale mode: Smooth through SmoothScaler,
 * Fast through QImage::scaled, or the pixel-art magnifiers Scale2x, Scale3x, Scale4x (Scale2x
 * twice), Eagle and hq2x. The magnifiers other than hq2x share magnify, which converts the source
 * and walks 3 × 3 neighbourhoods with edge pixels repeated; hq2x filters colour and alpha in
 * separate passes and recombines them.
 */
#include "qrv_tools/lib_imageio/SpriteScaling.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/lib_imageio/ArgbPixels.h"
#include "qrv_tools/lib_imageio/Hq2xFilter.h"
#include "qrv_tools/lib_imageio/ImageCreation.h"
#include "qrv_tools/lib_imageio/ImageTrim.h"
#include "qrv_tools/lib_imageio/SmoothScaler.h"
#include "settings/SettingsEnums.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

int roundedSide(double value)
{
    // Rounds half up and caps at INT_MAX: 10 × 1.25 = 12.5 gives 13.
    return int(std::min(std::floor(value + 0.5), double(INT_MAX)));
}

inline const quint32 *line(const QImage &image, int y)
{
    return reinterpret_cast<const quint32 *>(image.constScanLine(y));
}

// Walks every source pixel with its clamped 3 × 3 neighbourhood n[0..8] (row by row, n[4] the
// pixel) and hands the factor × factor output rows of its block to writeBlock.
template<int Factor, typename Emit>
QImage magnify(const QImage &source, Emit writeBlock)
{
    // Palette or grey sprites would otherwise be compared and copied as raw bytes.
    const QImage src = convertedOrThrow(source);
    const int w = src.width();
    const int h = src.height();
    // Null either for an empty source, returned as it is, or for a failed allocation of a
    // non-empty one, which throws.
    QImage out(w * Factor, h * Factor, QImage::Format_ARGB32);
    if (out.isNull()) {
        if (w > 0 && h > 0)
            throw OutOfMemoryError();
        return out;
    }
    for (int y = 0; y < h; ++y) {
        // Rows above and below are clamped, so edge pixels see themselves as their missing
        // neighbours.
        const quint32 *rows[3] = {line(src, std::max(y - 1, 0)), line(src, y), line(src, std::min(y + 1, h - 1))};
        quint32 *outRows[Factor];
        for (int r = 0; r < Factor; ++r)
            outRows[r] = reinterpret_cast<quint32 *>(out.scanLine(Factor * y + r));
        for (int x = 0; x < w; ++x) {
            const int xl = std::max(x - 1, 0);
            const int xr = std::min(x + 1, w - 1);
            const quint32 n[9] = {rows[0][xl], rows[0][x], rows[0][xr], rows[1][xl], rows[1][x],
                                  rows[1][xr], rows[2][xl], rows[2][x], rows[2][xr]};
            quint32 *block[Factor];
            for (int r = 0; r < Factor; ++r)
                block[r] = outRows[r] + Factor * x;
            writeBlock(n, block);
        }
    }
    return out;
}

// One hq2x pass over opaque colour; alpha of every output word is 255.
std::vector<quint32> hq2xColor(const std::vector<quint32> &words, int w, int h)
{
    // Four output words per input word, as hq2xScale writes a 2w × 2h result.
    std::vector<quint32> out(size_t(w) * size_t(h) * 4, 0);
    hq2xScale(words.data(), out.data(), w, h);
    for (quint32 &p : out)
        p |= 0xFF000000u;
    return out;
}

} // namespace

QImage scale2x(const QImage &image)
{
    return magnify<2>(image, [](const quint32 *n, quint32 **block) {
        // a, c, b and d are the top, left, right and bottom neighbours. A corner takes the colour
        // of its two adjacent neighbours when they match each other and differ from the opposite
        // ones; otherwise it keeps the centre.
        const quint32 a = n[1], c = n[3], p = n[4], b = n[5], d = n[7];
        block[0][0] = (c == a && c != d && a != b) ? a : p;
        block[0][1] = (a == b && a != c && b != d) ? b : p;
        block[1][0] = (d == c && d != b && c != a) ? c : p;
        block[1][1] = (b == d && b != a && d != c) ? d : p;
    });
}

QImage scale3x(const QImage &image)
{
    return magnify<3>(image, [](const quint32 *n, quint32 **block) {
        const quint32 a = n[0], b = n[1], c = n[2], d = n[3], e = n[4], f = n[5], g = n[6], h = n[7], i = n[8];
        // When top equals bottom or left equals right, the whole 3 × 3 block is the centre colour.
        if (b == h || d == f) {
            for (int r = 0; r < 3; ++r)
                block[r][0] = block[r][1] = block[r][2] = e;
            return;
        }
        block[0][0] = d == b ? d : e;
        block[0][1] = ((d == b && e != c) || (b == f && e != a)) ? b : e;
        block[0][2] = b == f ? f : e;
        block[1][0] = ((d == b && e != g) || (d == h && e != a)) ? d : e;
        block[1][1] = e;
        block[1][2] = ((b == f && e != i) || (h == f && e != c)) ? f : e;
        block[2][0] = d == h ? d : e;
        block[2][1] = ((d == h && e != i) || (h == f && e != g)) ? h : e;
        block[2][2] = h == f ? f : e;
    });
}

QImage scale4x(const QImage &image)
{
    // Two passes give 4w × 4h.
    return scale2x(scale2x(image));
}

QImage scaleEagle2x(const QImage &image)
{
    return magnify<2>(image, [](const quint32 *n, quint32 **block) {
        const quint32 a = n[0], b = n[1], c = n[2], d = n[3], e = n[4], f = n[5], g = n[6], h = n[7], i = n[8];
        // A corner takes the colour of the diagonal neighbour when it equals both edge neighbours
        // beside it; otherwise the centre.
        block[0][0] = (a == d && a == b) ? a : e;
        block[0][1] = (b == c && c == f) ? c : e;
        block[1][0] = (g == d && g == h) ? g : e;
        block[1][1] = (i == f && h == i) ? i : e;
    });
}

QImage scaleHq2x(const QImage &image)
{
    const QImage src = convertedOrThrow(image);
    const int w = src.width();
    const int h = src.height();
    // Starts transparent; an empty source returns this image unfilled.
    QImage out = newTransparentImage(2 * w, 2 * h);
    if (out.isNull() || w == 0 || h == 0)
        return out;
    std::vector<quint32> colour(size_t(w) * size_t(h));
    std::vector<quint32> alpha(colour.size());
    for (int y = 0; y < h; ++y) {
        const quint32 *in = line(src, y);
        for (int x = 0; x < w; ++x) {
            const quint32 p = in[x];
            const quint32 a = p >> 24;
            // Colour of fully transparent pixels is zeroed so hidden RGB does not shape visible
            // edges; alpha is fed as an opaque grey with a in all three channels.
            colour[size_t(y) * w + x] = a == 0 ? 0 : p & 0x00FFFFFFu;
            alpha[size_t(y) * w + x] = 0xFF000000u | (a << 16) | (a << 8) | a;
        }
    }
    const std::vector<quint32> colourOut = hq2xColor(colour, w, h);
    const std::vector<quint32> alphaOut = hq2xColor(alpha, w, h);
    const int ow = 2 * w;
    for (int y = 0; y < 2 * h; ++y) {
        quint32 *o = reinterpret_cast<quint32 *>(out.scanLine(y));
        const size_t base = size_t(y) * ow;
        for (int x = 0; x < ow; ++x)
            o[x] = (colourOut[base + x] & 0x00FFFFFFu) | (((alphaOut[base + x] >> 16) & 0xFF) << 24);
    }
    return out;
}

QImage scaleSmooth(const QImage &image, int width, int height)
{
    SmoothScaler scaler;
    return scaler.scaleImageSmooth(image, width, height);
}

QImage scaleSprite(QImage image, double factor, int scaleMode, QSize maxSize)
{
    const int targetWidth = roundedSide(image.width() * factor);
    const int targetHeight = roundedSide(image.height() * factor);
    // For Smooth and Fast a factor of 1 returns the image untouched, and a size that rounds to 0
    // (width 1 × 0.4) gives a 1 × 1 transparent image.
    if (scaleMode == Smooth || scaleMode == Fast) {
        if (factor == 1.0)
            return image;
        if (targetWidth <= 0 || targetHeight <= 0)
            return newTransparentImage(1, 1);
    }

    // Only the trimmed sprite must fit: 1200 wide at factor 2 exceeds 2048, but with 1000 visible
    // pixels 2000 fits and no error is thrown.
    if (maxSize.isValid() && (targetWidth > maxSize.width() || targetHeight > maxSize.height())) {
        // Only the visible part has to fit; the transparent border is trimmed later anyway.
        QPoint offset;
        const QImage trimmed = trimImage(image, 1, 0, 1, 1, offset, false);
        const int w = roundedSide(float(trimmed.width() * factor));
        const int h = roundedSide(float(trimmed.height() * factor));
        if (w > maxSize.width() || h > maxSize.height())
            throw Error(QCoreApplication::translate("QCoreApplication", "Scaled sprite exceeds maximum texture size"));
    }

    QImage result;
    switch (scaleMode) {
    case Smooth:
        result = scaleSmooth(image, targetWidth, targetHeight);
        break;
    case Fast:
        result = image.scaled(targetWidth, targetHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (result.isNull() && !image.isNull())
            throw OutOfMemoryError();
        break;
    case Scale2x:
        result = scale2x(image);
        break;
    case Scale3x:
        result = scale3x(image);
        break;
    case Scale4x:
        result = scale4x(image);
        break;
    case Eagle:
        result = scaleEagle2x(image);
        break;
    case Hq2x:
        result = scaleHq2x(image);
        break;
    // Any other mode leaves result null before the final conversion.
    default:
        break;
    }
    // Every mode's result passes through convertedOrThrow, the same conversion the magnifiers
    // apply to their input.
    return convertedOrThrow(result);
}
