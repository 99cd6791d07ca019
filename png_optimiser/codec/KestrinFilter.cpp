#include "png_optimiser/codec/KestrinFilter.h"

#include "png_optimiser/codec/KestrinZlib.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

static inline unsigned char kestrinPaeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return static_cast<unsigned char>(a);
    if (pb <= pc)
        return static_cast<unsigned char>(b);
    return static_cast<unsigned char>(c);
}

void kestrinFilterRow(unsigned char *out, const unsigned char *row, const unsigned char *prev,
                      size_t length, size_t bw, unsigned char type)
{
    switch (type) {
    case 0:
        memcpy(out, row, length);
        break;
    case 1:
        for (size_t i = 0; i < bw && i < length; ++i)
            out[i] = row[i];
        for (size_t i = bw; i < length; ++i)
            out[i] = static_cast<unsigned char>(row[i] - row[i - bw]);
        break;
    case 2:
        if (prev)
            for (size_t i = 0; i < length; ++i)
                out[i] = static_cast<unsigned char>(row[i] - prev[i]);
        else
            memcpy(out, row, length);
        break;
    case 3:
        if (prev) {
            for (size_t i = 0; i < bw && i < length; ++i)
                out[i] = static_cast<unsigned char>(row[i] - (prev[i] >> 1));
            for (size_t i = bw; i < length; ++i)
                out[i] = static_cast<unsigned char>(row[i] - ((row[i - bw] + prev[i]) >> 1));
        } else {
            for (size_t i = 0; i < bw && i < length; ++i)
                out[i] = row[i];
            for (size_t i = bw; i < length; ++i)
                out[i] = static_cast<unsigned char>(row[i] - (row[i - bw] >> 1));
        }
        break;
    case 4:
        if (prev) {
            for (size_t i = 0; i < bw && i < length; ++i)
                out[i] = static_cast<unsigned char>(row[i] - prev[i]);
            for (size_t i = bw; i < length; ++i)
                out[i] = static_cast<unsigned char>(
                    row[i] - kestrinPaeth(row[i - bw], prev[i], prev[i - bw]));
        } else {
            for (size_t i = 0; i < bw && i < length; ++i)
                out[i] = row[i];
            for (size_t i = bw; i < length; ++i)
                out[i] = static_cast<unsigned char>(row[i] - row[i - bw]);
        }
        break;
    default:
        break;
    }
}

unsigned kestrinUnfilterRow(unsigned char *recon, const unsigned char *scan,
                            const unsigned char *prev, size_t bw, unsigned char type,
                            size_t length)
{
    switch (type) {
    case 0:
        if (recon != scan)
            memmove(recon, scan, length);
        return 0;
    case 1:
        for (size_t i = 0; i < bw && i < length; ++i)
            recon[i] = scan[i];
        for (size_t i = bw; i < length; ++i)
            recon[i] = static_cast<unsigned char>(scan[i] + recon[i - bw]);
        return 0;
    case 2:
        if (prev)
            for (size_t i = 0; i < length; ++i)
                recon[i] = static_cast<unsigned char>(scan[i] + prev[i]);
        else if (recon != scan)
            memmove(recon, scan, length);
        return 0;
    case 3:
        if (prev) {
            for (size_t i = 0; i < bw && i < length; ++i)
                recon[i] = static_cast<unsigned char>(scan[i] + (prev[i] >> 1));
            for (size_t i = bw; i < length; ++i)
                recon[i] = static_cast<unsigned char>(scan[i] + ((recon[i - bw] + prev[i]) >> 1));
        } else {
            for (size_t i = 0; i < bw && i < length; ++i)
                recon[i] = scan[i];
            for (size_t i = bw; i < length; ++i)
                recon[i] = static_cast<unsigned char>(scan[i] + (recon[i - bw] >> 1));
        }
        return 0;
    case 4:
        if (prev) {
            for (size_t i = 0; i < bw && i < length; ++i)
                recon[i] = static_cast<unsigned char>(scan[i] + prev[i]);
            for (size_t i = bw; i < length; ++i)
                recon[i] = static_cast<unsigned char>(
                    scan[i] + kestrinPaeth(recon[i - bw], prev[i], prev[i - bw]));
        } else {
            for (size_t i = 0; i < bw && i < length; ++i)
                recon[i] = scan[i];
            for (size_t i = bw; i < length; ++i)
                recon[i] = static_cast<unsigned char>(scan[i] + recon[i - bw]);
        }
        return 0;
    default:
        return 36;
    }
}

