// The optimisation driver and its chunk utilities: lossless output, kept chunks, result codes,
// cancellation and output that does not depend on the number of threads.
#include "ChildMemoryLimit.h"
#include "PngOptimiserTestFiles.h"

#include "png_optimiser/PngChunkUtils.h"
#include "png_optimiser/ZopfliPng.h"
#include "png_optimiser/codec/KestrinFilter.h"
#include "png_optimiser/codec/KestrinVector.h"
#include "png_optimiser/codec/KestrinZlib.h"

#include "qrv_tools/core/WorkerPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <new>

namespace pt = pngopt_testfiles;
// The cases live in the optimiser's namespace, so its names read unqualified.
namespace ZopfliOnSteroids {

namespace {

pt::Bytes zopfliTestSheet(bool fewColours, int w = 96, int h = 64)
{
    QImage image = pt::spriteSheet(w, h, fewColours, 11);
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    return pt::qtPng(image);
}

ZopfliPNGOptions zopfliTestLevel(int level, WorkerPool *pool)
{
    ZopfliPNGOptions o;
    if (level == 2) {
        o.filterStrategies = {kStrategyZero};
        o.autoFilterStrategy = false;
    }
    o.useZopfli = false;
    o.keepChunks = {"pHYs"};
    o.threadPool = pool;
    return o;
}

} // namespace

TEST(ZopfliPng, levelsTwoAndThreeAreLosslessSmallerAndKeepPhys)
{
    WorkerPool pool;
    pool.setMaxThreadCount(4);
    for (bool few : {true, false}) {
        const pt::Bytes input = zopfliTestSheet(few);
        for (int level : {2, 3}) {
            pt::Bytes out;
            ASSERT_EQ(OptimizePng(input, zopfliTestLevel(level, &pool), false, &out), 0u);
            EXPECT_EQ(pt::qtDecode(out), pt::qtDecode(input)) << level << few;
            if (level == 3) {  // the automatic choice beats one fixed filter; the writer keeps the smaller
                EXPECT_LT(out.size(), input.size()) << few;
            }
            std::vector<std::string> names[3];
            std::vector<pt::Bytes> chunks[3];
            ASSERT_EQ(CollectChunks(names, chunks, out), 0u);
            int phys = 0;
            for (const auto &place : names)
                phys += int(std::count(place.begin(), place.end(), std::string("pHYs")));
            EXPECT_EQ(phys, 1) << level;
        }
    }
}

TEST(ZopfliPng, outputDoesNotDependOnTheThreadCount)
{
    const pt::Bytes input = zopfliTestSheet(false, 160, 90);
    pt::Bytes reference;
    ASSERT_EQ(OptimizePng(input, zopfliTestLevel(3, nullptr), false, &reference), 0u);
    for (int threads : {1, 3, 8}) {
        WorkerPool pool;
        pool.setMaxThreadCount(threads);
        pt::Bytes out;
        ASSERT_EQ(OptimizePng(input, zopfliTestLevel(3, &pool), false, &out), 0u);
        EXPECT_EQ(out, reference) << threads;
    }
}

TEST(ZopfliPng, optimalDeflateLevelsAreLosslessSmallerAndThreadIndependent)
{
    const pt::Bytes input = zopfliTestSheet(false, 160, 90);
    pt::Bytes level3;
    ASSERT_EQ(OptimizePng(input, zopfliTestLevel(3, nullptr), false, &level3), 0u);
    // The writer's levels 4 and 7: 3 and 12 iterations.
    for (int iterations : {3, 12}) {
        ZopfliPNGOptions options = zopfliTestLevel(3, nullptr);
        options.useZopfli = true;
        options.numIterations = iterations;
        options.numIterationsLarge = iterations / 3;
        pt::Bytes reference;
        ASSERT_EQ(OptimizePng(input, options, false, &reference), 0u);
        EXPECT_EQ(pt::qtDecode(reference), pt::qtDecode(input)) << iterations;
        EXPECT_LT(reference.size(), level3.size()) << iterations;
        for (int threads : {1, 8}) {
            WorkerPool pool;
            pool.setMaxThreadCount(threads);
            options.threadPool = &pool;
            pt::Bytes out;
            ASSERT_EQ(OptimizePng(input, options, false, &out), 0u);
            EXPECT_EQ(out, reference) << iterations << " " << threads;
        }
    }
}

TEST(ZopfliPng, cancellationLatchesAndEndsWith1000)
{
    const pt::Bytes input = zopfliTestSheet(false);
    WorkerPool pool;
    int asked = 0;
    ZopfliPNGOptions options = zopfliTestLevel(3, &pool);
    options.cancel = [&asked] { return ++asked == 1; };  // true once, false afterwards
    pt::Bytes out;
    EXPECT_EQ(OptimizePng(input, options, false, &out), kOptimizePngCancelled);
    EXPECT_EQ(asked, 1);

    // Cancelled in the middle of the final encoding.
    std::atomic<int> calls{0};
    options.cancel = [&calls] { return ++calls > 12; };
    out.clear();
    EXPECT_EQ(OptimizePng(input, options, false, &out), kOptimizePngCancelled);
}

TEST(ZopfliPng, decodeErrorsWinOverCancellation)
{
    pt::Bytes broken = zopfliTestSheet(true);
    broken[20] ^= 1;
    ZopfliPNGOptions options = zopfliTestLevel(3, nullptr);
    options.cancel = [] { return true; };
    pt::Bytes out;
    EXPECT_EQ(OptimizePng(broken, options, false, &out), 57u);
    EXPECT_TRUE(out.empty());
}

TEST(ZopfliPng, sixteenBitInputStaysSixteenBitUnlessLossy)
{
    pt::Bytes rows;
    for (int y = 0; y < 4; ++y) {
        rows.push_back(0);
        for (int x = 0; x < 4; ++x)
            rows.insert(rows.end(), {0x12, static_cast<unsigned char>(0x34 + x), 0x56, 0x78, 0x9A, 0xBC, 0xFF, 0xFF});
    }
    const pt::Bytes input = pt::png(4, 4, 16, 6, rows);
    ZopfliPNGOptions options = zopfliTestLevel(3, nullptr);
    pt::Bytes out;
    ASSERT_EQ(OptimizePng(input, options, false, &out), 0u);
    EXPECT_EQ(out[24], 16);
    // True 16-bit colour must stay colour (not collapse to grey).
    pt::Bytes before, after;
    unsigned w = 0, h = 0;
    ASSERT_EQ(kestrinDecodeToVector(before, w, h, input.data(), input.size(), 6, 16), 0u);
    ASSERT_EQ(kestrinDecodeToVector(after, w, h, out.data(), out.size(), 6, 16), 0u);
    EXPECT_EQ(after, before);
    options.lossy8bit = true;
    out.clear();
    ASSERT_EQ(OptimizePng(input, options, false, &out), 0u);
    EXPECT_EQ(out[24], 8);
}

TEST(ZopfliPng, predefinedStrategyNeedsOneFilterTypePerRow)
{
    const pt::Bytes input = zopfliTestSheet(false);
    ZopfliPNGOptions options = zopfliTestLevel(3, nullptr);
    options.autoFilterStrategy = false;
    options.filterStrategies = {kStrategyPredefined, kStrategyBruteForce};
    pt::Bytes out;
    ASSERT_EQ(OptimizePng(input, options, false, &out), 0u);
    EXPECT_EQ(pt::qtDecode(out), pt::qtDecode(input));
}

namespace {
int zopfliTestCancelAlways(const KestrinDeflateSettings *)
{
    return 1;
}
int zopfliTestCancelCalls = 0;
int zopfliTestCancelSecondOnly(const KestrinDeflateSettings *)
{
    return ++zopfliTestCancelCalls == 2;
}

// A file whose image data is split by an ancillary chunk with a zero byte in its type: the
// decoder reads it, but the row filters cannot be read back, so the predefined trial fails.
pt::Bytes zopfliTestSplitIdat()
{
    pt::Bytes rows;
    for (int y = 0; y < 16; ++y) {
        rows.push_back(static_cast<unsigned char>(y % 5));
        for (int x = 0; x < 16 * 4; ++x)
            rows.push_back(static_cast<unsigned char>((x * 7 + y * 13) & 255));
    }
    const pt::Bytes z = pt::zlibCompress(rows);
    const size_t half = z.size() / 2;
    pt::Bytes file = pt::signature();
    for (const pt::Bytes &part :
         {pt::ihdr(16, 16, 8, 6), pt::chunk("IDAT", pt::Bytes(z.begin(), z.begin() + long(half))),
          pt::chunk(std::string("a\0bc", 4).c_str(), {1}),
          pt::chunk("IDAT", pt::Bytes(z.begin() + long(half), z.end())), pt::chunk("IEND", {})})
        file.insert(file.end(), part.begin(), part.end());
    return file;
}
} // namespace

// libpng refuses the odd chunk type, so these pixels come from the codec.
pt::Bytes zopfliTestPixels(const pt::Bytes &file)
{
    pt::Bytes pixels;
    unsigned w = 0, h = 0;
    EXPECT_EQ(kestrinDecodeToVector(pixels, w, h, file.data(), file.size(), 6, 8), 0u);
    return pixels;
}

// Memory running out inside a trial is reported by the caller, in the one line of a failed run:
// the optimiser prints nothing of its own for it.
TEST(ZopfliPng, anEncodingThatRunsOutOfMemoryPrintsNothing)
{
    const pt::Bytes input = zopfliTestSheet(false);
    KestrinCodecState inputState;
    pt::Bytes image;
    unsigned w = 0, h = 0;
    ASSERT_EQ(kestrinDecodeToVector(image, w, h, inputState, input.data(), input.size()), 0u);
    ZopfliPNGOptions options = zopfliTestLevel(3, nullptr);
    // The codec asks before every compressed block; what fails to allocate there is its 83.
    options.cancel = []() -> bool { throw std::bad_alloc(); };
    pt::Bytes out;
    testing::internal::CaptureStderr();
    const unsigned rc = TryFilterStrategy(image, w, h, inputState, false, false, input, kStrategyZero, false, 8192,
                                          options, &out);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, kOptimizePngOutOfMemory);
    EXPECT_EQ(printed, "");
}

