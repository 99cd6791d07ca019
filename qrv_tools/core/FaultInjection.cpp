#include "qrv_tools/core/FaultInjection.h"

#include "qrv_tools/core/WorkerPool.h"

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <new>
#include <system_error>

namespace {

struct FaultSwitch
{
    std::mutex mutex;
    QByteArray point;
    FaultInjection::Fault fault = FaultInjection::Fault::None;
    // Read without the lock on every reach(): the switch is off in every real run.
    std::atomic<bool> armed{false};

    FaultSwitch()
    {
        const QByteArray value = qgetenv("MOSAICRY_TEST_FAULT");
        const qsizetype colon = value.lastIndexOf(':');
        if (colon <= 0)
            return;
        const QByteArray kind = value.mid(colon + 1);
        if (kind == "thread")
            fault = FaultInjection::Fault::ThreadStart;
        else if (kind == "memory")
            fault = FaultInjection::Fault::Allocation;
        else
            return;
        point = value.left(colon);
        armed = true;
    }
};

FaultSwitch &faultSwitch()
{
    static FaultSwitch instance;
    return instance;
}

FaultInjection::Fault faultAt(const char *point)
{
    FaultSwitch &s = faultSwitch();
    if (!s.armed.load(std::memory_order_relaxed))
        return FaultInjection::Fault::None;
    const std::lock_guard<std::mutex> lock(s.mutex);
    return s.point == point ? s.fault : FaultInjection::Fault::None;
}

} // namespace

void FaultInjection::set(const QString &point, Fault fault)
{
    FaultSwitch &s = faultSwitch();
    const std::lock_guard<std::mutex> lock(s.mutex);
    s.point = point.toUtf8();
    s.fault = fault;
    s.armed = fault != Fault::None && !point.isEmpty();
}

void FaultInjection::reach(const char *point)
{
    switch (faultAt(point)) {
    case Fault::ThreadStart:
        throw ThreadStartError(std::system_error(EAGAIN, std::generic_category()));
    case Fault::Allocation:
        throw std::bad_alloc();
    case Fault::None:
        break;
    }
}

bool FaultInjection::threadStartsFail()
{
    return faultAt("threads") == Fault::ThreadStart;
}

bool FaultInjection::qtThreadStartsFail()
{
    return faultAt("qtthreads") == Fault::ThreadStart;
}
