// The console program with one allocation failed after a chosen step of its publish:
// MOSAICRY_FAIL_AFTER_STEP names the step (PublishTransaction::StepObserver), MOSAICRY_FAIL_NTH
// the allocation from there on that fails, counted from 1; without it the program only counts.
// Before it ends, the program writes "allocations <count> failed <0|1>" to standard error: what it
// saw from the step to the end of its run.
//
// With MOSAICRY_FAIL_SERVE=<folder> it runs once per line of its standard input instead,
// "<step> <nth>" ("-": no step), each run in a fork of itself as it stands before its first run,
// with its standard output and error in <folder>/out and <folder>/err; it answers each line with
// "exit <code>" or "signal <number>" on its standard output. A run then costs the run and a fork,
// not the loading of the program and its libraries again.

#include "app/StartMw.h"
#include "common/allocation_sweep/FailingAllocator.h"
#include "common/allocation_sweep/ThreadCount.h"
#include "qrv_tools/core/PublishTransaction.h"

#include <QtGlobal>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char *gStep = nullptr;
std::uint64_t gNth = 0;
std::atomic<bool> gArmed{false};
FailingAllocator::Tally gTally;

void armAfter(const char *step)
{
    if (!gStep || std::strcmp(step, gStep) != 0 || gArmed.exchange(true))
        return;
    if (gNth > 0)
        FailingAllocator::failNth(gNth);
    else
        FailingAllocator::record();
}

// Runs as the application object goes: the run's outcome is decided by then.
void disarm()
{
    static std::atomic<bool> done{false};
    if (gArmed && !done.exchange(true))
        gTally = FailingAllocator::disarm();
}

int runOnce(int argc, char **argv)
{
    // As the sweeps: Qt's own list code, a thread Qt adopts and a connection do not survive their
    // own allocation failing.
    FailingAllocator::spareFunctionUnlessCalledFromLibrary("_ZN10QArrayData8allocateEPPS_xxxNS_16AllocationOptionE");
    for (const char *symbol : {"_ZN7QObjectC2EPS_", "_ZN7QObjectC2ER14QObjectPrivatePS_", "_ZN7QThread13currentThreadEv",
                               "_ZN7QObject7connectEPKS_PKcS1_S3_N2Qt14ConnectionTypeE",
                               "_ZN7QObject7connectEPKS_RK11QMetaMethodS1_S4_N2Qt14ConnectionTypeE",
                               "_ZN7QObject11connectImplEPKS_PPvS1_S3_PN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPKiPK11QMetaObject"})
        FailingAllocator::spareInside(symbol);
    PublishTransaction::setStepObserver(armAfter);
    qAddPostRoutine(disarm);
    const int code = start_mw_9_0_0(false, argc, argv);
    disarm();
    std::fprintf(stderr, "\nallocations %llu failed %d\n", static_cast<unsigned long long>(gTally.allocations),
                 gTally.failed ? 1 : 0);
    return code;
}

void writeText(int fd, const char *text)
{
    for (size_t left = std::strlen(text); left > 0;) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= size_t(n);
    }
}

// Standard input's next line, without its end; false at the input's end.
bool readLine(std::string &line)
{
    line.clear();
    char c = 0;
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n <= 0)
            return !line.empty();
        if (c == '\n')
            return true;
        line += c;
    }
}

int serve(const std::string &folder, int argc, char **argv)
{
    std::string line;
    while (readLine(line)) {
        char step[64] = {};
        unsigned long long nth = 0;
        if (std::sscanf(line.c_str(), "%63s %llu", step, &nth) != 2) {
            writeText(STDOUT_FILENO, "error request\n");
            continue;
        }
        // A fork keeps only the thread that forked: the runs start where no other thread runs.
        if (sweep::threadsInProcess() != 1) {
            writeText(STDOUT_FILENO, "error threads\n");
            continue;
        }
        const pid_t pid = ::fork();
        if (pid < 0) {
            writeText(STDOUT_FILENO, "error fork\n");
            continue;
        }
        if (pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int in = ::open("/dev/null", O_RDONLY);
            const int out = ::open((folder + "/out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = ::open((folder + "/err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (in < 0 || out < 0 || err < 0)
                ::_exit(127);
            ::dup2(in, STDIN_FILENO);
            ::dup2(out, STDOUT_FILENO);
            ::dup2(err, STDERR_FILENO);
            ::close(in);
            ::close(out);
            ::close(err);
            ::unsetenv("MOSAICRY_FAIL_SERVE");
            static std::string stepName;
            stepName = step;
            gStep = stepName == "-" ? nullptr : stepName.c_str();
            gNth = nth;
            std::exit(runOnce(argc, argv));
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        const std::string answer = WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                                       : "exit " + std::to_string(WEXITSTATUS(status));
        writeText(STDOUT_FILENO, (answer + "\n").c_str());
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (const char *folder = std::getenv("MOSAICRY_FAIL_SERVE"))
        return serve(folder, argc, argv);
    gStep = std::getenv("MOSAICRY_FAIL_AFTER_STEP");
    if (const char *nth = std::getenv("MOSAICRY_FAIL_NTH"))
        gNth = std::strtoull(nth, nullptr, 10);
    return runOnce(argc, argv);
}
