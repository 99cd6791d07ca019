#pragma once
// Byte-level access to PNG chunks (length, type, data, CRC-32) and the CRC-32 itself.

#include <cstddef>
#include <cstdint>

uint32_t kestrinCrc32(const unsigned char *data, size_t size);
// Continues a CRC-32 register (not complemented) over more bytes.
uint32_t kestrinCrc32Update(uint32_t crc, const unsigned char *data, size_t size);

unsigned kestrinChunkLength(const unsigned char *chunk);
void kestrinChunkType(char type[5], const unsigned char *chunk);
bool kestrinChunkTypeEquals(const unsigned char *chunk, const char *type);
bool kestrinChunkIsAncillary(const unsigned char *chunk);
bool kestrinChunkIsPrivate(const unsigned char *chunk);
bool kestrinChunkIsSafeToCopy(const unsigned char *chunk);
const unsigned char *kestrinChunkData(const unsigned char *chunk);
unsigned char *kestrinChunkData(unsigned char *chunk);
// True when the stored CRC does NOT match.
bool kestrinChunkCheckCrc(const unsigned char *chunk);
void kestrinChunkGenerateCrc(unsigned char *chunk);
// Never reads at or past end; the result may lie past end (callers treat that as the end).
const unsigned char *kestrinChunkNext(const unsigned char *chunk, const unsigned char *end);
const unsigned char *kestrinChunkFind(const unsigned char *chunk, const unsigned char *end,
                                      const char *type);
// Appends to a malloc'ed buffer (*out, *outSize); 77 on size overflow, 83 without memory.
unsigned kestrinChunkAppend(unsigned char **out, size_t *outSize, const unsigned char *chunk);
unsigned kestrinChunkCreate(unsigned char **out, size_t *outSize, unsigned length,
                            const char *type, const unsigned char *data);

inline unsigned kestrinRead32(const unsigned char *p)
{
    return (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | unsigned(p[3]);
}

inline void kestrinWrite32(unsigned char *p, unsigned v)
{
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}
