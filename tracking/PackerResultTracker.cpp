#include "tracking/PackerResultTracker.h"

#include "hints/PackingResultSummary.h"
#include "tracking/OnboardingRecorder.h"
#include "tracking/TrackingTimer.h"
#include "tracking/WindowInstanceRegistry.h"

PackerResultTracker::PackerResultTracker(QWidget *window)
    : QObject(window)
    , mWindow(window)
    , mTimer(new TrackingTimer(1000, this))
{
    connect(mTimer, &TrackingTimer::timeout, this, &PackerResultTracker::recordResult);
}

void PackerResultTracker::setResult(const PackedResult &result)
{
    // A shared handle: keeping it costs no copy of the sheets.
    mLatestResult = result;
    mTimer->start();
}

void PackerResultTracker::recordResult()
{
    OnboardingRecorder *recorder = OnboardingRecorder::instance();
    if (!mWindow || !recorder)
        return;
    recorder->record(QStringLiteral("Packer") + windowInstanceSuffix(mWindow), QStringLiteral("PackerResult"), QString(),
                     packingResultSummary(mLatestResult));
}
