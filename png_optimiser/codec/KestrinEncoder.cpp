/*
 * Encodes a pixel buffer into a complete PNG byte stream. encode checks the state's settings and
 * copies png_info. If enabled, it lets color statistics choose the output color format, then
 * converts the pixels from raw_format into it and filters the scanlines, pass by pass under Adam7
 * interlacing. It then writes the signature, IHDR, metadata chunks, a single zlib-compressed IDAT,
 * tIME, text chunks and IEND, splicing the three unknown-chunk groups in at fixed points.
 * kestrinEncode turns allocation exceptions into an out-of-memory code, hands back any bytes
 * produced in a malloc buffer, and stores the result in state->error.
 */
#include "png_optimiser/codec/KestrinEncoder.h"

#include "png_optimiser/codec/KestrinChunk.h"
#include "png_optimiser/codec/KestrinColor.h"
#include "png_optimiser/codec/KestrinFilter.h"
#include "png_optimiser/codec/KestrinZlib.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrin_encoder {

// Frees the working copy of the image info on every return path of encode.
struct InfoHolder
{
    KestrinImageInfo info;
    InfoHolder() { kestrinInfoInit(&info); }
    ~InfoHolder() { kestrinInfoCleanup(&info); }
};

struct FormatHolder
{
    KestrinColorFormat format;
    ~FormatHolder() { kestrinColorFormatCleanup(&format); }
};

// Appends one chunk: a 4-byte big-endian length, the type, the data, and a CRC filled in over the
// new chunk. Returns 77 if the data exceeds 2^31-1 bytes.
unsigned addChunk(std::vector<unsigned char> &out, const char *type,
                  const std::vector<unsigned char> &data)
{
    if (data.size() > 2147483647u)
        return 77;
    const size_t start = out.size();
    out.resize(start + data.size() + 12);
    kestrinWrite32(out.data() + start, unsigned(data.size()));
    memcpy(out.data() + start + 4, type, 4);
    if (!data.empty())
        memcpy(out.data() + start + 8, data.data(), data.size());
    kestrinChunkGenerateCrc(out.data() + start);
    return 0;
}

void push32(std::vector<unsigned char> &v, unsigned x)
{
    v.push_back(static_cast<unsigned char>(x >> 24));
    v.push_back(static_cast<unsigned char>(x >> 16));
    v.push_back(static_cast<unsigned char>(x >> 8));
    v.push_back(static_cast<unsigned char>(x));
}

void push16(std::vector<unsigned char> &v, unsigned x)
{
    v.push_back(static_cast<unsigned char>(x >> 8));
    v.push_back(static_cast<unsigned char>(x));
}

// Copies stored chunk bytes verbatim. encode uses group 0 after IHDR, group 1 just before IDAT and
// group 2 just before IEND.
void appendUnknown(std::vector<unsigned char> &out, const KestrinImageInfo &info, int position)
{
    if (info.unknown_chunks_size[position])
        out.insert(out.end(), info.unknown_chunks_data[position],
                   info.unknown_chunks_data[position] + info.unknown_chunks_size[position]);
}

// Compares the 4-byte color-space field at offset 16 of the ICC profile header. The size check of
// 20 keeps the read inside the profile.
bool iccIs(const KestrinImageInfo &info, const char *tag)
{
    return info.has_icc_profile && info.icc_profile_size >= 20
           && memcmp(info.icc_profile + 16, tag, 4) == 0;
}

// Origin and step of each Adam7 pass, as x, y, dx and dy.
const unsigned kAdamX[7] = {0, 4, 0, 2, 0, 1, 0};
const unsigned kAdamY[7] = {0, 0, 4, 0, 2, 0, 1};
const unsigned kAdamDX[7] = {8, 8, 4, 4, 2, 2, 1};
const unsigned kAdamDY[7] = {8, 8, 8, 4, 4, 2, 2};

// Pixels per row and rows for each pass. For example, w=5 gives widths 1,1,2,1,3,2,5. A pass with
// zero width or height is zeroed in both, so callers skip it.
void passSizes(unsigned pw[7], unsigned ph[7], unsigned w, unsigned h)
{
    pw[0] = (w + 7) / 8; pw[1] = (w + 3) / 8; pw[2] = (w + 3) / 4; pw[3] = (w + 1) / 4;
    pw[4] = (w + 1) / 2; pw[5] = w / 2; pw[6] = w;
    ph[0] = (h + 7) / 8; ph[1] = (h + 7) / 8; ph[2] = (h + 3) / 8; ph[3] = (h + 3) / 4;
    ph[4] = (h + 1) / 4; ph[5] = (h + 1) / 2; ph[6] = h / 2;
    for (int i = 0; i < 7; ++i)
        if (pw[i] == 0 || ph[i] == 0)
            pw[i] = ph[i] = 0;
}

