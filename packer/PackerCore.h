#pragma once
// Turns the prepared sprites of one scaling variant and the project settings into one
// finished packing result: builds the parameter record, picks the strategy (size search,
// one trial at the maximum size, automatic or manual multipack), and rebinds the chosen
// layout to the current sprites. Owns what outlives a job: the input tree, the traced
// outlines and the cache of trial layouts.
//
// Everything runs on the caller's thread except the two free-space trials, which run on the
// global thread pool and share only the layout cache (it locks itself).

#include "packer/LayoutCache.h"
#include "packer/LowPriorityWorkerPool.h"
#include "packer/PreparedSpriteCache.h"
#include "packer/SpritePolygonCache.h"
#include "packer/SpritesById.h"
#include "sprites/PackedResult.h"
#include "sprites/SpriteFileTreeModel.h"

#include "qrv_tools/core/WorkerPool.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QSize>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

class Algorithm;
class AlgorithmParameter;
class IAbortCheck;
class ILogListener;
class SettingsBase;
class Sprite;
class VariationParameters;

class PackerCore : public QObject
{
    Q_OBJECT
public:
    explicit PackerCore(QObject *parent = nullptr);
    ~PackerCore() override;

    SpriteFileTreeModel *spriteModel() { return &mSpriteModel; }
    SpritePolygonCache *spriteCache() { return &mSpriteCache; }
    PreparedSpriteCache *preparedSprites() { return &mPreparedSprites; }
    LayoutCache *layoutCache() { return &mLayoutCache; }
    QList<QSharedPointer<Sprite>> sprites() const { return mSprites; }
    void setSprites(const QList<QSharedPointer<Sprite>> &sprites);

    // Brings the input tree up to date with the settings' sheets and file lists.
    void updateSpriteTree(ILogListener *listener, IAbortCheck *abortCheck, bool forceRescan,
                          const QSharedPointer<SettingsBase> &settings);

    // rotationDirection: the data format's (0 clockwise, 1 counter-clockwise). Throws
    // AbortException on abort and Error for conflicting size rules or a failing algorithm.
    PackedResult pack(IAbortCheck *abortCheck, ILogListener *listener, const QSharedPointer<SettingsBase> &settings,
                      const QSharedPointer<VariationParameters> &variation, int rotationDirection);

    PackedResult finalizeResult(const PackedResult &result, int rotationDirection, const QString &variantExtension);
    void resetNonFittingSprites(QList<PackedSprite> &sprites, int rotationDirection,
                                const SpritesById &spritesById) const;
    void addNormalMapTextures(PackedResult &result) const;
    PackedResult scaledResult(const PackedResult &result, const QSharedPointer<VariationParameters> &variation) const;

    // Drivers and trials; each works on its own copy of the parameter record.
    // searchBestSize: the candidate search, then for Good and Best the sheet-shape search.
    PackedResult searchBestSize(IAbortCheck *abortCheck, ILogListener *listener, AlgorithmParameter parameter);
    // The candidate table's sizes, then the free-space trials unless the sheet must be POT.
    PackedResult searchCandidateSizes(IAbortCheck *abortCheck, ILogListener *listener, AlgorithmParameter parameter);
    // The candidate table's sizes alone.
    PackedResult searchCandidateTable(IAbortCheck *abortCheck, ILogListener *listener, const Algorithm *algorithm,
                                      AlgorithmParameter parameter);
    // The sheet-shape search of Good and Best, for sizes that are neither POT nor fixed on both
    // sides: sheet widths in small steps, their heights found by packing. Its trials depend on
    // the sprites and settings only, not on the result it is to beat; the best shape comes back
    // before any free-space trial. None where the search does not apply.
    struct SheetShape
    {
        PackedResult result;
        const Algorithm *algorithm = nullptr;
    };
    static bool sheetShapesApply(const AlgorithmParameter &parameter);
    std::optional<SheetShape> bestSheetShape(IAbortCheck *abortCheck, AlgorithmParameter parameter);
    // The shape, shrunk by the free-space trials, when it beats start; else start.
    PackedResult applySheetShape(IAbortCheck *abortCheck, ILogListener *listener, AlgorithmParameter parameter,
                                 const PackedResult &start, const std::optional<SheetShape> &shape);
    PackedResult packTrial(IAbortCheck *abortCheck, const Algorithm *algorithm, const AlgorithmParameter &parameter,
                           ILogListener *listener);
    PackedResult shrinkWidth(IAbortCheck *abortCheck, ILogListener *listener, const Algorithm *algorithm,
                             AlgorithmParameter parameter, const PackedResult &start, float freeAreaTolerance);
    PackedResult shrinkHeight(IAbortCheck *abortCheck, ILogListener *listener, const Algorithm *algorithm,
                              AlgorithmParameter parameter, const PackedResult &start, float freeAreaTolerance);
    PackedResult packManualMultipack(IAbortCheck *abortCheck, ILogListener *listener, AlgorithmParameter parameter);
    PackedResult packAutoMultipack(IAbortCheck *abortCheck, ILogListener *listener, AlgorithmParameter parameter);
    PackedResult packSingleTrial(IAbortCheck *abortCheck, ILogListener *listener, AlgorithmParameter parameter);

