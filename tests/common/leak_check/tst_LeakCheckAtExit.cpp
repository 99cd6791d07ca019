// The leak check runs when the process ends, after this test passed: threads that touched a
// loaded module's thread-local variable are still alive then, so their dynamic TLS blocks are
// scanned. The test program fails when the checker's scan crashes on one of them.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <dlfcn.h>

namespace {

struct Threads {
    std::mutex mutex;
    std::condition_variable touched;
    int touchedCount = 0;
};

// Never destroyed: destroying a condition variable waits for the threads still waiting on it.
Threads &threads()
{
    static Threads *const state = new Threads;
    return *state;
}

} // namespace

TEST(LeakCheckAtExit, liveThreadsWithDynamicTlsBlocks)
{
    void *module = dlopen(MOSAICRY_THREAD_LOCAL_MODULE, RTLD_NOW);
    ASSERT_NE(module, nullptr) << dlerror();
    using Touch = int (*)();
    const auto touch = reinterpret_cast<Touch>(dlsym(module, "touchThreadLocal"));
    ASSERT_NE(touch, nullptr);

    // A block lands 16 bytes into a page about once in a hundred: enough threads to meet one.
    constexpr int kThreads = 400;
    Threads &state = threads();
    for (int i = 0; i < kThreads; ++i) {
        std::thread([touch, &state] {
            touch();
            std::unique_lock<std::mutex> lock(state.mutex);
            ++state.touchedCount;
            state.touched.notify_all();
            // Lives until the process ends, its block still in use.
            state.touched.wait(lock, [] { return false; });
        }).detach();
    }
    std::unique_lock<std::mutex> lock(state.mutex);
    state.touched.wait(lock, [&state] { return state.touchedCount == kThreads; });
}
