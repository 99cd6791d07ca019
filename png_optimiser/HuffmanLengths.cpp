/*
 * Builds optimal length-limited code lengths by boundary package-merge. Used symbols become leaves
 * sorted by weight, and each list keeps a pair of lookahead chain nodes taken from a per-thread
 * pool. The last list's final chain records how many of the sorted leaves each list holds, and a
 * leaf's length is the number of lists holding it. CanonicalCodes then turns lengths into RFC 1951
 * codes.
 */
#include "png_optimiser/HuffmanLengths.h"

#include "qrv_tools/core/ThreadScratch.h"

#include <algorithm>
#include <vector>

namespace ZopfliOnSteroids {

namespace {

struct PackageMergeRun
{
    PackageMergeRun(std::vector<PackageNode> &leafStorage, std::vector<PackageNode> &poolStorage)
        : leaves(leafStorage), pool(poolStorage)
    {}

    std::vector<PackageNode> &leaves;
    std::vector<PackageNode> &pool;
    size_t nextNode = 0;
    std::vector<PackageNode *> lists;  // two lookahead chains per list
    int numSymbols = 0;

    PackageNode *&chain(int list, int which) { return lists[size_t(list) * 2 + size_t(which)]; }

    // Advances list index by one node. List 0 takes the next leaf. A higher list takes the next
    // leaf when it is lighter than the package of the lower list's pair, keeping the old chain's
    // previous link; otherwise it takes the package, which uses up that pair, so the lower list
    // steps twice to refill it.
    void step(int index)
    {
        const int lastCount = chain(index, 1)->leafCount;
        if (index == 0 && lastCount >= numSymbols)
            return;
        PackageNode *node = &pool[nextNode++];
        PackageNode *oldChain = chain(index, 1);
        chain(index, 0) = oldChain;
        chain(index, 1) = node;
        if (index == 0) {
            *node = {leaves[size_t(lastCount)].weight, nullptr, lastCount + 1};
            return;
        }
        const size_t sum = chain(index - 1, 0)->weight + chain(index - 1, 1)->weight;
        if (lastCount < numSymbols && sum > leaves[size_t(lastCount)].weight) {
            *node = {leaves[size_t(lastCount)].weight, oldChain->previous, lastCount + 1};
        } else {
            // Equal weights take the package: that choice is part of the output.
            *node = {sum, chain(index - 1, 1), lastCount};
            step(index - 1);
            step(index - 1);
        }
    }