static size_t kestrinFilterScore(const unsigned char *row, size_t length, unsigned type,
                                 unsigned strategy)
{
    if (strategy == 5) {
        size_t sum = 0;
        if (type == 0) {
            for (size_t i = 0; i < length; ++i)
                sum += row[i];
        } else {
            for (size_t i = 0; i < length; ++i)
                sum += row[i] < 128 ? row[i] : 255 - row[i];
        }
        return sum;
    }
    // Entropy: an integer c*log2(c) sum; higher means fewer distinct values.
    unsigned counts[256] = {};
    for (size_t i = 0; i < length; ++i)
        ++counts[row[i]];
    ++counts[type];
    size_t score = 0;
    for (unsigned v = 0; v < 256; ++v) {
        const size_t c = counts[v];
        if (!c)
            continue;
        unsigned l = 0;
        size_t x = c;
        if (x >> 16) { x >>= 16; l += 16; }
        if (x >> 8) { x >>= 8; l += 8; }
        if (x >> 4) { x >>= 4; l += 4; }
        if (x >> 2) { x >>= 2; l += 2; }
        if (x >> 1) { l += 1; }
        score += c * (l + 2) - (size_t(1) << (l + 1));
    }
    return score;
}

unsigned kestrinFilterScanlines(unsigned char *out, const unsigned char *in, unsigned w,
                                unsigned h, const KestrinColorFormat *format,
                                const KestrinEncoderSettings *settings)
{
    unsigned strategy = settings->filter_strategy;
    if (settings->zero_filter_for_palette && (format->color_type == 3 || format->bit_depth < 8))
        strategy = 0;
    const unsigned bpp = kestrinBitsPerPixel(format);
    if (bpp == 0)
        return 31;
    const size_t n = kestrinLineBytes(w, bpp);
    const size_t bw = (bpp + 7) / 8;
    if (strategy <= 4) {
        for (unsigned y = 0; y < h; ++y) {
            out[y * (n + 1)] = static_cast<unsigned char>(strategy);
            kestrinFilterRow(out + y * (n + 1) + 1, in + y * n, y ? in + (y - 1) * n : nullptr, n,
                             bw, static_cast<unsigned char>(strategy));
        }
        return 0;
    }
    if (strategy == 8) {
        for (unsigned y = 0; y < h; ++y) {
            const unsigned char type = settings->predefined_filter_types[y];
            out[y * (n + 1)] = type;
            kestrinFilterRow(out + y * (n + 1) + 1, in + y * n, y ? in + (y - 1) * n : nullptr, n,
                             bw, type);
        }
        return 0;
    }
    if (strategy > 7)
        return 88;
    std::vector<unsigned char> trial[5];
    try {
        for (auto &t : trial)
            t.resize(n);
    } catch (const std::bad_alloc &) {
        return kKestrinOutOfMemory;
    }
    KestrinDeflateSettings rowSettings = settings->deflate;
    rowSettings.block_type = 1;
    rowSettings.zlib_encoder_hook = nullptr;
    rowSettings.deflate_hook = nullptr;
    std::vector<unsigned char> compressed;
    for (unsigned y = 0; y < h; ++y) {
        const unsigned char *row = in + y * n;
        const unsigned char *prev = y ? in + (y - 1) * n : nullptr;
        unsigned best = 0;
        size_t bestScore = 0;
        for (unsigned type = 0; type < 5; ++type) {
            kestrinFilterRow(trial[type].data(), row, prev, n, bw, static_cast<unsigned char>(type));
            size_t score;
            if (strategy == 7) {
                compressed.clear();
                // A failed trial (cancelled, out of memory) must never look like the best one.
                score = kestrinZlibCompress(compressed, trial[type].data(), n, &rowSettings)
                            ? ~size_t(0)
                            : compressed.size();
            } else {
                score = kestrinFilterScore(trial[type].data(), n, type, strategy);
            }
            const bool better = strategy == 6 ? score > bestScore : score < bestScore;
            if (type == 0 || better) {
                best = type;
                bestScore = score;
            }
        }
        out[y * (n + 1)] = static_cast<unsigned char>(best);
        memcpy(out + y * (n + 1) + 1, trial[best].data(), n);
    }
    return 0;
}
