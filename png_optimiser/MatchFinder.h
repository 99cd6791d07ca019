#pragma once
// Back-references over the 32 KiB window: hash chains, a run-length table with a second hash
// that skips long runs of one byte, and a per-block cache of the best distance for every match
// length, so the many passes of the optimal parser search each position only once. Every
// parse task owns its state, cache and hash; the input is shared read-only.

#include "png_optimiser/Lz77Store.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace ZopfliOnSteroids {

// 28 bytes per input byte of the block.
struct MatchCache
{
    std::vector<uint16_t> bestLength;  // 1 with bestDist 0: not filled yet
    std::vector<uint16_t> bestDist;
    // Per position 8 triples (length - 3, distance low byte, distance high byte).
    std::vector<unsigned char> changePoints;
};

struct ParseState
{
    const DeflateOptions *options = nullptr;
    std::unique_ptr<MatchCache> cache;  // none: every search is done afresh
    size_t startPos = 0;
    size_t endPos = 0;
};

struct MatchHash
{
    std::vector<int32_t> lastPos;
    std::vector<uint16_t> chainPrev;
    std::vector<int32_t> posHash;
    int current = 0;
    std::vector<int32_t> lastPos2;
    std::vector<uint16_t> chainPrev2;
    std::vector<int32_t> posHash2;
    int current2 = 0;
    std::vector<uint16_t> runLength;
};

void ParseStateInit(const DeflateOptions *options, size_t startPos, size_t endPos, bool addCache,
                    ParseState *state);
void ParseStateFree(ParseState *state);

void MatchCacheInit(size_t blockSize, MatchCache *cache);
void MatchCacheStore(const uint16_t *lengthDists, size_t pos, size_t length, MatchCache *cache);
void MatchCacheLoad(const MatchCache &cache, size_t pos, size_t length, uint16_t *lengthDists);
unsigned MatchCacheMaxLength(const MatchCache &cache, size_t pos, size_t length);
bool MatchCacheLookup(const ParseState &state, size_t pos, size_t *limit, uint16_t *lengthDists,
                      uint16_t *distance, uint16_t *length);

void MatchHashAlloc(size_t windowSize, MatchHash *hash);
void MatchHashReset(size_t windowSize, MatchHash *hash);
void MatchHashWarmup(const unsigned char *array, size_t pos, size_t end, MatchHash *hash);
void MatchHashUpdate(const unsigned char *array, size_t pos, size_t end, MatchHash *hash);

// The longest match at pos, at most limit (3..258) long and not past size. lengthDists, when
// given, receives for every length 3..best the distance of the nearest match reaching it.
void SearchLongestMatch(ParseState *state, const MatchHash &hash, const unsigned char *array,
                        size_t pos, size_t size, size_t limit, uint16_t *lengthDists,
                        uint16_t *distance, uint16_t *length);

// Appends the greedy parse with one-step lazy matching of in[inStart, inEnd) to store.
void GreedyParse(ParseState *state, const unsigned char *in, size_t inStart, size_t inEnd,
                 Lz77Store *store, MatchHash *hash);

} // namespace ZopfliOnSteroids
