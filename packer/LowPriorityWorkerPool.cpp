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

void lowerThisThread(int niceness)
{
#if defined(Q_OS_LINUX)
    // On Linux a niceness belongs to the thread, not the process.
    const pid_t thread = pid_t(syscall(SYS_gettid));
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, id_t(thread));
    if (errno == 0)
        setpriority(PRIO_PROCESS, id_t(thread), std::min(nice + niceness, 19));
#else
    (void)niceness;
#endif
}

} // namespace

LowPriorityWorkerPool::LowPriorityWorkerPool(int niceness, int maxThreads)
    : WorkerPool(maxThreads), mNiceness(niceness)
{
}

LowPriorityWorkerPool::~LowPriorityWorkerPool()
{
    stop();
}

std::thread LowPriorityWorkerPool::startThread(std::function<void()> body)
{
    return WorkerPool::startThread([niceness = mNiceness, body = std::move(body)] {
        lowerThisThread(niceness);
        body();
    });
}
