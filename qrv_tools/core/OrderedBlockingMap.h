#pragma once
// A blocking parallel map whose hand-overs a thread checker can see. The tasks are our own
// runnables, not a map kernel of Qt's: a kernel's fields are read by pool threads before any
// code of ours runs, so no ordering of ours could cover them. Each runnable is released to the
// checker before it is queued and acquired as the first thing it does; every finished element
// is counted with release and the count is acquired after the wait. The calling thread works
// through the elements too, so a map started from a busy pool (or a pool thread) still ends.

#include "qrv_tools/core/HandOverRunnable.h"

#include <QSemaphore>

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>

namespace OrderedBlockingMapDetail {

struct State
{
    std::atomic<qsizetype> next{0};
    std::atomic<qsizetype> done{0};
    qsizetype size = 0;
    std::function<void(qsizetype)> run;
    QSemaphore allDone;
    std::mutex errorMutex;
    std::exception_ptr error;

    // Runs elements until none is left unclaimed. A runnable that starts after the last claim
    // never calls run, whose references may be gone by then.
    void work()
    {
        for (qsizetype i = next.fetch_add(1, std::memory_order_relaxed); i < size;
             i = next.fetch_add(1, std::memory_order_relaxed)) {
            try {
                run(i);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(errorMutex);
                if (!error)
                    error = std::current_exception();
            }
            if (done.fetch_add(1, std::memory_order_acq_rel) + 1 == size)
                allDone.release();
        }
    }

    // Leaves the elements nobody has claimed yet undone; those claimed still run.
    void cancel()
    {
        const qsizetype claimed = std::min(next.exchange(size, std::memory_order_relaxed), size);
        const qsizetype skipped = size - claimed;
        if (skipped > 0 && done.fetch_add(skipped, std::memory_order_acq_rel) + skipped == size)
            allDone.release();
    }
};

} // namespace OrderedBlockingMapDetail

// Calls map(element) for every element of sequence (random access) on pool and returns when all
// calls have; then rethrows the first exception a call threw, if any. The sequence is not
// resized meanwhile. When the pool cannot start a thread it needs, the elements not yet begun
// are left out and ThreadStartError is thrown once the begun ones have ended (std::bad_alloc
// when a task could not be queued, likewise).
template<typename Sequence, typename MapFunctor>
void orderedBlockingMap(WorkerPool *pool, Sequence &sequence, MapFunctor &&map)
{
    using namespace OrderedBlockingMapDetail;
    const qsizetype size = qsizetype(std::size(sequence));
    if (size == 0)
        return;
    auto begin = std::begin(sequence);
    auto state = std::make_shared<State>();
    state->size = size;
    state->run = [begin, &map](qsizetype i) { map(*(begin + i)); };
    const qsizetype helpers = std::min<qsizetype>(size - 1, pool->maxThreadCount());
    std::exception_ptr startFailure;
    for (qsizetype h = 0; h < helpers && !startFailure; ++h) {
        try {
            HandOverRunnable<State>::start(pool, state);
        } catch (...) {
            // ThreadStartError or bad_alloc: the helpers already queued must not be left
            // with a map whose caller is gone
            startFailure = std::current_exception();
        }
    }
    if (startFailure)
        state->cancel();
    else
        state->work();
    if (state->done.load(std::memory_order_acquire) < size) {
        state->allDone.acquire();
        (void)state->done.load(std::memory_order_acquire);
    }
    if (startFailure)
        std::rethrow_exception(startFailure);
    if (state->error)
        std::rethrow_exception(state->error);
}
