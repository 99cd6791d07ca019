#pragma once
// The online services of the windowed program as far as this build has them: update checks,
// usage metrics, the graphics probe and split tests do nothing and touch no network; the crash
// handler writes a small local report that the next start with "--report-crash" shows.

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantHash>

#include <functional>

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
// Sends nothing in this build; while a client exists and statistics are on, the observer
// still sees every event, as it would before the event went out.
void track(const QString &event, const QVariantHash &properties);
// Replaces the one observer; an empty function removes it.
void setTrackObserver(std::function<void(const QString &event, const QJsonObject &properties)> observer);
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

// Folder of the crash reports: "crash-reports" in the application's local data folder.
QString crashReportFolder();
// Catches fatal signals and writes one small report file before the default action runs.
void installCrashHandler();
// Shows the reports found (a message box when a window system is available), then removes them.
void runCrashReport();
// The About box's test fault: raises a fatal signal for the handler to catch.
void triggerTestCrash();
