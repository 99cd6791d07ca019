#pragma once
// One armed run in a copy of this process: fork, run the body there, and read what it says.
// A run that crashes or never ends is told apart from one that returns, and the process that
// asked is left as it was, so a sweep of counted allocations goes on after either. Meant for a
// process that runs no other thread when it forks.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace sweep {

struct ForkedRun
{
    enum class End { Returned, Died, Hung };
    End end = End::Returned;
    // What the body returned; for a death, what its signal handler could say of where; for an
    // exception that left the body, what it said.
    std::string text;
};

// body runs in the copy; its result comes back as text. timeoutMs bounds a run that hangs.
ForkedRun runForked(const std::function<std::string()> &body, int timeoutMs);

using DescribeFailure = std::function<std::string(ForkedRun::End, std::uint64_t, const std::string &)>;

// A counted sweep: bodyFor(0) runs unfailed and answers "count N"; then bodyFor(k) for k = 1 … N
// (only k = MOSAICRY_ALLOCATION_SWEEP_ONLY when that is set) fails its k-th counted allocation and
// must answer "ok" or "unreached". Each other end is a test failure, worded by describe (the
// run's end, k and what it said); the sweep stops after maxFailures of them. Returns N, 0 when
// the unfailed run did not count.
std::uint64_t sweepCounted(const std::function<std::function<std::string()>(std::uint64_t)> &bodyFor, int timeoutMs,
                           int maxFailures, const DescribeFailure &describe);

// How each fork of sweepCountedInOneRun ends and which ends pass. By default a fork ends at once
// after its answer, and passes with "ok" or "unreached".
struct ForkEnding
{
    // The fork's standard error goes into its answer, ahead of what the body answers.
    bool errorIntoAnswer = false;
    // After its answer the fork ends through exit(): what a process runs at its end (exit
    // handlers, destructors of statics) runs too, and a crash there is a death.
    bool throughExit = false;
    // Whether a fork that ended by itself with this exit code and answer passes, in place of the
    // default; a fork that died or hung never does.
    std::function<bool(int exitCode, std::string_view answer)> passes;
};

// The same sweep from one run: body runs once in a copy of this process, armed by
// failNthOfSize(0, …) as the counting run above is, and that copy forks at each allocation it
// counts. In the fork that allocation fails and body goes on to its answer ("ok"); the copy
// waits for it and goes on unfailed to "count N". A K costs the rest of a run instead of a whole
// one. body tells the two apart by stopFailingBySize().failed. Only for a body that runs on one
// thread: a fork keeps only the thread that forked, so a copy with another thread at a counted
// allocation fails the test there instead of forking. timeoutMs bounds each fork's run. The
// sweep can be dealt over parts that run side by side: one part fails the K with
// K % parts == part. ending says how the forks end and which ends pass.
std::uint64_t sweepCountedInOneRun(const std::function<std::string()> &body, int timeoutMs, int maxFailures,
                                   const DescribeFailure &describe, int part = 0, int parts = 1,
                                   const ForkEnding &ending = {});

} // namespace sweep
