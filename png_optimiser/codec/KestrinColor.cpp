/*
 * Unpacks pixels of the PNG colour types and bit depths into RGBA at 8 or 16 bits. It gathers
 * statistics that pick the smallest format able to hold an image losslessly, and it converts pixel
 * buffers between formats. Statistics accumulate across calls: computeStatistics adds to whatever
 * an earlier call or kestrinAddColorToStatistics left, and kestrinChooseColorFormat turns them
 * into a colour type, bit depth, palette and optional colour key. kestrinConvert then rewrites the
 * pixels into that format, mapping colours to palette indices through a hash of packed RGBA
 * values. Pixel i sits at bit i × depth, so rows are packed with no padding between them.
 */
#include "png_optimiser/codec/KestrinColor.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <unordered_map>

namespace kestrin_color {

// Reads n bits starting at bitPos, taking the most significant bit of each byte first. Example:
// byte 0xB0 (10110000) with bitPos 1 and n 2 reads bits 0 then 1, giving 1.
unsigned readBitsMsb(const unsigned char *data, size_t bitPos, unsigned n)
{
    unsigned v = 0;
    for (unsigned i = 0; i < n; ++i) {
        const size_t p = bitPos + i;
        v = (v << 1) | ((data[p >> 3] >> (7 - (p & 7))) & 1u);
    }
    return v;
}

void setBitsMsb(unsigned char *data, size_t bitPos, unsigned n, unsigned value)
{
    for (unsigned i = 0; i < n; ++i) {
        const size_t p = bitPos + i;
        const unsigned bit = (value >> (n - 1 - i)) & 1u;
        const unsigned char mask = static_cast<unsigned char>(1u << (7 - (p & 7)));
        // The byte is cleared only for the first bit of a value that starts on a byte boundary.
        // Values packed into one byte must therefore be written in increasing position order, or
        // earlier ones are wiped.
        if ((p & 7) == 0 && i == 0 && n < 8)
            data[p >> 3] = 0;  // a new group of packed values overwrites its byte
        if (bit)
            data[p >> 3] |= mask;
        else
            data[p >> 3] &= static_cast<unsigned char>(~mask);
    }
}

// Scales every sample to 8 bits. A 16-bit sample keeps its high byte, and sub-8-bit grey is
// stretched, so depth 2 raw 2 gives 2 × 255 / 3 = 170. Colour keys are compared against the raw
// sample (the full 16-bit value or the packed value), not the scaled one; a match gives alpha 0,
// otherwise alpha is 255.
void pixelRgba8(unsigned char rgba[4], const unsigned char *in, size_t i,
                const KestrinColorFormat *f)
{
    const unsigned depth = f->bit_depth;
    switch (f->color_type) {
    case 0: {
        unsigned v;
        unsigned keyMatch;
        if (depth == 16) {
            v = in[i * 2];
            const unsigned full = (unsigned(in[i * 2]) << 8) | in[i * 2 + 1];
            keyMatch = f->has_color_key && full == f->key_red;
        } else if (depth == 8) {
            v = in[i];
            keyMatch = f->has_color_key && v == f->key_red;
        } else {
            const unsigned raw = readBitsMsb(in, i * depth, depth);
            v = raw * 255u / ((1u << depth) - 1u);
            keyMatch = f->has_color_key && raw == f->key_red;
        }
        rgba[0] = rgba[1] = rgba[2] = static_cast<unsigned char>(v);
        rgba[3] = keyMatch ? 0 : 255;
        break;
    }
    case 2:
        if (depth == 8) {
            rgba[0] = in[i * 3];
            rgba[1] = in[i * 3 + 1];
            rgba[2] = in[i * 3 + 2];
            rgba[3] = (f->has_color_key && rgba[0] == f->key_red && rgba[1] == f->key_green
                       && rgba[2] == f->key_blue) ? 0 : 255;
        } else {
            const unsigned char *p = in + i * 6;
            rgba[0] = p[0];
            rgba[1] = p[2];
            rgba[2] = p[4];
            const unsigned r = (unsigned(p[0]) << 8) | p[1], g = (unsigned(p[2]) << 8) | p[3],
                           b = (unsigned(p[4]) << 8) | p[5];
            rgba[3] = (f->has_color_key && r == f->key_red && g == f->key_green
                       && b == f->key_blue) ? 0 : 255;
        }
        break;
    case 3: {
        const unsigned index = depth == 8 ? in[i] : readBitsMsb(in, i * depth, depth);
        // Palette entries are 4 bytes of RGBA. Without a palette the pixel reads as opaque black.
        if (f->palette) {
            memcpy(rgba, f->palette + index * 4, 4);
        } else {
            rgba[0] = rgba[1] = rgba[2] = 0;
            rgba[3] = 255;
        }
        break;
    }
    case 4:
        if (depth == 8) {
            rgba[0] = rgba[1] = rgba[2] = in[i * 2];
            rgba[3] = in[i * 2 + 1];
        } else {
            rgba[0] = rgba[1] = rgba[2] = in[i * 4];
            rgba[3] = in[i * 4 + 2];
        }
        break;
    case 6:
        if (depth == 8) {
            memcpy(rgba, in + i * 4, 4);
        } else {
            const unsigned char *p = in + i * 8;
            rgba[0] = p[0];
            rgba[1] = p[2];
            rgba[2] = p[4];
            rgba[3] = p[6];
        }
        break;
    default:
        rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
    }
}

// Reads big-endian 16-bit samples, so it is only meaningful for 16-bit formats. Palette and
// unknown colour types give all zeros.
void pixelRgba16(unsigned short rgba[4], const unsigned char *in, size_t i,
                 const KestrinColorFormat *f)
{
    auto at = [&](size_t byte) { return static_cast<unsigned short>((unsigned(in[byte]) << 8) | in[byte + 1]); };
    switch (f->color_type) {
    case 0:
        rgba[0] = rgba[1] = rgba[2] = at(i * 2);
        rgba[3] = (f->has_color_key && rgba[0] == f->key_red) ? 0 : 65535;
        break;
    case 2:
        rgba[0] = at(i * 6);
        rgba[1] = at(i * 6 + 2);
        rgba[2] = at(i * 6 + 4);
        rgba[3] = (f->has_color_key && rgba[0] == f->key_red && rgba[1] == f->key_green
                   && rgba[2] == f->key_blue) ? 0 : 65535;
        break;
    case 4:
        rgba[0] = rgba[1] = rgba[2] = at(i * 4);
        rgba[3] = at(i * 4 + 2);
        break;
    case 6:
        rgba[0] = at(i * 8);
        rgba[1] = at(i * 8 + 2);
        rgba[2] = at(i * 8 + 4);
        rgba[3] = at(i * 8 + 6);
        break;
    default:
        rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
    }
}

// Packs RGBA with red in the lowest byte. It serves as the hash key for palette lookups, so two
// pixels share a key exactly when all four channels match.
uint32_t colorKey(const unsigned char rgba[4])
{
    return uint32_t(rgba[0]) | (uint32_t(rgba[1]) << 8) | (uint32_t(rgba[2]) << 16)
           | (uint32_t(rgba[3]) << 24);
}

// True when some pixel of this format can be other than fully opaque: through a colour key, an
// alpha channel, or a palette entry with alpha below 255. When false, the alpha scan is skipped.
bool canCarryAlpha(const KestrinColorFormat *f)
{
    if (f->has_color_key || f->color_type == 4 || f->color_type == 6)
        return true;
    if (f->color_type == 3 && f->palette)
        for (size_t i = 0; i < f->palette_size; ++i)
            if (f->palette[i * 4 + 3] < 255)
                return true;
    return false;
}

// Each *Done flag marks a question already settled, either by the format (grey types cannot be
// coloured) or by earlier calls. The pixel loop breaks as soon as all four are settled.
unsigned computeStatistics(KestrinColorStatistics *stats, const unsigned char *in, unsigned w,
                           unsigned h, const KestrinColorFormat *f)
{
    const size_t n = size_t(w) * h;
    stats->pixel_count += n;
    const unsigned b = kestrinBitsPerPixel(f);
    bool colorDone = f->color_type == 0 || f->color_type == 4 || stats->colored;
    bool alphaDone = !canCarryAlpha(f) || stats->needs_alpha;
    bool countDone = !stats->allow_palette || stats->bits == 16;
    bool bitsDone = stats->bits >= b || (stats->bits == 1 && b == 1);
    // At most 2^b new colours can appear, so for b <= 8 counting stops once they have all been
    // seen; for example, b 2 with an empty count gives limit 4. Reaching 257 means more than 256
    // colours, which rules out a palette.
    unsigned limit = 257;
    if (b <= 8)
        limit = std::min<unsigned>(257, stats->color_count + (1u << b));
    if (stats->color_count >= limit)
        countDone = true;

    std::unordered_map<uint32_t, unsigned> lookup;
    // Seeds the lookup with colours already collected, so repeated calls do not count them twice.
    if (!countDone)
        for (unsigned i = 0; i < stats->color_count && i < 256; ++i)
            lookup.emplace(colorKey(stats->palette + i * 4), i);

    if (f->bit_depth == 16) {
        bool true16 = false;
        // If every sample of a 16-bit image has equal high and low bytes (such as 0x7F7F), the
        // image is exactly representable in 8 bits, so it falls through to the 8-bit scan below.
        const size_t samples = n * kestrinChannels(f->color_type);
        for (size_t i = 0; i < samples && !true16; ++i)
            true16 = in[i * 2] != in[i * 2 + 1];
        if (true16) {
            stats->bits = 16;
            // With real 16-bit data neither a palette nor a smaller depth is possible, so only
            // colour and alpha are still scanned.
            countDone = bitsDone = true;
            unsigned short px[4];
            for (size_t i = 0; i < n; ++i) {
                pixelRgba16(px, in, i, f);
                if (!colorDone && (px[0] != px[1] || px[0] != px[2])) {
                    stats->colored = 1;
                    colorDone = true;
                }
                if (!alphaDone) {
                    const bool matches = px[0] == stats->key_red && px[1] == stats->key_green
                                         && px[2] == stats->key_blue;
                    // A partly transparent pixel, or a transparent one whose colour differs from
                    // the key, needs a full alpha channel. The first fully transparent pixel
                    // becomes the key. An opaque pixel of the key colour would turn transparent
                    // under the key, so it also forces alpha.
                    if (px[3] != 65535 && (px[3] != 0 || (stats->has_key && !matches))) {
                        stats->needs_alpha = 1;
                        stats->has_key = 0;
                        alphaDone = true;
                    } else if (px[3] == 0 && !stats->needs_alpha && !stats->has_key) {
                        stats->has_key = 1;
                        stats->key_red = px[0];
                        stats->key_green = px[1];
                        stats->key_blue = px[2];
                    } else if (px[3] == 65535 && stats->has_key && matches) {
                        stats->needs_alpha = 1;
                        stats->has_key = 0;
                        alphaDone = true;
                    }
                }
                if (alphaDone && colorDone)
                    break;
            }
            // The key is chosen at the first transparent pixel, so opaque pixels before it were
            // never compared with the key. This pass checks the whole image for them.
            if (stats->has_key && !stats->needs_alpha) {
                for (size_t i = 0; i < n; ++i) {
                    pixelRgba16(px, in, i, f);
                    if (px[3] != 0 && px[0] == stats->key_red && px[1] == stats->key_green
                        && px[2] == stats->key_blue) {
                        stats->needs_alpha = 1;
                        stats->has_key = 0;
                        break;
                    }
                }
            }
            return 0;
        }
    }

    // Keys are kept on the 8-bit scale during the scan, moved to 16 bits at the end.
    unsigned keyR = stats->key_red >> 8, keyG = stats->key_green >> 8, keyB = stats->key_blue >> 8;
    unsigned char px[4];
    for (size_t i = 0; i < n; ++i) {
        pixelRgba8(px, in, i, f);
        // The minimum grey depth comes from the red value. 0 or 255 need 1 bit, multiples of 85
        // need 2 (170 is level 2 of 3), multiples of 17 need 4 (51 is level 3 of 15), and anything
        // else needs 8.
        if (!bitsDone && stats->bits < 8) {
            const unsigned r = px[0];
            unsigned need = 8;
            if (r == 0 || r == 255)
                need = 1;
            else if (r % 85 == 0)
                need = 2;
            else if (r % 17 == 0)
                need = 4;
            if (need > stats->bits)
                stats->bits = need;
            bitsDone = stats->bits >= b;
        }
        if (!colorDone && (px[0] != px[1] || px[0] != px[2])) {
            stats->colored = 1;
            colorDone = true;
            // Coloured or partly transparent pixels need at least 8 bits, because PNG allows lower
            // depths only for grey without an alpha channel and for palettes.
            if (stats->bits < 8)
                stats->bits = 8;
        }
        if (!alphaDone) {
            const bool matches = px[0] == keyR && px[1] == keyG && px[2] == keyB;
            if (px[3] != 255 && (px[3] != 0 || (stats->has_key && !matches))) {
                stats->needs_alpha = 1;
                stats->has_key = 0;
                alphaDone = true;
                if (stats->bits < 8)
                    stats->bits = 8;
            } else if (px[3] == 0 && !stats->needs_alpha && !stats->has_key) {
                stats->has_key = 1;
                keyR = px[0];
                keyG = px[1];
                keyB = px[2];
            } else if (px[3] == 255 && stats->has_key && matches) {
                stats->needs_alpha = 1;
                stats->has_key = 0;
                alphaDone = true;
                if (stats->bits < 8)
                    stats->bits = 8;
            }
        }
        if (!countDone) {
            const uint32_t key = colorKey(px);
            if (lookup.find(key) == lookup.end()) {
                lookup.emplace(key, stats->color_count);
                // The palette stores at most 256 entries, while color_count can reach 257 to
                // record that there were too many.
                if (stats->color_count < 256)
                    memcpy(stats->palette + stats->color_count * 4, px, 4);
                ++stats->color_count;
                if (stats->color_count >= limit)
                    countDone = true;
            }
        }
        if (alphaDone && countDone && colorDone && bitsDone)
            break;
    }
    if (stats->has_key && !stats->needs_alpha) {
        for (size_t i = 0; i < n; ++i) {
            pixelRgba8(px, in, i, f);
            if (px[3] != 0 && px[0] == keyR && px[1] == keyG && px[2] == keyB) {
                stats->needs_alpha = 1;
                stats->has_key = 0;
                if (stats->bits < 8)
                    stats->bits = 8;
                break;
            }
        }
    }
    // Converts the 8-bit keys back to 16 bits by repeating the byte: 0xAB × 257 = 0xABAB.
    stats->key_red = static_cast<unsigned short>(keyR * 257);
    stats->key_green = static_cast<unsigned short>(keyG * 257);
    stats->key_blue = static_cast<unsigned short>(keyB * 257);
    return 0;
}

// index is used only for palette output, and rgba is ignored in that case.
void writePixel8(unsigned char *out, size_t i, const KestrinColorFormat *f,
                 const unsigned char rgba[4], unsigned index)
{
    const unsigned depth = f->bit_depth;
    switch (f->color_type) {
    case 0:
        // 8-bit grey written at 16 bits repeats the byte, so 0xAB becomes 0xABAB. Lower depths
        // keep the top bits, so 170 at depth 2 becomes 170 >> 6 = 2.
        if (depth == 8)
            out[i] = rgba[0];
        else if (depth == 16)
            out[i * 2] = out[i * 2 + 1] = rgba[0];
        else
            setBitsMsb(out, i * depth, depth, unsigned(rgba[0]) >> (8 - depth));
        break;
    case 2:
        if (depth == 8) {
            memcpy(out + i * 3, rgba, 3);
        } else {
            for (int c = 0; c < 3; ++c)
                out[i * 6 + c * 2] = out[i * 6 + c * 2 + 1] = rgba[c];
        }
        break;
    case 3:
        if (depth == 8)
            out[i] = static_cast<unsigned char>(index);
        else
            setBitsMsb(out, i * depth, depth, index);
        break;
    case 4:
        if (depth == 8) {
            out[i * 2] = rgba[0];
            out[i * 2 + 1] = rgba[3];
        } else {
            out[i * 4] = out[i * 4 + 1] = rgba[0];
            out[i * 4 + 2] = out[i * 4 + 3] = rgba[3];
        }
        break;
    case 6:
        if (depth == 8) {
            memcpy(out + i * 4, rgba, 4);
        } else {
            for (int c = 0; c < 4; ++c)
                out[i * 8 + c * 2] = out[i * 8 + c * 2 + 1] = rgba[c];
        }
        break;
    default:
        break;
    }
}

// Writes each channel as a big-endian pair. A palette type writes nothing.
void writePixel16(unsigned char *out, size_t i, const KestrinColorFormat *f,
                  const unsigned short rgba[4])
{
    auto put = [&](size_t byte, unsigned short v) {
        out[byte] = static_cast<unsigned char>(v >> 8);
        out[byte + 1] = static_cast<unsigned char>(v);
    };
    switch (f->color_type) {
    case 0: put(i * 2, rgba[0]); break;
    case 2: put(i * 6, rgba[0]); put(i * 6 + 2, rgba[1]); put(i * 6 + 4, rgba[2]); break;
    case 4: put(i * 4, rgba[0]); put(i * 4 + 2, rgba[3]); break;
    case 6:
        put(i * 8, rgba[0]); put(i * 8 + 2, rgba[1]); put(i * 8 + 4, rgba[2]); put(i * 8 + 6, rgba[3]);
        break;
    default: break;
    }
}

} // namespace kestrin_color

