/*
 * Runs a batch of indexed tasks on the calling thread plus pool helpers, up to the number of free
 * pool threads, with every participant claiming indices from one shared counter. It also wraps a
 * cancel callback so that its first true answer sticks. The constructor exposes run and the cancel
 * test through DeflateExecutor's plain function pointers, with this object as their context, so
 * the object must stay in place while anyone holding the executor runs.
 */
#include "png_optimiser/ParallelFor.h"

#include "qrv_tools/core/HandOverRunnable.h"
#include "qrv_tools/core/WorkerPool.h"

#include <algorithm>
#include <memory>
#include <new>

namespace ZopfliOnSteroids {

void TaskBatch::work()
{
    // Each participant claims the next unclaimed index; one that arrives after all indices are
    // claimed gets a value at or past count and leaves at once.
    uint64_t i = next.fetch_add(1);
    while (i < count) {
        task(taskContext, size_t(i));
        // Only the participant that completes the last task notifies, and it holds the mutex while
        // doing so, so run cannot miss the wake-up between testing the count and starting to
        // sleep.
        if (finished.fetch_add(1) + 1 == count) {
            std::lock_guard<std::mutex> lock(mutex);
            done.notify_all();
        }
        i = next.fetch_add(1);
    }
}

ParallelFor::ParallelFor(WorkerPool *pool, uint64_t maxConcurrency, std::function<bool()> cancel)
    : mPool(pool), mMaxConcurrency(maxConcurrency < 2 ? 1 : maxConcurrency),
      mCancel(std::move(cancel))
{
    mExecutor.context = this;
    mExecutor.parallelFor = [](void *context, size_t count, ParallelTask task, void *taskContext) {
        static_cast<ParallelFor *>(context)->run(count, task, taskContext);
    };
    if (mCancel)
        mExecutor.isCancelled = [](void *context) -> int {
            return static_cast<ParallelFor *>(context)->mCancel() ? 1 : 0;
        };
}

void ParallelFor::run(size_t count, ParallelTask task, void *taskContext)
{
    if (count == 0)
        return;
    // Without a pool every task runs in order on this thread.
    if (!mPool) {
        for (size_t i = 0; i < count; ++i)
            task(taskContext, i);
        return;
    }
    // Helpers get shared ownership of the batch, so it stays alive for any of them still holding
    // it after run has returned.
    auto batch = std::make_shared<TaskBatch>();
    batch->task = task;
    batch->taskContext = taskContext;
    batch->count = count;
    // Example: count 8, no concurrency cap, and a pool of 4 with 1 busy give 3 free threads, so
    // workers is 3. That means two helpers plus the calling thread, which is why the loop starts
    // at 1.
    const int freeThreads = std::max(0, mPool->maxThreadCount() - mPool->activeThreadCount());
    const uint64_t workers = std::min<uint64_t>(
        {uint64_t(count), mMaxConcurrency, uint64_t(freeThreads > 1 ? freeThreads : 1)});
    int started = 0;
    for (uint64_t i = 1; i < workers; ++i) {
        try {
            HandOverRunnable<TaskBatch>::start(mPool, batch);
        } catch (const std::bad_alloc &) {
            break;
        } catch (const ThreadStartError &) {
            // fewer helpers: this thread works through what they would have taken
            break;
        }
        ++started;
    }
    mLastStarted.store(started);
    // The calling thread also works through the batch, so every task finishes even when no helper
    // could be started.
    batch->work();
    std::unique_lock<std::mutex> lock(batch->mutex);
    batch->done.wait(lock, [&] { return batch->finished.load() == batch->count; });
}

ZopfliPNGOptions WithLatchedCancel(const ZopfliPNGOptions &options)
{
    ZopfliPNGOptions copy = options;
    if (!options.cancel)
        return copy;
    struct Latch
    {
        std::mutex mutex;
        std::atomic<bool> latched{false};
    };
    auto latch = std::make_shared<Latch>();
    copy.cancel = [callback = options.cancel, latch] {
        // Once latched, later calls return true from this acquire load without taking the lock.
        if (latch->latched.load(std::memory_order_acquire))
            return true;
        // One worker asks at a time: the caller's function need not be thread-safe, and once it
        // has said yes nobody asks it again.
        std::lock_guard<std::mutex> lock(latch->mutex);
        if (!latch->latched.load(std::memory_order_relaxed) && callback())
            latch->latched.store(true, std::memory_order_release);
        return latch->latched.load(std::memory_order_relaxed);
    };
    return copy;
}

} // namespace ZopfliOnSteroids
