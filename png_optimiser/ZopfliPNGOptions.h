#pragma once
// Options of one lossless PNG optimisation, its filter strategies and its result codes.

#include <functional>
#include <string>
#include <vector>

class WorkerPool;

namespace ZopfliOnSteroids {

// In trial order; the first eight take part in the automatic choice.
enum ZopfliPNGFilterStrategy {
    kStrategyZero = 0,
    kStrategyOne = 1,
    kStrategyTwo = 2,
    kStrategyThree = 3,
    kStrategyFour = 4,
    kStrategyMinSum = 5,
    kStrategyEntropy = 6,
    kStrategyPredefined = 7,
    kStrategyBruteForce = 8,
    kNumFilterStrategies = 9
};

// Printed name ("minimum sum", "brute force", ...).
const char *filterStrategyName(ZopfliPNGFilterStrategy strategy);
// The codec's filter_strategy value that a strategy requests.
unsigned codecFilterStrategy(ZopfliPNGFilterStrategy strategy);

constexpr unsigned kOptimizePngCancelled = 1000;
constexpr unsigned kOptimizePngOutOfMemory = 83;

struct ZopfliPNGOptions
{
    bool verbose = false;
    bool lossyTransparent = false;
    bool lossy8bit = false;
    std::vector<ZopfliPNGFilterStrategy> filterStrategies;
    bool autoFilterStrategy = true;
    bool keepColorType = false;
    std::vector<std::string> keepChunks;
    bool useZopfli = true;
    // For filtered image data below 200000 bytes, and for larger data.
    int numIterations = 15;
    int numIterationsLarge = 5;
    WorkerPool *threadPool = nullptr;  // not owned
    // True asks the work to stop; may be called from several threads at once.
    std::function<bool()> cancel;

    bool isCancelled() const { return cancel && cancel(); }
};

} // namespace ZopfliOnSteroids
