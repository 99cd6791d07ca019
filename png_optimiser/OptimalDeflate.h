#pragma once
// The raw deflate stream (RFC 1951) of the optimiser's final encodings. The input is cut into
// master blocks of 1,000,000 bytes, each split into deflate blocks by a cost search; each block
// is parsed optimally and written with the cheapest block type. Master blocks, split blocks and
// cost probes run as parallel tasks. Huffman-coded blocks do not depend on the bit position
// they start at, and stored blocks (which pad to a byte) are written only when the master
// blocks' bit segments are joined, so the bytes are the same for any number of threads.

#include "png_optimiser/DeflateJob.h"
#include "png_optimiser/BlockCost.h"
#include "png_optimiser/Lz77Store.h"

#include <vector>

namespace ZopfliOnSteroids {

constexpr size_t kMasterBlockSize = 1000000;

// Output of one master block, encoded before its starting bit position is known.
struct BitSegment
{
    BitBuffer bits;  // started at bit position 0
    bool storedFollows = false;
    bool storedFinal = false;
    size_t storedStart = 0;
    size_t storedEnd = 0;
};

using SegmentList = std::vector<BitSegment>;

struct MasterBlockPlan
{
    Lz77Store store;
    std::vector<size_t> splitPoints;  // indices into store
};

// blockType 0 stored, 1 fixed, 2 the best type per block. Appends to out.
void OptimalDeflate(const DeflateJob *job, int blockType, bool final, const unsigned char *in,
                    size_t inSize, BitBuffer *out);
void DeflateParallel(const DeflateJob *job, size_t masterBlockSize, int blockType, bool final,
                     const unsigned char *in, size_t inSize, BitBuffer *out);
void PlanMasterBlock(const DeflateJob *job, const unsigned char *in, size_t start, size_t end,
                     MasterBlockPlan *plan);
// Joins the segments bit-exactly onto out, writing the stored blocks between them.
void AppendSegments(const unsigned char *in, SegmentList *segments, BitBuffer *out);
// With segments, a stored block is deferred to the join; out is then ignored.
void WriteBlockBestType(const DeflateJob *job, bool final, const Lz77Store &store, size_t s,
                        size_t e, SegmentList *segments, BitBuffer *out);
void WriteBlock(const DeflateJob *job, int blockType, bool final, const Lz77Store &store, size_t s,
                size_t e, BitBuffer *out);
void WriteStoredBlocks(bool final, const unsigned char *in, size_t start, size_t end, BitBuffer *out);

} // namespace ZopfliOnSteroids
