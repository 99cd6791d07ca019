#pragma once
// A single-shot timer of the usage trackers. Normally a QTimer; while a test has installed a
// manual clock, timers wait for the test to advance that clock instead of for real time.

#include <QObject>

class QTimer;

class TrackingTimer : public QObject
{
    Q_OBJECT
public:
    TrackingTimer(int intervalMs, QObject *parent);
    ~TrackingTimer() override;

    void start();
    void stop();
    bool isActive() const;

    // Manual clock for tests: install, advance (fires due timers in order), remove.
    static void useManualClock(bool on);
    static void advanceManualClock(qint64 ms);

signals:
    void timeout();

private:
    void fire();

    int mInterval;
    QTimer *mTimer = nullptr;
    qint64 mDueAt = -1;
};
