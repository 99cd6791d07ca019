#include "ForkedRun.h"
#include "FailingAllocator.h"
#include "SweepSupport.h"
#include "ThreadCount.h"

#include <gtest/gtest.h>

#include <execinfo.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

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

void writeText(int fd, const char *text)
{
    writeAll(fd, text, std::strlen(text));
}

// Only what needs no memory: the signal and the raw frames.
void onFatalSignal(int signal)
{
    const char *name = signal == SIGSEGV   ? "SIGSEGV"
                       : signal == SIGABRT ? "SIGABRT"
                       : signal == SIGTRAP ? "SIGTRAP"
                                           : "a signal";
    writeAll(gReportFd, "died by ", 8);
    writeAll(gReportFd, name, std::strlen(name));
    writeAll(gReportFd, " at\n", 4);
    void *frames[24];
    const int depth = ::backtrace(frames, 24);
    ::backtrace_symbols_fd(frames, depth, gReportFd);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// The copy's start: reports go to fd, a crash is reported before it ends the copy, and the copy
// ends with the process that made it.
void becomeCopy(int fd)
{
    gReportFd = fd;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP})
        ::signal(signal, onFatalSignal);
}

// What the exception being handled says, into text without allocating: memory may be what ran
// out.
void describeException(char *text, size_t capacity)
{
    try {
        throw;
    } catch (const std::exception &e) {
        std::snprintf(text, capacity, "an exception left the run: %s", e.what());
    } catch (...) {
        std::snprintf(text, capacity, "an exception of an unknown type left the run");
    }
}

// Waits for fd's next bytes: how many came (0 at its end), or -1 when the deadline came first.
ssize_t readSome(int fd, std::chrono::steady_clock::time_point deadline, char *buffer, size_t capacity)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        const int ready = left.count() > 0 ? ::poll(&p, 1, int(left.count())) : 0;
        if (ready == 0)
            return -1;
        if (ready > 0) {
            const ssize_t n = ::read(fd, buffer, capacity);
            return n < 0 ? 0 : n;
        }
    }
}

// Reads fd to its end or the deadline into sink(bytes, count); false when the deadline came
// first.
template <typename Sink>
bool readToEnd(int fd, std::chrono::steady_clock::time_point deadline, Sink &&sink)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = readSome(fd, deadline, buffer, sizeof buffer);
        if (n <= 0)
            return n == 0;
        sink(buffer, size_t(n));
    }
}

// How a copy that was read to its end (or not, hung) ended, with its signal or exit code; the
// copy is gone afterwards.
ForkedRun::End reap(pid_t pid, bool hung, int *signal, int *exitCode = nullptr)
{
    if (hung)
        ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    *signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    if (exitCode)
        *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (hung)
        return ForkedRun::End::Hung;
    return *signal != 0 ? ForkedRun::End::Died : ForkedRun::End::Returned;
}

bool passed(ForkedRun::End end, std::string_view text)
{
    return end == ForkedRun::End::Returned && (text == "ok" || text == "unreached");
}

bool passed(const ForkEnding &ending, ForkedRun::End end, int exitCode, std::string_view text)
{
    if (!ending.passes)
        return passed(end, text);
    return end == ForkedRun::End::Returned && ending.passes(exitCode, text);
}

// ---- the copy that runs a sweep's one run (sweepCountedInOneRun)

// The copy writes the parent one record per fork and one for itself at its end (k 0):
// "<k> <R|D|H> <exit code> <length>\n" and the text.
constexpr char EndLetters[] = {'R', 'D', 'H'};

int gDriverFd = -1;
bool gInFork = false;
int gForkTimeoutMs = 0;
int gMaxFailures = 0;
int gFailures = 0;
ForkEnding gEnding;
std::uint64_t gOnly = 0;
// This copy fails the allocations k with k % gParts == gPart.
std::uint64_t gPart = 0;
std::uint64_t gParts = 1;
// A fork's text, as much as fits: the parent reports it, and the frames of a death fit.
char gForkText[1 << 16];
size_t gForkTextSize = 0;

