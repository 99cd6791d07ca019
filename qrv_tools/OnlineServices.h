#pragma once
// The online services of the windowed program as far as this build has them: update checks do
// nothing and touch no network; the crash handler writes a small local report that the next
// start with "--report-crash" shows. Usage metrics, the graphics probe and split tests have
// their own headers, included here for the callers of this one.

#include "qrv_tools/GpuMetrics.h"
#include "qrv_tools/Metrics.h"
#include "qrv_tools/MetricsEvents.h"
#include "qrv_tools/SplitTests.h"

#include <QString>
#include <QStringList>

class AutoUpdater
{
public:
    void checkForUpdatesInBackground() {}
    void checkForUpdatesInteractive() {}
};

namespace OnboardingTracker {
void startup(bool showMonitor);
void shutdown();
} // namespace OnboardingTracker

// Folder of the crash reports: "crash-reports" in the application's local data folder.
QString crashReportFolder();
// Catches fatal signals and writes one small report file before the default action runs.
void installCrashHandler();
// Shows the reports found (a message box when a window system is available), then removes them.
void runCrashReport();
// The About box's test fault: raises a fatal signal for the handler to catch.
void triggerTestCrash();
