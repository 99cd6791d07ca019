// One waiting thread per script library, started with the first call, so a template that
// calls a script filter for every sprite does not start a thread per call.

#include "exporters/template_engine/TemplateScriptWatchdog.h"

#include "qrv_tools/core/WorkerPool.h"

#include <QJSEngine>

namespace tmpl {

ScriptWatchdog::ScriptWatchdog(QJSEngine *engine) : mEngine(engine) {}

ScriptWatchdog::~ScriptWatchdog()
{
    {
        std::lock_guard lock(mMutex);
        mStop = true;
    }
    mWake.notify_all();
    if (mThread.joinable())
        mThread.join();
}

void ScriptWatchdog::arm(std::chrono::milliseconds limit)
{
    {
        std::lock_guard lock(mMutex);
        mDeadline = std::chrono::steady_clock::now() + limit;
        mArmed = true;
        mFired = false;
        if (!mThread.joinable()) {
            try {
                mThread = std::thread([this] { run(); });
            } catch (const std::system_error &e) {
                mArmed = false;
                throw ThreadStartError(e);
            }
        }
    }
    mWake.notify_all();
}

bool ScriptWatchdog::disarm()
{
    bool fired = false;
    {
        std::lock_guard lock(mMutex);
        mArmed = false;
        fired = mFired;
        mFired = false;
    }
    // Under no lock: the thread only interrupts while armed, so nothing sets it again.
    if (fired)
        mEngine->setInterrupted(false);
    return fired;
}

void ScriptWatchdog::run()
{
    std::unique_lock lock(mMutex);
    while (!mStop) {
        if (!mArmed) {
            mWake.wait(lock);
            continue;
        }
        const auto deadline = mDeadline;
        if (mWake.wait_until(lock, deadline) == std::cv_status::timeout && mArmed && !mStop
            && mDeadline == deadline) {
            mFired = true;
            mArmed = false;
            mEngine->setInterrupted(true);
        }
    }
}

} // namespace tmpl