void kestrinColorStatisticsInit(KestrinColorStatistics *stats)
{
    *stats = KestrinColorStatistics();
}

// Turns a std::bad_alloc thrown by the hash lookups into kKestrinOutOfMemory.
unsigned kestrinComputeColorStatistics(KestrinColorStatistics *stats, const unsigned char *pixels,
                                       unsigned w, unsigned h, const KestrinColorFormat *format)
{
    try {
        return kestrin_color::computeStatistics(stats, pixels, w, h, format);
    } catch (const std::bad_alloc &) {
        return kKestrinOutOfMemory;
    }
}

unsigned kestrinAddColorToStatistics(KestrinColorStatistics *stats, unsigned r, unsigned g,
                                     unsigned b, unsigned a)
{
    // Values are on the 16-bit scale and are stored as one big-endian RGBA16 pixel, which also
    // adds 1 to pixel_count. An 8-bit value such as 200 becomes the bytes 0x00 0xC8, which differ,
    // so the statistics would be marked as needing 16 bits.
    unsigned char px[8];
    const unsigned v[4] = {r, g, b, a};
    for (int c = 0; c < 4; ++c) {
        px[c * 2] = static_cast<unsigned char>(v[c] >> 8);
        px[c * 2 + 1] = static_cast<unsigned char>(v[c]);
    }
    KestrinColorFormat f;
    f.color_type = 6;
    f.bit_depth = 16;
    return kestrinComputeColorStatistics(stats, px, 1, 1, &f);
}

