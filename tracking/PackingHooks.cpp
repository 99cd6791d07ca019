#include "hints/PackingResultSummary.h"
#include "packer/PackerJobProxy.h"
#include "tracking/OnboardingPackerListener.h"
#include "tracking/OnboardingRecorder.h"
#include "tracking/OnboardingTracker.h"
#include "tracking/PackerResultTracker.h"
#include "tracking/WindowInstanceRegistry.h"
#include "ui/Global.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>

namespace {

struct PreviewListenerEntry
{
    OnboardingPackerListener *listener = nullptr;
    QPointer<Global> global;
};

// Keyed by the main window; at most one object of each kind per window.
QHash<QObject *, PreviewListenerEntry> &previewListeners()
{
    static QHash<QObject *, PreviewListenerEntry> table;
    return table;
}

QHash<QObject *, OnboardingPackerListener *> &publishListeners()
{
    static QHash<QObject *, OnboardingPackerListener *> table;
    return table;
}

QHash<QObject *, PackerResultTracker *> &resultTrackers()
{
    static QHash<QObject *, PackerResultTracker *> table;
    return table;
}

} // namespace

void forgetTrackedWindow(QObject *window)
{
    unregisterWindowInstance(qobject_cast<QWidget *>(window));
    const PreviewListenerEntry preview = previewListeners().take(window);
    if (preview.listener) {
        // Out of the runner first, whatever the order of shut-down: no runner may call it later.
        if (preview.global)
            preview.global->removePackerListener(preview.listener);
        delete preview.listener;
    }
    delete publishListeners().take(window);
}

void OnboardingTracker::attachPackerListener(QObject *window, Global *global)
{
    if (!OnboardingRecorder::isActive() || !window || !global || previewListeners().contains(window))
        return;
    auto *listener = new OnboardingPackerListener(qobject_cast<QWidget *>(window), OnboardingPackerListener::Preview);
    previewListeners().insert(window, {listener, global});
    global->addPackerListener(listener);
}

void OnboardingTracker::trackPackerResult(QWidget *widget, const PackedResult &result)
{
    if (!OnboardingRecorder::isActive() || !widget)
        return;
    QWidget *window = widget->window();
    if (PackerResultTracker *tracker = resultTrackers().value(window)) {
        tracker->setResult(result);
        return;
    }
    auto *tracker = new PackerResultTracker(window);
    resultTrackers().insert(window, tracker);
    QObject::connect(window, &QObject::destroyed, QCoreApplication::instance(),
                     [window] { resultTrackers().remove(window); });
    tracker->setResult(result);
}

void OnboardingTracker::trackPublish(QWidget *window, PackerJobProxy *job)
{
    if (!OnboardingRecorder::isActive() || !window || !job)
        return;
    OnboardingPackerListener *listener = publishListeners().value(window);
    if (!listener) {
        listener = new OnboardingPackerListener(window, OnboardingPackerListener::Publish);
        publishListeners().insert(window, listener);
    }
    connectListenerToProxy(job, listener);
    if (PackerResultTracker *tracker = resultTrackers().value(window->window()))
        record(QStringLiteral("Packer") + windowInstanceSuffix(window), QStringLiteral("PackerResult"),
               QStringLiteral("PublishDialog"), packingResultSummary(tracker->latestResult()));
}

int OnboardingTracker::trackingObjectCount(QObject *window)
{
    return int(previewListeners().contains(window)) + int(publishListeners().contains(window))
           + int(resultTrackers().contains(window));
}
