// The optimal deflate's engine: symbol tables and the LZ77 store, length-limited Huffman
// lengths, block costs, the match finder and the optimal parser.
#include "png_optimiser/BlockCost.h"
#include "png_optimiser/HuffmanLengths.h"
#include "png_optimiser/Lz77Store.h"
#include "png_optimiser/MatchFinder.h"
#include "png_optimiser/OptimalParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace ZopfliOnSteroids {

namespace {

using EngineBytes = std::vector<unsigned char>;

// Image-like rows: repeats at short and long distances, runs, and some noise.
EngineBytes engineSample(size_t size, unsigned seed)
{
    std::mt19937 rng(seed);
    EngineBytes data(size);
    for (size_t i = 0; i < size; ++i) {
        const unsigned r = rng() % 100;
        if (i >= 300 && r < 45)
            data[i] = data[i - 300];
        else if (i >= 4 && r < 70)
            data[i] = data[i - 4];
        else if (r < 85)
            data[i] = 0;
        else
            data[i] = static_cast<unsigned char>(rng());
    }
    return data;
}

// The bytes a store describes, rebuilt from its literals and back-references.
EngineBytes engineReplay(const Lz77Store &store)
{
    EngineBytes out;
    for (size_t i = 0; i < store.entryCount; ++i) {
        if (store.entryDist[i] == 0) {
            out.push_back(static_cast<unsigned char>(store.entryLitLen[i]));
        } else {
            const size_t from = out.size() - store.entryDist[i];
            for (size_t k = 0; k < store.entryLitLen[i]; ++k)
                out.push_back(out[from + k]);
        }
    }
    return out;
}

Lz77Store engineGreedyStore(const EngineBytes &data)
{
    DeflateOptions options;
    ParseState state;
    ParseStateInit(&options, 0, data.size(), false, &state);
    Lz77Store store;
    Lz77StoreInit(data.data(), &store);
    MatchHash hash;
    MatchHashAlloc(kDeflateWindowSize, &hash);
    GreedyParse(&state, data.data(), 0, data.size(), &store, &hash);
    return store;
}

} // namespace

TEST(DeflateSymbols, lengthAndDistanceCodesFollowTheFormat)
{
    EXPECT_EQ(LengthCode(258), 285);
    EXPECT_EQ(LengthExtraCount(258), 0);
    EXPECT_EQ(LengthCode(257), 284);
    EXPECT_EQ(LengthExtraCount(257), 5);
    EXPECT_EQ(LengthExtraValue(257), 30);
    EXPECT_EQ(LengthCode(3), 257);
    EXPECT_EQ(LengthCode(11), 265);
    EXPECT_EQ(LengthExtraValue(12), 1);
    EXPECT_EQ(DistanceCode(32768), 29);
    EXPECT_EQ(DistanceExtraCount(32768), 13);
    EXPECT_EQ(DistanceExtraValue(32768), 8191);
    const int firsts[] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385,
                          513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    for (int code = 0; code < 30; ++code) {
        EXPECT_EQ(DistanceCode(firsts[code]), code);
        EXPECT_EQ(DistanceExtraValue(firsts[code]), 0);
        EXPECT_EQ(DistanceExtraCount(firsts[code]), DistanceCodeExtraCount(code));
        if (code > 0) {
            EXPECT_EQ(DistanceCode(firsts[code] - 1), code - 1);
        }
    }
}

