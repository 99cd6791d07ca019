#pragma once
// What every task of one optimal deflate shares: the engine options, the executor that spreads
// tasks over the pool (none: everything on the calling thread), and the out-of-memory latch.
// Tasks run on pool threads where nothing may throw, so each catches its own allocation
// failure, sets the latch and leaves its result empty; the deflate entry then reports code 83.

#include "png_optimiser/Lz77Store.h"
#include "png_optimiser/ParallelFor.h"

#include <atomic>
#include <new>

namespace ZopfliOnSteroids {

struct DeflateJob
{
    DeflateOptions options;
    const DeflateExecutor *executor = nullptr;
    mutable std::atomic<bool> outOfMemory{false};

    // Cancelled by the caller, or no memory: remaining work is skipped.
    bool stopRequested() const;
    bool hasParallelFor() const { return executor && executor->parallelFor; }
    // Tasks 0..count-1, through the executor when there is one, else in order here.
    void forEach(size_t count, ParallelTask task, void *taskContext) const;

    // Runs body; an allocation failure inside it sets the latch instead of escaping.
    template<typename Body>
    void guarded(Body &&body) const
    {
        try {
            body();
        } catch (const std::bad_alloc &) {
            outOfMemory.store(true);
        }
    }
};

} // namespace ZopfliOnSteroids
