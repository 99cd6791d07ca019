/*
 * Reads, walks, validates and builds PNG chunks. Each chunk is a 4-byte big-endian length, a
 * 4-byte type, the data and a 4-byte CRC-32 over type plus data, so it spans length + 12 bytes.
 * The CRC uses a 256-entry table built on first use. Chunk walking clamps every step to the buffer
 * end. The append and create helpers grow a realloc'ed buffer and report 77 on size overflow or 83
 * when allocation fails.
 */
#include "png_optimiser/codec/KestrinChunk.h"

#include <array>
#include <cstdlib>
#include <cstring>

static const std::array<uint32_t, 256> &kestrinCrcTable()
{
    // Built once on the first call, with one entry per byte value, from the reflected CRC-32
    // polynomial.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

uint32_t kestrinCrc32Update(uint32_t crc, const unsigned char *data, size_t size)
{
    const auto &table = kestrinCrcTable();
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 255] ^ (crc >> 8);
    return crc;
}

uint32_t kestrinCrc32(const unsigned char *data, size_t size)
{
    // An empty range returns 0 directly, which is what the complemented register would give for no
    // bytes anyway.
    if (size == 0)
        return 0;
    return kestrinCrc32Update(0xFFFFFFFFu, data, size) ^ 0xFFFFFFFFu;
}

unsigned kestrinChunkLength(const unsigned char *chunk)
{
    return kestrinRead32(chunk);
}

void kestrinChunkType(char type[5], const unsigned char *chunk)
{
    for (int i = 0; i < 4; ++i)
        type[i] = static_cast<char>(chunk[4 + i]);
    type[4] = 0;
}

bool kestrinChunkTypeEquals(const unsigned char *chunk, const char *type)
{
    if (strlen(type) != 4)
        return false;
    return memcmp(chunk + 4, type, 4) == 0;
}

bool kestrinChunkIsAncillary(const unsigned char *chunk)
{
    return (chunk[4] & 32) != 0;
}

bool kestrinChunkIsPrivate(const unsigned char *chunk)
{
    return (chunk[6] & 32) != 0;
}

bool kestrinChunkIsSafeToCopy(const unsigned char *chunk)
{
    return (chunk[7] & 32) != 0;
}

const unsigned char *kestrinChunkData(const unsigned char *chunk)
{
    return chunk + 8;
}

unsigned char *kestrinChunkData(unsigned char *chunk)
{
    return chunk + 8;
}

bool kestrinChunkCheckCrc(const unsigned char *chunk)
{
    const unsigned length = kestrinChunkLength(chunk);
    const uint32_t stored = kestrinRead32(chunk + 8 + length);
    return kestrinCrc32(chunk + 4, size_t(length) + 4) != stored;
}

void kestrinChunkGenerateCrc(unsigned char *chunk)
{
    const unsigned length = kestrinChunkLength(chunk);
    kestrinWrite32(chunk + 8 + length, kestrinCrc32(chunk + 4, size_t(length) + 4));
}

const unsigned char *kestrinChunkNext(const unsigned char *chunk, const unsigned char *end)
{
    // Fewer than 12 bytes cannot hold even an empty chunk, so the walk ends. The fixed 8-byte file
    // signature at the start is stepped over as if it were a chunk.
    if (chunk >= end || size_t(end - chunk) < 12)
        return end;
    static const unsigned char signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    if (memcmp(chunk, signature, 8) == 0)
        return chunk + 8;
    const size_t total = size_t(kestrinChunkLength(chunk)) + 12;
    // Compare as offsets so a huge length cannot wrap the pointer.
    if (total > size_t(end - chunk))
        return end;
    return chunk + total;
}

const unsigned char *kestrinChunkFind(const unsigned char *chunk, const unsigned char *end,
                                      const char *type)
{
    while (chunk < end && size_t(end - chunk) >= 12) {
        if (kestrinChunkTypeEquals(chunk, type))
            return chunk;
        const unsigned char *next = kestrinChunkNext(chunk, end);
        // Guards the loop against a step that makes no progress.
        if (next <= chunk)
            break;
        chunk = next;
    }
    return nullptr;
}

// On failure *out, *outSize and *where keep their old values, since realloc leaves the old block
// in place when it fails. A zero total is raised to 1 byte so realloc always gets a nonzero size.
// Example: *outSize 100 and extra 25 give a 125-byte buffer with *where at offset 100.
static unsigned kestrinGrowChunkBuffer(unsigned char **out, size_t *outSize, size_t extra,
                                       unsigned char **where)
{
    size_t newSize;
    if (__builtin_add_overflow(*outSize, extra, &newSize))
        return 77;
    unsigned char *grown = static_cast<unsigned char *>(realloc(*out, newSize ? newSize : 1));
    if (!grown)
        return 83;
    *out = grown;
    *where = grown + *outSize;
    *outSize = newSize;
    return 0;
}

unsigned kestrinChunkAppend(unsigned char **out, size_t *outSize, const unsigned char *chunk)
{
    size_t total;
    if (__builtin_add_overflow(size_t(kestrinChunkLength(chunk)), size_t(12), &total))
        return 77;
    unsigned char *where = nullptr;
    if (unsigned rc = kestrinGrowChunkBuffer(out, outSize, total, &where))
        return rc;
    // The stored CRC is copied as it is, so the source chunk must hold all length + 12 bytes.
    memcpy(where, chunk, total);
    return 0;
}

unsigned kestrinChunkCreate(unsigned char **out, size_t *outSize, unsigned length,
                            const char *type, const unsigned char *data)
{
    size_t total;
    if (__builtin_add_overflow(size_t(length), size_t(12), &total))
        return 77;
    unsigned char *where = nullptr;
    if (unsigned rc = kestrinGrowChunkBuffer(out, outSize, total, &where))
        return rc;
    kestrinWrite32(where, length);
    memcpy(where + 4, type, 4);
    if (length)
        memcpy(where + 8, data, length);
    // The CRC is computed last, over the type and data just written. For length 0 the chunk is 12
    // bytes and data is never read.
    kestrinChunkGenerateCrc(where);
    return 0;
}
