#pragma once
// The foundation of the optimal deflate: engine options, the length and distance symbols of
// RFC 1951, and the LZ77 store that every parse writes and every cost estimate reads.
//
// A store keeps cumulative symbol histograms in chunks of 288 (and 32) entries, so the
// histogram of any long range costs two chunk copies and a few corrections instead of a pass.
// Allocation failures throw std::bad_alloc; the deflate entry turns them into code 83.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZopfliOnSteroids {

constexpr size_t kDeflateWindowSize = 32768;
constexpr size_t kDeflateWindowMask = 0x7FFF;
constexpr unsigned kDeflateMinMatch = 3;
constexpr unsigned kDeflateMaxMatch = 258;
constexpr int kDeflateLitLenSymbols = 288;
constexpr int kDeflateDistSymbols = 32;
constexpr double kDeflateLargeCost = 1e30;

struct DeflateOptions
{
    int logProgress = 0;        // print improving parser iterations to stderr
    int logEveryIteration = 0;  // print every parser iteration
    int iterationCount = 15;
    int splitBlocks = 1;
    int splitLast = 0;  // kept for the record's layout; not read
    int maxBlocks = 15;  // 0: no limit
};

void DefaultDeflateOptions(DeflateOptions *options);

int LengthCode(int length);             // 3..258 -> 257..285
int LengthExtraCount(int length);
int LengthExtraValue(int length);
int LengthCodeExtraCount(int symbol);   // 257..285
int DistanceCode(int dist);             // 1..32768 -> 0..29
int DistanceExtraCount(int dist);
int DistanceExtraValue(int dist);
int DistanceCodeExtraCount(int symbol);

struct Lz77Store
{
    std::vector<uint16_t> entryLitLen;  // literal byte, or match length
    std::vector<uint16_t> entryDist;    // 0 for a literal
    size_t entryCount = 0;
    const unsigned char *input = nullptr;  // not owned; positions refer to it
    std::vector<size_t> entryPos;
    std::vector<uint16_t> entryLitLenCode;
    std::vector<uint16_t> entryDistCode;
    std::vector<size_t> litLenHistograms;  // cumulative, one chunk of 288 per 288 entries
    std::vector<size_t> distHistograms;    // cumulative, one chunk of 32 per 32 entries
};

void Lz77StoreInit(const unsigned char *input, Lz77Store *store);
void Lz77StoreFree(Lz77Store *store);
void Lz77StoreCopy(const Lz77Store &source, Lz77Store *dest);
// dist 0 appends a literal (length = the byte).
void Lz77StoreAdd(unsigned length, unsigned dist, size_t pos, Lz77Store *store);
void Lz77StoreAppendAll(const Lz77Store &store, Lz77Store *target);
// Input bytes covered by entries [lstart, lend).
size_t Lz77StoreByteRange(const Lz77Store &store, size_t lstart, size_t lend);
void Lz77StoreHistogram(const Lz77Store &store, size_t lstart, size_t lend,
                        size_t *litLenCounts, size_t *distCounts);

} // namespace ZopfliOnSteroids
