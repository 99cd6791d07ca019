#pragma once
// A small parallel-for over a WorkerPool in which the calling thread works too, and the
// latching wrapper of a cancel callback.

#include "png_optimiser/ZopfliPNGOptions.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

class WorkerPool;

namespace ZopfliOnSteroids {

using ParallelTask = void (*)(void *taskContext, size_t index);

// The view of a ParallelFor that the deflate code receives.
struct DeflateExecutor
{
    void (*parallelFor)(void *context, size_t count, ParallelTask task, void *taskContext) = nullptr;
    void *context = nullptr;
    int (*isCancelled)(void *context) = nullptr;  // none without a cancel callback
};

// Shared state of one ParallelFor::run.
struct TaskBatch
{
    ParallelTask task = nullptr;
    void *taskContext = nullptr;
    uint64_t count = 0;
    std::atomic<uint64_t> next{0};
    std::atomic<uint64_t> finished{0};
    std::mutex mutex;
    std::condition_variable done;

    void work();
};

class ParallelFor
{
public:
    ParallelFor(WorkerPool *pool, uint64_t maxConcurrency, std::function<bool()> cancel);
    ParallelFor(const ParallelFor &) = delete;
    ParallelFor &operator=(const ParallelFor &) = delete;

    // Blocks until tasks 0..count-1 have run; results must go to per-index slots.
    void run(size_t count, ParallelTask task, void *taskContext);
    const DeflateExecutor *executor() const { return &mExecutor; }
    // Pool runnables started by the latest run (for diagnostics and tests).
    int lastStartedWorkers() const { return mLastStarted.load(); }

private:
    WorkerPool *mPool;
    uint64_t mMaxConcurrency;
    std::function<bool()> mCancel;
    DeflateExecutor mExecutor;
    std::atomic<int> mLastStarted{0};
};

// A copy of the options whose cancel callback, once it answered true, answers true for good.
ZopfliPNGOptions WithLatchedCancel(const ZopfliPNGOptions &options);

} // namespace ZopfliOnSteroids
