#pragma once
// The online services of the windowed program as far as this build has them: update checks do
// nothing and touch no network. Usage metrics, the graphics probe, split tests and crash reports
// have their own headers, included here for the callers of this one.

#include "qrv_tools/CrashHandler.h"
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
