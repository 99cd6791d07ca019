/*
 * Walks the chunks of a whole PNG file after its 8-byte signature, following each chunk's length
 * to find the next one. Along the way it sorts ancillary chunks by whether they come after IHDR,
 * after PLTE or after the IDAT run, splices such chunks back in at the same places in another
 * file, and reads the filter byte at the start of every scanline. Every walk stops when a chunk
 * type is not four letters or when the next chunk would not lie beyond the current one, so a
 * damaged length cannot loop forever.
 */
#include "png_optimiser/PngChunkUtils.h"

#include "png_optimiser/codec/KestrinChunk.h"
#include "png_optimiser/codec/KestrinDecoder.h"
#include "png_optimiser/codec/KestrinVector.h"

#include <cstring>

namespace ZopfliOnSteroids {

static bool chunkTypeIsFourLetters(const unsigned char *chunk)
{
    char type[5];
    kestrinChunkType(type, chunk);
    return strlen(type) == 4;
}

unsigned CollectChunks(std::vector<std::string> names[3],
                       std::vector<std::vector<unsigned char>> chunks[3],
                       const std::vector<unsigned char> &png)
{
    const unsigned char *begin = png.data();
    const unsigned char *end = begin + png.size();
    if (png.size() < 8)
        return 0;
    const unsigned char *chunk = begin + 8;
    int place = 0;
    // At least 8 bytes are needed to hold a chunk's length and type fields.
    while (chunk < end && end - chunk >= 8) {
        if (!chunkTypeIsFourLetters(chunk))
            return 1;
        char type[5];
        kestrinChunkType(type, chunk);
        const unsigned char *next = kestrinChunkNext(chunk, end);
        const std::string name(type);
        // Each critical chunk only moves the current place; the chunks after it, up to the next
        // critical one, land in that place. For example, a tEXt chunk between PLTE and IDAT goes
        // to place 1.
        if (name == "IHDR") {
            place = 0;
        } else if (name == "PLTE") {
            place = 1;
        } else if (name == "IDAT") {
            place = 2;
        } else if (name == "IEND") {
            break;
        } else {
            // A chunk that reaches or runs past the end of the file, leaving no IEND after it,
            // counts as malformed. The chunks collected before it stay in the lists.
            if (next >= end)
                return 1;
            names[place].push_back(name);
            chunks[place].emplace_back(chunk, next);
        }
        if (next <= chunk)
            break;
        chunk = next;
    }
    return 0;
}

unsigned ReinsertChunks(std::vector<unsigned char> &png,
                        const std::vector<std::vector<unsigned char>> chunks[3])
{
    const unsigned char *begin = png.data();
    const unsigned char *end = begin + png.size();
    if (png.size() < 8)
        return 1;
    const unsigned char *chunk = begin + 8;
    long long endOf[3] = {-1, -1, -1};
    while (chunk < end && end - chunk >= 8) {
        if (!chunkTypeIsFourLetters(chunk))
            return 1;
        const uint32_t offset = uint32_t(chunk - begin);
        // Place 0 chunks go before the first PLTE or, when there is no PLTE, before the first
        // IDAT. Since IDAT also ends the search, endOf[0] is always set once endOf[1] is.
        if (endOf[0] < 0 && (kestrinChunkTypeEquals(chunk, "PLTE") || kestrinChunkTypeEquals(chunk, "IDAT")))
            endOf[0] = offset;
        if (endOf[1] < 0 && kestrinChunkTypeEquals(chunk, "IDAT"))
            endOf[1] = offset;
        if (endOf[2] < 0 && kestrinChunkTypeEquals(chunk, "IEND"))
            endOf[2] = offset;
        const unsigned char *next = kestrinChunkNext(chunk, end);
        if (next <= chunk)
            break;
        chunk = next;
    }
    if (endOf[1] < 0 || endOf[2] < 0)
        return 1;
    std::vector<unsigned char> result;
    result.reserve(png.size() + 1024);
    size_t from = 0;
    // The file is copied in three slices, each followed by the chunks of its place. Without PLTE,
    // endOf[0] equals endOf[1], so place 0 and place 1 chunks both sit right before IDAT, in that
    // order. Place 2 chunks end up just before IEND.
    for (int place = 0; place < 3; ++place) {
        const size_t to = size_t(endOf[place]);
        result.insert(result.end(), png.begin() + from, png.begin() + to);
        for (const auto &c : chunks[place])
            result.insert(result.end(), c.begin(), c.end());
        from = to;
    }
    result.insert(result.end(), png.begin() + from, png.end());
    png.swap(result);
    return 0;
}

unsigned ReadPassRowFilters(std::vector<std::vector<unsigned char>> &passFilterTypes,
                            const std::vector<unsigned char> &png)
{
    KestrinCodecState state;
    unsigned w = 0, h = 0;
    if (kestrinInspect(&w, &h, &state, png.data(), png.size()))
        return 1;
    const unsigned char *begin = png.data();
    const unsigned char *end = begin + png.size();
    const unsigned char *chunk = begin + 8;
    std::vector<unsigned char> zdata;
    while (chunk < end && end - chunk >= 8) {
        if (!chunkTypeIsFourLetters(chunk))
            break;
        if (kestrinChunkTypeEquals(chunk, "IDAT")) {
            const size_t length = kestrinChunkLength(chunk);
            // The first test keeps length + 12 (length, type and CRC fields) from wrapping around,
            // and the second requires the whole chunk to lie inside the file.
            if (length > png.size() || size_t(end - chunk) < length + 12)
                return 1;
            const unsigned char *data = kestrinChunkData(chunk);
            // The data of all IDAT chunks is joined into one zlib stream before inflating.
            zdata.insert(zdata.end(), data, data + length);
        }
        const unsigned char *next = kestrinChunkNext(chunk, end);
        if (next <= chunk)
            break;
        chunk = next;
    }
    std::vector<unsigned char> data;
    KestrinInflateSettings inflate;
    if (kestrinZlibDecompressToVector(data, zdata.data(), zdata.size(), inflate))
        return 1;
    const KestrinColorFormat &format = state.png_info.format;
    if (state.png_info.interlace_method == 0) {
        passFilterTypes.assign(1, {});
        // Each scanline is one filter byte followed by the raw bytes of one image row, so every
        // line-th byte of the inflated data is a filter type.
        const size_t line = 1 + kestrinRawSize(w, 1, &format);
        for (size_t at = 0; at < data.size(); at += line)
            passFilterTypes[0].push_back(data[at]);
        return 0;
    }
    static const unsigned startX[7] = {0, 4, 0, 2, 0, 1, 0};
    static const unsigned startY[7] = {0, 0, 4, 0, 2, 0, 1};
    static const unsigned stepX[7] = {8, 8, 4, 4, 2, 2, 1};
    static const unsigned stepY[7] = {8, 8, 8, 4, 4, 2, 2};
    passFilterTypes.assign(7, {});
    size_t at = 0;
    for (int j = 0; j < 7; ++j) {
        // Adam7 passes that hold no pixels for this image size store no scanlines at all, so they
        // are skipped without advancing at.
        if (startX[j] >= w || startY[j] >= h)
            continue;
        // Pixels in a pass row, rounded up. Example: w 10, pass 1 (start 4, step 8) gives (10 - 4
        // + 7) / 8 = 1.
        const unsigned pw = (w - startX[j] + stepX[j] - 1) / stepX[j];
        const unsigned ph = (h - startY[j] + stepY[j] - 1) / stepY[j];
        const size_t line = 1 + kestrinRawSize(pw, 1, &format);
        // The offset at runs across the passes in order, because the passes' scanlines follow one
        // another in the inflated data.
        for (unsigned y = 0; y < ph; ++y, at += line)
            if (at < data.size())
                passFilterTypes[j].push_back(data[at]);
    }
    return 0;
}

unsigned ReadRowFilters(std::vector<unsigned char> &filterTypes,
                        const std::vector<unsigned char> &png)
{
    std::vector<std::vector<unsigned char>> passes;
    if (unsigned rc = ReadPassRowFilters(passes, png))
        return rc;
    if (passes.size() == 1) {
        filterTypes = passes[0];
        return 0;
    }
    KestrinCodecState state;
    unsigned w = 0, h = 0;
    // ReadPassRowFilters has already inspected this file successfully, so this call only recovers
    // w and h.
    kestrinInspect(&w, &h, &state, png.data(), png.size());
    static const int wideList[8] = {5, 6, 5, 6, 5, 6, 5, 6};
    static const int narrowList[8] = {0, 6, 4, 6, 2, 6, 4, 6};
    static const int narrowShift[8] = {3, 1, 2, 1, 3, 1, 2, 1};
    filterTypes.clear();
    for (unsigned i = 0; i < h; ++i) {
        // Each image row takes the filter byte from the last Adam7 pass that covers it. When w >
        // 1, even rows are in pass index 5 and odd rows in pass index 6, both at row i >> 1. When
        // w is 1, pass 5 is empty, so the table picks passes 0, 2 or 4 instead. Example: row 6 of
        // a one-pixel-wide image uses list 4 and shift 2, giving index 1.
        const int list = w > 1 ? wideList[i % 8] : narrowList[i % 8];
        const int shift = w > 1 ? 1 : narrowShift[i % 8];
        const size_t index = size_t(i) >> shift;
        if (index >= passes[list].size())
            return 1;
        filterTypes.push_back(passes[list][index]);
    }
    return 0;
}

KestrinImageInfo PeekPngHeader(const std::vector<unsigned char> &png)
{
    KestrinCodecState state;
    unsigned w = 0, h = 0;
    kestrinInspect(&w, &h, &state, png.data(), png.size());
    KestrinImageInfo info = state.png_info;
    // The inspection reads IHDR only, so nothing owned is shared; make sure of it.
    info.format.palette = nullptr;
    info.format.palette_size = 0;
    return info;
}

} // namespace ZopfliOnSteroids
