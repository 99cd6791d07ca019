// Installs the PNG optimiser behind the PNG writer's hook while the library loads.
#include "png_optimiser/ZopfliPng.h"

#include "qrv_tools/lib_imageio/PngOptimizerHook.h"

namespace ZopfliOnSteroids {

// Copies the loader's settings field by field into ZopfliPNGOptions and runs OptimizePng without
// verbose output, passing its code back as an int. Filter strategies are converted by numeric
// value, so the two enums must keep matching values.
static int zopfliPngOptimizerEntry(const std::vector<unsigned char> &input,
                                   const QtUniversalImageLoader::PngOptimizerSettings &settings,
                                   std::vector<unsigned char> &output)
{
    ZopfliPNGOptions options;
    for (QtUniversalImageLoader::PngFilterStrategy s : settings.filterStrategies)
        options.filterStrategies.push_back(ZopfliPNGFilterStrategy(int(s)));
    options.autoFilterStrategy = settings.autoFilterStrategy;
    options.keepColorType = settings.keepColorType;
    for (const QString &name : settings.keepChunks)
        options.keepChunks.push_back(name.toStdString());
    options.useZopfli = settings.useZopfli;
    options.numIterations = settings.iterations;
    options.numIterationsLarge = settings.iterationsLarge;
    options.threadPool = settings.threadPool;
    options.cancel = settings.cancel;
    return int(OptimizePng(input, options, false, &output));
}

// Initialising this namespace-scope constant runs the lambda during static initialisation of this
// translation unit, and the lambda registers the entry point; the stored value exists only so the
// lambda has a place to run.
static const bool gZopfliPngInstalled = [] {
    QtUniversalImageLoader::setPngOptimizer(zopfliPngOptimizerEntry);
    return true;
}();

} // namespace ZopfliOnSteroids
