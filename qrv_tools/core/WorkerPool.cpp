#include "qrv_tools/core/WorkerPool.h"

#include "qrv_tools/core/FaultInjection.h"
#include "qrv_tools/core/HandOverRunnable.h"
#include "qrv_tools/core/ProcessLimits.h"

#include <QCoreApplication>
#include <QRunnable>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <chrono>

ThreadStartError::ThreadStartError(const std::system_error &cause)
    : Error(QCoreApplication::translate("WorkerPool", "Could not start a worker thread: %1")
                .arg(QString::fromLocal8Bit(cause.code().message())))
{
}

WorkerPool::WorkerPool(int maxThreads)
    : mMaxThreads(maxThreads > 0 ? maxThreads : ProcessLimits::workerThreads())
{
}

WorkerPool::~WorkerPool()
{
    stop();
}

void WorkerPool::stop()
{
    std::vector<std::thread> threads;
    std::vector<std::thread> ended;
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        mStopping = true;
        threads.swap(mThreads);
        ended.swap(mEnded);
    }
    mWake.notify_all();
    for (std::thread &thread : threads)
        thread.join();
    for (std::thread &thread : ended)
        thread.join();
}

std::thread WorkerPool::startThread(std::function<void()> body)
{
    if (FaultInjection::threadStartsFail())
        throw std::system_error(EAGAIN, std::generic_category());
    return std::thread(std::move(body));
}

WorkerPool *WorkerPool::global()
{
    // Never destroyed: tasks may still be queued by objects that outlive main().
    static WorkerPool *const pool = new WorkerPool;
    return pool;
}

void WorkerPool::joinEndedThreads()
{
    // An ended thread takes the lock no more: joining it here waits only for it to return.
    for (std::thread &thread : mEnded)
        thread.join();
    mEnded.clear();
}

void WorkerPool::addThread()
{
    mThreads.reserve(mThreads.size() + 1);
    // A thread that ends moves itself here, where nothing may fail for want of memory.
    mEnded.reserve(mEnded.size() + mThreads.size() + 1);
    mThreads.push_back(startThread([this] { work(); }));
}

bool WorkerPool::mayStartTask() const
{
    return !mQueue.empty() && mBusy < mMaxThreads;
}

std::ptrdiff_t WorkerPool::startableTasks() const
{
    return std::min<std::ptrdiff_t>(std::ptrdiff_t(mQueue.size()), std::max(0, mMaxThreads - mBusy));
}

std::ptrdiff_t WorkerPool::idleThreads() const
{
    return std::ptrdiff_t(mThreads.size()) - mBusy;
}

void WorkerPool::start(QRunnable *runnable, int priority)
{
    std::unique_lock<std::mutex> lock(mMutex);
    joinEndedThreads();
    const auto at = std::find_if(mQueue.begin(), mQueue.end(),
                                 [priority](const std::pair<int, QRunnable *> &queued) { return queued.first < priority; });
    mQueue.insert(at, {priority, runnable});
    // At the maximum the task waits for a running one to end; that thread takes it.
    if (!mayStartTask())
        return;
    if (idleThreads() >= startableTasks()) {
        const bool wake = mWaiting > 0;
        lock.unlock();
        if (wake)
            mWake.notify_one();
        return;
    }
    // While the pool ends, the threads still there drain the queue.
    if (mStopping)
        return;
    try {
        addThread();
    } catch (...) {
        mQueue.erase(std::find(mQueue.begin(), mQueue.end(), std::pair<int, QRunnable *>(priority, runnable)));
        lock.unlock();
        if (runnable->autoDelete())
            delete runnable;
        try {
            throw;
        } catch (const std::system_error &e) {
            throw ThreadStartError(e);
        }
    }
}

void WorkerPool::startThreadsForQueue()
{
    while (!mStopping && idleThreads() < startableTasks()) {
        try {
            addThread();
        } catch (...) {
            // the queued tasks still run, on the threads there are
            return;
        }
    }
}