unsigned kestrinChooseColorFormat(KestrinColorFormat *out, const KestrinColorFormat *raw,
                                  const KestrinColorStatistics *stats)
{
    out->has_color_key = 0;
    out->key_red = out->key_green = out->key_blue = 0;
    bool alpha = stats->needs_alpha;
    bool key = stats->has_key;
    unsigned bits = stats->bits;
    // With 16 pixels or fewer, a key is replaced by an alpha channel of at least 8 bits.
    if (key && stats->pixel_count <= 16) {
        alpha = true;
        key = false;
        if (bits < 8)
            bits = 8;
    }
    const bool grey = !stats->colored && stats->allow_grey;
    if (!grey && bits < 8)
        bits = 8;
    const unsigned c = stats->color_count;
    // Picks the smallest palette depth for the colour count: 3 colours need 2 bits, and 17 need 8.
    const unsigned paletteBits = c <= 2 ? 1 : c <= 4 ? 2 : c <= 16 ? 4 : 8;
    // A palette needs 1 to 256 colours, at most 8 bits, at least two pixels per colour (10 colours
    // need 20 pixels) and permission. It is skipped when a grey image without alpha already fits
    // in as few bits as the palette would; for example, grey at 4 bits with 10 colours stays
    // greyscale.
    const bool palette = c <= 256 && bits <= 8 && c != 0 && stats->pixel_count >= size_t(2) * c
                         && stats->allow_palette && !(grey && !alpha && bits <= paletteBits);
    if (palette) {
        kestrinPaletteClear(out);
        for (unsigned i = 0; i < c; ++i) {
            const unsigned char *p = stats->palette + i * 4;
            if (unsigned rc = kestrinPaletteAdd(out, p[0], p[1], p[2], p[3]))
                return rc;
        }
        out->color_type = 3;
        out->bit_depth = paletteBits;
        // An input palette of the same depth with at least as many entries is kept as it is, which
        // preserves its entry order.
        if (raw->color_type == 3 && raw->palette_size >= out->palette_size
            && raw->bit_depth == out->bit_depth) {
            if (unsigned rc = kestrinColorFormatCopy(out, raw))
                return rc;
        }
        return 0;
    }
    out->bit_depth = bits;
    out->color_type = alpha ? (grey ? 4 : 6) : (grey ? 0 : 2);
    if (key) {
        // Masks the 16-bit key to the chosen depth. At depth 2 a key of 170 × 257 = 0xAAAA becomes
        // 2, the matching 2-bit level.
        const unsigned mask = (1u << out->bit_depth) - 1u;
        out->key_red = stats->key_red & mask;
        out->key_green = stats->key_green & mask;
        out->key_blue = stats->key_blue & mask;
        out->has_color_key = 1;
    }
    return 0;
}

