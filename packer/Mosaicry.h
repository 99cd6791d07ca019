#pragma once
// The worker object of the windowed program: lives on the packing thread, owns the packer
// core that every job shares (so the sprite model, the sprite cache and the layout cache
// survive from job to job) and runs one job per request of the runner.

#include "packer/PackerJobProxy.h"

#include <QObject>
#include <QSharedPointer>

class PackerCore;
class PackerJob;
class PackerJobCore;

class Mosaicry : public QObject
{
    Q_OBJECT
public:
    Mosaicry();
    ~Mosaicry() override;

    PackerCore *packerCore() const { return core; }
    // Jobs run on this core instead of the own one (null: the own one). Tests use it to make
    // packing slow or observable; set it before the first request reaches the worker.
    void setJobCore(PackerJobCore *jobCore) { mJobCore = jobCore; }

public slots:
    // One job at a time: the runner sends the next request only after the previous job's
    // done has reached it.
    void startLoadingSprites(const QSharedPointer<PackerJobProxy> &jobProxy);

private slots:
    void jobDone();

private:
    PackerCore *core;
    PackerJob *currentJob = nullptr;
    PackerJobCore *mJobCore = nullptr;
};