TEST(Lz77Store, cumulativeHistogramsEqualDirectCounts)
{
    const EngineBytes data = engineSample(20000, 1);
    const Lz77Store store = engineGreedyStore(data);
    ASSERT_GT(store.entryCount, 2000u);
    EXPECT_EQ(engineReplay(store), data);
    const std::pair<size_t, size_t> ranges[] = {
        {0, 0}, {5, 5}, {0, 864}, {0, 863}, {1, 865}, {287, 1300}, {288, 2000}, {31, 2017},
        {100, store.entryCount}, {0, store.entryCount}};
    for (const auto &[s, e] : ranges) {
        size_t ll[288], d[32];
        Lz77StoreHistogram(store, s, e, ll, d);
        size_t llDirect[288] = {}, dDirect[32] = {};
        for (size_t i = s; i < e; ++i) {
            ++llDirect[store.entryLitLenCode[i]];
            if (store.entryDist[i])
                ++dDirect[store.entryDistCode[i]];
        }
        EXPECT_TRUE(std::equal(ll, ll + 288, llDirect)) << s << ".." << e;
        EXPECT_TRUE(std::equal(d, d + 32, dDirect)) << s << ".." << e;
    }
    EXPECT_EQ(Lz77StoreByteRange(store, 7, 7), 0u);
    EXPECT_EQ(Lz77StoreByteRange(store, 0, store.entryCount), data.size());

    // Appending rebuilds the same entries and counters; a copy reads the same.
    Lz77Store appended, copied;
    Lz77StoreInit(data.data(), &appended);
    Lz77StoreAppendAll(store, &appended);
    Lz77StoreCopy(store, &copied);
    for (const Lz77Store *other : {&appended, &copied}) {
        EXPECT_EQ(other->entryLitLen, store.entryLitLen);
        EXPECT_EQ(other->entryPos, store.entryPos);
        EXPECT_EQ(other->litLenHistograms, store.litLenHistograms);
        EXPECT_EQ(other->distHistograms, store.distHistograms);
    }
}

struct HuffmanCase
{
    const char *name;
    std::vector<size_t> counts;
    int maxBits;
    int result;
    std::vector<unsigned> lengths;
};

class HuffmanLengthsTable : public ::testing::TestWithParam<HuffmanCase>
{};

