#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/PvrtcCodec.h"

#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/BlockTasks.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/GpuTextureFormat.h"

#include <QThread>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cmath>
#include <thread>
#include <vector>

namespace GpuTexture {

namespace pvrtccodec {

// A block colour as the decoder sees it: red, green, blue in 5 bits, alpha in 4.
struct PvrtcColour
{
    int c[4];
};

struct PvrtcLayout
{
    bool twoBpp;
    bool secondGeneration;
    bool alpha;
    int blockW;
    int blockH;
    int blocksX;
    int blocksY;
    bool morton;

    PvrtcLayout(quint64 pvr, int width, int height)
    {
        twoBpp = pvr == PvrPVRTCI_2BPP_RGB || pvr == PvrPVRTCI_2BPP_RGBA || pvr == PvrPVRTCII_2BPP;
        secondGeneration = pvr == PvrPVRTCII_2BPP || pvr == PvrPVRTCII_4BPP;
        alpha = pvr != PvrPVRTCI_2BPP_RGB && pvr != PvrPVRTCI_4BPP_RGB;
        blockW = twoBpp ? 8 : 4;
        blockH = 4;
        blocksX = (width + blockW - 1) / blockW;
        blocksY = (height + blockH - 1) / blockH;
        if (!secondGeneration) {  // the format's minimum, as levelByteSize counts it
            blocksX = std::max(blocksX, 2);
            blocksY = std::max(blocksY, 2);
        }
        morton = (blocksX & (blocksX - 1)) == 0 && (blocksY & (blocksY - 1)) == 0;
    }

    qsizetype offset(int bx, int by) const
    {
        if (!morton)
            return (qsizetype(by) * blocksX + bx) * 8;
        qsizetype index = 0;
        int shift = 0;
        int x = bx, y = by, minDim = std::min(blocksX, blocksY);
        for (int bit = 1; bit < minDim; bit <<= 1) {
            index |= qsizetype(y & 1) << shift++;
            index |= qsizetype(x & 1) << shift++;
            x >>= 1;
            y >>= 1;
        }
        index |= qsizetype(blocksX > blocksY ? x : y) << shift;
        return index * 8;
    }
};

inline int wrapIndex(int v, int n) { return ((v % n) + n) % n; }

PvrtcColour unpackColourA(quint32 word, bool opaque)
{
    if (opaque) {
        const int b4 = word >> 1 & 15;
        return {{int(word >> 10 & 31), int(word >> 5 & 31), b4 << 1 | b4 >> 3, 15}};
    }
    const int r = word >> 8 & 15, g = word >> 4 & 15, b = word >> 1 & 7;
    return {{r << 1 | r >> 3, g << 1 | g >> 3, b << 2 | b >> 1, int(word >> 12 & 7) << 1}};
}

PvrtcColour unpackColourB(quint32 word, bool opaque)
{
    if (opaque)
        return {{int(word >> 26 & 31), int(word >> 21 & 31), int(word >> 16 & 31), 15}};
    const int r = word >> 24 & 15, g = word >> 20 & 15, b = word >> 16 & 15;
    return {{r << 1 | r >> 3, g << 1 | g >> 3, b << 1 | b >> 3, int(word >> 28 & 7) << 1}};
}

// Colours quantised to what the block can hold; packs them into the colour word.
quint32 packColours(const int *a8, const int *b8, bool aOpaque, bool bOpaque, bool secondGen,
                    PvrtcColour &a, PvrtcColour &b)
{
    auto q = [](int v, int bits) { return (std::clamp(v, 0, 255) * ((1 << bits) - 1) + 127) / 255; };
    quint32 word = 0;
    if (aOpaque)
        word |= quint32(q(a8[0], 5)) << 10 | quint32(q(a8[1], 5)) << 5 | quint32(q(a8[2], 4)) << 1;
    else
        word |= quint32(q(a8[3], 3)) << 12 | quint32(q(a8[0], 4)) << 8 | quint32(q(a8[1], 4)) << 4
                | quint32(q(a8[2], 3)) << 1;
    if (bOpaque)
        word |= quint32(q(b8[0], 5)) << 26 | quint32(q(b8[1], 5)) << 21 | quint32(q(b8[2], 5)) << 16;
    else
        word |= quint32(q(b8[3], 3)) << 28 | quint32(q(b8[0], 4)) << 24 | quint32(q(b8[1], 4)) << 20
                | quint32(q(b8[2], 4)) << 16;
    if (bOpaque)
        word |= 0x80000000u;
    if (aOpaque && !secondGen)
        word |= 0x8000u;
    a = unpackColourA(word, aOpaque);
    b = unpackColourB(word, bOpaque);
    return word;
}

struct PvrtcGrid
{
    PvrtcLayout layout;
    std::vector<PvrtcColour> a, b;
    std::vector<quint32> colourWords;

