#pragma once
// Counts the threads of this process that run at once while a benchmark row works, as the
// kernel sees them, so a row reports the threads its work really used rather than the number
// it asked a pool for (a pool, an encoder's window or a helping caller may run more).

#include <atomic>
#include <thread>
#include <vector>

class ThreadCensus
{
public:
    // Starts sampling every few milliseconds on a thread of its own (left out of the count).
    ThreadCensus();
    ~ThreadCensus();
    ThreadCensus(const ThreadCensus &) = delete;
    ThreadCensus &operator=(const ThreadCensus &) = delete;

    // Stops sampling. The most threads seen running or ready to run at once, leaving out the
    // highest 2 % of the samples: a thread woken for a moment between two tasks is no thread
    // the row runs on. 0 when no sample saw a thread running.
    int threadsSeen();

private:
    void sample();

    std::atomic<bool> mStop{false};
    std::vector<int> mCounts;
    std::thread mSampler;
};
