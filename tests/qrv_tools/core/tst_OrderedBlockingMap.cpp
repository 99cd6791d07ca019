// The parallel map and run whose hand-overs the thread checker sees: every element once, the
// caller's writes seen by the tasks and theirs by the caller, a map from inside a busy pool that
// still ends, and a throw carried back. The thread-checked build runs these under the checker.

#include "qrv_tools/core/OrderedBlockingMap.h"
#include "qrv_tools/core/OrderedRun.h"

#include "qrv_tools/core/WorkerPool.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

TEST(OrderedBlockingMap, everyElementOnceWithTheCallersWritesSeenAndTheTasksWritesReturned)
{
    WorkerPool pool;
    pool.setMaxThreadCount(4);
    for (qsizetype size : {0, 1, 2, 7, 500}) {
        // Plain (unsynchronised) data written before the map and read by the tasks, and the
        // other way round: the hand-over alone orders them.
        std::vector<int> input(static_cast<size_t>(size));
        std::iota(input.begin(), input.end(), 1);
        std::vector<int> output(input.size(), 0);
        std::vector<qsizetype> indices(input.size());
        std::iota(indices.begin(), indices.end(), 0);
        orderedBlockingMap(&pool, indices, [&](qsizetype i) { output[size_t(i)] += input[size_t(i)] * 2; });
        for (qsizetype i = 0; i < size; ++i)
            ASSERT_EQ(output[size_t(i)], 2 * (i + 1)) << "size " << size << " element " << i;
    }
}

TEST(OrderedBlockingMap, mapsStartedFromEveryThreadOfABusyPoolEnd)
{
    WorkerPool pool;
    pool.setMaxThreadCount(2);
    std::vector<int> outer(6, 0);
    orderedBlockingMap(&pool, outer, [&pool](int &sum) {
        std::vector<int> inner(50, 1);
        orderedBlockingMap(&pool, inner, [](int &v) { v += 1; });
        sum = std::accumulate(inner.begin(), inner.end(), 0);
    });
    for (int sum : outer)
        EXPECT_EQ(sum, 100);
}

TEST(OrderedBlockingMap, theFirstThrowComesBackAfterEveryElementRan)
{
    WorkerPool pool;
    pool.setMaxThreadCount(3);
    std::vector<int> values(40, 0);
    EXPECT_THROW(orderedBlockingMap(&pool, values,
                                    [](int &v) {
                                        v = 1;
                                        throw std::runtime_error("element failed");
                                    }),
                 std::runtime_error);
    EXPECT_EQ(std::accumulate(values.begin(), values.end(), 0), 40);
}

TEST(OrderedRun, resultAndWritesReachTheWaiterAndAThrowIsWrapped)
{
    WorkerPool pool;
    int done = 0;
    std::vector<int> written(100, 0);
    const int base = 7;
    QFuture<int> sum = orderedRun(&pool, &done, [&written] {
        for (size_t i = 0; i < written.size(); ++i)
            written[i] = base + int(i);
        return std::accumulate(written.begin(), written.end(), 0);
    });
    sum.waitForFinished();
    threadchecker::handOverAcquire(&done);
    EXPECT_EQ(sum.result(), 100 * 7 + 99 * 100 / 2);
    EXPECT_EQ(written.back(), 106);

    QFuture<int> failing = orderedRun(&pool, &done, []() -> int { throw std::runtime_error("trial failed"); });
    try {
        failing.waitForFinished();
        ADD_FAILURE() << "the throw was lost";
    } catch (const QUnhandledException &e) {
        EXPECT_THROW(std::rethrow_exception(e.exception()), std::runtime_error);
    }
}

} // namespace
