#include "tracking/TrackingTimer.h"

#include <QList>
#include <QPointer>
#include <QTimer>

namespace {
struct ManualTrackingClock
{
    bool on = false;
    qint64 now = 0;
    QList<QPointer<TrackingTimer>> timers;
};

ManualTrackingClock &manualTrackingClock()
{
    static ManualTrackingClock clock;
    return clock;
}
} // namespace

TrackingTimer::TrackingTimer(int intervalMs, QObject *parent) : QObject(parent), mInterval(intervalMs)
{
    if (manualTrackingClock().on) {
        manualTrackingClock().timers.append(this);
    } else {
        mTimer = new QTimer(this);
        mTimer->setSingleShot(true);
        mTimer->setInterval(intervalMs);
        connect(mTimer, &QTimer::timeout, this, &TrackingTimer::timeout);
    }
}

TrackingTimer::~TrackingTimer() = default;

void TrackingTimer::start()
{
    if (mTimer)
        mTimer->start();
    else
        mDueAt = manualTrackingClock().now + mInterval;
}

void TrackingTimer::stop()
{
    if (mTimer)
        mTimer->stop();
    mDueAt = -1;
}

bool TrackingTimer::isActive() const
{
    return mTimer ? mTimer->isActive() : mDueAt >= 0;
}

void TrackingTimer::fire()
{
    mDueAt = -1;
    emit timeout();
}

void TrackingTimer::useManualClock(bool on)
{
    ManualTrackingClock &clock = manualTrackingClock();
    clock.on = on;
    clock.now = 0;
    clock.timers.clear();
}

void TrackingTimer::advanceManualClock(qint64 ms)
{
    ManualTrackingClock &clock = manualTrackingClock();
    const qint64 end = clock.now + ms;
    for (;;) {
        TrackingTimer *next = nullptr;
        for (const QPointer<TrackingTimer> &t : std::as_const(clock.timers))
            if (t && t->mDueAt >= 0 && t->mDueAt <= end && (!next || t->mDueAt < next->mDueAt))
                next = t;
        if (!next)
            break;
        clock.now = next->mDueAt;
        next->fire();
    }
    clock.now = end;
}
