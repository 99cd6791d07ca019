#pragma once
// One armed run in a copy of this process: fork, run the body there, and read what it says.
// A run that crashes or never ends is told apart from one that returns, and the process that
// asked is left as it was, so a sweep of counted allocations goes on after either. Meant for a
// process that runs no other thread when it forks.

#include <functional>
#include <string>

namespace sweep {

struct ForkedRun
{
    enum class End { Returned, Died, Hung };
    End end = End::Returned;
    // What the body returned; for a death, what its signal handler could say of where.
    std::string text;
};

// body runs in the copy; its result comes back as text. timeoutMs bounds a run that hangs.
ForkedRun runForked(const std::function<std::string()> &body, int timeoutMs);

} // namespace sweep