    // Decides only the last list's final node, with no recursion, since no later step needs the
    // lower lists; in the package case the newest node is relinked to the lower list instead of
    // taking a new one.
    void finalStep(int index)
    {
        const int lastCount = chain(index, 1)->leafCount;
        const size_t sum = chain(index - 1, 0)->weight + chain(index - 1, 1)->weight;
        if (lastCount < numSymbols && sum > leaves[size_t(lastCount)].weight) {
            PackageNode *node = &pool[nextNode];
            PackageNode *oldPrevious = chain(index, 1)->previous;
            chain(index, 1) = node;
            node->leafCount = lastCount + 1;
            node->previous = oldPrevious;
        } else {
            chain(index, 1)->previous = chain(index - 1, 1);
        }
    }
};

} // namespace

int PackageMergeLengths(const size_t *frequencies, int n, int maxBits, unsigned *bitLengths)
{
    std::fill_n(bitLengths, n, 0u);
    // Block-cost estimates call this thousands of times per block; reusing the per-thread
    // storage saves clearing a fresh pool of several thousand nodes each time.
    struct Storage
    {
        std::vector<PackageNode> leaves;
        std::vector<PackageNode> pool;
    };
    static ThreadScratch<Storage> scratch;
    Storage &storage = scratch.local();
    // Only leaves is cleared; pool is only grown, because each node a step takes is written before
    // the walk reads it.
    storage.leaves.clear();
    PackageMergeRun run(storage.leaves, storage.pool);
    for (int i = 0; i < n; ++i)
        if (frequencies[i])
            run.leaves.push_back({frequencies[i], nullptr, i});
    const int numSymbols = int(run.leaves.size());
    run.numSymbols = numSymbols;
    // The guard keeps the shift inside int; 19 used symbols with maxBits 4 give 16 < 19, so no
    // code fits and every length stays 0.
    if (maxBits < 31 && (1 << maxBits) < numSymbols)
        return 1;
    if (numSymbols == 0)
        return 0;
    if (numSymbols <= 2) {
        for (const PackageNode &leaf : run.leaves)
            bitLengths[leaf.leafCount] = 1;
        return 0;
    }
    // Weights below 2^55 keep the sort key, the weight shifted left by 9, inside 64 bits; the
    // symbol index in the low 9 bits must stay below 512.
    for (const PackageNode &leaf : run.leaves)
        if (leaf.weight >= (size_t(1) << 55))
            return 1;
    // The symbol index breaks ties, so the order is total.
    std::sort(run.leaves.begin(), run.leaves.end(), [](const PackageNode &a, const PackageNode &b) {
        return ((a.weight << 9) | size_t(a.leafCount)) < ((b.weight << 9) | size_t(b.leafCount));
    });
    // n symbols never need a code longer than n - 1 bits, so 3 symbols cap maxBits at 2.
    if (numSymbols - 1 < maxBits)
        maxBits = numSymbols - 1;

    if (run.pool.size() < size_t(maxBits) * 2 * size_t(numSymbols))
        run.pool.resize(size_t(maxBits) * 2 * size_t(numSymbols));
    run.lists.resize(size_t(maxBits) * 2);
    PackageNode *a = &run.pool[0];
    PackageNode *b = &run.pool[1];
    *a = {run.leaves[0].weight, nullptr, 1};
    *b = {run.leaves[1].weight, nullptr, 2};
    run.nextNode = 2;
    for (int i = 0; i < maxBits; ++i) {
        run.chain(i, 0) = a;
        run.chain(i, 1) = b;
    }
    // Trace for weights 1, 1, 2 (maxBits 2, runs 2): the single step packages list 0's pair, whose
    // sum 2 ties leaf 2, then list 0 takes leaf 2. finalStep finds 1 + 2 above 2 and adds a list-1
    // node holding 3 leaves.
    const int runs = 2 * numSymbols - 4;
    for (int i = 0; i < runs - 1; ++i)
        run.step(maxBits - 1);
    run.finalStep(maxBits - 1);

    int counts[16] = {};
    int end = 16;
    for (PackageNode *node = run.chain(maxBits - 1, 1); node; node = node->previous)
        counts[--end] = node->leafCount;
    int v = counts[15];
    unsigned length = 1;
    // Leaves with index from counts[k - 1] up to below counts[k] get this length; the trace gives
    // counts 3 and 2, so leaf 2 gets length 1 and leaves 0 and 1 get length 2.
    for (int k = 15; k >= end; --k, ++length) {
        for (; v > (k > 0 ? counts[k - 1] : 0); --v)
            bitLengths[run.leaves[size_t(v - 1)].leafCount] = length;
    }
    return 0;
}

void HuffmanCodeLengths(const size_t *counts, int n, int maxBits, unsigned *bitLengths)
{
    (void)PackageMergeLengths(counts, n, maxBits, bitLengths);
}

void CanonicalCodes(const unsigned *lengths, int n, int maxBits, unsigned *symbols)
{
    std::vector<size_t> blCount(size_t(maxBits) + 1, 0);
    std::vector<size_t> nextCode(size_t(maxBits) + 1, 0);
    std::fill_n(symbols, n, 0u);
    for (int i = 0; i < n; ++i)
        ++blCount[lengths[i]];
    blCount[0] = 0;
    size_t code = 0;
    for (int bits = 1; bits <= maxBits; ++bits) {
        // For lengths 2, 2, 1: nextCode[1] = 0 and nextCode[2] = (0 + 1) << 1 = 2, so symbol 2
        // gets code 0, and symbols 0 and 1 get 2 and 3.
        code = (code + blCount[size_t(bits) - 1]) << 1;
        nextCode[size_t(bits)] = code;
    }
    for (int i = 0; i < n; ++i)
        if (lengths[i])
            symbols[i] = unsigned(nextCode[lengths[i]]++);
}

} // namespace ZopfliOnSteroids
