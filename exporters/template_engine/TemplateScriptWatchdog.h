#pragma once
// Bounds the time one call into a script library may run. A library that loops forever would
// otherwise hang the publish that renders its templates; the watchdog interrupts the script
// engine from its own thread once the limit has passed, and the caller turns that into an error.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class QJSEngine;

namespace tmpl {

class ScriptWatchdog
{
public:
    // The engine must outlive the watchdog.
    explicit ScriptWatchdog(QJSEngine *engine);
    ~ScriptWatchdog();
    ScriptWatchdog(const ScriptWatchdog &) = delete;
    ScriptWatchdog &operator=(const ScriptWatchdog &) = delete;

    // Starts the clock for one call; the engine is interrupted when limit passes before disarm.
    void arm(std::chrono::milliseconds limit);
    // Stops the clock; true when the limit had passed and the engine was interrupted. The
    // engine is running again afterwards.
    bool disarm();

private:
    void run();

    QJSEngine *mEngine;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::thread mThread;
    bool mArmed = false;
    bool mFired = false;
    bool mStop = false;
    std::chrono::steady_clock::time_point mDeadline;
};

} // namespace tmpl
