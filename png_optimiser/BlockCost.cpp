#include "png_optimiser/BlockCost.h"

#include "png_optimiser/HuffmanLengths.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace ZopfliOnSteroids {

namespace {

constexpr int kCodeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

void blockCostEnsureTwoDistances(unsigned *distBits)
{
    int used = 0;
    for (int i = 0; i < 30; ++i) {
        if (distBits[i])
            ++used;
        if (used >= 2)
            return;
    }
    if (used == 0) {
        distBits[0] = distBits[1] = 1;
    } else if (used == 1) {
        distBits[distBits[0] ? 1 : 0] = 1;
    }
}

void blockCostLengthsFromCounts(const size_t *litLenCounts, const size_t *distCounts,
                                unsigned *litLenBits, unsigned *distBits)
{
    HuffmanCodeLengths(litLenCounts, 288, 15, litLenBits);
    HuffmanCodeLengths(distCounts, 32, 15, distBits);
    blockCostEnsureTwoDistances(distBits);
}

} // namespace

void WriteBitsLsbFirst(unsigned value, unsigned count, BitBuffer *out)
{
    for (unsigned i = 0; i < count; ++i) {
        if (out->bitPosition == 0)
            out->bytes.push_back(0);
        out->bytes.back() |= static_cast<unsigned char>(((value >> i) & 1u) << out->bitPosition);
        out->bitPosition = (out->bitPosition + 1) & 7;
    }
}

void WriteCodeMsbFirst(unsigned code, unsigned length, BitBuffer *out)
{
    for (unsigned i = 0; i < length; ++i) {
        if (out->bitPosition == 0)
            out->bytes.push_back(0);
        out->bytes.back() |=
            static_cast<unsigned char>(((code >> (length - i - 1)) & 1u) << out->bitPosition);
        out->bitPosition = (out->bitPosition + 1) & 7;
    }
}

void FixedTreeLengths(unsigned *litLenBits, unsigned *distBits)
{
    for (int i = 0; i < 144; ++i)
        litLenBits[i] = 8;
    for (int i = 144; i < 256; ++i)
        litLenBits[i] = 9;
    for (int i = 256; i < 280; ++i)
        litLenBits[i] = 7;
    for (int i = 280; i < 288; ++i)
        litLenBits[i] = 8;
    for (int i = 0; i < 32; ++i)
        distBits[i] = 5;
}

size_t RangeDataBitsByEntries(const unsigned *litLenBits, const unsigned *distBits,
                              const Lz77Store &store, size_t lstart, size_t lend)
{
    size_t result = 0;
    for (size_t i = lstart; i < lend; ++i) {
        if (store.entryDist[i] == 0) {
            result += litLenBits[store.entryLitLen[i]];
        } else {
            const int ls = store.entryLitLenCode[i];
            const int ds = store.entryDistCode[i];
            result += litLenBits[ls] + distBits[ds] + size_t(LengthCodeExtraCount(ls))
                      + size_t(DistanceCodeExtraCount(ds));
        }
    }
    return result + litLenBits[256];
}

size_t RangeDataBitsByHistogram(const size_t *litLenCounts, const size_t *distCounts,
                                const unsigned *litLenBits, const unsigned *distBits,
                                const Lz77Store &store, size_t lstart, size_t lend)
{
    if (lstart + 288 * 3 > lend)
        return RangeDataBitsByEntries(litLenBits, distBits, store, lstart, lend);
    size_t result = 0;
    for (int i = 0; i < 256; ++i)
        result += litLenBits[i] * litLenCounts[i];
    for (int i = 257; i < 286; ++i)
        result += (litLenBits[i] + size_t(LengthCodeExtraCount(i))) * litLenCounts[i];
    for (int i = 0; i < 30; ++i)
        result += (distBits[i] + size_t(DistanceCodeExtraCount(i))) * distCounts[i];
    return result + litLenBits[256];
}

size_t RangeDataBits(const unsigned *litLenBits, const unsigned *distBits, const Lz77Store &store,
                     size_t lstart, size_t lend)
{
    if (lstart + 288 * 3 > lend)
        return RangeDataBitsByEntries(litLenBits, distBits, store, lstart, lend);
    size_t ll[288];
    size_t d[32];
    Lz77StoreHistogram(store, lstart, lend, ll, d);
    return RangeDataBitsByHistogram(ll, d, litLenBits, distBits, store, lstart, lend);
}

