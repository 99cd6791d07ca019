// The system's worker pool: a thread that cannot be started is an error the caller sees at once
// (never a task left for a thread that does not exist), the threads stay within the maximum,
// and the maps and side tasks built on it end whether their helpers started or not.

#include "qrv_tools/core/OrderedBlockingMap.h"
#include "qrv_tools/core/WorkerPool.h"

#include <QRunnable>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

// A pool that gets only so many threads from the system, as under a process or memory limit.
class LimitedPool : public WorkerPool
{
public:
    LimitedPool(int maxThreads, int threadsTheSystemGives) : WorkerPool(maxThreads), mLeft(threadsTheSystemGives) {}
    ~LimitedPool() override { stop(); }

protected:
    std::thread startThread(std::function<void()> body) override
    {
        if (mLeft.fetch_sub(1) <= 0)
            throw std::system_error(EAGAIN, std::generic_category());
        return WorkerPool::startThread(std::move(body));
    }

private:
    std::atomic<int> mLeft;
};

class CountingRunnable : public QRunnable
{
public:
    CountingRunnable(std::atomic<int> &runs, std::atomic<int> &deleted) : mRuns(runs), mDeleted(deleted) {}
    ~CountingRunnable() override { ++mDeleted; }
    void run() override { ++mRuns; }

private:
    std::atomic<int> &mRuns;
    std::atomic<int> &mDeleted;
};

TEST(WorkerPool, aThreadThatCannotStartIsAnErrorAndTheTaskIsDropped)
{
    LimitedPool pool(4, 0);
    std::atomic<int> runs{0}, deleted{0};
    try {
        pool.start(new CountingRunnable(runs, deleted));
        FAIL() << "no thread could start, yet start() returned";
    } catch (const ThreadStartError &e) {
        EXPECT_EQ(e.message(), QString("Could not start a worker thread: ")
                                   + QString::fromLocal8Bit(std::generic_category().message(EAGAIN)));
    }
    EXPECT_EQ(deleted.load(), 1);
    EXPECT_TRUE(pool.waitForDone(0)) << "the dropped task is still waited for";
    EXPECT_EQ(runs.load(), 0);
}

TEST(WorkerPool, threadsStayWithinTheMaximumAndRunEveryTaskOnce)
{
    WorkerPool pool(3);
    std::atomic<int> runs{0}, deleted{0};
    for (int i = 0; i < 200; ++i)
        pool.start(new CountingRunnable(runs, deleted));
    ASSERT_TRUE(pool.waitForDone());
    EXPECT_EQ(runs.load(), 200);
    EXPECT_EQ(deleted.load(), 200);
    EXPECT_LE(pool.threadCount(), 3);
}

TEST(WorkerPool, higherPriorityRunsFirst)
{
    WorkerPool pool(1);
    std::mutex mutex;
    std::condition_variable released;
    bool open = false;
    std::vector<int> order;
    struct Task : QRunnable
    {
        std::function<void()> body;
        void run() override { body(); }
    };
    auto task = [&](std::function<void()> body) {
        auto *t = new Task;
        t->body = std::move(body);
        return t;
    };
    // The one thread waits behind a gate while the others queue up.
    pool.start(task([&] {
        std::unique_lock<std::mutex> lock(mutex);
        released.wait(lock, [&] { return open; });
    }));
    for (int priority : {0, 5, 0, 9, 5})
        pool.start(task([&, priority] {
                       const std::lock_guard<std::mutex> lock(mutex);
                       order.push_back(priority);
                   }),
                   priority);
    {
        const std::lock_guard<std::mutex> lock(mutex);
        open = true;
    }
    released.notify_all();
    ASSERT_TRUE(pool.waitForDone());
    EXPECT_EQ(order, (std::vector<int>{9, 5, 5, 0, 0}));
}

// However many helpers the system gives, the map ends; without all of them it fails in plain
// words, and no element runs twice.
TEST(WorkerPool, aMapWhoseHelpersCannotStartEndsWithTheError)
{
    for (int threadsGiven : {0, 1, 2}) {
        SCOPED_TRACE(threadsGiven);
        LimitedPool pool(4, threadsGiven);
        std::vector<std::atomic<int>> runs(64);
        std::vector<int> indices(runs.size());
        std::iota(indices.begin(), indices.end(), 0);
        EXPECT_THROW(orderedBlockingMap(&pool, indices, [&](int i) { ++runs[size_t(i)]; }), ThreadStartError);
        for (const std::atomic<int> &count : runs)
            EXPECT_LE(count.load(), 1);
        EXPECT_TRUE(pool.waitForDone());
    }
}

TEST(AsideTask, runsBesideTheCallerAndCarriesItsThrowBack)
{
    WorkerPool pool(2);
    int value = 0;
    {
        AsideTask task(&pool, [&value] { value = 42; });
        task.get();
    }
    EXPECT_EQ(value, 42);
    AsideTask failing(&pool, [] { throw std::runtime_error("side task failed"); });
    EXPECT_THROW(failing.get(), std::runtime_error);

    LimitedPool none(2, 0);
    bool ran = false;
    EXPECT_THROW(AsideTask(&none, [&ran] { ran = true; }), ThreadStartError);
    EXPECT_FALSE(ran);
}

} // namespace
