#pragma once
// Background packing for the windowed program: one worker thread with its worker object, a
// queue of requested jobs run one at a time, and the coalescing of previews (a new preview
// aborts the running preview and drops queued ones; publish runs are never dropped). Every
// operation is called on the thread that created the runner.

#include "packer/PackerJobListener.h"
#include "packer/PackerJobProxy.h"

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QThread>

#include <atomic>
#include <memory>

class Mosaicry;
class Settings;

class AsyncPackerJobRunner : public QObject, public PackerJobListener
{
    Q_OBJECT
public:
    AsyncPackerJobRunner();
    // Shuts down first when shutdown() was not called, waiting a bounded time for the worker.
    ~AsyncPackerJobRunner() override;

    // Not owned; must live until shutdown() has returned.
    void addListener(PackerJobListener *listener);
    void removeListener(PackerJobListener *listener);
    const QList<PackerJobListener *> &listeners() const { return mListeners; }
    void startJob(const QSharedPointer<Settings> &settings, int requestedVariant, bool forceRescan);
    // listener must not be null.
    PackerJobProxyPtr startPublish(PackerJobListener *listener, bool force, const QSharedPointer<Settings> &settings);
    // Discards the queue, cancels the running job and waits for the worker thread; false when
    // the deadline passed first (the thread then still runs).
    bool shutdown(QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

    void done() override;

    // For tests: the worker object, owned by the worker thread.
    Mosaicry *worker() const { return mWorker; }

signals:
    void startLoadingSprites(PackerJobProxyPtr jobProxy);

protected slots:
    void packerDone();

private:
    PackerJobProxyPtr createJobProxy(int mode, const QSharedPointer<Settings> &settings, int requestedVariant,
                                     bool forceRescan);
    void dropQueuedPreviews();
    void startNextJob();

    Mosaicry *mWorker = nullptr;
    // Set on the worker thread once the worker is deleted; shared with that thread.
    std::shared_ptr<std::atomic<bool>> mWorkerGone = std::make_shared<std::atomic<bool>>(false);
    // By pointer so that a thread still running after a bounded wait can be left behind
    // instead of being destroyed while it runs.
    std::unique_ptr<QThread> mThread;
    PackerJobProxyPtr mCurrentJob;
    QList<PackerJobProxyPtr> mQueue;
    QList<PackerJobListener *> mListeners;
    bool mShutDown = false;
};
