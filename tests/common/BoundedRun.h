#pragma once
// Runs work that might never end, such as a walk of a folder tree that loops, so that a
// regression fails its test instead of hanging the test program.

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace testutils {

// The work's result, or nothing when it has not finished within timeoutMs. The work runs on a
// thread of its own, which is then left behind: it must own everything it uses (capture by
// value).
template<typename T>
std::optional<T> resultWithin(std::function<T()> work, int timeoutMs)
{
    auto task = std::make_shared<std::packaged_task<T()>>(std::move(work));
    std::future<T> result = task->get_future();
    std::thread([task] { (*task)(); }).detach();
    if (result.wait_for(std::chrono::milliseconds(timeoutMs)) != std::future_status::ready)
        return std::nullopt;
    return result.get();
}

} // namespace testutils
