// The console program with one allocation of 65 to 1,024 bytes failed while the sprites load,
// from the job's "Loading images..." to its model update, on whatever thread makes it:
// MOSAICRY_FAIL_LOAD_NTH=K fails the K-th (without it, or with 0, the program only counts).
// scripts/load-failure-runs.py runs it many times and sorts how the runs ended. At its end the
// program writes "allocations <count> failed <0|1>" and the failed allocation's caller to the file
// named by MOSAICRY_TALLY_FILE; a run that dies writes its signal and stack there instead.

#include "app/StartMw.h"
#include "common/allocation_sweep/FailingAllocator.h"
#include "packer/PackerJob.h"

#include <QMetaMethod>
#include <QObject>
#include <QString>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

// Qt's hook for watching every signal as it is emitted, as its test library uses it.
struct QSignalSpyCallbackSet
{
    using BeginCallback = void (*)(QObject *caller, int signalIndex, void **argv);
    using EndCallback = void (*)(QObject *caller, int signalIndex);
    BeginCallback signal_begin_callback;
    BeginCallback slot_begin_callback;
    EndCallback signal_end_callback;
    EndCallback slot_end_callback;
};
void Q_CORE_EXPORT qt_register_signal_spy_callbacks(QSignalSpyCallbackSet *callback_set);

namespace {

std::uint64_t gNth = 0;
int gActivity = -1;
int gModelUpdated = -1;
// 0 before loading, 1 while it is armed, 2 after.
std::atomic<int> gPhase{0};
FailingAllocator::SizedTally gTally;
int gTallyFd = -1;

// The hook numbers signals alone, among the class's methods.
int signalIndex(const char *signature)
{
    const QMetaObject &meta = PackerJob::staticMetaObject;
    const int method = meta.indexOfSignal(signature);
    int index = 0;
    for (int i = 0; i < method; ++i)
        index += meta.method(i).methodType() == QMetaMethod::Signal ? 1 : 0;
    return index;
}

void disarm()
{
    int armed = 1;
    if (gPhase.compare_exchange_strong(armed, 2))
        gTally = FailingAllocator::stopFailingBySize();
}

void onSignal(QObject *caller, int index, void **argv)
{
    if (caller->metaObject() != &PackerJob::staticMetaObject)
        return;
    if (index == gActivity && gPhase.load() == 0
        && *static_cast<const QString *>(argv[2]) == QLatin1String("Loading images...")) {
        gPhase = 1;
        FailingAllocator::failNthOfSize(gNth, 65, 1024);
    } else if (index == gModelUpdated) {
        disarm();
    }
}

void writeTally(const std::string &text)
{
    if (gTallyFd >= 0)
        (void)!::write(gTallyFd, text.data(), text.size());
}

// Only what needs no memory: the signal and the raw frames.
void onFatalSignal(int signal)
{
    if (gTallyFd >= 0) {
        char line[32];
        const int n = std::snprintf(line, sizeof line, "died by signal %d\n", signal);
        (void)!::write(gTallyFd, line, size_t(n));
        void *frames[64];
        ::backtrace_symbols_fd(frames, ::backtrace(frames, 64), gTallyFd);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

int main(int argc, char **argv)
{
    if (const char *nth = std::getenv("MOSAICRY_FAIL_LOAD_NTH"))
        gNth = std::strtoull(nth, nullptr, 10);
    if (const char *tally = std::getenv("MOSAICRY_TALLY_FILE"))
        gTallyFd = ::open(tally, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
    // The unwinder loads its library on first use: now, not inside a handler.
    void *warm[1];
    ::backtrace(warm, 1);
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, onFatalSignal);
    FailingAllocator::spareNothing();
    gActivity = signalIndex("activity(int,QString)");
    gModelUpdated = signalIndex("modelUpdated(SpriteFileTreeModel*,int)");
    static QSignalSpyCallbackSet callbacks{onSignal, nullptr, nullptr, nullptr};
    qt_register_signal_spy_callbacks(&callbacks);
    const int code = start_mw_9_0_0(false, argc, argv);
    disarm();
    writeTally("allocations " + std::to_string(gTally.allocations) + " failed " + (gTally.failed ? "1" : "0") + "\n");
    if (gTally.failed)
        writeTally(FailingAllocator::describe(gTally.caller));
    return code;
}
