#pragma once
// The optimal LZ77 parse of one block: a shortest path over the block's positions under a
// bit-cost model, iterated so that each pass prices symbols with the statistics of the last,
// with a seeded perturbation once the cost stops improving. Each call owns all its state, so
// blocks are parsed in parallel and every call is deterministic.

#include "png_optimiser/Lz77Store.h"
#include "png_optimiser/MatchFinder.h"

#include <cstdint>
#include <vector>

namespace ZopfliOnSteroids {

struct SymbolStatistics
{
    size_t litLenCounts[288] = {};
    size_t distCounts[32] = {};
    double litLenCosts[288] = {};
    double distCosts[32] = {};
};

struct RandomState
{
    uint32_t lowWord = 1;
    uint32_t highWord = 2;
};

// Bits of one literal (dist 0, litLen the byte) or one match.
using CostModel = double (*)(unsigned litLen, unsigned dist, const void *context);

void EntropyBitLengths(const size_t *counts, size_t n, double *bitLengths);
void StatisticsFromStore(const Lz77Store &store, SymbolStatistics *statistics);
double FixedCostModel(unsigned litLen, unsigned dist, const void *context);
double StatisticalCostModel(unsigned litLen, unsigned dist, const void *statistics);
double MinimumModelCost(CostModel model, const void *context);

double ShortestPathCosts(ParseState *state, const unsigned char *in, size_t inStart, size_t inEnd,
                         CostModel model, const void *context, uint16_t *lastStep,
                         MatchHash *hash, float *costs);
void TracePath(size_t size, const uint16_t *lastStep, std::vector<uint16_t> *path);
void ReplayPath(ParseState *state, const unsigned char *in, size_t inStart, size_t inEnd,
                const std::vector<uint16_t> &path, Lz77Store *store, MatchHash *hash);

// Replaces store's contents with the best parse of iterationCount passes; iterationCount 0
// leaves it untouched. The state must carry a match cache for exactly [inStart, inEnd).
void OptimalParse(ParseState *state, const unsigned char *in, size_t inStart, size_t inEnd,
                  int iterationCount, Lz77Store *store);
// Appends the cheapest parse under the fixed Huffman code.
void OptimalParseFixed(ParseState *state, const unsigned char *in, size_t inStart, size_t inEnd,
                       Lz77Store *store);

uint32_t RandomNext(RandomState *state);
void RandomizeCounts(RandomState *state, size_t *counts, int n);
void MixStatistics(const SymbolStatistics &statistics1, double weight1,
                   const SymbolStatistics &statistics2, double weight2, SymbolStatistics *result);

} // namespace ZopfliOnSteroids
