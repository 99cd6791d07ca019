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

namespace lz77_symbols {

constexpr int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

struct LengthTables
{
    int16_t code[259] = {};
    int8_t extra[259] = {};
    int16_t value[259] = {};
};

constexpr LengthTables makeLengthTables()
{
    LengthTables t{};
    for (int length = 3; length <= 258; ++length) {
        int c = 28;
        while (kLengthBase[c] > length)
            --c;
        t.code[length] = int16_t(257 + c);
        t.extra[length] = int8_t(kLengthExtra[c]);
        t.value[length] = int16_t(length - kLengthBase[c]);
    }
    return t;
}

inline constexpr LengthTables kLengths = makeLengthTables();

// v > 0.
inline int floorLog2(unsigned v) { return 31 - __builtin_clz(v); }

} // namespace lz77_symbols

// Inline: the parser's cost model asks these for every candidate match.
inline int LengthCode(int length) { return lz77_symbols::kLengths.code[length]; }  // 3..258 -> 257..285
inline int LengthExtraCount(int length) { return lz77_symbols::kLengths.extra[length]; }
inline int LengthExtraValue(int length) { return lz77_symbols::kLengths.value[length]; }
inline int LengthCodeExtraCount(int symbol)  // 257..285
{
    return symbol < 257 || symbol > 285 ? 0 : lz77_symbols::kLengthExtra[symbol - 257];
}
inline int DistanceCode(int dist)  // 1..32768 -> 0..29
{
    if (dist < 5)
        return dist - 1;
    const int l = lz77_symbols::floorLog2(unsigned(dist - 1));
    return 2 * l + int(((dist - 1) >> (l - 1)) & 1);
}
inline int DistanceExtraCount(int dist)
{
    return dist < 5 ? 0 : lz77_symbols::floorLog2(unsigned(dist - 1)) - 1;
}
inline int DistanceExtraValue(int dist)
{
    if (dist < 5)
        return 0;
    const int l = lz77_symbols::floorLog2(unsigned(dist - 1));
    return (dist - 1) & ((1 << (l - 1)) - 1);
}
inline int DistanceCodeExtraCount(int symbol) { return symbol < 4 ? 0 : symbol / 2 - 1; }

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