    explicit PvrtcGrid(const PvrtcLayout &l)
        : layout(l), a(size_t(l.blocksX) * l.blocksY), b(a.size()), colourWords(a.size())
    {
    }

    // Interpolated colours A and B at pixel (x, y), each channel times 16.
    void interpolate(int x, int y, int outA[4], int outB[4]) const
    {
        const int bw = layout.blockW, bh = layout.blockH;
        const int fx = x - bw / 2, fy = y - bh / 2;
        const int bx0 = fx >= 0 ? fx / bw : -((-fx + bw - 1) / bw);
        const int by0 = fy >= 0 ? fy / bh : -((-fy + bh - 1) / bh);
        const int tx = fx - bx0 * bw, ty = fy - by0 * bh;
        const int x0 = wrapIndex(bx0, layout.blocksX), x1 = wrapIndex(bx0 + 1, layout.blocksX);
        const int y0 = wrapIndex(by0, layout.blocksY), y1 = wrapIndex(by0 + 1, layout.blocksY);
        const size_t p = size_t(y0) * layout.blocksX + x0, qq = size_t(y0) * layout.blocksX + x1;
        const size_t r = size_t(y1) * layout.blocksX + x0, s = size_t(y1) * layout.blocksX + x1;
        const int wp = (bw - tx) * (bh - ty), wq = tx * (bh - ty), wr = (bw - tx) * ty, ws = tx * ty;
        const int scale = bw * bh / 16;
        for (int c = 0; c < 4; ++c) {
            outA[c] = (a[p].c[c] * wp + a[qq].c[c] * wq + a[r].c[c] * wr + a[s].c[c] * ws) / scale;
            outB[c] = (b[p].c[c] * wp + b[qq].c[c] * wq + b[r].c[c] * wr + b[s].c[c] * ws) / scale;
        }
    }
};

// Colour at modulation weight w (0..8) from interpolated A and B (times 16), in 8-bit RGBA.
inline void blendPvrtc(const int *ia, const int *ib, int w, int *out)
{
    for (int c = 0; c < 4; ++c) {
        const int v = ia[c] * (8 - w) + ib[c] * w;  // times 128
        const int maxv = c == 3 ? 15 : 31;
        out[c] = (v * 255 + maxv * 64) / (maxv * 128);
    }
}

inline int pvrtcError(const int *px, const int *col, bool alpha)
{
    int e = 0;
    for (int c = 0; c < 3; ++c)
        e += (px[c] - col[c]) * (px[c] - col[c]);
    if (alpha)
        e += (px[3] - col[3]) * (px[3] - col[3]);
    return e;
}

const int kWeights4[4] = {0, 3, 5, 8};

// Best modulation value for one pixel; returns its error.
int bestModulation(const PvrtcGrid &grid, const int *px, int x, int y, int *value)
{
    int ia[4], ib[4];
    grid.interpolate(x, y, ia, ib);
    const int count = grid.layout.twoBpp ? 2 : 4;
    int best = INT_MAX;
    for (int m = 0; m < count; ++m) {
        int col[4];
        blendPvrtc(ia, ib, grid.layout.twoBpp ? m * 8 : kWeights4[m], col);
        const int e = pvrtcError(px, col, grid.layout.alpha);
        if (e < best) {
            best = e;
            *value = m;
        }
    }
    return best;
}

void readPixel(const uchar *rgba, int width, int height, int x, int y, bool alpha, int *px)
{
    const uchar *p = rgba + (qsizetype(std::min(y, height - 1)) * width + std::min(x, width - 1)) * 4;
    px[0] = p[0];
    px[1] = p[1];
    px[2] = p[2];
    px[3] = alpha ? p[3] : 255;
}

// Bilinear weight (0..1) of block (bx, by) at pixel (x, y), as PvrtcGrid::interpolate uses it.
double blockWeight(const PvrtcLayout &layout, int bx, int by, int x, int y)
{
    const int bw = layout.blockW, bh = layout.blockH;
    const int fx = x - bw / 2, fy = y - bh / 2;
    const int bx0 = fx >= 0 ? fx / bw : -((-fx + bw - 1) / bw);
    const int by0 = fy >= 0 ? fy / bh : -((-fy + bh - 1) / bh);
    const int tx = fx - bx0 * bw, ty = fy - by0 * bh;
    double wx = 0, wy = 0;
    if (wrapIndex(bx0, layout.blocksX) == bx)
        wx += double(bw - tx) / bw;
    if (wrapIndex(bx0 + 1, layout.blocksX) == bx)
        wx += double(tx) / bw;
    if (wrapIndex(by0, layout.blocksY) == by)
        wy += double(bh - ty) / bh;
    if (wrapIndex(by0 + 1, layout.blocksY) == by)
        wy += double(ty) / bh;
    return wx * wy;
}

// Colours A and B of block (bx, by), in 8 bits, that fit the pixels it influences best in the
// least-squares sense, with every pixel's modulation and the other blocks' colours held.
// False when the system is singular (all pixels on one colour).
bool leastSquaresColours(const PvrtcGrid &grid, const uchar *rgba, int width, int height, int bx,
                         int by, int *a8, int *b8)
{
    const PvrtcLayout &layout = grid.layout;
    const int bw = layout.blockW, bh = layout.blockH;
    const size_t n = size_t(by) * layout.blocksX + bx;
    double saa = 0, sab = 0, sbb = 0, sar[4] = {0, 0, 0, 0}, sbr[4] = {0, 0, 0, 0};
    for (int y = by * bh - bh / 2; y < by * bh + bh + bh / 2; ++y)
        for (int x = bx * bw - bw / 2; x < bx * bw + bw + bw / 2; ++x) {
            const int wx = wrapIndex(x, layout.blocksX * bw);
            const int wy = wrapIndex(y, layout.blocksY * bh);
            int px[4], value = 0;
            readPixel(rgba, width, height, wx, wy, layout.alpha, px);
            bestModulation(grid, px, wx, wy, &value);
            const double w = (layout.twoBpp ? value * 8 : kWeights4[value]) / 8.0;
            const double f = blockWeight(layout, bx, by, wx, wy);
            if (f == 0)
                continue;
            int ia[4], ib[4];
            grid.interpolate(wx, wy, ia, ib);
            const double fa = f * (1 - w), fb = f * w;
            for (int c = 0; c < 4; ++c) {
                const double unit = 255.0 / (c == 3 ? 15 : 31);
                // This block's share of the current value, taken out again.
                const double current = (ia[c] * (1 - w) + ib[c] * w) / 16.0 * unit;
                const double own = (grid.a[n].c[c] * fa + grid.b[n].c[c] * fb) * unit;
                const double rest = px[c] - (current - own);
                sar[c] += fa * rest;
                sbr[c] += fb * rest;
            }
            saa += fa * fa;
            sab += fa * fb;
            sbb += fb * fb;
        }
    const double det = saa * sbb - sab * sab;
    if (std::abs(det) < 1e-9)
        return false;
    for (int c = 0; c < 4; ++c) {
        a8[c] = std::clamp(int(std::lround((sar[c] * sbb - sbr[c] * sab) / det)), 0, 255);
        b8[c] = std::clamp(int(std::lround((sbr[c] * saa - sar[c] * sab) / det)), 0, 255);
    }
    return true;
}

} // namespace pvrtccodec

QByteArray encodePvrtcImage(quint64 pvr, const uchar *rgba, int width, int height, unsigned quality)
{
    using namespace pvrtccodec;
    const PvrtcLayout layout(pvr, width, height);
    PvrtcGrid grid(layout);
    const int bw = layout.blockW, bh = layout.blockH;
    // Per block: the component-wise box of its pixels, the start of every refinement.
    std::vector<std::array<int, 4>> lo(grid.a.size()), hi(grid.a.size());
    std::vector<bool> opaqueA(grid.a.size()), opaqueB(grid.a.size());
    for (int by = 0; by < layout.blocksY; ++by)
        for (int bx = 0; bx < layout.blocksX; ++bx) {
            const size_t n = size_t(by) * layout.blocksX + bx;
            lo[n] = {255, 255, 255, 255};
            hi[n] = {0, 0, 0, 0};
            for (int y = 0; y < bh; ++y)
                for (int x = 0; x < bw; ++x) {
                    int px[4];
                    readPixel(rgba, width, height, bx * bw + x, by * bh + y, layout.alpha, px);
                    for (int c = 0; c < 4; ++c) {
                        lo[n][c] = std::min(lo[n][c], px[c]);
                        hi[n][c] = std::max(hi[n][c], px[c]);
                    }
                }
            opaqueA[n] = lo[n][3] == 255;
            opaqueB[n] = hi[n][3] == 255;
            if (layout.secondGeneration)  // one opacity flag for both colours
                opaqueA[n] = opaqueB[n] = opaqueA[n];
            grid.colourWords[n] = packColours(lo[n].data(), hi[n].data(), opaqueA[n], opaqueB[n],
                                              layout.secondGeneration, grid.a[n], grid.b[n]);
        }
    // Refinement, per block, over the pixels the block influences (its own and half of each
    // neighbour): pull its colours inwards from the box corners while that lowers the error, then
    // refit them by least squares against the chosen modulation. More quality, more passes,
    // more inset steps and more refits. Blocks of one parity class never read each other's colours, so a class
    // runs on many threads and the result does not depend on the thread count.
    quality = std::min(quality, 7u);
    const int passes = int(quality + 1) / 2;
    const int steps = 1 + int(quality) / 2;
    const int refits = quality < 2 ? 0 : quality < 5 ? 1 : 3;
    auto refineBlock = [&](int bx, int by) {
        const size_t n = size_t(by) * layout.blocksX + bx;
        auto regionError = [&] {
            long long err = 0;
            for (int y = by * bh - bh / 2; y < by * bh + bh + bh / 2; ++y)
                for (int x = bx * bw - bw / 2; x < bx * bw + bw + bw / 2; ++x) {
                    const int wx = wrapIndex(x, layout.blocksX * bw);
                    const int wy = wrapIndex(y, layout.blocksY * bh);
                    int px[4], value;
                    readPixel(rgba, width, height, wx, wy, layout.alpha, px);
                    err += bestModulation(grid, px, wx, wy, &value);
                }
            return err;
        };
        long long bestErr = regionError();
        quint32 bestWord = grid.colourWords[n];
        PvrtcColour bestA = grid.a[n], bestB = grid.b[n];
        auto tryColours = [&](const int *a8, const int *b8) {
            const quint32 word = packColours(a8, b8, opaqueA[n], opaqueB[n], layout.secondGeneration,
                                             grid.a[n], grid.b[n]);
            const long long err = regionError();
            if (err < bestErr) {
                bestErr = err;
                bestWord = word;
                bestA = grid.a[n];
                bestB = grid.b[n];
            }
        };
        for (int inA = 0; inA <= steps; ++inA)
            for (int inB = 0; inB <= steps; ++inB) {
                if (inA == 0 && inB == 0)
                    continue;
                int a8[4], b8[4];
                for (int c = 0; c < 4; ++c) {
                    const int range = hi[n][c] - lo[n][c];
                    a8[c] = lo[n][c] + range * inA / (4 * (steps + 1));
                    b8[c] = hi[n][c] - range * inB / (4 * (steps + 1));
                }
                tryColours(a8, b8);
            }
        grid.a[n] = bestA;
        grid.b[n] = bestB;
        // Each refit moves the modulation choice, which the next refit follows.
        for (int round = 0; round < refits; ++round) {
            int a8[4], b8[4];
            if (!leastSquaresColours(grid, rgba, width, height, bx, by, a8, b8))
                break;
            tryColours(a8, b8);
            grid.a[n] = bestA;
            grid.b[n] = bestB;
        }
        grid.a[n] = bestA;
        grid.b[n] = bestB;
        grid.colourWords[n] = bestWord;
    };
    for (int pass = 0; pass < passes; ++pass)
        for (int phase = 0; phase < 4; ++phase) {
            // An odd count leaves the last column (row) next to the first across the wrap: it
            // gets phases of its own below.
            const int evenX = layout.blocksX & ~1, evenY = layout.blocksY & ~1;
            const int columns = (evenX - (phase & 1) + 1) / 2, rows = (evenY - (phase >> 1) + 1) / 2;
            runBlockTasks(columns * rows, 16, [&](int i) {
                refineBlock((i % columns) * 2 + (phase & 1), (i / columns) * 2 + (phase >> 1));
            });
            if (phase == 3) {
                for (int by = 0; by < layout.blocksY && evenX != layout.blocksX; ++by)
                    refineBlock(layout.blocksX - 1, by);
                for (int bx = 0; bx < evenX && evenY != layout.blocksY; ++bx)
                    refineBlock(bx, layout.blocksY - 1);
            }
        }
    QByteArray out(qsizetype(layout.blocksX) * layout.blocksY * 8, '\0');
    uchar *dst = reinterpret_cast<uchar *>(out.data());
    for (int by = 0; by < layout.blocksY; ++by)
        for (int bx = 0; bx < layout.blocksX; ++bx) {
            quint32 modulation = 0;
            for (int y = 0; y < bh; ++y)
                for (int x = 0; x < bw; ++x) {
                    int px[4], value = 0;
                    readPixel(rgba, width, height, bx * bw + x, by * bh + y, layout.alpha, px);
                    bestModulation(grid, px, bx * bw + x, by * bh + y, &value);
                    modulation |= layout.twoBpp ? quint32(value) << (y * 8 + x)
                                                : quint32(value) << (2 * (y * 4 + x));
                }
            uchar *p = dst + layout.offset(bx, by);
            const quint32 colour = grid.colourWords[size_t(by) * layout.blocksX + bx];
            for (int i = 0; i < 4; ++i) {
                p[i] = uchar(modulation >> (8 * i));
                p[4 + i] = uchar(colour >> (8 * i));
            }
        }
    return out;
}

QByteArray decodePvrtcImage(quint64 pvr, const uchar *blocks, int width, int height)
{
    using namespace pvrtccodec;
    const PvrtcLayout layout(pvr, width, height);
    PvrtcGrid grid(layout);
    const int bw = layout.blockW, bh = layout.blockH;
    const int fullW = layout.blocksX * bw, fullH = layout.blocksY * bh;
    // Modulation weight 0..8 per pixel; -1 where a 2 bpp block interpolates it; -2 for a
    // punch-through pixel (weight 4, alpha 0).
    std::vector<int> weight(size_t(fullW) * fullH);
    std::vector<int> interpolationMode(grid.a.size(), 0);
    for (int by = 0; by < layout.blocksY; ++by)
        for (int bx = 0; bx < layout.blocksX; ++bx) {
            const uchar *p = blocks + layout.offset(bx, by);
            const quint32 modulation = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16
                                       | quint32(p[3]) << 24;
            const quint32 colour = quint32(p[4]) | quint32(p[5]) << 8 | quint32(p[6]) << 16
                                   | quint32(p[7]) << 24;
            const size_t n = size_t(by) * layout.blocksX + bx;
            const bool opaqueB = colour >> 31;
            const bool opaqueA = layout.secondGeneration ? opaqueB : (colour >> 15 & 1);
            grid.a[n] = unpackColourA(colour, opaqueA);
            grid.b[n] = unpackColourB(colour, opaqueB);
            const bool modeFlag = colour & 1;
            for (int y = 0; y < bh; ++y)
                for (int x = 0; x < bw; ++x) {
                    int w;
                    if (!layout.twoBpp) {
                        const int v = int(modulation >> (2 * (y * 4 + x)) & 3);
                        w = modeFlag ? (v == 0 ? 0 : v == 3 ? 8 : v == 2 ? -2 : 4) : kWeights4[v];
                    } else if (!modeFlag) {
                        w = (modulation >> (y * 8 + x) & 1) ? 8 : 0;
                    } else if (((x ^ y) & 1) == 0) {
                        // Checkerboard of 2-bit values; pixel 0's low bit is reused for the mode.
                        const int slot = (y * 8 + x) / 2;
                        int v = int(modulation >> (2 * slot) & 3);
                        if (slot == 0)
                            v &= 2, v |= v >> 1;
                        else if (slot == 10 && (modulation & 1))
                            v &= 2, v |= v >> 1;
                        w = kWeights4[v];
                    } else {
                        w = -1;
                    }
                    weight[size_t(by * bh + y) * fullW + bx * bw + x] = w;
                }
            if (layout.twoBpp && modeFlag)
                interpolationMode[n] = (modulation & 1) ? ((modulation >> 20 & 1) ? 3 : 2) : 1;
        }
    QByteArray out(qsizetype(width) * height * 4, '\0');
    uchar *dst = reinterpret_cast<uchar *>(out.data());
    auto storedAt = [&](int x, int y) {
        const int w = weight[size_t(wrapIndex(y, fullH)) * fullW + wrapIndex(x, fullW)];
        return w < 0 ? 4 : w;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int w = weight[size_t(y) * fullW + x];
            bool punch = w == -2;
            if (w == -1) {
                const int mode = interpolationMode[size_t(y / bh) * layout.blocksX + x / bw];
                const int h = storedAt(x - 1, y) + storedAt(x + 1, y);
                const int v = storedAt(x, y - 1) + storedAt(x, y + 1);
                w = mode == 2 ? (h + 1) / 2 : mode == 3 ? (v + 1) / 2 : (h + v + 2) / 4;
            }
            if (punch)
                w = 4;
            int ia[4], ib[4], col[4];
            grid.interpolate(x, y, ia, ib);
            blendPvrtc(ia, ib, w, col);
            uchar *d = dst + (qsizetype(y) * width + x) * 4;
            d[0] = uchar(col[0]);
            d[1] = uchar(col[1]);
            d[2] = uchar(col[2]);
            d[3] = punch ? 0 : layout.alpha ? uchar(col[3]) : 255;
        }
    return out;
}

} // namespace GpuTexture
