// The system's worker pool: a thread that cannot be started is an error the caller sees at once
// (never a task left for a thread that does not exist), the threads stay within the maximum,
// a lowered maximum holds for the tasks after it, idle threads end, and the maps and side
// tasks built on it end whether their helpers started or not.

#include "qrv_tools/core/OrderedBlockingMap.h"
#include "qrv_tools/core/WorkerPool.h"

#include <QRunnable>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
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
    int refused() const { return mRefused.load(); }

protected:
    std::thread startThread(std::function<void()> body) override
    {
        if (mLeft.fetch_sub(1) <= 0) {
            ++mRefused;
            throw std::system_error(EAGAIN, std::generic_category());
        }
        return WorkerPool::startThread(std::move(body));
    }

private:
    std::atomic<int> mLeft;
    std::atomic<int> mRefused{0};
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

class FunctionRunnable : public QRunnable
{
public:
    explicit FunctionRunnable(std::function<void()> body) : mBody(std::move(body)) {}
    void run() override { mBody(); }

private:
    std::function<void()> mBody;
};

// Tasks that report how many of them run at once; each waits a little for company, so tasks
// the pool lets run side by side are seen side by side.
struct Overlap
{
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
    int peak = 0;

    QRunnable *task()
    {
        return new FunctionRunnable([this] {
            std::unique_lock<std::mutex> lock(mutex);
            peak = std::max(peak, ++running);
            changed.notify_all();
            changed.wait_for(lock, std::chrono::milliseconds(50), [this] { return running > 1; });
            --running;
        });
    }
};

// Tasks that wait for each other: they end only when `count` of them run at once (false for
// each that gave up after ten seconds).
struct Meeting
{
    explicit Meeting(int count) : expected(count) {}
    std::mutex mutex;
    std::condition_variable arrived;
    int expected;
    int present = 0;
    std::atomic<int> missed{0};

    QRunnable *task()
    {
        return new FunctionRunnable([this] {
            std::unique_lock<std::mutex> lock(mutex);
            ++present;
            arrived.notify_all();
            if (!arrived.wait_for(lock, std::chrono::seconds(10), [this] { return present >= expected; }))
                ++missed;
        });
    }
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
    bool gateRunning = false;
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
    // The one thread waits behind a gate while the others queue up. The gate must have left the
    // queue first: a task of a higher priority queued before the thread takes it goes ahead.
    pool.start(task([&] {
        std::unique_lock<std::mutex> lock(mutex);
        gateRunning = true;
        released.notify_all();
        released.wait(lock, [&] { return open; });
    }));
    {
        std::unique_lock<std::mutex> lock(mutex);
        released.wait(lock, [&] { return gateRunning; });
    }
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

// A pool that once ran four threads and is lowered to one runs the later tasks one at a time;
// raised again, it starts the queued tasks at once, without waiting for the running one.
TEST(WorkerPool, aChangedMaximumHoldsForTheTasksAfterIt)
{
    WorkerPool pool(4);
    Meeting four(4);
    for (int i = 0; i < 4; ++i)
        pool.start(four.task());
    ASSERT_TRUE(pool.waitForDone());
    ASSERT_EQ(four.missed.load(), 0);
    ASSERT_EQ(pool.threadCount(), 4);

    pool.setMaxThreadCount(1);
    Overlap overlap;
    for (int i = 0; i < 6; ++i)
        pool.start(overlap.task());
    ASSERT_TRUE(pool.waitForDone());
    EXPECT_EQ(overlap.peak, 1) << "tasks ran side by side under a maximum of one";

    // One task holds the only place while two more queue up behind it.
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    bool holding = false;
    pool.start(new FunctionRunnable([&] {
        std::unique_lock<std::mutex> lock(mutex);
        holding = true;
        opened.notify_all();
        opened.wait(lock, [&] { return open; });
    }));
    {
        std::unique_lock<std::mutex> lock(mutex);
        opened.wait(lock, [&] { return holding; });
    }
    Meeting two(2);
    pool.start(two.task());
    pool.start(two.task());
    EXPECT_EQ(pool.queuedTaskCount(), 2);
    pool.setMaxThreadCount(3);
    {
        std::unique_lock<std::mutex> lock(two.mutex);
        EXPECT_TRUE(two.arrived.wait_for(lock, std::chrono::seconds(10), [&] { return two.present >= 2; }))
            << "the queued tasks did not start when the maximum was raised";
    }
    {
        const std::lock_guard<std::mutex> lock(mutex);
        open = true;
    }
    opened.notify_all();
    ASSERT_TRUE(pool.waitForDone());
    EXPECT_EQ(two.missed.load(), 0);
}

// Threads left idle end after the expiry time, and the pool starts new ones for later tasks.
TEST(WorkerPool, idleThreadsEndAfterTheExpiryTime)
{
    WorkerPool pool(3);
    pool.setExpiryTimeout(20);
    Meeting three(3);
    for (int i = 0; i < 3; ++i)
        pool.start(three.task());
    ASSERT_TRUE(pool.waitForDone());
    ASSERT_EQ(three.missed.load(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pool.threadCount() == 0; }, 10000))
        << pool.threadCount() << " idle threads are still there";

    std::atomic<int> runs{0}, deleted{0};
    for (int i = 0; i < 10; ++i)
        pool.start(new CountingRunnable(runs, deleted));
    ASSERT_TRUE(pool.waitForDone());
    EXPECT_EQ(runs.load(), 10);
    EXPECT_GE(pool.threadCount(), 1);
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
        // A helper keeps its element until the system has refused a thread: one that ended its
        // work first would take the next helper itself, and no thread would be asked for.
        const std::thread::id caller = std::this_thread::get_id();
        const auto map = [&](int i) {
            while (std::this_thread::get_id() != caller && pool.refused() == 0)
                std::this_thread::yield();
            ++runs[size_t(i)];
        };
        EXPECT_THROW(orderedBlockingMap(&pool, indices, map), ThreadStartError);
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
