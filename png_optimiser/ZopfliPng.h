#pragma once
// The lossless PNG re-encoder: decode, optional lossy clean-ups, filter-strategy trials,
// final encodings, kept chunks, the smallest result.

#include "png_optimiser/ZopfliPNGOptions.h"

#include "png_optimiser/codec/KestrinTypes.h"

#include <set>
#include <string>
#include <vector>

namespace ZopfliOnSteroids {

struct StrategyTrialResult
{
    unsigned code = 0;
    size_t size = 0;
};

// 0 with the smallest encoding in result; 1000 cancelled; 83 out of memory; else a codec code.
unsigned OptimizePng(const std::vector<unsigned char> &input, const ZopfliPNGOptions &options,
                     bool verbose, std::vector<unsigned char> *result);

unsigned TryFilterStrategy(const std::vector<unsigned char> &image, unsigned w, unsigned h,
                           const KestrinCodecState &inputState, bool bit16, bool keepColorType,
                           const std::vector<unsigned char> &input,
                           ZopfliPNGFilterStrategy strategy, bool optimalDeflateAllowed,
                           unsigned windowSize, const ZopfliPNGOptions &options,
                           std::vector<unsigned char> *out);

unsigned TryStrategiesParallel(const std::vector<unsigned char> &image, unsigned w, unsigned h,
                               const KestrinCodecState &inputState, bool bit16,
                               bool keepColorType, const std::vector<unsigned char> &input,
                               int count, const ZopfliPNGFilterStrategy *strategies,
                               bool *enabled, const ZopfliPNGOptions &options);

void ClearTransparentColors(KestrinCodecState &inputState, std::vector<unsigned char> &image,
                            unsigned w, unsigned h);
void CountDistinctColors(std::set<unsigned> &colors, const std::vector<unsigned char> &image,
                         unsigned w, unsigned h, bool transparentAsOne);
std::set<std::string> FindKeptChunkNames(const std::vector<unsigned char> &input,
                                         const std::vector<std::string> &keepChunks);
void CopyKeptChunks(const std::vector<unsigned char> &input,
                    const std::vector<std::string> &keepChunks, std::vector<unsigned char> *png);

// The deflate installed when the optimal deflate is wanted (settings: the codec's deflate
// settings, whose hook_context holds the ZopfliPNGOptions).
unsigned PngDeflateCallback(unsigned char **out, size_t *outSize, const unsigned char *in,
                            size_t inSize, const KestrinDeflateSettings *settings);

} // namespace ZopfliOnSteroids
