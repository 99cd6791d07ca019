/*
 * Checks the out-of-memory latch before the executor's cancel hook, and runs a job's tasks through
 * the executor's parallelFor or, without one, one by one in index order.
 */
#include "png_optimiser/DeflateJob.h"

namespace ZopfliOnSteroids {

bool DeflateJob::stopRequested() const
{
    if (outOfMemory.load())
        return true;
    return executor && executor->isCancelled && executor->isCancelled(executor->context) != 0;
}

void DeflateJob::forEach(size_t count, ParallelTask task, void *taskContext) const
{
    if (hasParallelFor()) {
        executor->parallelFor(executor->context, count, task, taskContext);
        return;
    }
    for (size_t i = 0; i < count; ++i)
        task(taskContext, i);
}

} // namespace ZopfliOnSteroids
