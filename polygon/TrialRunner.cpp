#include "polygon/TrialRunner.h"

#include "packer/AbortJob.h"
#include "polygon/PackTrial.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/ILogListener.h"
#include "qrv_tools/core/OrderedRun.h"

#include <QObject>
#include <QThread>

namespace PolygonPro {

quint64 estimateTrialMemory(const PackProblem &problem, const std::vector<TrialSpec> &specs,
                            std::optional<int> heightLimit)
{
    quint64 e = 1;
    for (const TrialSpec &trialSpec : specs)
        e = qMax(e, trialMemoryEstimate(problem, trialSpec, heightLimit));
    return e;
}

quint64 clampThreadCount(quint64 wanted, quint64 trialCount)
{
    const quint64 ideal = quint64(qMax(QThread::idealThreadCount(), 1));
    return qMax<quint64>(1, qMin(qMin(wanted, ideal), trialCount));
}

TrialRunner::TrialRunner(const IAbortCheck *abortCheck, ILogListener *log, qint64 memoryBudget, int cutoffDisabled,
                         TrialFunction trialFunction)
    : mAbortCheck(abortCheck)
    , mLog(log)
    , mMemoryBudget(quint64(qMax<qint64>(memoryBudget, 0)))
    , mCutoffDisabled(cutoffDisabled)
    , mTrialFunction(std::move(trialFunction))
{
}

TrialRunner::~TrialRunner()
{
    mThreadPool.waitForDone();
}

void TrialRunner::setTrialsTotal(quint64 count)
{
    mTrialsDone = 0;
    mTrialsTotal = count;
}

void TrialRunner::addTrials(quint64 count)
{
    mTrialsTotal += count;
}

void TrialRunner::reportProgress(quint64 done)
{
    if (mLog)
        //: %1 is the number of the current trial, %2 the number of trials
        mLog->activity(3, QObject::tr("Packing: trial %1 / %2").arg(done).arg(mTrialsTotal));
}

QFuture<PackTrialResult> TrialRunner::startTrial(TrialRun &run, const TrialSpec &trialSpec)
{
    const PackProblem *problem = run.problem;
    const TrialSpec *specPtr = &trialSpec;
    const IAbortCheck *abortCheck = mAbortCheck;
    const TrialCutoff cutoff = run.cutoff;
    FinishCounter *finished = &run.finished;
    const TrialFunction *function = &mTrialFunction;
    return orderedRun(&mThreadPool, finished, [problem, specPtr, abortCheck, cutoff, finished, function]() {
        // Counted as finished before the result is stored, also when the trial throws, so
        // the wait for the first finished trial cannot block forever.
        struct NotifyOnExit
        {
            FinishCounter *counter;
            ~NotifyOnExit() { counter->notify(); }
        } notify{finished};
        return (*function)(*problem, *specPtr, abortCheck, cutoff);
    });
}

void TrialRunner::startTrials(TrialRun &run, const std::vector<size_t> &order, size_t from, size_t to)
{
    for (size_t k = from; k < to; ++k)
        run.futures[order[k]] = startTrial(run, (*run.specs)[order[k]]);
}

std::vector<PackTrialResult> TrialRunner::collectResults(TrialRun &run)
{
    std::vector<QFuture<PackTrialResult>> &futures = run.futures;
    std::vector<PackTrialResult> results(futures.size());
    for (size_t i = 0; i < futures.size(); ++i) {
        runTranslatingOutOfMemory([&futures, &results, &run, i]() {
            futures[i].waitForFinished();
            threadchecker::handOverAcquire(&run.finished);
            results[i] = futures[i].takeResult();
        });
    }
    return results;
}

std::vector<PackTrialResult> TrialRunner::run(const PackProblem &problem, const std::vector<TrialSpec> &specs,
                                              const SheetSizer &sizer)
{
    const quint64 n = specs.size();
    const quint64 unbounded = estimateTrialMemory(problem, specs, std::nullopt);
    quint64 threads = clampThreadCount(mMemoryBudget / unbounded, n);
    mThreadPool.setMaxThreadCount(int(threads));

    TrialRun run;
    run.problem = &problem;
    run.specs = &specs;
    run.sizer = &sizer;
    run.cutoff = {mCutoffDisabled ? nullptr : &run.bestCost, &sizer};
    run.futures.resize(size_t(n));

    // Whatever leaves this function, no task may outlive the run state it points into.
    struct WaitForPool
    {
        WorkerPool *pool;
        ~WaitForPool() { pool->waitForDone(); }
    } waitForPool{&mThreadPool};

    std::vector<size_t> order = trialOrder(problem, specs);
    const quint64 first = mCutoffDisabled ? n : qMin<quint64>(4, n);
    startTrials(run, order, 0, size_t(first));
    if (first < n) {
        reportProgress(mTrialsDone);
        run.finished.semaphore.acquire(1);
        const quint64 running = qMin(threads, first);
        const quint64 done = qMin<quint64>(quint64(run.finished.count.load()), running);
        const quint64 still = running - done;
        if (const std::optional<qint64> best = readBestCost(&run.bestCost)) {
            const int h = sizer.maxHeightWithinCost(problem.minWidth, problem.maxHeight, *best);
            const qint64 rest = qint64(mMemoryBudget) - qint64(unbounded * still);
            const quint64 bounded = estimateTrialMemory(problem, specs, h);
            threads = clampThreadCount(still + quint64(qMax<qint64>(rest, 0)) / bounded, n);
            mThreadPool.setMaxThreadCount(int(threads));
        }
        startTrials(run, order, size_t(first), size_t(n));
    }
    mLastThreadCount = int(threads);

    int last = -1;
    for (;;) {
        const bool idle = mThreadPool.waitForDone(100);
        const int c = run.finished.count.load();
        if (c != last) {
            reportProgress(mTrialsDone + quint64(c));
            last = c;
        }
        if (idle)
            break;
    }
    order.clear();
    mThreadPool.waitForDone();
    mTrialsDone += n;
    if (mAbortCheck && mAbortCheck->abortState() != 0)
        throw AbortException();
    return collectResults(run);
}

} // namespace PolygonPro
