// The optimiser's parallel-for and the latching cancel callback.
#include "png_optimiser/ParallelFor.h"

#include <QThread>
#include "qrv_tools/core/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

using ZopfliOnSteroids::ParallelFor;
using ZopfliOnSteroids::WithLatchedCancel;
using ZopfliOnSteroids::ZopfliPNGOptions;

namespace {

// Holds one slot per task index for the task's position in the run and the thread it ran on, so
// concurrent tasks never write the same element. Only calls is shared, so only calls is atomic.
// Both vectors must be sized to the task count before run.
struct ParallelForTestRecord
{
    std::vector<int> order;
    std::vector<QThread *> threads;
    std::atomic<int> calls{0};
};

// fetch_add returns the count before the increment, so the first task to run stores 0. When every
// task runs on the calling thread in index order, order[i] equals i.
void parallelForTestRecordTask(void *context, size_t index)
{
    auto *r = static_cast<ParallelForTestRecord *>(context);
    r->order[index] = r->calls.fetch_add(1);
    r->threads[index] = QThread::currentThread();
}

} // namespace

TEST(ParallelFor, zeroTasksAndSmallLimitsStayOnTheCallingThread)
{
    WorkerPool pool;
    pool.setMaxThreadCount(4);
    for (uint64_t limit : {0u, 1u}) {
        ParallelFor parallel(&pool, limit, {});
        ParallelForTestRecord record;
        record.order.assign(6, -1);
        record.threads.assign(6, nullptr);
        parallel.run(6, parallelForTestRecordTask, &record);
        // A result of 0 started workers means the calling thread did every index, which the loop
        // below checks through the order and the thread.
        EXPECT_EQ(parallel.lastStartedWorkers(), 0);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(record.order[size_t(i)], i);
            EXPECT_EQ(record.threads[size_t(i)], QThread::currentThread());
        }
    }
    // A run of zero tasks must not call the task at all. This record's vectors are empty, so any
    // call would also write out of range.
    ParallelFor parallel(&pool, 8, {});
    ParallelForTestRecord none;
    parallel.run(0, parallelForTestRecordTask, &none);
    EXPECT_EQ(none.calls.load(), 0);
}

TEST(ParallelFor, workersBoundedByTheLimitAndTheFreeThreads)
{
    WorkerPool pool;
    pool.setMaxThreadCount(16);
    ParallelFor limited(&pool, 3, {});
    ParallelForTestRecord record;
    record.order.assign(8, -1);
    record.threads.assign(8, nullptr);
    limited.run(8, parallelForTestRecordTask, &record);
    // The limit of 3 yields 2 started workers, so the limit appears to count the calling thread as
    // well. All 8 tasks must still run.
    EXPECT_EQ(limited.lastStartedWorkers(), 2);
    EXPECT_EQ(record.calls.load(), 8);

    WorkerPool single;
    single.setMaxThreadCount(1);
    // A pool of one thread leaves no worker to start. The record is reused here because each index
    // is simply overwritten.
    ParallelFor starved(&single, 8, {});
    starved.run(8, parallelForTestRecordTask, &record);
    EXPECT_EQ(starved.lastStartedWorkers(), 0);
}

namespace {

// Each outer task starts a run of 16 on this same ParallelFor object. inner is atomic because the
// inner tasks may run on several threads.
struct ParallelForTestNested
{
    ParallelFor *parallel;
    std::atomic<int> inner{0};
};

void parallelForTestInner(void *context, size_t)
{
    static_cast<ParallelForTestNested *>(context)->inner.fetch_add(1);
}

void parallelForTestOuter(void *context, size_t)
{
    auto *n = static_cast<ParallelForTestNested *>(context);
    n->parallel->run(16, parallelForTestInner, n);
}

} // namespace

// Two pool threads serve 8 outer tasks that each run 16 inner tasks. The runs must complete rather
// than wait forever for threads held by outer tasks, giving 8 × 16 = 128 inner calls.
TEST(ParallelFor, nestedRunsOnTheSamePoolComplete)
{
    WorkerPool pool;
    pool.setMaxThreadCount(2);
    ParallelFor parallel(&pool, ~uint64_t(0), {});
    ParallelForTestNested nested{&parallel};
    parallel.run(8, parallelForTestOuter, &nested);
    EXPECT_EQ(nested.inner.load(), 8 * 16);
}

TEST(ParallelFor, latchedCancelKeepsAnsweringTrue)
{
    ZopfliPNGOptions plain;
    EXPECT_FALSE(plain.isCancelled());
    EXPECT_FALSE(WithLatchedCancel(plain).cancel);

    int asked = 0;
    ZopfliPNGOptions options;
    // The callback answers true only on its second call. The latch keeps answering true afterwards
    // without asking again, so asked stays at 2 across the later calls on the latched value and
    // its copy.
    options.cancel = [&asked] { return ++asked == 2; };
    const ZopfliPNGOptions latched = WithLatchedCancel(options);
    const ZopfliPNGOptions copy = latched;
    EXPECT_FALSE(latched.isCancelled());
    EXPECT_TRUE(latched.isCancelled());
    EXPECT_TRUE(copy.isCancelled());  // copies share the latch
    EXPECT_TRUE(latched.isCancelled());
    EXPECT_EQ(asked, 2);

    // The executor exposes isCancelled only when a cancel callback is given. Through the latched
    // copy it already answers 1.
    ParallelFor withCancel(nullptr, 1, copy.cancel);
    ASSERT_NE(withCancel.executor()->isCancelled, nullptr);
    EXPECT_EQ(withCancel.executor()->isCancelled(withCancel.executor()->context), 1);
    ParallelFor without(nullptr, 1, {});
    EXPECT_EQ(without.executor()->isCancelled, nullptr);
}

TEST(ZopfliPNGOptions, defaults)
{
    // Pins the default options and the codec numbers of two strategies, so a change to any default
    // must update these values.
    const ZopfliPNGOptions o;
    EXPECT_TRUE(o.filterStrategies.empty());
    EXPECT_TRUE(o.autoFilterStrategy);
    EXPECT_TRUE(o.useZopfli);
    EXPECT_EQ(o.numIterations, 15);
    EXPECT_EQ(o.numIterationsLarge, 5);
    EXPECT_EQ(o.threadPool, nullptr);
    EXPECT_STREQ(ZopfliOnSteroids::filterStrategyName(ZopfliOnSteroids::kStrategyMinSum), "minimum sum");
    EXPECT_EQ(ZopfliOnSteroids::codecFilterStrategy(ZopfliOnSteroids::kStrategyPredefined), 8u);
    EXPECT_EQ(ZopfliOnSteroids::codecFilterStrategy(ZopfliOnSteroids::kStrategyBruteForce), 7u);
}
