/*
 * Finds the cheapest LZ77 parse of a range as a shortest path over byte positions. costs[j] holds
 * the best cost of the first j bytes and lastStep[j] the length of the last step reaching j, where
 * 1 is a literal and 3 or more is a match. The cost of a symbol comes from a model, either
 * fixed-code bits or entropy estimates from symbol counts. OptimalParse seeds the counts from a
 * greedy parse, then in each pass finds the path, replays it into a store, keeps the best store by
 * estimated block bits and rebuilds the counts from the result. OptimalParseFixed makes one
 * fixed-model pass.
 */
#include "png_optimiser/OptimalParser.h"

#include "png_optimiser/BlockCost.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ZopfliOnSteroids {

namespace {

// 1 / ln 2, which turns natural logarithms into bits.
constexpr double kOptimalParserInvLog2 = 1.4426950408889;

// Bits under deflate's fixed code. Literals 0 to 143 take 8 bits and higher symbols 9. Length
// codes up to 279 take 7 bits and the rest 8, and every distance code takes 5, plus extra bits.
// For example, length 10 at distance 100 costs 7 + 5 + 5 = 17.
inline double optimalParserFixedCost(unsigned litLen, unsigned dist, const void *)
{
    if (dist == 0)
        return litLen <= 143 ? 8 : 9;
    const int lsym = LengthCode(int(litLen));
    double cost = lsym <= 279 ? 7 : 8;
    cost += 5;
    return cost + DistanceExtraCount(int(dist)) + LengthExtraCount(int(litLen));
}

// Cost from the current statistics: the symbols' entropy estimates plus the exact count of extra
// bits.
inline double optimalParserStatisticalCost(unsigned litLen, unsigned dist, const void *context)
{
    const auto *s = static_cast<const SymbolStatistics *>(context);
    if (dist == 0)
        return s->litLenCosts[litLen];
    const int extra = LengthExtraCount(int(litLen)) + DistanceExtraCount(int(dist));
    return double(extra) + s->litLenCosts[LengthCode(int(litLen))] + s->distCosts[DistanceCode(int(dist))];
}

void optimalParserRecompute(SymbolStatistics *s)
{
    EntropyBitLengths(s->litLenCounts, 288, s->litLenCosts);
    EntropyBitLengths(s->distCounts, 32, s->distCosts);
}

void optimalParserClearCounts(SymbolStatistics *s)
{
    std::fill_n(s->litLenCounts, 288, 0);
    std::fill_n(s->distCounts, 32, 0);
}

// One full pass: the shortest path, then the path traced back, then replayed as entries appended
// to store. Returns the path cost in model units, not the estimated block size.
double optimalParserRun(ParseState *state, const unsigned char *in, size_t inStart, size_t inEnd,
                        std::vector<uint16_t> *path, uint16_t *lastStep, CostModel model,
                        const void *context, Lz77Store *store, MatchHash *hash, float *costs)
{
    const double cost = ShortestPathCosts(state, in, inStart, inEnd, model, context, lastStep, hash, costs);
    path->clear();
    TracePath(inEnd - inStart, lastStep, path);
    ReplayPath(state, in, inStart, inEnd, *path, store, hash);
    return cost;
}

// Hashes up to one window of bytes before inStart, so matches can reach back across the start of
// the range. The search is still bounded by inEnd.
void optimalParserPrefillHash(const unsigned char *in, size_t inStart, size_t inEnd, MatchHash *hash)
{
    const size_t windowStart = inStart > kDeflateWindowSize ? inStart - kDeflateWindowSize : 0;
    MatchHashReset(kDeflateWindowSize, hash);
    MatchHashWarmup(in, windowStart, inEnd, hash);
    for (size_t i = windowStart; i < inStart; ++i)
        MatchHashUpdate(in, i, inEnd, hash);
}

} // namespace

// Each symbol gets -log2(count / sum) bits. For example, counts {3, 1} give about 0.415 and 2
// bits. A zero count is priced like a count of 1, and an all-zero table gives every symbol
// log2(n). Tiny negative values from rounding, as when one symbol has all the counts, become 0.
void EntropyBitLengths(const size_t *counts, size_t n, double *bitLengths)
{
    uint32_t sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum += uint32_t(counts[i]);
    const double log2sum = (sum == 0 ? std::log(double(n)) : std::log(double(sum))) * kOptimalParserInvLog2;
    for (size_t i = 0; i < n; ++i) {
        if (counts[i] == 0)
            bitLengths[i] = log2sum;
        else
            bitLengths[i] = log2sum - std::log(double(counts[i])) * kOptimalParserInvLog2;
        if (bitLengths[i] < 0 && bitLengths[i] > -1e-5)
            bitLengths[i] = 0;
    }
}

