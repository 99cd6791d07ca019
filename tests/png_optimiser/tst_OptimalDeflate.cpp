// The parallel optimal deflate: streams that zlib inflates back to the input, bytes that do not
// depend on the number of threads, the bit-exact join of master blocks, the block splitter,
// cancellation, and code 83 instead of an ended process when memory runs out.
#include "ChildMemoryLimit.h"

#include "png_optimiser/BlockSplitter.h"
#include "png_optimiser/DeflateJob.h"
#include "png_optimiser/MatchFinder.h"
#include "png_optimiser/OptimalDeflate.h"
#include "png_optimiser/ParallelFor.h"
#include "png_optimiser/ZopfliPng.h"

#include "qrv_tools/core/WorkerPool.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <random>

namespace ZopfliOnSteroids {

namespace {

using DeflateBytes = std::vector<unsigned char>;

// Parts that favour each block type: image-like rows, incompressible noise, long runs.
DeflateBytes deflateSample(size_t size, unsigned seed, bool withNoise = true)
{
    std::mt19937 rng(seed);
    DeflateBytes data(size);
    for (size_t i = 0; i < size; ++i) {
        const size_t part = (i / 7000) % 4;
        const unsigned r = rng() % 100;
        if (part == 1 && withNoise)
            data[i] = static_cast<unsigned char>(rng());
        else if (part == 2)
            data[i] = i % 3000 < 2000 ? 0 : static_cast<unsigned char>(i / 50);
        else if (i >= 256 && r < 50)
            data[i] = data[i - 256];
        else if (i >= 4 && r < 75)
            data[i] = static_cast<unsigned char>(data[i - 4] + (r & 1));
        else
            data[i] = static_cast<unsigned char>(rng() % 16);
    }
    return data;
}

DeflateBytes deflateInflate(const DeflateBytes &stream, size_t expected)
{
    DeflateBytes out(expected + 16);
    z_stream z{};
    inflateInit2(&z, -15);
    z.next_in = const_cast<Bytef *>(stream.data());
    z.avail_in = uInt(stream.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    const int rc = inflate(&z, Z_FINISH);
    out.resize(z.total_out);
    inflateEnd(&z);
    if (rc != Z_STREAM_END)
        return {'b', 'a', 'd'};
    return out;
}

// One deflate with the given master-block size; pool none means no executor.
DeflateBytes deflateWith(const DeflateBytes &data, WorkerPool *pool, size_t masterBlock,
                         int iterations = 2, std::function<bool()> cancel = {})
{
    DeflateJob job;
    job.options.iterationCount = iterations;
    std::unique_ptr<ParallelFor> parallel;
    if (pool || cancel) {
        parallel = std::make_unique<ParallelFor>(pool, UINT64_MAX, std::move(cancel));
        job.executor = parallel->executor();
    }
    BitBuffer out;
    DeflateParallel(&job, masterBlock, 2, true, data.data(), data.size(), &out);
    EXPECT_FALSE(job.outOfMemory.load());
    return out.bytes;
}

} // namespace

TEST(OptimalDeflate, inflatesBackToTheInput)
{
    const struct
    {
        const char *name;
        DeflateBytes data;
    } cases[] = {
        {"empty", {}},
        {"oneByte", {42}},
        {"short", {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 9}},
        {"mixed", deflateSample(30000, 1)},
        {"runs", DeflateBytes(70000, 5)},
        {"noise", [] {
             std::mt19937 rng(9);
             DeflateBytes d(70000);
             for (auto &b : d)
                 b = static_cast<unsigned char>(rng());
             return d;
         }()},
    };
    for (const auto &c : cases) {
        const DeflateBytes stream = deflateWith(c.data, nullptr, kMasterBlockSize);
        EXPECT_EQ(deflateInflate(stream, c.data.size()), c.data) << c.name;
        if (std::string(c.name) == "noise") {  // stored blocks: 5 bytes per 65535
            EXPECT_LE(stream.size(), c.data.size() + 16) << c.name;
        }
    }
    // Far smaller than zlib's best on the same data.
    const DeflateBytes mixed = deflateSample(30000, 1);
    const DeflateBytes ours = deflateWith(mixed, nullptr, kMasterBlockSize, 5);
    uLongf zsize = compressBound(uLong(mixed.size()));
    DeflateBytes z(zsize);
    compress2(z.data(), &zsize, mixed.data(), uLong(mixed.size()), 9);
    EXPECT_LT(ours.size() + 6, size_t(zsize));  // zlib adds 2 header and 4 trailer bytes
}

TEST(OptimalDeflate, emptyInputIsOneEmptyFinalFixedBlock)
{
    DeflateJob job;
    BitBuffer out;
    OptimalDeflate(&job, 2, true, nullptr, 0, &out);
    EXPECT_EQ(out.bytes, (DeflateBytes{0x03, 0x00}));
    EXPECT_EQ(out.bitPosition, 2);
}

TEST(OptimalDeflate, bytesDoNotDependOnThreadsOrMasterBlocks)
{
    // Small master blocks make many joins, several behind stored blocks at odd bit positions.
    const DeflateBytes data = deflateSample(60000, 2);
    const DeflateBytes reference = deflateWith(data, nullptr, 9000);
    ASSERT_EQ(deflateInflate(reference, data.size()), data);
    for (int threads : {1, 3, 8}) {
        WorkerPool pool;
        pool.setMaxThreadCount(threads);
        EXPECT_EQ(deflateWith(data, &pool, 9000), reference) << threads;
    }
}

TEST(OptimalDeflate, appendSegmentsJoinsBitExactly)
{
    // A whole-byte segment appended at bit position 3 keeps the position.
    BitBuffer out;
    WriteBitsLsbFirst(0b101, 3, &out);
    SegmentList segments(1);
    WriteBitsLsbFirst(0xA5, 8, &segments[0].bits);
    WriteBitsLsbFirst(0x3C, 8, &segments[0].bits);
    AppendSegments(nullptr, &segments, &out);
    BitBuffer direct;
    WriteBitsLsbFirst(0b101, 3, &direct);
    WriteBitsLsbFirst(0xA5, 8, &direct);
    WriteBitsLsbFirst(0x3C, 8, &direct);
    EXPECT_EQ(out.bytes, direct.bytes);
    EXPECT_EQ(out.bitPosition, 3);

    // Every combination of start and segment bit positions equals writing directly, and a
    // stored block behind a segment moves to the next byte boundary.
    const unsigned char raw[3] = {7, 8, 9};
    for (unsigned startBits = 0; startBits < 8; ++startBits) {
        for (unsigned segmentBits = 1; segmentBits <= 20; ++segmentBits) {
            BitBuffer joined, expected;
            WriteBitsLsbFirst(0x55, startBits, &joined);
            WriteBitsLsbFirst(0x55, startBits, &expected);
            SegmentList list(2);
            WriteBitsLsbFirst(0x9A5C3, segmentBits, &list[0].bits);
            list[0].storedFollows = true;
            list[0].storedFinal = true;
            list[0].storedStart = 0;
            list[0].storedEnd = 3;
            AppendSegments(raw, &list, &joined);
            WriteBitsLsbFirst(0x9A5C3, segmentBits, &expected);
            WriteStoredBlocks(true, raw, 0, 3, &expected);
            ASSERT_EQ(joined.bytes, expected.bytes) << startBits << " " << segmentBits;
            ASSERT_EQ(joined.bitPosition, expected.bitPosition);
        }
    }
}

TEST(BlockSplitter, cutsDoNotDependOnThePool)
{
    const DeflateBytes data = deflateSample(40000, 4);
    DeflateJob none;
    std::vector<size_t> reference;
    SplitInputBlocks(&none, data.data(), 0, data.size(), 15, &reference);
    EXPECT_GE(reference.size(), 2u) << "the sample's parts differ enough to be cut";
    EXPECT_LE(reference.size(), 14u);
    EXPECT_TRUE(std::is_sorted(reference.begin(), reference.end()));
    WorkerPool pool;
    pool.setMaxThreadCount(6);
    ParallelFor parallel(&pool, UINT64_MAX, {});
    DeflateJob job;
    job.executor = parallel.executor();
    std::vector<size_t> cuts;
    SplitInputBlocks(&job, data.data(), 0, data.size(), 15, &cuts);
    EXPECT_EQ(cuts, reference);
    SplitInputBlocks(&job, data.data(), 0, data.size(), 3, &cuts);
    EXPECT_LE(cuts.size(), 2u);

    // Nine symbols are never split.
    Lz77Store nine;
    Lz77StoreInit(data.data(), &nine);
    for (size_t i = 0; i < 9; ++i)
        Lz77StoreAdd(data[i], 0, i, &nine);
    std::vector<size_t> points{99};
    SplitLz77Blocks(&job, nine, 15, &points);
    EXPECT_TRUE(points.empty());
}

TEST(OptimalDeflate, cancelBeforeSplittingGivesEmptyBlocksQuickly)
{
    const DeflateBytes data = deflateSample(50000, 6);
    std::atomic<int> asked{0};
    const DeflateBytes stream = deflateWith(data, nullptr, kMasterBlockSize, 15, [&asked] {
        ++asked;
        return true;
    });
    EXPECT_GT(asked.load(), 0);
    EXPECT_LE(stream.size(), 4u) << "one empty final block";
}

TEST(OptimalDeflateDeathTest, runningOutOfMemoryGives83)
{
    if (pngopt_testfiles::kSanitizerAllocator)
        GTEST_SKIP() << "a sanitizer's new reports an allocation it cannot make instead of throwing";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In a child limited to a little more address space than it uses, the match cache of a
    // 900 kB block (28 bytes per byte) cannot be allocated.
    EXPECT_EXIT(
        {
            const DeflateBytes data = deflateSample(900000, 7, false);
            if (!pngopt_testfiles::limitAddressSpaceAboveCurrentUse(12ul * 1024 * 1024))
                _exit(3);
            ZopfliPNGOptions options;
            KestrinDeflateSettings settings;
            settings.hook_context = &options;
            unsigned char *out = nullptr;
            size_t size = 0;
            const unsigned rc = PngDeflateCallback(&out, &size, data.data(), data.size(), &settings);
            _exit(rc == 83 ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace ZopfliOnSteroids