void writeRecord(std::uint64_t k, ForkedRun::End end, const char *text, size_t size, int exitCode = 0)
{
    char header[80];
    const int n = std::snprintf(header, sizeof header, "%llu %c %d %zu\n", static_cast<unsigned long long>(k),
                                EndLetters[int(end)], exitCode, size);
    writeAll(gDriverFd, header, size_t(n));
    writeAll(gDriverFd, text, size);
}

// The sized decision of the copy: fork, fail the allocation in the fork, wait for the fork's
// answer and go on.
bool forkAndFail(std::uint64_t k)
{
    if (gInFork || (gOnly != 0 && k != gOnly) || k % gParts != gPart || gFailures >= gMaxFailures)
        return false;
    const int threads = threadsInProcess();
    if (threads != 1) {
        char text[160];
        const int n = std::snprintf(text, sizeof text,
                                    "the run had %d threads at this allocation, and a fork keeps only one", threads);
        ++gFailures;
        writeRecord(k, ForkedRun::End::Died, text, size_t(n));
        return false;
    }
    int fds[2];
    if (::pipe(fds) != 0) {
        ++gFailures;
        writeRecord(k, ForkedRun::End::Died, "no pipe", 7);
        return false;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::close(gDriverFd);
        gInFork = true;
        becomeCopy(fds[1]);
        if (gEnding.errorIntoAnswer)
            ::dup2(fds[1], STDERR_FILENO);
        if (gEnding.throughExit) {
            // What the copy holds unwritten is written by the copy, not once more by every fork.
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            ::close(null);
        }
        return true;
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        ++gFailures;
        writeRecord(k, ForkedRun::End::Died, "no fork", 7);
        return false;
    }
    gForkTextSize = 0;
    const bool ended = readToEnd(fds[0], std::chrono::steady_clock::now() + std::chrono::milliseconds(gForkTimeoutMs),
                                 [](const char *bytes, size_t count) {
                                     const size_t kept = std::min(count, sizeof gForkText - gForkTextSize);
                                     std::memcpy(gForkText + gForkTextSize, bytes, kept);
                                     gForkTextSize += kept;
                                 });
    ::close(fds[0]);
    int signal = 0;
    int exitCode = 0;
    const ForkedRun::End end = reap(pid, !ended, &signal, &exitCode);
    if (end == ForkedRun::End::Died && gForkTextSize == 0)
        gForkTextSize = size_t(std::snprintf(gForkText, sizeof gForkText, "killed by signal %d", signal));
    if (!passed(gEnding, end, exitCode, std::string_view(gForkText, gForkTextSize)))
        ++gFailures;
    writeRecord(k, end, gForkText, gForkTextSize, exitCode);
    return false;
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
        becomeCopy(fds[1]);
        // Whatever leaves the body ends the copy here: returned into the test program, the copy
        // would run the rest of its tests.
        try {
            const std::string text = body();
            writeAll(fds[1], text.data(), text.size());
        } catch (...) {
            char text[512];
            describeException(text, sizeof text);
            writeText(fds[1], text);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    ForkedRun run;
    const bool ended = readToEnd(fds[0], std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs),
                                 [&run](const char *bytes, size_t count) { run.text.append(bytes, count); });
    ::close(fds[0]);
    int signal = 0;
    run.end = reap(pid, !ended, &signal);
    if (run.end == ForkedRun::End::Died && run.text.empty())
        run.text = "killed by signal " + std::to_string(signal);
    return run;
}

std::uint64_t sweepCounted(const std::function<std::function<std::string()>(std::uint64_t)> &bodyFor, int timeoutMs,
                           int maxFailures, const DescribeFailure &describe)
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
        if (passed(run.end, run.text))
            continue;
        ++failures;
        ADD_FAILURE() << describe(run.end, k, run.text);
    }
    return count;
}