// Adds this store's symbol counts to the existing ones without clearing them, then recomputes the
// costs. Symbol 256 is set to 1 because every block ends with exactly one end-of-block.
void StatisticsFromStore(const Lz77Store &store, SymbolStatistics *statistics)
{
    for (size_t i = 0; i < store.entryCount; ++i) {
        if (store.entryDist[i] == 0) {
            ++statistics->litLenCounts[store.entryLitLen[i]];
        } else {
            ++statistics->litLenCounts[LengthCode(store.entryLitLen[i])];
            ++statistics->distCounts[DistanceCode(store.entryDist[i])];
        }
    }
    statistics->litLenCounts[256] = 1;
    optimalParserRecompute(statistics);
}

// ShortestPathCosts compares model pointers against this function and StatisticalCostModel to pick
// an inlined search.
double FixedCostModel(unsigned litLen, unsigned dist, const void *context)
{
    return optimalParserFixedCost(litLen, dist, context);
}

double StatisticalCostModel(unsigned litLen, unsigned dist, const void *context)
{
    return optimalParserStatisticalCost(litLen, dist, context);
}

// A lower bound on any one match's cost, used to prune the search. For both models here a match
// costs a length part plus a distance part, so the cheapest length at distance 1, paired with the
// cheapest distance at length 3, gives the minimum.
double MinimumModelCost(CostModel model, const void *context)
{
    // The first distance of each of deflate's 30 distance codes. All distances of one code cost
    // the same under both models here.
    static const unsigned firstDistances[30] = {1,    2,    3,    4,    5,    7,     9,     13,    17,    25,
                                                33,   49,   65,   97,   129,  193,   257,   385,   513,   769,
                                                1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    unsigned bestLength = 0;
    double minCost = kDeflateLargeCost;
    for (unsigned i = 3; i < 259; ++i) {
        const double c = model(i, 1, context);
        if (c < minCost) {
            bestLength = i;
            minCost = c;
        }
    }
    unsigned bestDist = 0;
    minCost = kDeflateLargeCost;
    for (unsigned d : firstDistances) {
        const double c = model(3, d, context);
        if (c < minCost) {
            bestDist = d;
            minCost = c;
        }
    }
    return model(bestLength, bestDist, context);
}

// The model is a template argument so the per-candidate cost inlines into the search loop.
template<typename Model>
double optimalParserShortestPath(ParseState *state, const unsigned char *in, size_t inStart,
                                 size_t inEnd, Model model, CostModel plainModel, const void *context,
                                 uint16_t *lastStep, MatchHash *hash, float *costs)
{
    // An empty range costs 0 and leaves the arrays untouched, so TracePath yields an empty path.
    const size_t blockSize = inEnd - inStart;
    if (blockSize == 0)
        return 0;
    const double minCost = MinimumModelCost(plainModel, context);
    optimalParserPrefillHash(in, inStart, inEnd, hash);
    // Every position but 0 starts at the large cost, so any real path replaces it. costs and
    // lastStep need blockSize + 1 entries.
    for (size_t i = 1; i < blockSize + 1; ++i)
        costs[i] = float(kDeflateLargeCost);
    costs[0] = 0;
    lastStep[0] = 0;
    uint16_t lengthDists[259] = {};

    for (size_t i = inStart; i < inEnd; ++i) {
        size_t j = i - inStart;
        // Position i must be in the hash before it is searched from.
        MatchHashUpdate(in, i, inEnd, hash);
        // Long runs of one byte: jump through them with maximal matches, no search needed.
        if (hash->runLength[i & kDeflateWindowMask] > kDeflateMaxMatch * 2
            && i > inStart + kDeflateMaxMatch + 1 && i + kDeflateMaxMatch * 2 + 1 < inEnd
            && hash->runLength[(i - kDeflateMaxMatch) & kDeflateWindowMask] > kDeflateMaxMatch) {
            const double symbolCost = model(kDeflateMaxMatch, 1, context);
            for (unsigned k = 0; k < kDeflateMaxMatch; ++k) {
                costs[j + kDeflateMaxMatch] = float(double(costs[j]) + symbolCost);
                lastStep[j + kDeflateMaxMatch] = uint16_t(kDeflateMaxMatch);
                ++i;
                ++j;
                MatchHashUpdate(in, i, inEnd, hash);
            }
        }
        uint16_t dist = 0, leng = 0;
        SearchLongestMatch(state, *hash, in, i, inEnd, kDeflateMaxMatch, lengthDists, &dist, &leng);

        if (i + 1 <= inEnd) {
            // Relaxes the literal step from j to j + 1.
            const double newCost = model(in[i], 0, context) + double(costs[j]);
            if (newCost < double(costs[j + 1])) {
                costs[j + 1] = float(newCost);
                lastStep[j + 1] = 1;
            }
        }
        // Matches are capped at the end of the range. A target already at or below costs[j] +
        // minCost cannot be improved by any match from j. For example, with costs[j] = 100 and
        // minCost 12, targets at 112 or less are skipped.
        const size_t kEnd = std::min<size_t>(leng, inEnd - i);
        const double bound = minCost + double(costs[j]);
        for (size_t k = 3; k <= kEnd; ++k) {
            if (double(costs[j + k]) <= bound)
                continue;
            // lengthDists[k] is the nearest distance reaching length k, as filled in by
            // SearchLongestMatch for this position.
            const double newCost = model(unsigned(k), lengthDists[k], context) + double(costs[j]);
            if (newCost < double(costs[j + k])) {
                costs[j + k] = float(newCost);
                lastStep[j + k] = uint16_t(k);
            }
        }
    }
    return double(costs[blockSize]);
}

// The two known models get template instances whose cost call inlines. Any other model is called
// through its pointer.
double ShortestPathCosts(ParseState *state, const unsigned char *in, size_t inStart, size_t inEnd,
                         CostModel model, const void *context, uint16_t *lastStep,
                         MatchHash *hash, float *costs)
{
    if (model == StatisticalCostModel)
        return optimalParserShortestPath(
            state, in, inStart, inEnd,
            [](unsigned l, unsigned d, const void *c) { return optimalParserStatisticalCost(l, d, c); },
            model, context, lastStep, hash, costs);
    if (model == FixedCostModel)
        return optimalParserShortestPath(
            state, in, inStart, inEnd,
            [](unsigned l, unsigned d, const void *c) { return optimalParserFixedCost(l, d, c); },
            model, context, lastStep, hash, costs);
    return optimalParserShortestPath(state, in, inStart, inEnd, model, model, context, lastStep, hash, costs);
}

// Walks back from size by each lastStep and then reverses. For example, lastStep[5] = 3,
// lastStep[2] = 1 and lastStep[1] = 1 give {1, 1, 3}. Every step on the path must be at least 1,
// or the walk would not reach 0.
void TracePath(size_t size, const uint16_t *lastStep, std::vector<uint16_t> *path)
{
    if (size == 0)
        return;
    size_t index = size;
    while (index > 0) {
        path->push_back(lastStep[index]);
        index -= lastStep[index];
    }
    std::reverse(path->begin(), path->end());
}

// Rebuilds the entries from the lengths alone. Each match step searches again, with its length as
// the limit, to recover a distance. The hash is rebuilt from scratch and every position is added
// exactly once, in order, so the searches see the same window as the shortest path did.
void ReplayPath(ParseState *state, const unsigned char *in, size_t inStart, size_t inEnd,
                const std::vector<uint16_t> &path, Lz77Store *store, MatchHash *hash)
{
    if (inStart == inEnd)
        return;
    optimalParserPrefillHash(in, inStart, inEnd, hash);
    size_t pos = inStart;
    for (uint16_t step : path) {
        size_t length = step;
        MatchHashUpdate(in, pos, inEnd, hash);
        // The shortest path only makes steps of 1 or at least kDeflateMinMatch, so a shorter step
        // is taken as a single literal.
        bool literal = length < kDeflateMinMatch;
        if (!literal) {
            uint16_t dist = 0, found = 0;
            SearchLongestMatch(state, *hash, in, pos, inEnd, length, nullptr, &dist, &found);
            // Never write a reference the bytes do not back; the search should always find it.
            if (found >= length && dist > 0 && dist <= pos
                && std::equal(in + pos, in + pos + length, in + pos - dist)) {
                Lz77StoreAdd(unsigned(length), dist, pos, store);
            } else {
                // The fallback writes the step's bytes as literals. Position pos is already
                // hashed, so only the later positions are added.
                for (size_t k = 0; k < length; ++k) {
                    if (k > 0)
                        MatchHashUpdate(in, pos + k, inEnd, hash);
                    Lz77StoreAdd(in[pos + k], 0, pos + k, store);
                }
                pos += length;
                continue;
            }
        } else {
            length = 1;
            Lz77StoreAdd(in[pos], 0, pos, store);
        }
        for (size_t j = 1; j < length; ++j)
            MatchHashUpdate(in, pos + j, inEnd, hash);
        pos += length;
    }
}

// Two 16-bit multiply-with-carry generators, each keeping its carry in its upper half. Their
// outputs are combined into one 32-bit value.
uint32_t RandomNext(RandomState *state)
{
    state->highWord = 36969u * (state->highWord & 65535u) + (state->highWord >> 16);
    state->lowWord = 18000u * (state->lowWord & 65535u) + (state->lowWord >> 16);
    return (state->highWord << 16) + state->lowWord;
}

// About one count in three is replaced by another count picked at random from the same table.
void RandomizeCounts(RandomState *state, size_t *counts, int n)
{
    for (int i = 0; i < n; ++i)
        if ((RandomNext(state) >> 4) % 3 == 0)
            counts[i] = counts[RandomNext(state) % unsigned(n)];
}

// Weighted sum of the counts, truncated to whole numbers. Each index is read from both inputs
// before it is written, so result may be one of the inputs, as in OptimalParse. Costs are not
// recomputed here, so the caller must do that.
void MixStatistics(const SymbolStatistics &statistics1, double weight1,
                   const SymbolStatistics &statistics2, double weight2, SymbolStatistics *result)
{
    for (int i = 0; i < 288; ++i)
        result->litLenCounts[i] = size_t(double(statistics1.litLenCounts[i]) * weight1
                                         + double(statistics2.litLenCounts[i]) * weight2);
    for (int i = 0; i < 32; ++i)
        result->distCounts[i] = size_t(double(statistics1.distCounts[i]) * weight1
                                       + double(statistics2.distCounts[i]) * weight2);
    result->litLenCounts[256] = 1;
}

// Only a pass that beats every earlier pass is copied into store, so with iterationCount 0 store
// receives nothing.
void OptimalParse(ParseState *state, const unsigned char *in, size_t inStart, size_t inEnd,
                  int iterationCount, Lz77Store *store)
{
    const size_t blockSize = inEnd - inStart;
    std::vector<uint16_t> lastStep(blockSize + 1);
    std::vector<float> costs(blockSize + 1);
    std::vector<uint16_t> path;
    RandomState random;
    SymbolStatistics statistics, best, last;
    Lz77Store current;
    Lz77StoreInit(in, &current);
    MatchHash hash;
    MatchHashAlloc(kDeflateWindowSize, &hash);

    // The greedy parse gives the first pass statistics to price symbols by.
    GreedyParse(state, in, inStart, inEnd, &current, &hash);
    StatisticsFromStore(current, &statistics);

    double bestCost = kDeflateLargeCost;
    double lastCost = 0;
    int lastRandomStep = -1;
    const DeflateOptions *options = state->options;
    for (int i = 0; i < iterationCount; ++i) {
        Lz77StoreFree(&current);
        Lz77StoreInit(in, &current);
        optimalParserRun(state, in, inStart, inEnd, &path, lastStep.data(), StatisticalCostModel,
                         &statistics, &current, &hash, costs.data());
        // Passes are compared by estimated dynamic block bits, not by the path cost in model
        // units.
        const double cost = EstimateBlockBits(current, 0, current.entryCount, 2);
        if (options && (options->logEveryIteration || (options->logProgress && cost < bestCost)))
            fprintf(stderr, "Iteration %d: %d bit\n", i, int(cost));
        if (cost < bestCost) {
            Lz77StoreCopy(current, store);
            best = statistics;
            bestCost = cost;
        }
        // last keeps the statistics this pass used, and the next pass counts the symbols of its
        // result. After the first randomisation these counts are blended with half of last. For
        // example, counts 10 and 4 become 12.
        last = statistics;
        optimalParserClearCounts(&statistics);
        StatisticsFromStore(current, &statistics);
        if (lastRandomStep != -1) {
            MixStatistics(statistics, 1.0, last, 0.5, &statistics);
            optimalParserRecompute(&statistics);
        }
        // After iteration 5, a pass costing exactly the same as the previous one restarts from the
        // best statistics with random changes.
        if (i > 5 && cost == lastCost) {
            statistics = best;
            RandomizeCounts(&random, statistics.litLenCounts, 288);
            RandomizeCounts(&random, statistics.distCounts, 32);
            statistics.litLenCounts[256] = 1;
            optimalParserRecompute(&statistics);
            lastRandomStep = i;
        }
        lastCost = cost;
    }
}

// One pass with the fixed-code model and no statistics, appended straight to store. The parse
// range is written into state first.
void OptimalParseFixed(ParseState *state, const unsigned char *in, size_t inStart, size_t inEnd,
                       Lz77Store *store)
{
    const size_t blockSize = inEnd - inStart;
    std::vector<uint16_t> lastStep(blockSize + 1);
    std::vector<float> costs(blockSize + 1);
    std::vector<uint16_t> path;
    MatchHash hash;
    MatchHashAlloc(kDeflateWindowSize, &hash);
    state->startPos = inStart;
    state->endPos = inEnd;
    optimalParserRun(state, in, inStart, inEnd, &path, lastStep.data(), FixedCostModel, nullptr,
                     store, &hash, costs.data());
}

} // namespace ZopfliOnSteroids
