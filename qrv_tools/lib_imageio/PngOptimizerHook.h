#pragma once
// The one door through which the PNG writer reaches the lossless PNG optimiser. The optimiser
// installs its entry with setPngOptimizer; while none is installed the writer keeps its own
// first encoding at every level.

#include <QStringList>

#include <functional>
#include <vector>

class IAbortCheck;
class WorkerPool;

namespace QtUniversalImageLoader {

// Order of the optimiser's filter strategies; Zero leaves every row unfiltered.
enum class PngFilterStrategy { Zero, One, Two, Three, Four, MinSum, Entropy, Predefined, BruteForce };

struct PngOptimizerSettings
{
    std::vector<PngFilterStrategy> filterStrategies;
    bool autoFilterStrategy = true;
    bool keepColorType = false;
    QStringList keepChunks;
    bool useZopfli = true;
    int iterations = 15;
    // For inputs of 200000 bytes or more.
    int iterationsLarge = 5;
    WorkerPool *threadPool = nullptr;  // not owned
    // True asks the optimiser to stop; called from its worker threads.
    std::function<bool()> cancel;
};

// Result codes of an optimiser run.
constexpr int kPngOptimizerOk = 0;
constexpr int kPngOptimizerOutOfMemory = 83;
constexpr int kPngOptimizerCancelled = 1000;

using PngOptimizerFunction = std::function<int(const std::vector<unsigned char> &input,
                                               const PngOptimizerSettings &settings,
                                               std::vector<unsigned char> &output)>;

// Installs (or, with an empty function, removes) the optimiser. Not for use while writing.
void setPngOptimizer(PngOptimizerFunction optimizer);
PngOptimizerFunction pngOptimizer();

// The settings of optimisation levels 2 to 7.
PngOptimizerSettings pngOptimizerSettingsForLevel(int level, bool indexed,
                                                  const IAbortCheck *abortCheck);

} // namespace QtUniversalImageLoader