TEST_P(HuffmanLengthsTable, givesTheseLengths)
{
    const HuffmanCase &c = GetParam();
    std::vector<unsigned> lengths(c.counts.size(), 99);
    EXPECT_EQ(PackageMergeLengths(c.counts.data(), int(c.counts.size()), c.maxBits, lengths.data()), c.result);
    EXPECT_EQ(lengths, c.lengths);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HuffmanLengthsTable,
    ::testing::Values(
        HuffmanCase{"allZero", {0, 0, 0}, 15, 0, {0, 0, 0}},
        HuffmanCase{"oneUsed", {0, 5, 0}, 15, 0, {0, 1, 0}},
        HuffmanCase{"twoUsed", {3, 0, 9}, 15, 0, {1, 0, 1}},
        HuffmanCase{"packageWinsEqualWeights", {1, 1, 2, 2}, 15, 0, {3, 3, 2, 1}},
        HuffmanCase{"tiesBySymbol", {2, 2, 1, 1}, 15, 0, {2, 1, 3, 3}},
        HuffmanCase{"nineteenEqual", std::vector<size_t>(19, 1), 7, 0,
                    {5, 5, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
        HuffmanCase{"tooManySymbols", {1, 1, 1, 1, 1}, 2, 1, {0, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<HuffmanCase> &info) { return std::string(info.param.name); });

TEST(HuffmanLengths, skewedCountsAreLimitedAndComplete)
{
    std::vector<size_t> counts;
    size_t a = 1, b = 1;
    for (int i = 0; i < 30; ++i) {  // Fibonacci counts would need 29-bit codes
        counts.push_back(a);
        const size_t c = a + b;
        a = b;
        b = c;
    }
    std::vector<unsigned> lengths(counts.size());
    ASSERT_EQ(PackageMergeLengths(counts.data(), int(counts.size()), 15, lengths.data()), 0);
    double kraft = 0;
    for (unsigned l : lengths) {
        EXPECT_GE(l, 1u);
        EXPECT_LE(l, 15u);
        kraft += std::ldexp(1.0, -int(l));
    }
    EXPECT_DOUBLE_EQ(kraft, 1.0);

    const unsigned given[] = {2, 1, 3, 3};
    unsigned codes[4];
    CanonicalCodes(given, 4, 15, codes);
    EXPECT_EQ(std::vector<unsigned>(codes, codes + 4), (std::vector<unsigned>{2, 0, 6, 7}));
}

TEST(BlockCost, edgeEstimates)
{
    Lz77Store empty;
    Lz77StoreInit(nullptr, &empty);
    EXPECT_EQ(EstimateBlockBits(empty, 0, 0, 0), 0.0);
    EXPECT_EQ(EstimateBlockBits(empty, 0, 0, 1), 3.0 + 7.0);
    unsigned ll[288], d[32];
    ChooseDynamicLengths(empty, 0, 0, ll, d);
    EXPECT_EQ(d[0], 1u);
    EXPECT_EQ(d[1], 1u);

    for (size_t bytes : {65535u, 65536u}) {
        EngineBytes data(bytes, 7);
        Lz77Store store;
        Lz77StoreInit(data.data(), &store);
        Lz77StoreAdd(7, 0, 0, &store);
        for (size_t pos = 1; pos < bytes;) {
            const size_t length = std::min<size_t>(258, bytes - pos);
            if (length < 3)
                Lz77StoreAdd(7, 0, pos, &store);
            else
                Lz77StoreAdd(unsigned(length), 1, pos, &store);
            pos += length < 3 ? 1 : length;
        }
        const double blocks = bytes == 65535 ? 1 : 2;
        EXPECT_EQ(EstimateBlockBits(store, 0, store.entryCount, 0), 40 * blocks + 8.0 * double(bytes)) << bytes;
    }
}

TEST(BlockCost, headerRunsAndSmoothing)
{
    // 140 zero lengths with only code 18: one 18 for 138, then two plain zeros.
    unsigned ll[288] = {}, d[32] = {};
    for (int i = 140; i < 288; ++i)
        ll[i] = 8;
    ll[286] = ll[287] = 0;
    BitBuffer written;
    const size_t only18 = EncodeCodeLengths(ll, d, false, false, true, &written);
    const size_t plain = EncodeCodeLengths(ll, d, false, false, false, nullptr);
    EXPECT_LT(only18, plain);
    const size_t bits = written.bytes.size() * 8 - (written.bitPosition ? 8 - written.bitPosition : 0);
    EXPECT_EQ(bits, only18) << "the measured header is the written header";

    size_t counts[5] = {0, 1, 2, 3, 9};
    SmoothCountsForRuns(5, counts);
    EXPECT_EQ(std::vector<size_t>(counts, counts + 5), (std::vector<size_t>{2, 2, 2, 2, 9}));
    size_t zeros[6] = {0, 0, 0, 0, 7, 30};
    SmoothCountsForRuns(6, zeros);
    EXPECT_EQ(zeros[0], 0u);
    EXPECT_EQ(zeros[3], 0u);
}

TEST(MatchFinder, lazyRuleAndCacheKeepTheBytes)
{
    // A 3-byte match 1025 back scores 2 and becomes literals.
    EngineBytes far(1100, 0);
    for (size_t i = 0; i < far.size(); ++i)
        far[i] = static_cast<unsigned char>((i * 7919 + 13) % 251);
    far.push_back(far[far.size() - 1025 + 0]);
    far.push_back(far[far.size() - 1025 + 0]);
    far.push_back(far[far.size() - 1025 + 0]);
    const Lz77Store store = engineGreedyStore(far);
    EXPECT_EQ(engineReplay(store), far);

    // With a cache, a second search of every position answers the same.
    const EngineBytes data = engineSample(5000, 3);
    DeflateOptions options;
    ParseState cached;
    ParseStateInit(&options, 0, data.size(), true, &cached);
    ParseState plain;
    ParseStateInit(&options, 0, data.size(), false, &plain);
    MatchHash hash;
    MatchHashAlloc(kDeflateWindowSize, &hash);
    MatchHashReset(kDeflateWindowSize, &hash);
    MatchHashWarmup(data.data(), 0, data.size(), &hash);
    for (size_t i = 0; i < data.size(); ++i) {
        MatchHashUpdate(data.data(), i, data.size(), &hash);
        uint16_t t1[259] = {}, t2[259] = {}, t3[259] = {};
        uint16_t d1, l1, d2, l2, d3, l3;
        SearchLongestMatch(&plain, hash, data.data(), i, data.size(), 258, t1, &d1, &l1);
        SearchLongestMatch(&cached, hash, data.data(), i, data.size(), 258, t2, &d2, &l2);
        SearchLongestMatch(&cached, hash, data.data(), i, data.size(), 258, t3, &d3, &l3);
        if (l1 < 3) {  // no match: the cache may say length 0 where a search says 1
            ASSERT_LT(l3, 3) << i;
            continue;
        }
        ASSERT_EQ(l1, l3) << i;
        ASSERT_EQ(d1, d3) << i;
        for (unsigned k = 3; k <= l1; ++k)
            ASSERT_EQ(t1[k], t3[k]) << i << " " << k;
    }
}

TEST(OptimalParser, entropyAndRandomness)
{
    double bits[2];
    const size_t ones[2] = {1, 1}, zeros[2] = {0, 0}, skewed[2] = {4, 0};
    EntropyBitLengths(ones, 2, bits);
    EXPECT_NEAR(bits[0], 1.0, 1e-12);
    EntropyBitLengths(zeros, 2, bits);
    EXPECT_NEAR(bits[1], 1.0, 1e-12);
    EntropyBitLengths(skewed, 2, bits);
    EXPECT_EQ(bits[0], 0.0);
    EXPECT_NEAR(bits[1], 2.0, 1e-12);
}

TEST(OptimalParser, parsesAreExactDeterministicAndBeatGreedy)
{
    const EngineBytes data = engineSample(40000, 5);
    DeflateOptions options;
    Lz77Store first, second;
    for (Lz77Store *store : {&first, &second}) {
        Lz77StoreInit(data.data(), store);
        ParseState state;
        ParseStateInit(&options, 1000, data.size(), true, &state);
        OptimalParse(&state, data.data(), 1000, data.size(), 10, store);
    }
    EXPECT_EQ(first.entryLitLen, second.entryLitLen);
    EXPECT_EQ(first.entryDist, second.entryDist);
    EXPECT_EQ(Lz77StoreByteRange(first, 0, first.entryCount), data.size() - 1000);
    // Replaying the block after its 1000 bytes of history gives the block back.
    Lz77Store withHistory;
    Lz77StoreInit(data.data(), &withHistory);
    for (size_t i = 0; i < 1000; ++i)
        Lz77StoreAdd(data[i], 0, i, &withHistory);
    Lz77StoreAppendAll(first, &withHistory);
    EXPECT_EQ(engineReplay(withHistory), data);

    const Lz77Store greedy = engineGreedyStore(EngineBytes(data.begin(), data.end()));
    Lz77Store whole;
    Lz77StoreInit(data.data(), &whole);
    ParseState state;
    ParseStateInit(&options, 0, data.size(), true, &state);
    OptimalParse(&state, data.data(), 0, data.size(), 5, &whole);
    EXPECT_LT(EstimateBlockBits(whole, 0, whole.entryCount, 2),
              EstimateBlockBits(greedy, 0, greedy.entryCount, 2));

    // No iteration: the output store is not written at all; an empty block parses to nothing.
    Lz77Store untouched;
    Lz77StoreInit(data.data(), &untouched);
    Lz77StoreAdd('x', 0, 0, &untouched);
    ParseState again;
    ParseStateInit(&options, 0, 100, true, &again);
    OptimalParse(&again, data.data(), 0, 100, 0, &untouched);
    EXPECT_EQ(untouched.entryCount, 1u);
    ParseState empty;
    ParseStateInit(&options, 50, 50, true, &empty);
    Lz77Store none;
    Lz77StoreInit(data.data(), &none);
    OptimalParse(&empty, data.data(), 50, 50, 3, &none);
    EXPECT_EQ(none.entryCount, 0u);

    Lz77Store fixed;
    Lz77StoreInit(data.data(), &fixed);
    ParseState fixedState;
    ParseStateInit(&options, 0, 0, false, &fixedState);
    OptimalParseFixed(&fixedState, data.data(), 0, 5000, &fixed);
    EXPECT_EQ(engineReplay(fixed), EngineBytes(data.begin(), data.begin() + 5000));
}

} // namespace ZopfliOnSteroids
