#pragma once
// A pool of worker threads for the system's own parallel work. Unlike QThreadPool it tells its
// caller when a thread cannot be started (a process or address-space limit): QThreadPool then
// keeps the task for a thread that never runs, and whoever waits for the pool waits forever.
// Here start() throws instead and the task is not kept, so a run ends with an error rather than
// a hang. Threads are started on demand, up to the maximum; one left idle for the expiry time
// ends. A lowered maximum holds for the tasks that start after it: threads beyond it wait.

#include "qrv_tools/core/Error.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

class QRunnable;

// A thread the system needed could not be started.
class ThreadStartError : public Error
{
public:
    explicit ThreadStartError(const std::system_error &cause);
};

class WorkerPool
{
public:
    // maxThreads below 1: one thread per core, fewer under a tight process limit.
    explicit WorkerPool(int maxThreads = 0);
    // Runs the tasks still queued, then ends the threads.
    virtual ~WorkerPool();
    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;

    // The process-wide pool, one thread per core; never destroyed.
    static WorkerPool *global();

    // Queues runnable (deleted after it ran when it is auto-deleting); a higher priority runs
    // first, equal ones in order. Throws ThreadStartError when the task needs a new thread and
    // none can be started; the runnable is then deleted (if auto-deleting) and never runs.
    void start(QRunnable *runnable, int priority = 0);

    int maxThreadCount() const;
    // No task starts while as many as count run; a raised maximum starts the queued ones.
    void setMaxThreadCount(int count);
    // Milliseconds an idle thread waits for a task before it ends; negative: it never ends.
    int expiryTimeout() const;
    void setExpiryTimeout(int msecs);
    // Threads running a task right now.
    int activeThreadCount() const;
    // Threads alive now, idle ones included.
    int threadCount() const;
    // Tasks queued that have not started.
    int queuedTaskCount() const;
    // True on one of this pool's threads.
    bool isWorkerThread() const;
    // Waits until no task is queued or running; false when msecs (not negative) passed first.
    bool waitForDone(int msecs = -1);
    // Drops the queued tasks that have not started.
    void clear();

protected:
    // Starts one thread running body; throws std::system_error when the system has none to give.
    virtual std::thread startThread(std::function<void()> body);
    // Ends the threads; a subclass whose startThread reads its own members calls it first.
    void stop();

private:
    // Called with the lock held. Threads not running a task each look at the queue before
    // they wait again, so queued tasks need new threads only beyond the idle ones.
    bool mayStartTask() const;
    std::ptrdiff_t startableTasks() const;
    std::ptrdiff_t idleThreads() const;
    void startThreadsForQueue();
    void addThread();
    void joinEndedThreads();
    void work();

    mutable std::mutex mMutex;
    std::condition_variable mWake;
    std::condition_variable mIdle;
    std::deque<std::pair<int, QRunnable *>> mQueue;
    std::vector<std::thread> mThreads;
    // Threads that expired and left work(); joined by the next start() or stop(). Its capacity
    // holds every thread, so one that ends never allocates.
    std::vector<std::thread> mEnded;
    int mMaxThreads = 1;
    int mExpiryMsecs = 30000;
    int mWaiting = 0;
    int mBusy = 0;
    bool mStopping = false;
};

// One function run on a pool beside the caller, as std::async would run it, but on one of the
// pool's threads. The constructor throws ThreadStartError (the function then never runs); the
// destructor waits for the function, whatever ended the caller's scope.
class AsideTask
{
public:
    AsideTask(WorkerPool *pool, std::function<void()> function, int priority = 0);
    ~AsideTask();
    AsideTask(const AsideTask &) = delete;
    AsideTask &operator=(const AsideTask &) = delete;

    // Waits for the function and rethrows what it threw.
    void get();

private:
    struct State;
    void wait();

    std::shared_ptr<State> mState;
};