// Returns 107 for a palette input without a palette, 82 when a pixel's colour is missing from the
// output palette, and kKestrinOutOfMemory on std::bad_alloc. Equal formats are simply copied.
unsigned kestrinConvert(unsigned char *out, const unsigned char *in,
                        const KestrinColorFormat *outFormat, const KestrinColorFormat *inFormat,
                        unsigned w, unsigned h)
{
    using namespace kestrin_color;  // NOLINT: function scope
    const size_t n = size_t(w) * h;
    if (inFormat->color_type == 3 && !inFormat->palette)
        return 107;
    if (kestrinColorFormatEqual(outFormat, inFormat)) {
        memcpy(out, in, kestrinRawSize(w, h, inFormat));
        return 0;
    }
    try {
        std::unordered_map<uint32_t, unsigned> lookup;
        if (outFormat->color_type == 3) {
            const KestrinColorFormat *pal = outFormat;
            // An output palette with no entries borrows the input's palette. If the input is
            // already palette-coded at the same depth, its bytes are copied unchanged.
            if (outFormat->palette_size == 0) {
                pal = inFormat;
                if (inFormat->color_type == 3 && inFormat->bit_depth == outFormat->bit_depth) {
                    memcpy(out, in, kestrinRawSize(w, h, inFormat));
                    return 0;
                }
            }
            // Only as many entries as the depth can index are looked up, at most 4 at depth 2. A
            // duplicate colour keeps its first index.
            const size_t entries = std::min<size_t>(pal->palette_size, size_t(1) << outFormat->bit_depth);
            for (size_t i = 0; i < entries; ++i)
                lookup.emplace(colorKey(pal->palette + i * 4), unsigned(i));
        }
        // When both sides are 16-bit, full precision is kept. Every other pair goes through 8-bit
        // RGBA, so 16-bit input written to 8 bits keeps its high byte, and 8-bit input written to
        // 16 bits repeats the byte.
        if (outFormat->bit_depth == 16 && inFormat->bit_depth == 16) {
            unsigned short px[4];
            for (size_t i = 0; i < n; ++i) {
                pixelRgba16(px, in, i, inFormat);
                writePixel16(out, i, outFormat, px);
            }
            return 0;
        }
        unsigned char px[4];
        for (size_t i = 0; i < n; ++i) {
            pixelRgba8(px, in, i, inFormat);
            unsigned index = 0;
            if (outFormat->color_type == 3) {
                const auto it = lookup.find(colorKey(px));
                if (it == lookup.end())
                    return 82;
                index = it->second;
            }
            writePixel8(out, i, outFormat, px, index);
        }
        return 0;
    } catch (const std::bad_alloc &) {
        return kKestrinOutOfMemory;
    }
}