TEST(ZopfliPng, aFailedTrialDoesNotFailTheCall)
{
    const pt::Bytes input = zopfliTestSplitIdat();
    pt::Bytes filters;
    ASSERT_NE(ReadRowFilters(filters, input), 0u);
    WorkerPool pool;
    for (WorkerPool *p : {static_cast<WorkerPool *>(nullptr), &pool}) {
        pt::Bytes out;
        ASSERT_EQ(OptimizePng(input, zopfliTestLevel(3, p), false, &out), 0u);
        EXPECT_EQ(zopfliTestPixels(out), zopfliTestPixels(input));
    }
    ZopfliPNGOptions finalOnly = zopfliTestLevel(3, nullptr);
    finalOnly.autoFilterStrategy = false;
    finalOnly.filterStrategies = {kStrategyZero, kStrategyPredefined};
    pt::Bytes out;
    EXPECT_EQ(OptimizePng(input, finalOnly, false, &out), 0u);
    EXPECT_EQ(zopfliTestPixels(out), zopfliTestPixels(input));
    finalOnly.filterStrategies = {kStrategyPredefined};
    out.clear();
    EXPECT_EQ(OptimizePng(input, finalOnly, false, &out), 1u);
}

TEST(ZopfliPng, exhaustedMemoryIsReportedNotFatal)
{
    // A valid 1-bit grey image of 20000 x 20000 pixels: 50 MB of image data, but 1.6 GB as the
    // RGBA pixels the optimiser works on, more than the child may allocate.
    constexpr unsigned side = 20000;
    const pt::Bytes input = pt::png(side, side, 1, 0, pt::Bytes(size_t(side) * (1 + side / 8), 0));
    const pt::SanitizerAllocationCapForChildren cap(1024);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (!pt::limitAddressSpaceAboveCurrentUse(400ul * 1024 * 1024))
                _exit(3);
            pt::Bytes out;
            const unsigned rc = OptimizePng(input, zopfliTestLevel(3, nullptr), false, &out);
            _exit(rc == kOptimizePngOutOfMemory && out.empty() ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(KestrinFilter, strategiesChooseTheirRows)
{
    KestrinColorFormat rgba;
    KestrinEncoderSettings settings;
    // A constant row below 128 wider than one pixel: minimum sum picks Sub over None.
    const pt::Bytes row(8, 50);
    pt::Bytes out(9);
    settings.filter_strategy = 5;
    ASSERT_EQ(kestrinFilterScanlines(out.data(), row.data(), 2, 1, &rgba, &settings), 0u);
    EXPECT_EQ(out[0], 1);
    // A zero row: every type scores 0 and None is kept.
    const pt::Bytes zeros(8, 0);
    ASSERT_EQ(kestrinFilterScanlines(out.data(), zeros.data(), 2, 1, &rgba, &settings), 0u);
    EXPECT_EQ(out[0], 0);
    settings.filter_strategy = 9;
    EXPECT_EQ(kestrinFilterScanlines(out.data(), row.data(), 2, 1, &rgba, &settings), 88u);

    // Indexed data gets None whatever the strategy, unless told otherwise.
    KestrinColorFormat indexed;
    indexed.color_type = 3;
    settings.filter_strategy = 5;
    const pt::Bytes idx = {9, 9, 9, 9};
    pt::Bytes outIdx(5);
    ASSERT_EQ(kestrinFilterScanlines(outIdx.data(), idx.data(), 4, 1, &indexed, &settings), 0u);
    EXPECT_EQ(outIdx[0], 0);
    settings.zero_filter_for_palette = 0;
    ASSERT_EQ(kestrinFilterScanlines(outIdx.data(), idx.data(), 4, 1, &indexed, &settings), 0u);
    EXPECT_EQ(outIdx[0], 1);

    // Brute force with a cancelled deflate: failed trials never win, every row gets None.
    settings.filter_strategy = 7;
    settings.deflate.cancel_check = zopfliTestCancelAlways;
    pt::Bytes two(18);
    const pt::Bytes rows = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_EQ(kestrinFilterScanlines(two.data(), rows.data(), 2, 2, &rgba, &settings), 0u);
    EXPECT_EQ(two[0], 0);
    EXPECT_EQ(two[9], 0);

    // Only the Sub trial of the first row fails: it must not win as if it compressed to nothing.
    zopfliTestCancelCalls = 0;
    settings.deflate.cancel_check = zopfliTestCancelSecondOnly;
    ASSERT_EQ(kestrinFilterScanlines(two.data(), rows.data(), 2, 2, &rgba, &settings), 0u);
    EXPECT_NE(two[0], 1);
}

TEST(PngChunkUtils, placesReinsertionAndRowFilters)
{
    const pt::Bytes text = pt::chunk("tEXt", {'k', 0, 'v'});
    const pt::Bytes phys = pt::chunk("pHYs", {0, 0, 11, 19, 0, 0, 11, 19, 1});
    const pt::Bytes time = pt::chunk("tIME", {7, 230, 1, 2, 3, 4, 5});
    const pt::Bytes withPalette = pt::png(2, 3, 8, 3, {0, 0, 0, 1, 0, 0, 2, 0, 0},
                                          {text, pt::chunk("PLTE", {1, 2, 3}), phys}, {time});
    std::vector<std::string> names[3];
    std::vector<pt::Bytes> chunks[3];
    ASSERT_EQ(CollectChunks(names, chunks, withPalette), 0u);
    EXPECT_EQ(names[0], std::vector<std::string>{"tEXt"});
    EXPECT_EQ(names[1], std::vector<std::string>{"pHYs"});
    EXPECT_EQ(names[2], std::vector<std::string>{"tIME"});
    EXPECT_EQ(chunks[1][0], phys);

    std::vector<pt::Bytes> filters;
    ASSERT_EQ(ReadPassRowFilters(filters, withPalette), 0u);
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(filters[0], (pt::Bytes{0, 1, 2}));

    // pHYs put back into a file without PLTE lands right before the first IDAT.
    pt::Bytes plain = pt::png(1, 1, 8, 0, {0, 5}, {text});
    const std::vector<pt::Bytes> kept[3] = {{}, {phys}, {}};
    ASSERT_EQ(ReinsertChunks(plain, kept), 0u);
    std::vector<std::string> after[3];
    std::vector<pt::Bytes> afterChunks[3];
    ASSERT_EQ(CollectChunks(after, afterChunks, plain), 0u);
    EXPECT_EQ(after[0], (std::vector<std::string>{"tEXt", "pHYs"}));
    EXPECT_EQ(pt::qtDecode(plain).pixel(0, 0), qRgb(5, 5, 5));

    // A zero byte inside a chunk type is a malformed file.
    pt::Bytes odd = pt::png(1, 1, 8, 0, {0, 5}, {pt::chunk(std::string("a\0bc", 4).c_str(), {1})});
    std::vector<std::string> n2[3];
    std::vector<pt::Bytes> c2[3];
    EXPECT_EQ(CollectChunks(n2, c2, odd), 1u);
    const pt::Bytes before = odd;
    EXPECT_EQ(ReinsertChunks(odd, kept), 1u);
    EXPECT_EQ(odd, before);

    // Past the end of the file.
    pt::Bytes cut = pt::signature();
    const pt::Bytes h = pt::ihdr(1, 1, 8, 0), t = pt::chunk("tEXt", {'a', 0, 'b'});
    cut.insert(cut.end(), h.begin(), h.end());
    cut.insert(cut.end(), t.begin(), t.end() - 2);
    std::vector<std::string> n3[3];
    std::vector<pt::Bytes> c3[3];
    EXPECT_EQ(CollectChunks(n3, c3, cut), 1u);
    EXPECT_EQ(PeekPngHeader(withPalette).format.color_type, 3u);
}

TEST(PngChunkUtils, interlacedRowFiltersOfAOnePixelWideImage)
{
    // Width 1, height 9: pass rows (1: y0,8) (3: y4) (5: y2,6) (7: y1,3,5,7); passes 2,4,6 empty.
    pt::Bytes data;
    const unsigned char types[] = {0, 1, 2, 3, 4, 0, 1, 2, 3};
    // Pass 1 rows y=0,8; pass 3 row y=4; pass 5 rows y=2,6; pass 7 rows y=1,3,5,7.
    for (int y : {0, 8, 4, 2, 6, 1, 3, 5, 7})
        data.insert(data.end(), {types[y], 77});
    const pt::Bytes file = pt::png(1, 9, 8, 0, data, {}, {}, 1);
    pt::Bytes filters;
    ASSERT_EQ(ReadRowFilters(filters, file), 0u);
    EXPECT_EQ(filters, pt::Bytes(types, types + 9));
}

} // namespace ZopfliOnSteroids
