#include "EachCaseInACopy.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

void flushAll()
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
}

// A copy of a process keeps only the thread that made it: a lock another thread held stays held.
int threadCount()
{
    std::error_code ignored;
    int count = 0;
    for (auto it = std::filesystem::directory_iterator("/proc/self/task", ignored);
         it != std::filesystem::directory_iterator(); it.increment(ignored))
        ++count;
    return count;
}

// The names --gtest_list_tests prints: a suite line "Suite." and its cases indented below, each
// possibly followed by "  # GetParam() = …".
std::vector<std::string> parseList(const std::string &listing)
{
    std::vector<std::string> names;
    std::istringstream lines(listing);
    std::string line;
    std::string suite;
    while (std::getline(lines, line)) {
        if (line.empty())
            continue;
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (line.front() != ' ')
            suite = first;
        else if (!suite.empty())
            names.push_back(suite + first);
    }
    // The listing names disabled cases too, which a copy would not run.
    if (!GTEST_FLAG_GET(also_run_disabled_tests))
        std::erase_if(names, [](const std::string &name) {
            return name.starts_with("DISABLED_") || name.find(".DISABLED_") != std::string::npos;
        });
    return names;
}

// What a descriptor gives until its end, or until it has nothing more at once when it does not wait.
std::string readAll(int fd)
{
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return text;
        text.append(buffer, size_t(n));
    }
}

// The cases the filter selects, listed by a copy so that this process runs none.
bool listCases(std::vector<std::string> &names)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    flushAll();
    const pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        GTEST_FLAG_SET(list_tests, true);
        const int code = RUN_ALL_TESTS();
        flushAll();
        ::_exit(code);
    }
    ::close(fds[1]);
    const std::string listing = readAll(fds[0]);
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    names = parseList(listing);
    return true;
}

// Tells the runner, one byte a case, that a copy started a case: a copy whose filter selected
// nothing ends with 0 as a passing case does.
class CaseStarts : public ::testing::EmptyTestEventListener
{
public:
    explicit CaseStarts(int fd) : mFd(fd) {}

    void OnTestStart(const ::testing::TestInfo &) override
    {
        const char byte = 1;
        while (::write(mFd, &byte, 1) < 0 && errno == EINTR) {
        }
    }

private:
    int mFd;
};

// GoogleTest's own sharding, which a copy must not see: dealt again over the one case of its
// filter, that case would run in the first shard only and the copies of every other shard would
// run nothing. The cases are dealt here instead, as GoogleTest deals them: the i-th runnable case
// in the order they are listed goes to shard i mod n.
bool takeGoogleTestShard(std::vector<std::string> &names)
{
    const QByteArray total = qgetenv("GTEST_TOTAL_SHARDS");
    const QByteArray index = qgetenv("GTEST_SHARD_INDEX");
    qunsetenv("GTEST_TOTAL_SHARDS");
    qunsetenv("GTEST_SHARD_INDEX");
    if (total.isNull() && index.isNull())
        return true;
    bool totalOk = false;
    bool indexOk = false;
    const int shards = total.toInt(&totalOk);
    const int shard = index.toInt(&indexOk);
    if (!totalOk || !indexOk || shards < 1 || shard < 0 || shard >= shards) {
        std::cerr << "GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX do not name a shard: " << total.constData() << ", "
                  << index.constData() << '\n';
        return false;
    }
    std::vector<std::string> taken;
    for (size_t i = size_t(shard); i < names.size(); i += size_t(shards))
        taken.push_back(std::move(names[i]));
    names = std::move(taken);
    return true;
}

// How the copy ended, or nothing when it ended with 0.
std::string waitForCopy(pid_t pid, int timeoutSeconds)
{
    const int pidfd = int(::syscall(SYS_pidfd_open, pid, 0));
    bool hung = false;
    if (pidfd >= 0) {
        pollfd ended{pidfd, POLLIN, 0};
        int ready;
        while ((ready = ::poll(&ended, 1, timeoutSeconds * 1000)) < 0 && errno == EINTR) {
        }
        hung = ready == 0;
        ::close(pidfd);
    }
    if (hung)
        ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (hung)
        return "did not end within " + std::to_string(timeoutSeconds) + " s";
    if (WIFSIGNALED(status))
        return "died by signal " + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0)
        return "ended with " + std::to_string(WEXITSTATUS(status));
    return {};
}

} // namespace

int runEachCaseInACopy()
{
    if (const int threads = threadCount(); threads != 1) {
        std::cerr << "Cannot run each case in a copy: " << threads << " threads run before the first case\n";
        return 1;
    }
    std::vector<std::string> names;
    if (!listCases(names)) {
        std::cerr << "Cannot list the cases to run\n";
        return 1;
    }
    if (!takeGoogleTestShard(names))
        return 1;
    int shard = 0;
    int shards = 1;
    const QByteArray shardText = qgetenv("MOSAICRY_TEST_SHARD");
    if (!shardText.isEmpty() && (std::sscanf(shardText.constData(), "%d/%d", &shard, &shards) != 2 || shards < 1
                                 || shard < 0 || shard >= shards)) {
        std::cerr << "MOSAICRY_TEST_SHARD is not <i>/<n>: " << shardText.constData() << '\n';
        return 1;
    }
    bool timeoutOk = false;
    int timeoutSeconds = qEnvironmentVariableIntValue("MOSAICRY_TEST_CASE_TIMEOUT", &timeoutOk);
    if (!timeoutOk || timeoutSeconds <= 0)
        timeoutSeconds = 600;

    std::vector<std::string> failed;
    int ran = 0;
    for (size_t i = size_t(shard); i < names.size(); i += size_t(shards)) {
        int starts[2];
        if (::pipe2(starts, O_CLOEXEC) != 0) {
            failed.push_back(names[i] + ": no copy could be made");
            continue;
        }
        flushAll();
        const pid_t pid = ::fork();
        if (pid < 0) {
            ::close(starts[0]);
            ::close(starts[1]);
            failed.push_back(names[i] + ": no copy could be made");
            continue;
        }
        if (pid == 0) {
            ::close(starts[0]);
            ::testing::UnitTest::GetInstance()->listeners().Append(new CaseStarts(starts[1]));
            GTEST_FLAG_SET(filter, names[i]);
            // Back through main, so that the copy ends as a program does and a checker's report
            // at its exit sets its code.
            return RUN_ALL_TESTS();
        }
        ::close(starts[1]);
        ++ran;
        std::string end = waitForCopy(pid, timeoutSeconds);
        // Read without waiting: a process the copy left behind may still hold the pipe open.
        ::fcntl(starts[0], F_SETFL, O_NONBLOCK);
        if (end.empty() && readAll(starts[0]).empty())
            end = "ran no case";
        ::close(starts[0]);
        if (!end.empty())
            failed.push_back(names[i] + ": " + end);
    }
    std::cout << ran << " cases ran, each in a copy of the program";
    if (failed.empty()) {
        std::cout << "; all passed\n";
        return 0;
    }
    std::cout << "; " << failed.size() << " failed:\n";
    for (const std::string &line : failed)
        std::cout << "  " << line << '\n';
    return 1;
}
