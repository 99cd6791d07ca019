#pragma once
// QtConcurrent::run with hand-overs a thread checker can see (see ThreadChecker.h): the writes of
// the caller before the call are seen by the function, and the function's writes, its result
// included, by a thread that waited for the future and then acquired doneAnchor. A throw is
// stored in the future as QtConcurrent::run stores it: wrapped in QUnhandledException unless
// it is a QException. A future cancelled before its task starts never runs the function.
// Throws ThreadStartError (and returns no future) when the pool cannot start the thread it needs.

#include "qrv_tools/core/ThreadChecker.h"
#include "qrv_tools/core/WorkerPool.h"

#include <QException>
#include <QFuture>
#include <QPromise>
#include <QRunnable>

#include <chrono>
#include <exception>
#include <thread>
#include <type_traits>
#include <utility>

template<typename Function>
auto orderedRun(WorkerPool *pool, const void *doneAnchor, Function function, int priority = 0)
    -> QFuture<std::invoke_result_t<Function>>
{
    using Result = std::invoke_result_t<Function>;
    class Task : public QRunnable
    {
    public:
        Task(Function f, const void *anchor) : mFunction(std::move(f)), mAnchor(anchor) {}
        QFuture<Result> future() { return mPromise.future(); }
        void run() override
        {
            threadchecker::handOverAcquire(this);
            mPromise.start();
            if (mPromise.isCanceled()) {
                mPromise.finish();
                return;
            }
            try {
                if constexpr (std::is_void_v<Result>)
                    mFunction();
                else
                    mPromise.addResult(mFunction());
            } catch (const QException &e) {
                mPromise.setException(e);
            } catch (...) {
                mPromise.setException(QUnhandledException(std::current_exception()));
            }
            threadchecker::handOverRelease(mAnchor);
            mPromise.finish();
        }

    private:
        Function mFunction;
        const void *mAnchor;
        QPromise<Result> mPromise;
    };
    auto *task = new Task(std::move(function), doneAnchor);
    QFuture<Result> future = task->future();
    threadchecker::handOverRelease(task);
    pool->start(task, priority);
    return future;
}

// Waits for a future of orderedRun; what the task threw comes out as it was thrown, not wrapped
// in QUnhandledException, so a std::bad_alloc of the task (or of the future storing its result)
// reaches the step that reports running out of memory. Whatever comes out, the task has ended:
// Qt's wait asks for its global thread pool before it waits, and when that runs out of memory the
// task still runs, reading what the caller is about to free.
template<typename Result>
void waitForOrderedRun(QFuture<Result> &future)
{
    try {
        future.waitForFinished();
    } catch (const QUnhandledException &wrapped) {
        if (wrapped.exception())
            std::rethrow_exception(wrapped.exception());
        throw;
    } catch (...) {
        while (!future.isFinished())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        throw;
    }
}