size_t EncodeCodeLengths(const unsigned *litLenBits, const unsigned *distBits, bool use16,
                         bool use17, bool use18, BitBuffer *out)
{
    std::vector<unsigned> rle;
    std::vector<unsigned> rleExtra;
    size_t clCounts[19] = {};
    auto pushSymbol = [&](unsigned symbol, unsigned extra) {
        ++clCounts[symbol];
        if (out) {
            rle.push_back(symbol);
            rleExtra.push_back(extra);
        }
    };
    int hlit = 29;
    while (hlit > 0 && litLenBits[256 + hlit] == 0)
        --hlit;
    int hdist = 29;
    while (hdist > 0 && distBits[hdist] == 0)
        --hdist;
    const int litLenTotal = 257 + hlit;
    const int total = litLenTotal + hdist + 1;
    auto lengthAt = [&](int i) { return i < litLenTotal ? litLenBits[i] : distBits[i - litLenTotal]; };

    for (int i = 0; i < total; ++i) {
        const unsigned symbol = lengthAt(i);
        unsigned count = 1;
        if (use16 || (symbol == 0 && (use17 || use18))) {
            for (int j = i + 1; j < total && lengthAt(j) == symbol; ++j)
                ++count;
        }
        i += int(count) - 1;
        if (symbol == 0 && count >= 3) {
            if (use18) {
                while (count >= 11) {
                    const unsigned c = std::min(count, 138u);
                    pushSymbol(18, c - 11);
                    count -= c;
                }
            }
            if (use17) {
                while (count >= 3) {
                    const unsigned c = std::min(count, 10u);
                    pushSymbol(17, c - 3);
                    count -= c;
                }
            }
        }
        if (use16 && count >= 4) {
            --count;
            pushSymbol(symbol, 0);
            while (count >= 3) {
                const unsigned c = std::min(count, 6u);
                pushSymbol(16, c - 3);
                count -= c;
            }
        }
        for (; count > 0; --count)
            pushSymbol(symbol, 0);
    }

    unsigned clLengths[19];
    HuffmanCodeLengths(clCounts, 19, 7, clLengths);
    int hclen = 15;
    while (hclen > 0 && clCounts[kCodeLengthOrder[hclen + 3]] == 0)
        --hclen;

    if (out) {
        unsigned clSymbols[19];
        CanonicalCodes(clLengths, 19, 7, clSymbols);
        WriteBitsLsbFirst(unsigned(hlit), 5, out);
        WriteBitsLsbFirst(unsigned(hdist), 5, out);
        WriteBitsLsbFirst(unsigned(hclen), 4, out);
        for (int i = 0; i < hclen + 4; ++i)
            WriteBitsLsbFirst(clLengths[kCodeLengthOrder[i]], 3, out);
        for (size_t i = 0; i < rle.size(); ++i) {
            WriteCodeMsbFirst(clSymbols[rle[i]], clLengths[rle[i]], out);
            if (rle[i] == 16)
                WriteBitsLsbFirst(rleExtra[i], 2, out);
            else if (rle[i] == 17)
                WriteBitsLsbFirst(rleExtra[i], 3, out);
            else if (rle[i] == 18)
                WriteBitsLsbFirst(rleExtra[i], 7, out);
        }
    }

    size_t result = 14 + 3 * size_t(hclen + 4);
    for (int i = 0; i < 19; ++i)
        result += clLengths[i] * clCounts[i];
    result += clCounts[16] * 2 + clCounts[17] * 3 + clCounts[18] * 7;
    return result;
}

int BestTreeHeaderCombination(const unsigned *litLenBits, const unsigned *distBits)
{
    int best = 0;
    size_t bestSize = 0;
    for (int i = 0; i < 8; ++i) {
        const size_t size = EncodeCodeLengths(litLenBits, distBits, i & 1, i & 2, i & 4, nullptr);
        if (i == 0 || size < bestSize) {
            bestSize = size;
            best = i;
        }
    }
    return best;
}

size_t TreeHeaderBits(const unsigned *litLenBits, const unsigned *distBits)
{
    const int best = BestTreeHeaderCombination(litLenBits, distBits);
    return EncodeCodeLengths(litLenBits, distBits, best & 1, best & 2, best & 4, nullptr);
}

