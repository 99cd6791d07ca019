#include "qrv_tools/lib_imageio/PngOptimizerHook.h"

#include "qrv_tools/core/AbortCheck.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/lib_imageio/PngEncoder.h"

#include <QMutex>

namespace QtUniversalImageLoader {

namespace {
QBasicMutex gMutex;
PngOptimizerFunction &installed()
{
    static PngOptimizerFunction function;
    return function;
}
} // namespace

void setPngOptimizer(PngOptimizerFunction optimizer)
{
    QMutexLocker lock(&gMutex);
    installed() = std::move(optimizer);
}

PngOptimizerFunction pngOptimizer()
{
    QMutexLocker lock(&gMutex);
    return installed();
}

PngOptimizerSettings pngOptimizerSettingsForLevel(int level, bool indexed,
                                                  const IAbortCheck *abortCheck)
{
    PngOptimizerSettings s;
    if (level == 2) {
        s.filterStrategies = {PngFilterStrategy::Zero};
        s.autoFilterStrategy = false;
        s.useZopfli = false;
    } else if (level == 3) {
        s.useZopfli = false;
    } else {
        // Levels 4 to 7: 3, 6, 9, 12 iterations (1 to 4 for large inputs).
        const int step = std::clamp(level, 4, 7) - 3;
        s.iterations = 3 * step;
        s.iterationsLarge = step;
    }
    s.keepColorType = indexed;
    s.keepChunks = OutOfMemorySafe::listOf({QStringLiteral("pHYs")});
    s.threadPool = pngThreadPool();
    if (abortCheck)
        s.cancel = [abortCheck] { return abortCheck->abortState() != 0; };
    return s;
}

} // namespace QtUniversalImageLoader