// Maps one colour, such as a colour key, between formats through the 16-bit scale. The factor
// stretches the input depth to 16 bits: depth 2 value 2 gives 2 × 21845 = 0xAAAA, and depth 8
// values are multiplied by 257.
unsigned kestrinConvertRgb(unsigned *rOut, unsigned *gOut, unsigned *bOut, unsigned rIn,
                           unsigned gIn, unsigned bIn, const KestrinColorFormat *outFormat,
                           const KestrinColorFormat *inFormat)
{
    unsigned r = 0, g = 0, b = 0;
    const unsigned depthIn = inFormat->bit_depth;
    const unsigned factor = depthIn == 1 ? 65535 : depthIn == 2 ? 21845 : depthIn == 4 ? 4369
                            : depthIn == 8 ? 257 : 1;
    switch (inFormat->color_type) {
    case 0: case 4:
        r = g = b = rIn * factor;
        break;
    case 2: case 6:
        r = rIn * factor;
        g = gIn * factor;
        b = bIn * factor;
        break;
    case 3:
        if (rIn >= inFormat->palette_size || !inFormat->palette)
            return 82;
        r = inFormat->palette[rIn * 4] * 257u;
        g = inFormat->palette[rIn * 4 + 1] * 257u;
        b = inFormat->palette[rIn * 4 + 2] * 257u;
        break;
    default:
        return 31;
    }
    // Scales down by shifting, so 0xAAAA >> 14 = 2 at depth 2. Grey outputs set only *rOut and
    // leave the green and blue outputs untouched.
    const unsigned shift = 16 - outFormat->bit_depth;
    switch (outFormat->color_type) {
    case 0: case 4:
        *rOut = r >> shift;
        break;
    case 2: case 6:
        *rOut = r >> shift;
        *gOut = g >> shift;
        *bOut = b >> shift;
        break;
    case 3: {
        // A palette match needs a colour that is exact on the 8-bit scale, with high byte equal to
        // low byte. The first entry whose RGB matches is returned, ignoring its alpha; otherwise
        // the result is 82.
        if ((r >> 8) != (r & 255) || (g >> 8) != (g & 255) || (b >> 8) != (b & 255))
            return 82;
        if (!outFormat->palette)
            return 82;
        for (size_t i = 0; i < outFormat->palette_size; ++i) {
            const unsigned char *p = outFormat->palette + i * 4;
            if (p[0] == (r >> 8) && p[1] == (g >> 8) && p[2] == (b >> 8)) {
                *rOut = unsigned(i);
                return 0;
            }
        }
        return 82;
    }
    default:
        return 31;
    }
    return 0;
}