// Copies bits most significant first, as PNG packs sub-byte pixels. Each target bit is set or
// cleared, so the output needs no prior clearing.
void copyBits(unsigned char *out, size_t obp, const unsigned char *in, size_t ibp, size_t count)
{
    for (size_t b = 0; b < count; ++b, ++ibp, ++obp) {
        const unsigned bit = (in[ibp >> 3] >> (7 - (ibp & 7))) & 1u;
        const unsigned char mask = static_cast<unsigned char>(1u << (7 - (obp & 7)));
        if (bit)
            out[obp >> 3] |= mask;
        else
            out[obp >> 3] &= static_cast<unsigned char>(~mask);
    }
}

// Rows of w pixels packed bit-tight into rows padded to whole bytes (padding bits zero).
std::vector<unsigned char> padRows(const unsigned char *in, unsigned w, unsigned h, unsigned bpp)
{
    const size_t line = kestrinLineBytes(w, bpp);
    std::vector<unsigned char> padded(line * h, 0);
    for (unsigned y = 0; y < h; ++y)
        copyBits(padded.data(), y * line * 8, in, size_t(y) * w * bpp, size_t(w) * bpp);
    return padded;
}

// Output gets one extra byte per row for the filter type. When sub-byte pixels end a row mid-byte
// (for example 3 one-bit pixels), rows are first repacked to byte boundaries, because the filter
// reads padded rows.
unsigned filterImage(std::vector<unsigned char> &out, const unsigned char *in, unsigned w,
                     unsigned h, const KestrinColorFormat *format,
                     const KestrinEncoderSettings *settings)
{
    const unsigned bpp = kestrinBitsPerPixel(format);
    const size_t line = kestrinLineBytes(w, bpp);
    out.assign(size_t(h) * (line + 1), 0);
    if (bpp < 8 && (size_t(w) * bpp) % 8 != 0) {
        const std::vector<unsigned char> padded = padRows(in, w, h, bpp);
        return kestrinFilterScanlines(out.data(), padded.data(), w, h, format, settings);
    }
    return kestrinFilterScanlines(out.data(), in, w, h, format, settings);
}

// Gathers each Adam7 pass into a bit-tight sub-image, filters it as its own image, and
// concatenates the results. For example, pixel (x,y) of pass index 1 comes from image pixel (4+8x,
// 8y).
unsigned filterInterlaced(std::vector<unsigned char> &out, const unsigned char *in, unsigned w,
                          unsigned h, const KestrinColorFormat *format,
                          const KestrinEncoderSettings *settings)
{
    const unsigned bpp = kestrinBitsPerPixel(format);
    unsigned pw[7], ph[7];
    passSizes(pw, ph, w, h);
    out.clear();
    for (int i = 0; i < 7; ++i) {
        if (!pw[i])
            continue;
        std::vector<unsigned char> pass((size_t(pw[i]) * ph[i] * bpp + 7) / 8, 0);
        for (unsigned y = 0; y < ph[i]; ++y)
            for (unsigned x = 0; x < pw[i]; ++x) {
                const size_t src = ((size_t(kAdamY[i]) + size_t(y) * kAdamDY[i]) * w + kAdamX[i]
                                    + size_t(x) * kAdamDX[i]) * bpp;
                const size_t dst = (size_t(y) * pw[i] + x) * bpp;
                // Pixels of 8 bits or more are whole bytes and can be copied directly.
                if (bpp >= 8)
                    memcpy(pass.data() + dst / 8, in + src / 8, bpp / 8);
                else
                    copyBits(pass.data(), dst, in, src, bpp);
            }
        std::vector<unsigned char> filtered;
        if (unsigned rc = filterImage(filtered, pass.data(), pw[i], ph[i], format, settings))
            return rc;
        out.insert(out.end(), filtered.begin(), filtered.end());
    }
    return 0;
}

