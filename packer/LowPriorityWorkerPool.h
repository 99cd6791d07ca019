#pragma once
// A worker pool whose threads run below the process's other threads by a niceness step, for
// work that should take only the cores the rest leaves idle. Every thread is lowered when it
// starts, so a task lands at the lower priority on whichever of the pool's threads takes it
// (a nested map's helpers too), not only where the task lowered its own thread.

#include "qrv_tools/core/WorkerPool.h"

class LowPriorityWorkerPool : public WorkerPool
{
public:
    // niceness: how far below the constructing thread the pool's threads run (capped at the
    // lowest priority).
    explicit LowPriorityWorkerPool(int niceness, int maxThreads = 0);
    ~LowPriorityWorkerPool() override;

protected:
    std::thread startThread(std::function<void()> body) override;

private:
    int mNice;
};
