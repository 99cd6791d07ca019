#include "ThreadCensus.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <chrono>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The threads of this process in state R (running, or runnable and waiting for a core).
int runningThreads(const QString &except)
{
    int running = 0;
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        if (task == except)
            continue;
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "tid (name) S ...": the name may hold spaces and parentheses, the state follows the last ')'.
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        if (close >= 0 && close + 2 < line.size() && line.at(close + 2) == 'R')
            ++running;
    }
    return running;
}

} // namespace

ThreadCensus::ThreadCensus() : mSampler([this] { sample(); }) {}

ThreadCensus::~ThreadCensus()
{
    mStop.store(true);
    if (mSampler.joinable())
        mSampler.join();
}

void ThreadCensus::sample()
{
    const QString self = QString::number(long(syscall(SYS_gettid)));
    while (!mStop.load()) {
        mCounts.push_back(runningThreads(self));
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
}

int ThreadCensus::threadsSeen()
{
    mStop.store(true);
    if (mSampler.joinable())
        mSampler.join();
    std::vector<int> counts = mCounts;
    if (counts.empty())
        return 0;
    std::sort(counts.begin(), counts.end(), std::greater<int>());
    return counts[counts.size() / 50];
}
