#pragma once
// Exact sizes in bits of a range of an LZ77 store as one deflate block (stored, fixed or
// dynamic), and the choice of dynamic code lengths. The dynamic header is written by the same
// encoder that measures it, so the sizes compared here are the sizes written.

#include "png_optimiser/Lz77Store.h"

#include <cstddef>
#include <vector>

namespace ZopfliOnSteroids {

// Deflate output: bits fill each byte from the least significant bit; bitPosition 0 means
// the next bit starts a new byte.
struct BitBuffer
{
    std::vector<unsigned char> bytes;
    unsigned char bitPosition = 0;
};

void WriteBitsLsbFirst(unsigned value, unsigned count, BitBuffer *out);
void WriteCodeMsbFirst(unsigned code, unsigned length, BitBuffer *out);

void FixedTreeLengths(unsigned *litLenBits, unsigned *distBits);
size_t RangeDataBitsByEntries(const unsigned *litLenBits, const unsigned *distBits,
                              const Lz77Store &store, size_t lstart, size_t lend);
size_t RangeDataBitsByHistogram(const size_t *litLenCounts, const size_t *distCounts,
                                const unsigned *litLenBits, const unsigned *distBits,
                                const Lz77Store &store, size_t lstart, size_t lend);
size_t RangeDataBits(const unsigned *litLenBits, const unsigned *distBits, const Lz77Store &store,
                     size_t lstart, size_t lend);
// Dynamic header size in bits; with out also written.
size_t EncodeCodeLengths(const unsigned *litLenBits, const unsigned *distBits, bool use16,
                         bool use17, bool use18, BitBuffer *out);
size_t TreeHeaderBits(const unsigned *litLenBits, const unsigned *distBits);
// Which of the eight repeat-code combinations TreeHeaderBits picked (bit 0: 16, 1: 17, 2: 18).
int BestTreeHeaderCombination(const unsigned *litLenBits, const unsigned *distBits);
void SmoothCountsForRuns(int length, size_t *counts);
// Header plus data bits, without the 3 block-header bits.
double ChooseDynamicLengths(const Lz77Store &store, size_t lstart, size_t lend,
                            unsigned *litLenBits, unsigned *distBits);
// blockType 0 stored, 1 fixed, 2 dynamic.
double EstimateBlockBits(const Lz77Store &store, size_t lstart, size_t lend, int blockType);
double EstimateBestBlockBits(const Lz77Store &store, size_t lstart, size_t lend);

} // namespace ZopfliOnSteroids
