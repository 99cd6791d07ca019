#pragma once
// Cuts a master block into deflate blocks where a cut lowers the estimated size: a recursive
// search for the cheapest cut inside the largest block not yet known to be unsplittable. The
// cost probes of one search step are independent, so they run as one parallel batch; results
// land in per-index slots and are scanned in order, so the cuts do not depend on threads.

#include "png_optimiser/DeflateJob.h"
#include "png_optimiser/Lz77Store.h"

#include <vector>

namespace ZopfliOnSteroids {

using SplitCostFunction = double (*)(size_t position, const void *context);

struct SplitCostContext
{
    const Lz77Store *store;
    size_t blockStart;
    size_t blockEnd;
};

// The position in [start, end) with the smallest cost (the first on ties).
size_t FindMinimumCost(const DeflateJob *job, SplitCostFunction cost, const void *context,
                       size_t start, size_t end, double *smallest);
double SplitCostAt(size_t position, const void *context);
// Sorted symbol indices of the cuts, at most maxBlocks - 1 of them (maxBlocks 0: no limit).
void SplitLz77Blocks(const DeflateJob *job, const Lz77Store &store, int maxBlocks,
                     std::vector<size_t> *splitPoints);
// The same on a greedy parse of in[start, end), as input byte positions.
void SplitInputBlocks(const DeflateJob *job, const unsigned char *in, size_t start, size_t end,
                      int maxBlocks, std::vector<size_t> *positions);

} // namespace ZopfliOnSteroids