void SmoothCountsForRuns(int length, size_t *counts)
{
    while (length > 0 && counts[length - 1] == 0)
        --length;
    if (length == 0)
        return;
    std::vector<char> good(size_t(length), 0);
    size_t symbol = counts[0];
    int stride = 0;
    for (int i = 0; i < length + 1; ++i) {
        if (i == length || counts[i] != symbol) {
            if ((symbol == 0 && stride >= 5) || (symbol != 0 && stride >= 7))
                for (int k = 0; k < stride; ++k)
                    good[size_t(i - k - 1)] = 1;
            stride = 1;
            if (i != length)
                symbol = counts[i];
        } else {
            ++stride;
        }
    }
    stride = 0;
    long long limit = (long long)counts[0];
    size_t sum = 0;
    for (int i = 0; i < length + 1; ++i) {
        if (i == length || good[size_t(i)] || std::llabs((long long)counts[i] - limit) >= 4) {
            if (stride >= 4 || (stride >= 3 && sum == 0)) {
                size_t count = (sum + size_t(stride) / 2) / size_t(stride);
                if (count < 1)
                    count = 1;
                if (sum == 0)
                    count = 0;
                for (int k = 0; k < stride; ++k)
                    counts[i - k - 1] = count;
            }
            stride = 0;
            sum = 0;
            if (i < length - 3)
                limit = (long long)((counts[i] + counts[i + 1] + counts[i + 2] + counts[i + 3] + 2) / 4);
            else if (i < length)
                limit = (long long)counts[i];
            else
                limit = 0;
        }
        ++stride;
        if (i != length)
            sum += counts[i];
    }
}

double ChooseDynamicLengths(const Lz77Store &store, size_t lstart, size_t lend,
                            unsigned *litLenBits, unsigned *distBits)
{
    size_t ll[288];
    size_t d[32];
    Lz77StoreHistogram(store, lstart, lend, ll, d);
    ll[256] = 1;
    blockCostLengthsFromCounts(ll, d, litLenBits, distBits);
    const double plain = double(TreeHeaderBits(litLenBits, distBits))
                         + double(RangeDataBitsByHistogram(ll, d, litLenBits, distBits, store, lstart, lend));

    size_t ll2[288];
    size_t d2[32];
    std::memcpy(ll2, ll, sizeof ll);
    std::memcpy(d2, d, sizeof d);
    SmoothCountsForRuns(288, ll2);
    SmoothCountsForRuns(32, d2);
    unsigned ll2Bits[288];
    unsigned d2Bits[32];
    blockCostLengthsFromCounts(ll2, d2, ll2Bits, d2Bits);
    const double smoothed = double(TreeHeaderBits(ll2Bits, d2Bits))
                            + double(RangeDataBitsByHistogram(ll, d, ll2Bits, d2Bits, store, lstart, lend));
    if (smoothed < plain) {
        std::memcpy(litLenBits, ll2Bits, sizeof ll2Bits);
        std::memcpy(distBits, d2Bits, sizeof d2Bits);
        return smoothed;
    }
    return plain;
}

double EstimateBlockBits(const Lz77Store &store, size_t lstart, size_t lend, int blockType)
{
    if (blockType == 0) {
        const size_t length = Lz77StoreByteRange(store, lstart, lend);
        const size_t blocks = (length + 65534) / 65535;
        return double(blocks * 40 + length * 8);
    }
    unsigned ll[288];
    unsigned d[32];
    if (blockType == 1) {
        FixedTreeLengths(ll, d);
        return 3.0 + double(RangeDataBits(ll, d, store, lstart, lend));
    }
    return 3.0 + ChooseDynamicLengths(store, lstart, lend, ll, d);
}

double EstimateBestBlockBits(const Lz77Store &store, size_t lstart, size_t lend)
{
    const double stored = EstimateBlockBits(store, lstart, lend, 0);
    // The fixed code rarely wins on large stores; skipping it saves its cost here.
    const double fixed = store.entryCount > 1000 ? stored : EstimateBlockBits(store, lstart, lend, 1);
    const double dynamic = EstimateBlockBits(store, lstart, lend, 2);
    if (stored < fixed && stored < dynamic)
        return stored;
    return std::min(fixed, dynamic);
}

} // namespace ZopfliOnSteroids
