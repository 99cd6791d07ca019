/*
 * Optimises a PNG losslessly, apart from the optional lossy steps. It decodes the input,
 * optionally clears the colours of fully transparent pixels, and, when automatic choice is on,
 * runs quick trial encodings of eight filter strategies, possibly in parallel, keeping only the
 * smallest. Each remaining enabled strategy is then encoded with the optimal deflate hook and a
 * 32768 window, the smallest result wins, and the requested ancillary chunks are spliced back in.
 * Cancellation is latched once at the start, and each stage checks it and turns it into
 * kOptimizePngCancelled or the codec's cancel code.
 */
#include "png_optimiser/ZopfliPng.h"

#include "png_optimiser/ParallelFor.h"
#include "png_optimiser/PngChunkUtils.h"
#include "png_optimiser/codec/KestrinColor.h"
#include "png_optimiser/codec/KestrinVector.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <stdexcept>

namespace ZopfliOnSteroids {

const char *filterStrategyName(ZopfliPNGFilterStrategy strategy)
{
    static const char *const names[kNumFilterStrategies] = {
        "zero", "one", "two", "three", "four", "minimum sum", "entropy", "predefined",
        "brute force"};
    // Values outside the enum print as unknown.
    return unsigned(strategy) < kNumFilterStrategies ? names[strategy] : "unknown";
}

unsigned codecFilterStrategy(ZopfliPNGFilterStrategy strategy)
{
    switch (strategy) {
    // Only these two strategies map to different codec values; every other one passes its own
    // number through.
    case kStrategyPredefined: return 8;
    case kStrategyBruteForce: return 7;
    default: return unsigned(strategy);
    }
}

static int zopfliPngCodecCancelCheck(const KestrinDeflateSettings *settings)
{
    const auto *options = static_cast<const ZopfliPNGOptions *>(settings->hook_context);
    // It finds the options through hook_context, which TryFilterStrategy sets whenever a cancel
    // callback exists, even when no deflate hook is installed.
    return options && options->isCancelled() ? 1 : 0;
}

// Memory running out is the caller's to report, in the one line a failed run prints.
static void zopfliPngPrintEncodingError(unsigned code)
{
    if (code != kKestrinDeflateCancelled && code != kOptimizePngOutOfMemory)
        fprintf(stderr, "Encoding error %u: %s\n", code, kestrinErrorText(code));
}

unsigned TryFilterStrategy(const std::vector<unsigned char> &image, unsigned w, unsigned h,
                           const KestrinCodecState &inputState, bool bit16, bool keepColorType,
                           const std::vector<unsigned char> &input,
                           ZopfliPNGFilterStrategy strategy, bool optimalDeflateAllowed,
                           unsigned windowSize, const ZopfliPNGOptions &options,
                           std::vector<unsigned char> *out)
{
    KestrinCodecState state;
    state.encoder.deflate.windowsize = windowSize;
    // Trials pass false here, so they use the codec's own deflate; only the final encodings go
    // through PngDeflateCallback.
    if (optimalDeflateAllowed && options.useZopfli) {
        state.encoder.deflate.deflate_hook = PngDeflateCallback;
        state.encoder.deflate.hook_context = &options;
    }
    if (options.cancel) {
        state.encoder.deflate.hook_context = &options;
        state.encoder.deflate.cancel_check = zopfliPngCodecCancelCheck;
    }
    const KestrinColorFormat &inputFormat = inputState.png_info.format;
    if (keepColorType) {
        state.encoder.choose_color_type = 0;
        if (unsigned rc = kestrinColorFormatCopy(&state.png_info.format, &inputFormat))
            return rc;
    }
    // The decoded image holds 8-bit RGBA pixels, so for palette input the raw format copies the
    // input format, which keeps its palette, and then describes RGBA at depth 8.
    if (inputFormat.color_type == 3) {
        if (unsigned rc = kestrinColorFormatCopy(&state.raw_format, &inputFormat))
            return rc;
        state.raw_format.color_type = 6;
        state.raw_format.bit_depth = 8;
    }
    // A 16-bit decode is RGBA at depth 16, so only the depth changes.
    if (bit16)
        state.raw_format.bit_depth = 16;
    state.encoder.zero_filter_for_palette = 0;
    state.encoder.add_id_text = 0;
    state.encoder.compress_text = 1;
    state.encoder.filter_strategy = codecFilterStrategy(strategy);
    std::vector<unsigned char> filters;
    if (strategy == kStrategyPredefined) {
        // The filters vector must stay alive until the encode, because the codec gets only a
        // pointer to it. An image whose row filters cannot be read for every row fails this
        // strategy with 1.
        ReadRowFilters(filters, input);
        if (filters.size() != h)
            return 1;
        state.encoder.predefined_filter_types = filters.data();
    }
    unsigned rc = kestrinEncodeFromVector(*out, image, w, h, state);
    if (rc) {
        zopfliPngPrintEncodingError(rc);
        return rc;
    }
    // A small result that the codec made paletted is encoded once more as 8-bit truecolour, and
    // the smaller of the two encodings is kept.
    if (out->size() < 4096 && !keepColorType) {
        if (options.isCancelled())
            return kKestrinDeflateCancelled;
        if (PeekPngHeader(*out).format.color_type == 3) {
            // Tiny palette images can be smaller without the PLTE overhead.
            KestrinColorStatistics stats;
            kestrinColorStatisticsInit(&stats);
            if (unsigned sc = kestrinComputeColorStatistics(&stats, image.data(), w, h,
                                                            &state.raw_format))
                return sc;
            // For 16 pixels or fewer, a colour key is turned into an alpha channel.
            if (size_t(w) * h <= 16 && stats.has_key)
                stats.needs_alpha = 1;
            state.encoder.choose_color_type = 0;
            state.png_info.format.color_type = stats.needs_alpha ? 6 : 2;
            state.png_info.format.bit_depth = 8;
            // The key is kept only when there is no alpha channel; its components are cut to 8
            // bits because the depth is 8.
            state.png_info.format.has_color_key = stats.has_key && !stats.needs_alpha;
            if (state.png_info.format.has_color_key) {
                state.png_info.format.key_red = stats.key_red & 255;
                state.png_info.format.key_green = stats.key_green & 255;
                state.png_info.format.key_blue = stats.key_blue & 255;
            }
            std::vector<unsigned char> second;
            rc = kestrinEncodeFromVector(second, image, w, h, state);
            if (rc) {
                zopfliPngPrintEncodingError(rc);
                return rc;
            }
            if (second.size() < out->size())
                out->swap(second);
        }
    }
    // A cancel that arrived during encoding still turns a finished encoding into the cancel code.
    return options.isCancelled() ? kKestrinDeflateCancelled : 0;
}

namespace {

// Carries the arguments shared by all parallel trials; only results is written to, and each trial
// writes only its own index.
struct ZopfliPngTrialContext
{
    const std::vector<unsigned char> *image;
    unsigned w, h;
    const KestrinCodecState *inputState;
    bool bit16, keepColorType;
    const std::vector<unsigned char> *input;
    const ZopfliPNGFilterStrategy *strategies;
    const ZopfliPNGOptions *options;
    std::vector<StrategyTrialResult> *results;
};

void zopfliPngRunStrategyTrial(void *context, size_t index)
{
    auto *c = static_cast<ZopfliPngTrialContext *>(context);
    StrategyTrialResult &record = (*c->results)[index];
    if (c->options->isCancelled()) {
        // A cancelled trial records size 0 with the cancel code, so it never counts as a success.
        record = {kOptimizePngCancelled, 0};
        return;
    }
    try {
        std::vector<unsigned char> buffer;
        const unsigned code = TryFilterStrategy(*c->image, c->w, c->h, *c->inputState, c->bit16,
                                                c->keepColorType, *c->input, c->strategies[index],
                                                false, 8192, *c->options, &buffer);
        record = {code, buffer.size()};
    } catch (const std::bad_alloc &) {
        record = {kOptimizePngOutOfMemory, 0};
    }
}

} // namespace

unsigned TryStrategiesParallel(const std::vector<unsigned char> &image, unsigned w, unsigned h,
                               const KestrinCodecState &inputState, bool bit16,
                               bool keepColorType, const std::vector<unsigned char> &input,
                               int count, const ZopfliPNGFilterStrategy *strategies,
                               bool *enabled, const ZopfliPNGOptions &options)
{
    std::vector<StrategyTrialResult> results(size_t(std::max(count, 0)));
    if (options.threadPool) {
        const uint64_t b = bit16 ? 8 : 4;
        // Per-trial memory estimate: 3 copies of h rows of b bytes per pixel plus a filter byte.
        // Example: 1000 x 1000 at 8 bits gives 3 * 1000 * 4001 = 12003000 bytes, and 0x32000000 /
        // 12003000 = 69, so all 8 trials may run together. A 10000 x 10000 image gives a quotient
        // of 0, raised to 1, so the trials run one at a time.
        const uint64_t trialBytes = std::max<uint64_t>(1, 3 * uint64_t(h) * (b * w + 1));
        const uint64_t limit =
            std::max<uint64_t>(1, std::min<uint64_t>(uint64_t(count), 0x32000000ull / trialBytes));
        ZopfliPngTrialContext context{&image, w, h, &inputState, bit16, keepColorType,
                                      &input, strategies, &options, &results};
        // No cancel callback is given here because each trial checks options.cancel itself.
        ParallelFor parallel(options.threadPool, limit, {});
        parallel.run(size_t(count), zopfliPngRunStrategyTrial, &context);
    } else {
        for (int i = 0; i < count; ++i) {
            if (options.isCancelled()) {
                results[size_t(i)] = {kOptimizePngCancelled, 0};
                continue;
            }
            std::vector<unsigned char> buffer;
            const unsigned code = TryFilterStrategy(image, w, h, inputState, bit16, keepColorType,
                                                    input, strategies[i], false, 8192, options,
                                                    &buffer);
            results[size_t(i)] = {code, buffer.size()};
        }
    }
    if (options.isCancelled())
        return kOptimizePngCancelled;
    // A failed trial only drops out of the choice; the call fails when every trial failed.
    int best = -1;
    unsigned firstError = 0;
    for (int i = 0; i < count; ++i) {
        const StrategyTrialResult &r = results[size_t(i)];
        if (r.code) {
            if (!firstError)
                firstError = r.code;
            continue;
        }
        // The strict comparison keeps the earlier strategy on a tie.
        if (best < 0 || r.size < results[size_t(best)].size)
            best = i;
    }
    if (best < 0)
        return firstError ? firstError : 1;
    // Only the first count entries are rewritten, and only the winner stays enabled. With count 8,
    // the brute-force entry keeps whatever the options set.
    for (int j = 0; j < count; ++j)
        enabled[j] = j == best;
    return 0;
}

static unsigned zopfliPngPixelColor(const std::vector<unsigned char> &image, size_t i)
{
    // Packs the four RGBA bytes with red lowest; this must match the packing of palette entries in
    // ClearTransparentColors.
    return unsigned(image[i * 4]) + 256u * image[i * 4 + 1] + 65536u * image[i * 4 + 2]
           + 16777216u * image[i * 4 + 3];
}

void CountDistinctColors(std::set<unsigned> &colors, const std::vector<unsigned char> &image,
                         unsigned w, unsigned h, bool transparentAsOne)
{
    colors.clear();
    const size_t n = size_t(w) * h;
    for (size_t i = 0; i < n; ++i) {
        const unsigned color =
            transparentAsOne && image[i * 4 + 3] == 0 ? 0 : zopfliPngPixelColor(image, i);
        colors.insert(color);
        // Counting stops at 257 colours, so a size above 256 means only "more than 256", not the
        // true count.
        if (colors.size() > 256)
            break;
    }
}

void ClearTransparentColors(KestrinCodecState &inputState, std::vector<unsigned char> &image,
                            unsigned w, unsigned h)
{
    const size_t n = size_t(w) * h;
    // key stays true when every alpha is 0 or 255, so transparency could be a single colour key.
    bool key = true;
    for (size_t i = 0; i < n && key; ++i)
        if (image[i * 4 + 3] > 0 && image[i * 4 + 3] < 255)
            key = false;
    std::set<unsigned> colors;
    CountDistinctColors(colors, image, w, h, true);
    const bool palette = colors.size() <= 256;
    unsigned char r = 0, g = 0, b = 0;
    // When a colour key or a palette is possible, every fully transparent pixel takes the RGB of
    // the first transparent pixel, so all of them become a single colour.
    if (key || palette) {
        for (size_t i = 0; i < n; ++i)
            if (image[i * 4 + 3] == 0) {
                r = image[i * 4];
                g = image[i * 4 + 1];
                b = image[i * 4 + 2];
                break;
            }
    }
    for (size_t i = 0; i < n; ++i) {
        if (image[i * 4 + 3] == 0) {
            image[i * 4] = r;
            image[i * 4 + 1] = g;
            image[i * 4 + 2] = b;
        } else if (!key && !palette) {
            r = image[i * 4];
            g = image[i * 4 + 1];
            b = image[i * 4 + 2];
        }
    }
    KestrinColorFormat &format = inputState.png_info.format;
    if (palette && format.palette_size > 0) {
        CountDistinctColors(colors, image, w, h, false);
        // When fewer colours remain than the palette holds, unused entries are dropped and the
        // kept ones move to the front in their original order.
        if (colors.size() < format.palette_size) {
            std::vector<unsigned char> kept;
            for (size_t i = 0; i < format.palette_size; ++i) {
                const unsigned char *p = format.palette + i * 4;
                const unsigned color = unsigned(p[0]) + 256u * p[1] + 65536u * p[2] + 16777216u * p[3];
                if (colors.count(color))
                    kept.insert(kept.end(), p, p + 4);
            }
            std::copy(kept.begin(), kept.end(), format.palette);
            format.palette_size = kept.size() / 4;
        }
    }
}

std::set<std::string> FindKeptChunkNames(const std::vector<unsigned char> &input,
                                         const std::vector<std::string> &keepChunks)
{
    std::vector<std::string> names[3];
    std::vector<std::vector<unsigned char>> chunks[3];
    // The result is ignored, so chunks found before a malformed one still count.
    CollectChunks(names, chunks, input);
    std::set<std::string> found;
    for (const auto &place : names)
        for (const std::string &name : place)
            if (std::find(keepChunks.begin(), keepChunks.end(), name) != keepChunks.end())
                found.insert(name);
    return found;
}

void CopyKeptChunks(const std::vector<unsigned char> &input,
                    const std::vector<std::string> &keepChunks, std::vector<unsigned char> *png)
{
    std::vector<std::string> names[3];
    std::vector<std::vector<unsigned char>> chunks[3];
    CollectChunks(names, chunks, input);
    std::vector<std::vector<unsigned char>> kept[3];
    // Chunks keep their place and input order. A name listed twice in keepChunks copies its chunks
    // twice.
    for (int place = 0; place < 3; ++place)
        for (size_t i = 0; i < names[place].size(); ++i)
            for (const std::string &wanted : keepChunks)
                if (wanted == names[place][i])
                    kept[place].push_back(chunks[place][i]);
    // When the output has no IDAT or IEND, ReinsertChunks leaves it unchanged.
    ReinsertChunks(*png, kept);
}

static unsigned zopfliPngOptimize(const std::vector<unsigned char> &input,
                                  const ZopfliPNGOptions &givenOptions, bool verbose,
                                  std::vector<unsigned char> *result)
{
    // All later checks go through the latched copy, so once cancel has answered true every stage
    // sees a cancel.
    const ZopfliPNGOptions options = WithLatchedCancel(givenOptions);
    bool enabled[kNumFilterStrategies] = {};
    for (ZopfliPNGFilterStrategy s : options.filterStrategies)
        if (unsigned(s) < kNumFilterStrategies)
            enabled[s] = true;

    KestrinCodecState inputState;
    std::vector<unsigned char> image;
    unsigned w = 0, h = 0;
    unsigned error = kestrinDecodeToVector(image, w, h, inputState, input.data(), input.size());

    bool keep = options.keepColorType;
    if (!options.keepChunks.empty()) {
        const std::set<std::string> found = FindKeptChunkNames(input, options.keepChunks);
        // Requesting either chunk forces the original colour type, even when keepColorType was not
        // set.
        if (found.count("bKGD") || found.count("sBIT")) {
            if (!keep && verbose)
                fprintf(stderr,
                        "Forced to keep original color type due to keeping bKGD or sBIT chunk.\n");
            keep = true;
        }
    }
    if (error) {
        if (verbose) {
            if (error == 1)
                fprintf(stderr, "Decoding error\n");
            else
                fprintf(stderr, "Decoding error %u: %s\n", error, kestrinErrorText(error));
        }
        return error;
    }

    bool bit16 = false;
    unsigned resultCode = 0;
    // A 16-bit input is decoded again as 16-bit RGBA unless lossy8bit may reduce it; keeping the
    // colour type blocks that reduction.
    if (inputState.png_info.format.bit_depth == 16 && (keep || !options.lossy8bit)) {
        image.clear();
        resultCode = kestrinDecodeToVector(image, w, h, input.data(), input.size(), 6, 16);
        bit16 = true;
    }
    if (!resultCode) {
        if (options.lossyTransparent && !bit16)
            ClearTransparentColors(inputState, image, w, h);
        if (options.autoFilterStrategy) {
            static const ZopfliPNGFilterStrategy automatic[8] = {
                kStrategyZero,  kStrategyOne,    kStrategyTwo,    kStrategyThree,
                kStrategyFour,  kStrategyMinSum, kStrategyEntropy, kStrategyPredefined};
            // On success this leaves only the best of the eight trials enabled; the final loop
            // then encodes that one, plus brute force if it was requested.
            resultCode = TryStrategiesParallel(image, w, h, inputState, bit16, keep, input, 8,
                                               automatic, enabled, options);
        }
    }
    if (!resultCode) {
        bool haveBest = false;
        size_t bestSize = 0;
        unsigned lastError = 0;
        // Strategies run in enum order, and the strict comparison keeps the earlier one on a tie.
        // Failed strategies only drop out of the choice.
        for (int i = 0; i < kNumFilterStrategies; ++i) {
            if (!enabled[i])
                continue;
            if (options.isCancelled())
                return kOptimizePngCancelled;
            std::vector<unsigned char> buffer;
            const auto strategy = ZopfliPNGFilterStrategy(i);
            const unsigned code = TryFilterStrategy(image, w, h, inputState, bit16, keep, input,
                                                    strategy, true, 32768, options, &buffer);
            if (code) {
                lastError = code;
                continue;
            }
            if (verbose)
                fprintf(stderr, "Filter strategy %s: %d bytes\n", filterStrategyName(strategy),
                        int(buffer.size()));
            if (!haveBest || buffer.size() < bestSize) {
                haveBest = true;
                bestSize = buffer.size();
                result->swap(buffer);
            }
        }
        // The best successful encoding wins; only when none succeeded is a failure reported.
        resultCode = haveBest ? 0 : (lastError ? lastError : 1);
        if (haveBest && !options.keepChunks.empty() && !result->empty())
            CopyKeptChunks(input, options.keepChunks, result);
    }
    // A cancel during the final encodings overrides any result code.
    if (options.isCancelled())
        return kOptimizePngCancelled;
    return resultCode;
}

unsigned OptimizePng(const std::vector<unsigned char> &input, const ZopfliPNGOptions &options,
                     bool verbose, std::vector<unsigned char> *result)
{
    try {
        return zopfliPngOptimize(input, options, verbose, result);
    } catch (const std::bad_alloc &) {
        // The partly filled result is cleared so a failed call returns no bytes.
        result->clear();
        return kOptimizePngOutOfMemory;
    } catch (const std::length_error &) {
        result->clear();
        return kOptimizePngOutOfMemory;
    }
}

} // namespace ZopfliOnSteroids
