#pragma once
// Spreads a block encoder's independent blocks (or rows of blocks) over threads. Each index is
// worked once and writes only its own output, so the result never depends on the thread count.

#include "qrv_tools/core/WorkerPool.h"

#include <QThread>
#include <QtGlobal>

#include <atomic>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

// work(0 .. count-1), each index once, on up to idealThreadCount threads (the caller's included),
// giving every thread at least `indicesPerThread` indices. Throws ThreadStartError when a helper
// thread cannot be started; the indices not begun by then are left out.
template <typename Work>
void runBlockTasks(int count, int indicesPerThread, Work work)
{
    const int threads = qBound(1, qMin(count / qMax(1, indicesPerThread), QThread::idealThreadCount()), 64);
    std::atomic<int> next{0};
    auto loop = [&] {
        for (int i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::thread> helpers;
    helpers.reserve(size_t(threads - 1));
    std::optional<ThreadStartError> failure;
    for (int t = 1; t < threads && !failure; ++t) {
        try {
            helpers.emplace_back(loop);
        } catch (const std::system_error &e) {
            failure.emplace(e);
            next = count;
        }
    }
    loop();
    for (std::thread &helper : helpers)
        helper.join();
    if (failure)
        throw *failure;
}
