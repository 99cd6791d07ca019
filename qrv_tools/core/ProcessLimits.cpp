#include "qrv_tools/core/ProcessLimits.h"

#include <QFile>
#include <QThread>
#include <QtGlobal>

#include <algorithm>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

constexpr qint64 BytesPerMiB = 1024 * 1024;
// The pools of one run (loading, trials, sheets, sheet shapes, PNG) may each hold a thread per
// core at once.
constexpr int PoolsPerRun = 5;
// What one more thread per pool costs beside its stacks: its share of the images, layouts and
// buffers it works on.
constexpr qint64 WorkPerThread = 16 * BytesPerMiB;
// A heap arena reserves 64 MiB, twice that while it is being made.
constexpr qint64 ArenaReservation = 128 * BytesPerMiB;
constexpr int MostHeapArenas = 8;
// The part of the room under the limit that parallelism may take; the rest is for the sprites.
constexpr int ShareForParallelism = 2;

struct FittedLimits
{
    int threads = 1;
    int arenas = 1;
};

#if defined(Q_OS_UNIX)
qint64 softLimit(int resource)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return -1;
    return qint64(std::min<rlim_t>(limit.rlim_cur, rlim_t(1) << 62));
}

// Address space the process has mapped so far (libraries, Qt, the heap).
qint64 mappedBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray pages = statm.readLine().split(' ').value(0);
    return pages.toLongLong() * qint64(sysconf(_SC_PAGESIZE));
}
#endif

FittedLimits readFittedLimits()
{
    const int cores = std::max(1, QThread::idealThreadCount());
    FittedLimits limits;
    limits.threads = cores;
    limits.arenas = std::clamp(cores, 2, MostHeapArenas);
#if defined(Q_OS_UNIX)
    const qint64 addressSpace = softLimit(RLIMIT_AS);
    if (addressSpace > 0) {
        qint64 stack = softLimit(RLIMIT_STACK);
        if (stack <= 0)
            stack = 8 * BytesPerMiB;
        const qint64 room = std::max<qint64>(0, addressSpace - mappedBytes()) / ShareForParallelism;
        const qint64 perThread = PoolsPerRun * stack + WorkPerThread;
        limits.arenas = int(std::clamp<qint64>(room / (4 * ArenaReservation), 1, limits.arenas));
        // The first arena is the program's own heap, which reserves nothing ahead.
        const qint64 forThreads = std::max<qint64>(0, room - qint64(limits.arenas - 1) * ArenaReservation);
        limits.threads = int(std::clamp<qint64>(forThreads / perThread, 1, cores));
    }
    const qint64 processes = softLimit(RLIMIT_NPROC);
    if (processes > 0)
        limits.threads = int(std::clamp<qint64>(processes / (2 * PoolsPerRun), 1, limits.threads));
#endif
    return limits;
}

const FittedLimits &fittedLimits()
{
    static const FittedLimits read = readFittedLimits();
    return read;
}

} // namespace

int ProcessLimits::workerThreads()
{
    return fittedLimits().threads;
}

int ProcessLimits::heapArenas()
{
    return fittedLimits().arenas;
}
