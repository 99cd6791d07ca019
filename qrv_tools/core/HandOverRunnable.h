#pragma once
// A pool task that works on a state it shares with the thread that queued it, handed over where
// the thread checker sees it (see ThreadChecker.h): the runnable is released before it is queued
// and acquires itself before it touches the state.

#include "qrv_tools/core/ThreadChecker.h"

#include "qrv_tools/core/WorkerPool.h"

#include <QRunnable>

#include <memory>

template<typename State>
class HandOverRunnable : public QRunnable
{
public:
    explicit HandOverRunnable(std::shared_ptr<State> state) : mState(std::move(state)) {}
    void run() override
    {
        threadchecker::handOverAcquire(this);
        mState->work();
    }

    // Queues a runnable that calls state->work() on pool. Throws std::bad_alloc, or
    // ThreadStartError when the pool needed a thread it could not start (nothing is queued then).
    static void start(WorkerPool *pool, const std::shared_ptr<State> &state, int priority = 0)
    {
        auto *runnable = new HandOverRunnable(state);
        threadchecker::handOverRelease(runnable);
        pool->start(runnable, priority);
    }

private:
    std::shared_ptr<State> mState;
};