    // Shrinks the best result of a size search by two trials in parallel (width first, height
    // first). An Error in a trial loses that trial; any other exception is raised as Error.
    PackedResult optimizeFreeSpace(IAbortCheck *abortCheck, ILogListener *listener, const Algorithm *algorithm,
                                   AlgorithmParameter parameter, const PackedResult &best);

    static void reportBestResult(ILogListener *listener, const PackedResult &result);

    // Packs the trials of these sizes at once so that the caller's own trials, made one by one
    // in their fixed order, come from the layout cache. Failures are left to those trials.
    void prefetchTrials(IAbortCheck *abortCheck, const Algorithm *algorithm, const AlgorithmParameter &parameter,
                        const QList<QSize> &sizes);

    // Threads of the core's own pools (trials and multipack sheets); results do not depend on it.
    void setTrialThreadCount(int count);

    // Trials waiting right now for an equal trial under way to end.
    int waitingTrialCount() const { return mWaitingTrials.load(); }

private:
    // One trial per size side by side; a size that raises Error gives an empty result.
    // Throws AbortException after the batch when an abort was requested.
    QList<PackedResult> packTrialsInParallel(IAbortCheck *abortCheck, const Algorithm *algorithm,
                                             const AlgorithmParameter &parameter, const QList<QSize> &sizes);
    PackedResult shrink(IAbortCheck *abortCheck, ILogListener *listener, const Algorithm *algorithm,
                        AlgorithmParameter parameter, const PackedResult &start, float freeAreaTolerance,
                        bool shrinkHeight);

    LayoutCache mLayoutCache;
    // Keys being packed right now: a trial of an equal key waits for that layout instead of
    // packing it a second time (the two free-space trials often meet at the same sizes).
    std::mutex mInFlightMutex;
    std::condition_variable mInFlightDone;
    std::vector<LayoutCacheKeyPtr> mInFlight;
    std::atomic<int> mWaitingTrials{0};
    // Own pools for trials (prefetched ones, the height-first free-space search and the
    // heuristics of one trial) and multipack sheets. Every wait for a pool's task either works
    // through the tasks itself or waits for one that needs nothing of the waiter, so a pool never
    // waits on itself, and a run starts no more threads than these pools hold.
    WorkerPool mTrialPool;
    WorkerPool mSheetPool;
    // The sheet-shape search's trials and their heuristics, which run beside the other trials
    // at a lower priority: they take the cores the chain of those trials leaves idle.
    LowPriorityWorkerPool mShapePool{10};
    SpriteFileTreeModel mSpriteModel;
    SpritePolygonCache mSpriteCache;
    PreparedSpriteCache mPreparedSprites;
    QList<QSharedPointer<Sprite>> mSprites;
};

// True when a is tried before b among candidate sizes of one area: the squarer first, then
// the narrower.
bool compareCandidateSizes(const QSize &a, const QSize &b);
