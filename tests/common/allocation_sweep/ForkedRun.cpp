#include "ForkedRun.h"
#include "SweepSupport.h"

#include <gtest/gtest.h>

#include <execinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>

namespace sweep {

namespace {

int gReportFd = -1;

void writeAll(int fd, const char *p, size_t left)
{
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n <= 0)
            return;
        p += size_t(n);
        left -= size_t(n);
    }
}

// Only what needs no memory: the signal and the raw frames.
void onFatalSignal(int signal)
{
    const char *name = signal == SIGSEGV ? "SIGSEGV" : signal == SIGABRT ? "SIGABRT" : "a signal";
    writeAll(gReportFd, "died by ", 8);
    writeAll(gReportFd, name, std::strlen(name));
    writeAll(gReportFd, " at\n", 4);
    void *frames[24];
    const int depth = ::backtrace(frames, 24);
    ::backtrace_symbols_fd(frames, depth, gReportFd);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

} // namespace

ForkedRun runForked(const std::function<std::string()> &body, int timeoutMs)
{
    // The unwinder loads its library on first use: before the copy, not inside a handler.
    void *warm[1];
    ::backtrace(warm, 1);
    int fds[2];
    if (::pipe(fds) != 0)
        return ForkedRun{ForkedRun::End::Died, "no pipe"};
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return ForkedRun{ForkedRun::End::Died, "no fork"};
    }
    if (pid == 0) {
        ::close(fds[0]);
        gReportFd = fds[1];
        for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
            ::signal(signal, onFatalSignal);
        const std::string text = body();
        writeAll(fds[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    ForkedRun run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool hung = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fds[0], POLLIN, 0};
        const int ready = left.count() > 0 ? ::poll(&p, 1, int(left.count())) : 0;
        if (ready == 0) {
            hung = true;
            break;
        }
        if (ready < 0)
            continue;
        char buffer[4096];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        run.text.append(buffer, size_t(n));
    }
    ::close(fds[0]);
    if (hung)
        ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (hung)
        run.end = ForkedRun::End::Hung;
    else if (WIFSIGNALED(status)) {
        run.end = ForkedRun::End::Died;
        if (run.text.empty())
            run.text = "killed by signal " + std::to_string(WTERMSIG(status));
    }
    return run;
}

std::uint64_t sweepCounted(const std::function<std::function<std::string()>(std::uint64_t)> &bodyFor, int timeoutMs,
                           int maxFailures,
                           const std::function<std::string(ForkedRun::End, std::uint64_t, const std::string &)> &describe)
{
    const ForkedRun counted = runForked(bodyFor(0), timeoutMs);
    EXPECT_EQ(counted.end, ForkedRun::End::Returned) << counted.text;
    if (counted.end != ForkedRun::End::Returned || counted.text.rfind("count ", 0) != 0) {
        ADD_FAILURE() << "the unfailed run counted nothing: " << counted.text;
        return 0;
    }
    const std::uint64_t count = std::stoull(counted.text.substr(6));
    const std::uint64_t only = qgetenv(OnlyVariable).toULongLong();
    int failures = 0;
    for (std::uint64_t k = 1; k <= count && failures < maxFailures; ++k) {
        if (only != 0 && k != only)
            continue;
        const ForkedRun run = runForked(bodyFor(k), timeoutMs);
        if (run.end == ForkedRun::End::Returned && (run.text == "ok" || run.text == "unreached"))
            continue;
        ++failures;
        ADD_FAILURE() << describe(run.end, k, run.text);
    }
    return count;
}

} // namespace sweep
