// The pool of the sheet-shape search: every thread of it runs below the caller, the helpers of a
// map started inside it too, not only the thread a task lowered itself.

#include "packer/LowPriorityWorkerPool.h"
#include "qrv_tools/core/OrderedBlockingMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

int niceOfThisThread()
{
    return getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)));
}

TEST(LowPriorityWorkerPool, everyThreadRunsBelowTheCaller)
{
    const int base = niceOfThisThread();
    LowPriorityWorkerPool pool(10, 3);
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<int> nices;
    bool allThere = true;
    // Three elements that wait for each other: the task's own thread and two helpers.
    std::vector<int> elements(3);
    AsideTask task(&pool, [&] {
        orderedBlockingMap(&pool, elements, [&](int) {
            std::unique_lock<std::mutex> lock(mutex);
            nices.push_back(niceOfThisThread());
            arrived.notify_all();
            if (!arrived.wait_for(lock, std::chrono::seconds(10), [&] { return nices.size() == 3; }))
                allThere = false;
        });
    });
    task.get();
    ASSERT_TRUE(allThere) << "the map's helpers never ran beside the task";
    EXPECT_EQ(nices, std::vector<int>(3, std::min(base + 10, 19)));
    EXPECT_EQ(niceOfThisThread(), base) << "the caller was lowered";
}

} // namespace
