#pragma once
// The online services of the windowed program: the update check is AutoUpdater's; usage
// tracking, usage metrics, the graphics probe, split tests and crash reports have their own
// headers, included here for the callers of this one.

#include "qrv_tools/CrashHandler.h"
#include "qrv_tools/GpuMetrics.h"
#include "qrv_tools/Metrics.h"
#include "qrv_tools/MetricsEvents.h"
#include "qrv_tools/SplitTests.h"
#include "tracking/OnboardingTracker.h"
