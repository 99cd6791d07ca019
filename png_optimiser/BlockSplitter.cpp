#include "png_optimiser/BlockSplitter.h"

#include "png_optimiser/BlockCost.h"
#include "png_optimiser/MatchFinder.h"

#include <algorithm>
#include <cstdio>

namespace ZopfliOnSteroids {

namespace {

struct SplitProbeBatch
{
    const DeflateJob *job;
    SplitCostFunction cost;
    const void *context;
    const size_t *positions;  // or, when none, first + index
    size_t first;
    double *results;
};

void splitProbeTask(void *context, size_t index)
{
    auto *batch = static_cast<SplitProbeBatch *>(context);
    const size_t position = batch->positions ? batch->positions[index] : batch->first + index;
    batch->results[index] = kDeflateLargeCost;
    auto probe = [&] { batch->results[index] = batch->cost(position, batch->context); };
    if (batch->job)
        batch->job->guarded(probe);
    else
        probe();
}

void splitEvaluate(const DeflateJob *job, SplitProbeBatch *batch, size_t count)
{
    if (job && job->hasParallelFor() && count > 1)
        job->executor->parallelFor(job->executor->context, count, splitProbeTask, batch);
    else
        for (size_t i = 0; i < count; ++i)
            splitProbeTask(batch, i);
}

// The longest block whose start is not marked done; the last block ends at n - 1.
bool splitLargestOpenBlock(size_t n, const std::vector<unsigned char> &done,
                           const std::vector<size_t> &points, size_t *blockStart, size_t *blockEnd)
{
    size_t longest = 0;
    bool found = false;
    for (size_t i = 0; i <= points.size(); ++i) {
        const size_t start = i == 0 ? 0 : points[i - 1];
        const size_t end = i == points.size() ? n - 1 : points[i];
        if (!done[start] && end - start > longest) {
            *blockStart = start;
            *blockEnd = end;
            found = true;
            longest = end - start;
        }
    }
    return found;
}

} // namespace

size_t FindMinimumCost(const DeflateJob *job, SplitCostFunction cost, const void *context,
                       size_t start, size_t end, double *smallest)
{
    if (end - start < 1024) {
        double results[1024];
        SplitProbeBatch batch{job, cost, context, nullptr, start, results};
        if (end > start)
            splitEvaluate(job, &batch, end - start);
        double best = kDeflateLargeCost;
        size_t result = start;
        for (size_t i = start; i < end; ++i) {
            if (results[i - start] < best) {
                best = results[i - start];
                result = i;
            }
        }
        *smallest = best;
        return result;
    }
    double lastBest = kDeflateLargeCost;
    size_t pos = start;
    while (end - start > 9) {
        size_t probes[9];
        double values[9];
        const size_t step = (end - start) / 10;
        for (size_t k = 0; k < 9; ++k)
            probes[k] = start + (k + 1) * step;
        SplitProbeBatch batch{job, cost, context, probes, 0, values};
        splitEvaluate(job, &batch, 9);
        size_t b = 0;
        for (size_t k = 1; k < 9; ++k)
            if (values[k] < values[b])
                b = k;
        if (values[b] > lastBest)
            break;
        start = b == 0 ? start : probes[b - 1];
        end = b == 8 ? end : probes[b + 1];
        pos = probes[b];
        lastBest = values[b];
    }
    *smallest = lastBest;
    return pos;
}

double SplitCostAt(size_t position, const void *context)
{
    const auto *c = static_cast<const SplitCostContext *>(context);
    return EstimateBestBlockBits(*c->store, c->blockStart, position)
           + EstimateBestBlockBits(*c->store, position, c->blockEnd);
}

void SplitLz77Blocks(const DeflateJob *job, const Lz77Store &store, int maxBlocks,
                     std::vector<size_t> *splitPoints)
{
    splitPoints->clear();
    const size_t n = store.entryCount;
    if (n < 10)
        return;
    std::vector<unsigned char> done(n, 0);
    size_t blockStart = 0;
    size_t blockEnd = n;
    int blocks = 1;
    for (;;) {
        if (maxBlocks > 0 && blocks >= maxBlocks)
            break;
        const SplitCostContext context{&store, blockStart, blockEnd};
        double splitCost = 0;
        const size_t cut = FindMinimumCost(job, SplitCostAt, &context, blockStart + 1, blockEnd, &splitCost);
        const double origCost = EstimateBestBlockBits(store, blockStart, blockEnd);
        if (splitCost > origCost || cut == blockStart + 1 || cut == blockEnd) {
            done[blockStart] = 1;
        } else {
            splitPoints->insert(std::upper_bound(splitPoints->begin(), splitPoints->end(), cut), cut);
            ++blocks;
        }
        if (!splitLargestOpenBlock(n, done, *splitPoints, &blockStart, &blockEnd))
            break;
        if (blockEnd - blockStart < 10)
            break;
    }
    if (job && job->options.logProgress) {
        std::vector<size_t> offsets;
        size_t pos = 0;
        size_t next = 0;
        for (size_t i = 0; i < n && next < splitPoints->size(); ++i) {
            if ((*splitPoints)[next] == i) {
                offsets.push_back(pos);
                ++next;
            }
            pos += store.entryDist[i] == 0 ? 1 : store.entryLitLen[i];
        }
        fprintf(stderr, "block split points: ");
        for (size_t o : offsets)
            fprintf(stderr, "%d ", int(o));
        fprintf(stderr, "(hex:");
        for (size_t o : offsets)
            fprintf(stderr, " %x", unsigned(o));
        fprintf(stderr, ")\n");
    }
}

void SplitInputBlocks(const DeflateJob *job, const unsigned char *in, size_t start, size_t end,
                      int maxBlocks, std::vector<size_t> *positions)
{
    positions->clear();
    ParseState state;
    ParseStateInit(job ? &job->options : nullptr, start, end, false, &state);
    Lz77Store store;
    Lz77StoreInit(in, &store);
    MatchHash hash;
    MatchHashAlloc(kDeflateWindowSize, &hash);
    GreedyParse(&state, in, start, end, &store, &hash);

    std::vector<size_t> points;
    SplitLz77Blocks(job, store, maxBlocks, &points);
    size_t pos = start;
    size_t next = 0;
    for (size_t i = 0; i < store.entryCount && next < points.size(); ++i) {
        if (points[next] == i) {
            positions->push_back(pos);
            ++next;
        }
        pos += store.entryDist[i] == 0 ? 1 : store.entryLitLen[i];
    }
}

} // namespace ZopfliOnSteroids
