#pragma once
// Abort request and query of a running job. Long loops poll abortState() and throw
// AbortException when it is not 0; another thread may request the abort at any time.

#include <atomic>

class IAbortJob
{
public:
    virtual ~IAbortJob() = default;
    // Requests the abort; returns the state before the call (0: this call requested it).
    virtual int abort() = 0;
    // Marks the job cancelled because its owner shuts down.
    virtual void cancel() = 0;
};

class IAbortCheck
{
public:
    // 0 while the job may run, 1 after an abort request, 2 after a cancel at shutdown.
    virtual int abortState() const = 0;
    virtual ~IAbortCheck() = default;
};

class AbortJob : public IAbortJob, public IAbortCheck
{
public:
    int abort() override
    {
        int expected = 0;
        mState.compare_exchange_strong(expected, 1);
        return expected;
    }
    void cancel() override { mState.store(2); }
    int abortState() const override { return mState.load(std::memory_order_relaxed); }

private:
    std::atomic<int> mState{0};
};
