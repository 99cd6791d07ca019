#pragma once
// Runs the trials of one round of the pixel polygon packer in parallel on a private pool.
// Parallelism is bounded by memory, not only by processors: a trial's grid can be large, so
// the pool gets the memory budget divided by the estimate of one trial. A first batch of up
// to four trials runs alone; once one has finished, a complete trial's cost bounds the sheet
// height of the rest, which shrinks their estimate and lets more of them run at once.
// Results come back in trialSpec order and never depend on the thread count.

#include "polygon/PackProblem.h"
#include "qrv_tools/core/WorkerPool.h"

#include <QFuture>
#include <QSemaphore>

#include <functional>
#include <optional>

class IAbortCheck;
class ILogListener;

namespace PolygonPro {

using TrialFunction =
    std::function<PackTrialResult(const PackProblem &, const TrialSpec &, const IAbortCheck *, const TrialCutoff &)>;

quint64 estimateTrialMemory(const PackProblem &problem, const std::vector<TrialSpec> &specs,
                            std::optional<int> heightLimit);
quint64 clampThreadCount(quint64 wanted, quint64 trialCount);

class TrialRunner
{
public:
    TrialRunner(const IAbortCheck *abortCheck, ILogListener *log, qint64 memoryBudget, int cutoffDisabled,
                TrialFunction trialFunction);
    TrialRunner(const TrialRunner &) = delete;
    TrialRunner &operator=(const TrialRunner &) = delete;
    ~TrialRunner();

    void setTrialsTotal(quint64 count);
    void addTrials(quint64 count);
    // Blocks until every trial has returned; throws AbortException after an abort.
    std::vector<PackTrialResult> run(const PackProblem &problem, const std::vector<TrialSpec> &specs,
                                     const SheetSizer &sizer);

    // The pool size the last run ended with (for tests and benchmarks).
    int lastThreadCount() const { return mLastThreadCount; }

private:
    struct FinishCounter
    {
        std::atomic<int> count{0};
        QSemaphore semaphore;
        void notify()
        {
            count.fetch_add(1);
            semaphore.release(1);
        }
    };
    struct TrialRun
    {
        const PackProblem *problem = nullptr;
        const std::vector<TrialSpec> *specs = nullptr;
        const SheetSizer *sizer = nullptr;
        std::atomic<qint64> bestCost{NoBestCost};
        TrialCutoff cutoff;
        FinishCounter finished;
        std::vector<QFuture<PackTrialResult>> futures;
    };

    void startTrials(TrialRun &run, const std::vector<size_t> &order, size_t from, size_t to);
    QFuture<PackTrialResult> startTrial(TrialRun &run, const TrialSpec &trialSpec);
    std::vector<PackTrialResult> collectResults(TrialRun &run);
    void reportProgress(quint64 done);

    const IAbortCheck *mAbortCheck;
    ILogListener *mLog;
    quint64 mMemoryBudget;
    int mCutoffDisabled;
    TrialFunction mTrialFunction;
    WorkerPool mThreadPool;
    quint64 mTrialsDone = 0;
    quint64 mTrialsTotal = 0;
    int mLastThreadCount = 0;
};

} // namespace PolygonPro
