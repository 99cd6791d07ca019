#pragma once
// One trial of the pixel polygon packer: all sprites of the run, in one order, packed into a
// sheet of one fixed width whose height grows as needed. Each sprite goes to the best of its
// orientations' best positions. Trials of one round share the best complete sheet cost: a
// trial that can no longer beat it stops, and it caps how far the trial's grid may grow.

#include "polygon/PackProblem.h"
#include "polygon/SheetGrid.h"

#include <QPoint>

#include <functional>
#include <map>
#include <optional>
#include <tuple>

class IAbortCheck;

namespace PolygonPro {

class PackableSprite;

class PackTrial
{
public:
    PackTrial(const std::vector<const PackableSprite *> &sprites, const TrialSpec &trialSpec,
              const IAbortCheck *abortCheck, const TrialCutoff &cutoff);

    PackTrialResult run();

private:
    struct Best
    {
        int orientation = -1;
        int x = 0;
        int y = 0;
    };

    bool isBeatenByCutoff(size_t k);
    void placeSprite(size_t i);
    Best findBestPlacement(const PackableSprite &sprite);

    const std::vector<const PackableSprite *> &mSprites;
    TrialSpec mSpec;
    const IAbortCheck *mAbortCheck;
    TrialCutoff mCutoff;
    int mMinHeight = 0;
    int mMinWidth = 0;
    QSize mMeasuredSize{-1, -1};
    qint64 mMeasuredCost = 0;
    qint64 mLastCutoff = -1;
    int mLastWidth = -1;
    std::optional<SheetGrid> mGrid;
    // (shape hash, phase x, phase y) -> last first fit.
    std::map<std::tuple<quint64, int, int>, QPoint> mHints;
    PackTrialResult mResult;
};

SheetGridDimensions trialGridDimensions(const PackProblem &problem, const TrialSpec &trialSpec);
int estimatedTrialHeight(const TrialSpec &trialSpec, int tallestPaddedShape, std::optional<int> cutoffHeight);
quint64 trialMemoryEstimate(const PackProblem &problem, const TrialSpec &trialSpec, std::optional<int> heightLimit);

PackTrialResult runPackTrial(const PackProblem &problem, const TrialSpec &trialSpec, const IAbortCheck *abortCheck,
                             const TrialCutoff &cutoff);

// Runs work; running out of memory (also wrapped by a thread pool) becomes Error "Packing ran
// out of memory. ..."; any other exception is rethrown unwrapped.
void runTranslatingOutOfMemory(const std::function<void()> &work);

} // namespace PolygonPro
