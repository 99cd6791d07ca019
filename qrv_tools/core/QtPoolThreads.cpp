#include "qrv_tools/core/QtPoolThreads.h"

#include "qrv_tools/core/FaultInjection.h"
#include "qrv_tools/core/WorkerPool.h"

#include <QSemaphore>
#include <QString>
#include <QThreadPool>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace {

// QThreadPool does not tell its caller when it could not start a thread; QThread says so in a
// warning, on the thread that asked, before the pool's start() returns.
thread_local int *tFailedStarts = nullptr;
QtMessageHandler gForeignHandler = nullptr;

bool saysThreadDidNotStart(const QString &message)
{
    return message.startsWith(QLatin1String("QThread::start: Thread creation error"))
           || message.startsWith(QLatin1String("QThread::start: Thread stack size error"));
}

void watchThreadStarts(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (tFailedStarts && saysThreadDidNotStart(message)) {
        // Reported by the caller, as the run's own error.
        ++*tFailedStarts;
        return;
    }
    if (gForeignHandler)
        gForeignHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

class StartWatch
{
public:
    explicit StartWatch(int *failedStarts)
    {
        tFailedStarts = failedStarts;
        gForeignHandler = qInstallMessageHandler(watchThreadStarts);
    }
    ~StartWatch()
    {
        qInstallMessageHandler(gForeignHandler);
        gForeignHandler = nullptr;
        tFailedStarts = nullptr;
    }
    StartWatch(const StartWatch &) = delete;
    StartWatch &operator=(const StartWatch &) = delete;
};

} // namespace

void QtPoolThreads::start(int count)
{
    count = std::max(1, count);
    QThreadPool *pool = QThreadPool::globalInstance();
    // None once an application object has ended: Qt's image code then slices nothing either.
    if (!pool)
        return;
    pool->setExpiryTimeout(-1);
    pool->setMaxThreadCount(count);
    // Each task holds its thread until all are started, so that every start makes a new thread
    // rather than handing the task to one that is already idle.
    const auto gate = std::make_shared<QSemaphore>();
    int started = 0;
    int failed = 0;
    {
        const StartWatch watch(&failed);
        try {
            while (started < count && failed == 0) {
                pool->start([gate] { gate->acquire(); });
                if (failed == 0)
                    ++started;
            }
        } catch (...) {
            gate->release(started);
            throw;
        }
    }
    gate->release(started);
    if (failed != 0)
        throw ThreadStartError(std::system_error(EAGAIN, std::generic_category()));
    // A stack no thread can have: every thread the pool would start from now on fails to start,
    // as under a limit that the run has reached.
    if (FaultInjection::qtThreadStartsFail())
        pool->setStackSize(1);
}
