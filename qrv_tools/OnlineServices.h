#pragma once
// The online services of the windowed program as far as this build has them: update checks,
// usage metrics, the graphics probe and split tests do nothing and touch no network.

#include <QString>
#include <QStringList>

class AutoUpdater
{
public:
    void checkForUpdatesInBackground() {}
    void checkForUpdatesInteractive() {}
};

namespace Metrics {
void createInstance(const QString &clientId);
void destroyInstance();
void startNetwork();
} // namespace Metrics

class GpuMetrics
{
public:
    static GpuMetrics *instance();
    void start(QString (*probe)());
    bool isStarted() const { return mStarted; }

private:
    bool mStarted = false;
};

QString probeGpu();

namespace OnboardingTracker {
void startup(bool showMonitor);
void shutdown();
} // namespace OnboardingTracker

// Draws a group once and keeps it in the settings: the stored group when it is one of groups.
QString registerSplitTest(const QString &testName, const QStringList &groups);