// Keys must be 1-79 bytes (66 if too long, 67 if empty). zTXt holds the key, a NUL, compression
// method 0 and zlib data. tEXt holds the key, a NUL and the raw text.
unsigned addText(std::vector<unsigned char> &out, const char *key, const char *text,
                 bool compress, const KestrinDeflateSettings *deflate)
{
    const size_t k = strlen(key);
    if (k > 79)
        return 66;
    if (k < 1)
        return 67;
    std::vector<unsigned char> data(key, key + k);
    data.push_back(0);
    if (compress) {
        data.push_back(0);
        if (unsigned rc = kestrinZlibCompress(data, reinterpret_cast<const unsigned char *>(text),
                                              strlen(text), deflate))
            return rc;
        return addChunk(out, "zTXt", data);
    }
    data.insert(data.end(), text, text + strlen(text));
    return addChunk(out, "tEXt", data);
}

unsigned encode(std::vector<unsigned char> &out, const unsigned char *pixels, unsigned w,
                unsigned h, KestrinCodecStateRecord *state)
{
    const KestrinEncoderSettings &settings = state->encoder;
    const KestrinImageInfo &stateInfo = state->png_info;
    // Palette output, or a suggested palette, needs 1-256 entries; otherwise encode returns 68.
    if ((stateInfo.format.color_type == 3 || settings.write_suggested_palette)
        && (stateInfo.format.palette_size == 0 || stateInfo.format.palette_size > 256))
        return 68;
    if (settings.deflate.block_type > 2)
        return 61;
    if (stateInfo.interlace_method > 1)
        return 71;
    if (unsigned rc = kestrinCheckColorValidity(stateInfo.format.color_type,
                                                stateInfo.format.bit_depth))
        return rc;
    if (unsigned rc = kestrinCheckColorValidity(state->raw_format.color_type,
                                                state->raw_format.bit_depth))
        return rc;

    // The work is done on a copy, so any chosen format or converted background never changes
    // state->png_info.
    InfoHolder holder;
    KestrinImageInfo &info = holder.info;
    if (unsigned rc = kestrinInfoCopy(&info, &stateInfo))
        return rc;

    if (settings.choose_color_type) {
        auto stats = std::make_unique<KestrinColorStatistics>();
        kestrinColorStatisticsInit(stats.get());
        // A grey ICC profile rules out a palette, and an RGB profile rules out grey.
        if (iccIs(info, "GRAY"))
            stats->allow_palette = 0;
        if (iccIs(info, "RGB "))
            stats->allow_grey = 0;
        if (unsigned rc = kestrinComputeColorStatistics(stats.get(), pixels, w, h, &state->raw_format))
            return rc;
        // The background color is added to the statistics as 16-bit RGB, so the chosen format can
        // still represent it.
        if (info.has_background) {
            unsigned r = 0, g = 0, b = 0;
            KestrinColorFormat sixteen;
            sixteen.color_type = 2;
            sixteen.bit_depth = 16;
            if (unsigned rc = kestrinConvertRgb(&r, &g, &b, info.background_red,
                                                info.background_green, info.background_blue,
                                                &sixteen, &stateInfo.format))
                return rc;
            if (unsigned rc = kestrinAddColorToStatistics(stats.get(), r, g, b, 65535))
                return rc;
        }
        if (unsigned rc = kestrinChooseColorFormat(&info.format, &state->raw_format, stats.get()))
            return rc;
        // The background is then re-expressed in the chosen format; failure returns 104.
        if (info.has_background) {
            if (kestrinConvertRgb(&info.background_red, &info.background_green,
                                  &info.background_blue, stateInfo.background_red,
                                  stateInfo.background_green, stateInfo.background_blue,
                                  &info.format, &stateInfo.format))
                return 104;
        }
    }
    // An ICC profile must be grey or RGB (100), and it must agree with whether the output is grey.
    // A mismatch returns 102 when the format was chosen automatically, 101 otherwise.
    if (info.has_icc_profile) {
        const bool grey = iccIs(info, "GRAY");
        const bool rgb = iccIs(info, "RGB ");
        if (!grey && !rgb)
            return 100;
        const bool greyType = info.format.color_type == 0 || info.format.color_type == 4;
        if (grey != greyType)
            return settings.choose_color_type ? 102 : 101;
    }

    std::vector<unsigned char> convertedStorage;
    const unsigned char *data = pixels;
    // Pixels are converted only when the formats differ. The converted copy is released right
    // after filtering to lower peak memory.
    if (!kestrinColorFormatEqual(&state->raw_format, &info.format)) {
        const size_t size = kestrinRawSize(w, h, &info.format);
        convertedStorage.assign(size, 0);
        if (unsigned rc = kestrinConvert(convertedStorage.data(), pixels, &info.format,
                                         &state->raw_format, w, h))
            return rc;
        data = convertedStorage.data();
    }
    std::vector<unsigned char> filtered;
    {
        const unsigned rc = info.interlace_method == 0
                                ? filterImage(filtered, data, w, h, &info.format, &settings)
                                : filterInterlaced(filtered, data, w, h, &info.format, &settings);
        std::vector<unsigned char>().swap(convertedStorage);
        if (rc)
            return rc;
    }

    // The PNG signature. IHDR follows with compression and filter methods 0.
    static const unsigned char signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    out.insert(out.end(), signature, signature + 8);
    {
        std::vector<unsigned char> ihdr;
        push32(ihdr, w);
        push32(ihdr, h);
        ihdr.push_back(static_cast<unsigned char>(info.format.bit_depth));
        ihdr.push_back(static_cast<unsigned char>(info.format.color_type));
        ihdr.push_back(0);
        ihdr.push_back(0);
        ihdr.push_back(static_cast<unsigned char>(info.interlace_method));
        addChunk(out, "IHDR", ihdr);
    }
    appendUnknown(out, info, 0);
    // iCCP holds a name of 1-79 bytes (89 otherwise), a NUL, method 0, then the zlib-compressed
    // profile.
    if (info.has_icc_profile) {
        const size_t k = info.icc_profile_name ? strlen(info.icc_profile_name) : 0;
        if (k < 1 || k > 79)
            return 89;
        std::vector<unsigned char> d(info.icc_profile_name, info.icc_profile_name + k);
        d.push_back(0);
        d.push_back(0);
        if (unsigned rc = kestrinZlibCompress(d, info.icc_profile, info.icc_profile_size,
                                              &settings.deflate))
            return rc;
        if (unsigned rc = addChunk(out, "iCCP", d))
            return rc;
    }
    if (info.has_srgb)
        addChunk(out, "sRGB", {static_cast<unsigned char>(info.rendering_intent)});
    if (info.has_gamma) {
        std::vector<unsigned char> d;
        push32(d, info.gamma);
        addChunk(out, "gAMA", d);
    }
    if (info.has_chromaticities) {
        std::vector<unsigned char> d;
        for (unsigned v : {info.white_x, info.white_y, info.red_x, info.red_y, info.green_x,
                           info.green_y, info.blue_x, info.blue_y})
            push32(d, v);
        addChunk(out, "cHRM", d);
    }
    const unsigned type = info.format.color_type;
    // PLTE is required for palette images, and is written as a suggestion for RGB or RGBA when
    // enabled. Only the RGB part of each RGBA palette entry is stored.
    if (type == 3 || (settings.write_suggested_palette && (type == 2 || type == 6))) {
        if (info.format.palette_size == 0 || info.format.palette_size > 256)
            return 68;
        std::vector<unsigned char> d;
        for (size_t i = 0; i < info.format.palette_size; ++i)
            d.insert(d.end(), info.format.palette + i * 4, info.format.palette + i * 4 + 3);
        addChunk(out, "PLTE", d);
    }
    if (type == 3) {
        // Trailing opaque entries are left out of tRNS. For example, alphas 255,0,255,255 write
        // 255,0, and an all-opaque palette writes no tRNS.
        size_t amount = info.format.palette_size;
        while (amount > 0 && info.format.palette[(amount - 1) * 4 + 3] == 255)
            --amount;
        if (amount) {
            std::vector<unsigned char> d;
            for (size_t i = 0; i < amount; ++i)
                d.push_back(info.format.palette[i * 4 + 3]);
            addChunk(out, "tRNS", d);
        }
    } else if (type == 0 && info.format.has_color_key) {
        std::vector<unsigned char> d;
        push16(d, info.format.key_red);
        addChunk(out, "tRNS", d);
    } else if (type == 2 && info.format.has_color_key) {
        std::vector<unsigned char> d;
        push16(d, info.format.key_red);
        push16(d, info.format.key_green);
        push16(d, info.format.key_blue);
        addChunk(out, "tRNS", d);
    }
    // bKGD is one 16-bit grey value, three 16-bit RGB values, or a single palette-index byte.
    if (info.has_background) {
        std::vector<unsigned char> d;
        if (type == 0 || type == 4) {
            push16(d, info.background_red);
        } else if (type == 2 || type == 6) {
            push16(d, info.background_red);
            push16(d, info.background_green);
            push16(d, info.background_blue);
        } else {
            d.push_back(static_cast<unsigned char>(info.background_red));
        }
        addChunk(out, "bKGD", d);
    }
    if (info.has_physical) {
        std::vector<unsigned char> d;
        push32(d, info.pixels_per_unit_x);
        push32(d, info.pixels_per_unit_y);
        d.push_back(static_cast<unsigned char>(info.unit));
        addChunk(out, "pHYs", d);
    }
    appendUnknown(out, info, 1);
    {
        // All filtered rows go into a single IDAT chunk. The filtered buffer is freed once
        // compressed.
        std::vector<unsigned char> compressed;
        if (unsigned rc = kestrinZlibCompress(compressed, filtered.data(), filtered.size(),
                                              &settings.deflate))
            return rc;
        std::vector<unsigned char>().swap(filtered);
        if (unsigned rc = addChunk(out, "IDAT", compressed))
            return rc;
    }
    if (info.has_time) {
        std::vector<unsigned char> d;
        // The year takes two bytes; month, day, hour, minute and second take one each.
        push16(d, info.time.year);
        for (unsigned v : {info.time.month, info.time.day, info.time.hour, info.time.minute,
                           info.time.second})
            d.push_back(static_cast<unsigned char>(v));
        addChunk(out, "tIME", d);
    }
    bool hasIdText = false;
    for (size_t i = 0; i < info.text_count; ++i) {
        if (unsigned rc = addText(out, info.text_keys[i], info.text_strings[i],
                                  settings.compress_text, &settings.deflate))
            return rc;
        if (strcmp(info.text_keys[i], "Kestrin") == 0)
            hasIdText = true;
    }
    // The identifying text, with a fixed value, is added only when no text with that key is
    // already present.
    if (settings.add_id_text && !hasIdText)
        if (unsigned rc = addText(out, "Kestrin", "20201017", false, &settings.deflate))
            return rc;
    // iTXt layout: key, NUL, compression flag, method 0, language tag, NUL, translated key, NUL,
    // then the text, raw or zlib-compressed. Keys follow the same 1-79 byte rule as tEXt.
    for (size_t i = 0; i < info.itext_count; ++i) {
        const char *key = info.itext_keys[i];
        const size_t k = strlen(key);
        if (k > 79)
            return 66;
        if (k < 1)
            return 67;
        std::vector<unsigned char> d(key, key + k);
        d.push_back(0);
        d.push_back(settings.compress_text ? 1 : 0);
        d.push_back(0);
        const char *lang = info.itext_langtags[i];
        d.insert(d.end(), lang, lang + strlen(lang));
        d.push_back(0);
        const char *trans = info.itext_transkeys[i];
        d.insert(d.end(), trans, trans + strlen(trans));
        d.push_back(0);
        const char *text = info.itext_strings[i];
        if (settings.compress_text) {
            if (unsigned rc = kestrinZlibCompress(d, reinterpret_cast<const unsigned char *>(text),
                                                  strlen(text), &settings.deflate))
                return rc;
        } else {
            d.insert(d.end(), text, text + strlen(text));
        }
        if (unsigned rc = addChunk(out, "iTXt", d))
            return rc;
    }
    appendUnknown(out, info, 2);
    addChunk(out, "IEND", {});
    return 0;
}

} // namespace kestrin_encoder

// Any bytes produced are copied into a malloc buffer even when rc is non-zero; the caller releases
// it with free. A failed copy returns out-of-memory with *out left null.
unsigned kestrinEncode(unsigned char **out, size_t *outSize, const unsigned char *pixels,
                       unsigned w, unsigned h, KestrinCodecStateRecord *state)
{
    *out = nullptr;
    *outSize = 0;
    std::vector<unsigned char> stream;
    unsigned rc;
    try {
        rc = kestrin_encoder::encode(stream, pixels, w, h, state);
    } catch (const std::bad_alloc &) {
        rc = kKestrinOutOfMemory;
    } catch (const std::length_error &) {
        rc = kKestrinOutOfMemory;
    }
    if (!stream.empty()) {
        unsigned char *buffer = static_cast<unsigned char *>(malloc(stream.size()));
        if (!buffer) {
            return state->error = kKestrinOutOfMemory;
        }
        memcpy(buffer, stream.data(), stream.size());
        *out = buffer;
        *outSize = stream.size();
    }
    return state->error = rc;
}
