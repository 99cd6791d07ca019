// A program that crashes on purpose with the crash handler installed. Started again by the
// handler with "--report-crash", it writes its arguments to $MOSAICRY_CRASH_PROBE_ARGS and
// exits with 1, as the windowed program's crash-report start does.
//
// Its argument picks the crash: "segv" (the default), "abort", "double-free" (the allocator
// aborts while the crashed thread holds its lock, another thread running) and "allocator-held"
// (a fault while another thread is stuck inside the allocator holding its lock).
#include "qrv_tools/online/CrashHandler.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <malloc.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Frees a block of the main arena twice: the allocator finds out under its lock and aborts.
// The block is too large for the per-thread cache, so the second free reaches the arena.
[[noreturn]] void doubleFree()
{
    // A second thread makes the allocator lock its arena at all.
    int idle[2];
    if (::pipe2(idle, O_CLOEXEC) != 0)
        std::exit(4);
    std::thread([fd = idle[0]] {
        char byte;
        if (::read(fd, &byte, 1) < 0)
            std::_Exit(4);
    }).detach();
    void *volatile block = std::malloc(5000);
    std::free(block);
    std::free(block);
    std::exit(2);
}

// Whether the thread is blocked writing to standard error.
bool blockedWritingToStandardError(pid_t thread)
{
    char path[64] = "/proc/self/task/";
    char *end = std::to_chars(path + std::strlen(path), path + sizeof(path) - 16, thread).ptr;
    std::memcpy(end, "/syscall", sizeof("/syscall"));
    char expected[32];
    char *e = std::to_chars(expected, expected + 16, long(SYS_write)).ptr;
    std::memcpy(e, " 0x2 ", sizeof(" 0x2 "));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char line[128];
    const ssize_t n = ::read(fd, line, sizeof(line) - 1);
    ::close(fd);
    if (n <= 0)
        return false;
    line[n] = '\0';
    return std::strncmp(line, expected, std::strlen(expected)) == 0;
}

// Another thread enters the allocator's statistics, which hold the main arena's lock while
// they print, and stays there: its standard error is a full pipe nobody reads. Then this
// thread faults. Nothing here allocates once that thread may hold the lock.
[[noreturn]] void faultWhileAllocatorHeld()
{
    int full[2];
    if (::pipe2(full, O_NONBLOCK | O_CLOEXEC) != 0)
        std::exit(4);
    const char chunk[512] = {};
    while (::write(full[1], chunk, sizeof(chunk)) > 0) {
    }
    while (::write(full[1], chunk, 1) > 0) {
    }
    ::fcntl(full[1], F_SETFL, 0);
    ::dup2(full[1], STDERR_FILENO);
    static std::atomic<pid_t> statsThread{0};
    std::thread([] {
        statsThread = pid_t(::syscall(SYS_gettid));
        malloc_stats();
    }).detach();
    // Bounded: a system that hides the thread's state ends the probe with its own code.
    for (int tries = 0; tries < 20000; ++tries) {
        const pid_t thread = statsThread;
        if (thread != 0 && blockedWritingToStandardError(thread))
            triggerTestCrash();
        ::usleep(1000);
    }
    std::_Exit(5);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Mosaicry"));
    QCoreApplication::setApplicationVersion(QStringLiteral("9.0.0"));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--report-crash"))) {
        // Renamed into place whole: the waiting test reads it as soon as it appears.
        QSaveFile file(qEnvironmentVariable("MOSAICRY_CRASH_PROBE_ARGS"));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(arguments.mid(1).join(QLatin1Char('\n')).toUtf8());
            file.commit();
        }
        return 1;
    }
    if (!installCrashHandler(qEnvironmentVariable("MOSAICRY_CRASH_PROBE_REPORTER")))
        return 3;
    if (arguments.contains(QStringLiteral("abort")))
        std::abort();
    if (arguments.contains(QStringLiteral("double-free")))
        doubleFree();
    if (arguments.contains(QStringLiteral("allocator-held")))
        faultWhileAllocatorHeld();
    triggerTestCrash();
    return 2;
}
