// The trial runner keeps one pool for all its rounds: each round's memory budget bounds the
// trials that run at once, also when an earlier round ran more of them.

#include "polygon/PackProblem.h"
#include "polygon/TrialRunner.h"

#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

using namespace PolygonPro;

std::vector<TrialSpec> trialsOfWidth(int width, int count)
{
    std::vector<TrialSpec> trials(static_cast<size_t>(count));
    for (TrialSpec &trial : trials) {
        trial.width = width;
        trial.maxHeight = 4096;
        trial.height = 512;
    }
    return trials;
}

// Trials that record how many of them run at once. With `meet` set, a trial waits until that
// many run (so the pool has made that many threads); otherwise it waits a little for company,
// so trials the pool lets run side by side are seen side by side.
struct TrialOverlap
{
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
    int peak = 0;
    int meet = 0;
    int missed = 0;

    PackTrialResult trial()
    {
        std::unique_lock<std::mutex> lock(mutex);
        peak = std::max(peak, ++running);
        changed.notify_all();
        if (meet > 0) {
            if (!changed.wait_for(lock, std::chrono::seconds(10), [this] { return peak >= meet; }))
                ++missed;
        } else {
            changed.wait_for(lock, std::chrono::milliseconds(50), [this] { return running > 1; });
        }
        --running;
        return PackTrialResult();
    }
};

TEST(TrialRunner, aLaterRoundRunsNoMoreTrialsAtOnceThanItsBudgetAllows)
{
    PackProblem problem;
    problem.totalArea = 512.0 * 512.0;
    problem.maxWidth = 4096;
    problem.maxHeight = 4096;
    const SheetSizer sizer(nullptr, 0, QSize());

    const std::vector<TrialSpec> narrow = trialsOfWidth(512, 8);
    const quint64 narrowEstimate = estimateTrialMemory(problem, narrow, std::nullopt);
    const quint64 budget = 8 * narrowEstimate;
    // Wide enough that one trial takes more than half the budget.
    int wideWidth = 512;
    while (estimateTrialMemory(problem, trialsOfWidth(wideWidth, 1), std::nullopt) <= budget / 2)
        wideWidth *= 2;
    const std::vector<TrialSpec> wide = trialsOfWidth(wideWidth, 4);

    TrialOverlap overlap;
    TrialRunner runner(nullptr, nullptr, qint64(budget), 1,
                       [&overlap](const PackProblem &, const TrialSpec &, const IAbortCheck *, const TrialCutoff &) {
                           return overlap.trial();
                       });

    const int firstRoundThreads = std::min(8, std::max(1, QThread::idealThreadCount()));
    overlap.meet = firstRoundThreads;
    runner.setTrialsTotal(narrow.size());
    ASSERT_EQ(runner.run(problem, narrow, sizer).size(), narrow.size());
    EXPECT_EQ(runner.lastThreadCount(), firstRoundThreads);
    ASSERT_EQ(overlap.missed, 0) << "the first round's trials never ran " << firstRoundThreads << " at once";

    overlap.meet = 0;
    overlap.peak = 0;
    runner.addTrials(wide.size());
    ASSERT_EQ(runner.run(problem, wide, sizer).size(), wide.size());
    EXPECT_EQ(runner.lastThreadCount(), 1);
    EXPECT_EQ(overlap.peak, 1) << "the second round's budget allows one trial at a time";
}

} // namespace