void WorkerPool::work()
{
    using Clock = std::chrono::steady_clock;
    std::unique_lock<std::mutex> lock(mMutex);
    const auto expiryFromNow = [this] {
        return mExpiryMsecs < 0 ? Clock::time_point::max() : Clock::now() + std::chrono::milliseconds(mExpiryMsecs);
    };
    Clock::time_point expiry = expiryFromNow();
    for (;;) {
        if (mayStartTask()) {
            QRunnable *runnable = mQueue.front().second;
            mQueue.pop_front();
            ++mBusy;
            lock.unlock();
            try {
                runnable->run();
            } catch (...) {
                // a task reports its own failures; one that escapes must not end the process
            }
            if (runnable->autoDelete())
                delete runnable;
            lock.lock();
            --mBusy;
            if (mBusy == 0 && mQueue.empty())
                mIdle.notify_all();
            // threads held back by the maximum while the pool ends must see the queue drained
            if (mStopping && mQueue.empty())
                mWake.notify_all();
            expiry = expiryFromNow();
            continue;
        }
        if (mStopping && mQueue.empty())
            return;
        if (!mStopping && Clock::now() >= expiry) {
            const std::thread::id self = std::this_thread::get_id();
            const auto mine = std::find_if(mThreads.begin(), mThreads.end(),
                                           [self](const std::thread &t) { return t.get_id() == self; });
            mEnded.push_back(std::move(*mine));
            mThreads.erase(mine);
            return;
        }
        ++mWaiting;
        if (expiry == Clock::time_point::max())
            mWake.wait(lock);
        else
            mWake.wait_until(lock, expiry);
        --mWaiting;
    }
}

int WorkerPool::maxThreadCount() const
{
    const std::lock_guard<std::mutex> lock(mMutex);
    return mMaxThreads;
}

void WorkerPool::setMaxThreadCount(int count)
{
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        mMaxThreads = std::max(1, count);
        startThreadsForQueue();
    }
    mWake.notify_all();
}

int WorkerPool::expiryTimeout() const
{
    const std::lock_guard<std::mutex> lock(mMutex);
    return mExpiryMsecs;
}

void WorkerPool::setExpiryTimeout(int msecs)
{
    const std::lock_guard<std::mutex> lock(mMutex);
    mExpiryMsecs = msecs;
}

int WorkerPool::activeThreadCount() const
{
    const std::lock_guard<std::mutex> lock(mMutex);
    return mBusy;
}

int WorkerPool::threadCount() const
{
    const std::lock_guard<std::mutex> lock(mMutex);
    return int(mThreads.size());
}

int WorkerPool::queuedTaskCount() const
{
    const std::lock_guard<std::mutex> lock(mMutex);
    return int(mQueue.size());
}

bool WorkerPool::isWorkerThread() const
{
    const std::thread::id self = std::this_thread::get_id();
    const std::lock_guard<std::mutex> lock(mMutex);
    return std::any_of(mThreads.begin(), mThreads.end(), [self](const std::thread &t) { return t.get_id() == self; });
}

bool WorkerPool::waitForDone(int msecs)
{
    std::unique_lock<std::mutex> lock(mMutex);
    const auto done = [this] { return mBusy == 0 && mQueue.empty(); };
    if (msecs < 0) {
        mIdle.wait(lock, done);
        return true;
    }
    return mIdle.wait_for(lock, std::chrono::milliseconds(msecs), done);
}

void WorkerPool::clear()
{
    std::deque<std::pair<int, QRunnable *>> dropped;
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        dropped.swap(mQueue);
        if (mBusy == 0)
            mIdle.notify_all();
    }
    mWake.notify_all();
    for (const auto &queued : dropped) {
        if (queued.second->autoDelete())
            delete queued.second;
    }
}

struct AsideTask::State
{
    std::function<void()> function;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::exception_ptr error;

    void work()
    {
        std::exception_ptr thrown;
        try {
            function();
        } catch (...) {
            thrown = std::current_exception();
        }
        const std::lock_guard<std::mutex> lock(mutex);
        error = thrown;
        done = true;
        finished.notify_all();
    }
};

AsideTask::AsideTask(WorkerPool *pool, std::function<void()> function, int priority)
    : mState(std::make_shared<State>())
{
    mState->function = std::move(function);
    HandOverRunnable<State>::start(pool, mState, priority);
}

AsideTask::~AsideTask()
{
    wait();
}

void AsideTask::wait()
{
    std::unique_lock<std::mutex> lock(mState->mutex);
    mState->finished.wait(lock, [this] { return mState->done; });
}

void AsideTask::get()
{
    wait();
    if (mState->error)
        std::rethrow_exception(std::exchange(mState->error, nullptr));
}
