#pragma once
// The pixel polygon packer: packs a list of sprites onto one sheet by running many trials
// (sheet widths x sprite orders) in parallel and keeping the best: most sprites placed, then
// the smallest allowed sheet, then the earliest trial, so the choice is deterministic.

#include "polygon/PackProblem.h"
#include "polygon/PackableSpriteCache.h"
#include "polygon/PackerOptions.h"
#include "polygon/PolygonSheetPacker.h"
#include "polygon/TrialRunner.h"

class IAbortCheck;
class ILogListener;

namespace PolygonPro {

struct ScoredTrial
{
    TrialSpec trialSpec;
    quint64 trialNumber = 0;
    std::vector<TrialPlacement> placements;
    int placedCount = 0;
    int width = 0;
    int height = 0;
    bool aborted = false;
    bool cutOff = false;
    qint64 cost = 0;
};

class Packer
{
public:
    Packer(const PackerOptions &options, const ISheetSizeConstraints *constraints, const IAbortCheck *abortCheck,
           ILogListener *log, bool cutoffDisabled);

    void pack(const QList<const PolySprite *> &sprites, QSize requestedSize);
    QList<PlacedPolySprite> packedSprites() const { return mPackedSprites; }
    QList<const PolySprite *> unpackedSprites() const { return mUnpackedSprites; }
    QSize sheetSize() const { return mSheetSize; }

    const TrialRunner &runner() const { return mRunner; }

    static constexpr int MaxPadding = 8192;

private:
    void checkPadding() const;
    ScoredTrial runTrials(const PackProblem &problem, const std::vector<TrialSpec> &specs, quint64 firstNumber,
                          const SheetSizer &sizer);
    void takeResult(const QList<const PolySprite *> &sprites, const PackProblem &problem, const SheetSizer &sizer,
                    const ScoredTrial &best);

    PackerOptions mOptions;
    const ISheetSizeConstraints *mConstraints;
    PackableSpriteCache mCache;
    PackerOptions mPlannerOptions;
    TrialRunner mRunner;
    QList<PlacedPolySprite> mPackedSprites;
    QList<const PolySprite *> mUnpackedSprites;
    QSize mSheetSize;
};

} // namespace PolygonPro
