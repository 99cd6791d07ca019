#pragma once
// What the allocation-failure sweeps share: the packing job run with the allocation functions
// armed between two of its reports, the child process that fails one recorded site per run and
// says how each run went, line by line on its standard output, and the parent that reads those
// lines, reports every site that went wrong and starts a new child after a site that killed the
// last one.
//
// The child prints "sites <count>" first, "site <key> <n>" and the site's frames before each
// run that fails the n-th allocation there, "bad <problem>" after a run that went wrong, "hung"
// before it ends a run that never ended, and "end" after the last.

#include "FailingAllocator.h"

#include <QByteArray>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class PackedResult;
class PackerCore;
class SettingsBase;

namespace sweep {

// The environment variables that tell a child where to resume (the site's key, and which of its
// allocations ran last; without that, after every one of them) and a developer which site alone
// to run ("<key>" for each of its allocations the sweep fails, "<key>/<n>" for the n-th alone).
inline const char *const ResumeVariable = "MOSAICRY_ALLOCATION_SWEEP_AFTER";
inline const char *const ResumeNthVariable = "MOSAICRY_ALLOCATION_SWEEP_AFTER_NTH";
inline const char *const OnlyVariable = "MOSAICRY_ALLOCATION_SWEEP_ONLY";

// Which allocations of a site the sweep fails: the first ones, up to this many, and the last.
// A loop's first pass often fills what its later passes reuse (a cache, a match buffer), so its
// second pass is the one that fails differently; the last pass ends the loop.
constexpr std::uint64_t LeadingAllocationsPerSite = 3;
// The n of every run for a site that allocated this often while recording, in order.
std::vector<std::uint64_t> allocationsToFail(std::uint64_t allocations);

// Straight to the descriptor: nothing buffered is lost when the process dies next.
void writeRaw(const std::string &text);
// Reports a spare that found nothing to spare, so a renamed symbol does not pass unseen.
void spared(bool found, const char *what);
// Qt adopts a thread it did not start when the first object is made on it or it asks for its
// QThread, and QObject::connect links two objects: neither survives its own allocation failing.
void spareQtObjectMachinery();

// Ends the child when one run takes far longer than any run should: a hang is reported as such
// rather than as the parent's timeout.
class RunWatchdog
{
public:
    RunWatchdog();
    ~RunWatchdog();
    RunWatchdog(const RunWatchdog &) = delete;
    RunWatchdog &operator=(const RunWatchdog &) = delete;
    void started() { set(true); }
    void ended() { set(false); }

private:
    void set(bool running);

    std::mutex mMutex;
    std::condition_variable mWake;
    std::uint64_t mRun = 0;
    bool mRunning = false;
    bool mStop = false;
    std::thread mThread;
};

// Every file under a folder, by its path relative to the folder, with its bytes ("?" for one that
// cannot be read).
using Files = std::map<QString, QByteArray>;
Files filesIn(const QString &folder);
// Makes folder hold exactly files.
void writeFiles(const QString &folder, const Files &files);
// The files' names, joined by ", ".
QString namesOf(const Files &files);

// Where in a packing job the allocation functions are armed: from the first report that armsAt
// accepts to the first that disarmsAt accepts after it, or without disarmsAt to the job's end.
// Without armsAt the caller arms them itself (a publish's step observer), and they are disarmed
// at the job's end.
struct JobWindow
{
    std::function<bool(const QString &activity)> armsAt;
    std::function<bool(const QString &activity)> disarmsAt;
    // As in the console program, the job's end also goes to a receiver queued on the event loop,
    // so that reporting the end asks for memory too.
    bool endAlsoQueued = false;
};

struct ArmedRun
{
    QStringList errors;
    int doneCount = 0;
    // An exception left the job's event loop.
    bool escaped = false;
    // What the armed allocation functions saw.
    FailingAllocator::Tally tally;
};

// One packing job of settings for the variant, in the mode (PackerJob::Mode), on core, run to
// its end on this thread's event loop: arm is called at the window's start. Every result goes to
// onResult, as the job reports it and once more from those it holds at its end.
ArmedRun runArmedJob(PackerCore &core, int variant, int mode, const QSharedPointer<SettingsBase> &settings,
                     const JobWindow &window, const std::function<void()> &arm,
                     const std::function<void(const PackedResult &)> &onResult = {});

// The plain lines a job that ran out of memory ends with: its own, naming its step, and a worker
// thread's that could not start (the thread library tells no more than that; whether its start
// needs a block of its own depends on which threads ended before).
bool isJobOutOfMemoryLine(const QString &line);
// What went wrong with the way the job ended, whatever it wrote: an exception that left it, an
// end reported other than once, or errors other than one line that isOutOfMemoryLine accepts.
// Empty when it ended once, without an error or with one such line.
QString jobEndProblem(const ArmedRun &run, const std::function<bool(const QString &)> &isOutOfMemoryLine);

// The child's loop over the recorded sites after the one it resumes after: runFailing(site) runs
// once with that site armed and returns the run's problem (empty when it went well), or nothing
// when the run took another path and failed no allocation. Each site is run once for every n
// of allocationsToFail, with site.nth set to it.
void sweepSites(const std::vector<FailingAllocator::Site> &sites, std::uint64_t after,
                const std::function<std::optional<QString>(const FailingAllocator::Site &)> &runFailing);

// The parent's side, for the running test: starts this program as a child with the test's
// filter until a child ends its sweep or maxDeaths children died, and adds a failure for every
// site that went wrong.
void runSweepInChildren(int maxDeaths);

} // namespace sweep
