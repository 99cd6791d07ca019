#include "packer/LowPriorityWorkerPool.h"

#include <QtGlobal>

#include <algorithm>
#include <cerrno>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

int niceOfThisThread()
{
#if defined(Q_OS_LINUX)
    // On Linux a niceness belongs to the thread, not the process.
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)));
    return errno == 0 ? nice : 0;
#else
    return 0;
#endif
}

// A thread inherits the niceness of the one that started it, which may be one of the pool's
// own: each is set to the pool's niceness, never lowered step upon step.
void lowerThisThreadTo(int nice)
{
#if defined(Q_OS_LINUX)
    if (niceOfThisThread() < nice)
        setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), nice);
#else
    (void)nice;
#endif
}

} // namespace

LowPriorityWorkerPool::LowPriorityWorkerPool(int niceness, int maxThreads)
    : WorkerPool(maxThreads), mNice(std::min(niceOfThisThread() + niceness, 19))
{
}

LowPriorityWorkerPool::~LowPriorityWorkerPool()
{
    stop();
}

std::thread LowPriorityWorkerPool::startThread(std::function<void()> body)
{
    return WorkerPool::startThread([nice = mNice, body = std::move(body)] {
        lowerThisThreadTo(nice);
        body();
    });
}
