#pragma once
// Optimal length-limited Huffman code lengths (boundary package-merge) and the canonical codes
// of RFC 1951. The tie-breaking is part of the output: other optimal lengths give other bytes.

#include <cstddef>

namespace ZopfliOnSteroids {

struct PackageNode
{
    size_t weight = 0;
    PackageNode *previous = nullptr;
    int leafCount = 0;  // symbol index of a leaf; leaves taken so far for a chain node
};

// 0, or 1 when the used symbols cannot be coded in maxBits (all lengths then stay 0).
int PackageMergeLengths(const size_t *frequencies, int n, int maxBits, unsigned *bitLengths);
void HuffmanCodeLengths(const size_t *counts, int n, int maxBits, unsigned *bitLengths);
void CanonicalCodes(const unsigned *lengths, int n, int maxBits, unsigned *symbols);

} // namespace ZopfliOnSteroids