std::uint64_t sweepCountedInOneRun(const std::function<std::string()> &body, int timeoutMs, int maxFailures,
                                   const DescribeFailure &describe, int part, int parts, const ForkEnding &ending)
{
    void *warm[1];
    ::backtrace(warm, 1);
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe";
        return 0;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        ADD_FAILURE() << "no fork";
        return 0;
    }
    if (pid == 0) {
        ::close(fds[0]);
        gDriverFd = fds[1];
        gForkTimeoutMs = timeoutMs;
        gMaxFailures = maxFailures;
        gOnly = qgetenv(OnlyVariable).toULongLong();
        gPart = std::uint64_t(part);
        gParts = std::uint64_t(parts);
        gEnding = ending;
        becomeCopy(fds[1]);
        FailingAllocator::setSizedDecision(forkAndFail);
        // A fork comes back here too, with its answer, after the body's allocation failed there.
        char failure[512] = {};
        std::string text;
        try {
            text = body();
        } catch (...) {
            describeException(failure, sizeof failure);
        }
        if (gInFork) {
            if (failure[0] != '\0')
                writeText(gReportFd, failure);
            else
                writeAll(gReportFd, text.data(), text.size());
            if (gEnding.throughExit)
                std::exit(0);
            ::_exit(0);
        }
        FailingAllocator::setSizedDecision(nullptr);
        if (failure[0] != '\0')
            writeRecord(0, ForkedRun::End::Returned, failure, std::strlen(failure));
        else
            writeRecord(0, ForkedRun::End::Returned, text.data(), text.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    // Every fork's record comes within its own time limit: a copy silent for longer hangs itself.
    const auto silence = std::chrono::milliseconds(2 * timeoutMs + 10000);
    std::string pending;
    std::string counted;
    bool ended = false;
    std::uint64_t forks = 0;
    int failures = 0;
    bool hung = false;
    for (;;) {
        char buffer[4096];
        const ssize_t n = readSome(fds[0], std::chrono::steady_clock::now() + silence, buffer, sizeof buffer);
        if (n <= 0) {
            hung = n < 0;
            break;
        }
        pending.append(buffer, size_t(n));
        // Whole records off the front.
        for (;;) {
            const size_t newline = pending.find('\n');
            unsigned long long k = 0;
            char letter = 0;
            int exitCode = 0;
            size_t size = 0;
            if (newline == std::string::npos
                || std::sscanf(pending.c_str(), "%llu %c %d %zu", &k, &letter, &exitCode, &size) != 4
                || pending.size() < newline + 1 + size)
                break;
            const std::string text = pending.substr(newline + 1, size);
            pending.erase(0, newline + 1 + size);
            const ForkedRun::End end = letter == 'H'   ? ForkedRun::End::Hung
                                       : letter == 'D' ? ForkedRun::End::Died
                                                       : ForkedRun::End::Returned;
            if (k == 0) {
                ended = true;
                counted = text;
                continue;
            }
            ++forks;
            if (passed(ending, end, exitCode, text))
                continue;
            ++failures;
            ADD_FAILURE() << describe(end, k, end == ForkedRun::End::Returned && exitCode != 0
                                                  ? "exit code " + std::to_string(exitCode) + ": " + text
                                                  : text);
        }
    }
    ::close(fds[0]);
    if (hung)
        ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!ended) {
        ADD_FAILURE() << (hung ? "the unfailed run stopped reporting"
                               : WIFSIGNALED(status) ? "the unfailed run died by signal " + std::to_string(WTERMSIG(status))
                                                     : std::string("the unfailed run ended early"))
                      << " after " << forks << " forks: " << pending;
        return 0;
    }
    if (counted.rfind("count ", 0) != 0) {
        ADD_FAILURE() << "the unfailed run counted nothing: " << counted;
        return 0;
    }
    const std::uint64_t count = std::stoull(counted.substr(6));
    // Each counted allocation of this part was failed in a fork of its own.
    if (qgetenv(OnlyVariable).isEmpty() && failures < maxFailures) {
        const std::uint64_t ofThisPart = count / std::uint64_t(parts) + (std::uint64_t(part) != 0 && count % std::uint64_t(parts) >= std::uint64_t(part) ? 1 : 0);
        EXPECT_EQ(forks, ofThisPart) << "the run forked at fewer allocations than it counted";
    }
    return count;
}

} // namespace sweep
