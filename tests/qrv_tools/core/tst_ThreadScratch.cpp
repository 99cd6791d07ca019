// Per-thread scratch storage: one object per thread, kept across calls, freed when its thread
// ends, without the C library's thread-exit registration that aborts when memory runs out.

#include "qrv_tools/core/ThreadScratch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

std::atomic<int> gLiving{0};

struct Counted
{
    Counted() { ++gLiving; }
    ~Counted() { --gLiving; }
    std::vector<int> buffer;
};

TEST(ThreadScratch, eachThreadKeepsItsOwnStorageUntilItEnds)
{
    static ThreadScratch<Counted> scratch;
    const int before = gLiving.load();
    Counted *mine = &scratch.local();
    mine->buffer.push_back(1);
    EXPECT_EQ(&scratch.local(), mine);

    Counted *theirs = nullptr;
    int duringThread = 0;
    std::thread other([&] {
        theirs = &scratch.local();
        theirs->buffer.push_back(2);
        EXPECT_EQ(&scratch.local(), theirs);
        duringThread = gLiving.load();
    });
    other.join();
    EXPECT_NE(theirs, mine);
    EXPECT_EQ(duringThread, before + 2);
    // The other thread's storage went with it; this thread's stays as it was left.
    EXPECT_EQ(gLiving.load(), before + 1);
    EXPECT_EQ(scratch.local().buffer, std::vector<int>{1});
}

} // namespace
