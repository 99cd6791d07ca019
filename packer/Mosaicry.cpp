#include "packer/Mosaicry.h"

#include "packer/PackerCore.h"
#include "packer/PackerJob.h"
#include "settings/Settings.h"

Mosaicry::Mosaicry() : core(new PackerCore(this)) {}

Mosaicry::~Mosaicry()
{
    // A job cut short by the thread's shutdown never emits done; it goes before the core it
    // runs on, instead of being leaked.
    delete currentJob;
    delete core;
}

void Mosaicry::startLoadingSprites(const QSharedPointer<PackerJobProxy> &jobProxy)
{
    jobProxy->takeOver();
    auto *job = new PackerJob(jobProxy.data(), jobProxy->requestedVariant(), jobProxy->mode(),
                              jobProxy->settings(), jobProxy->forceRescan());
    currentJob = job;
    connect(job, &PackerJob::done, this, &Mosaicry::jobDone);
    jobProxy->attachJob(job);
    if (mJobCore)
        job->start(mJobCore);
    else
        job->start(core);
}

void Mosaicry::jobDone()
{
    if (currentJob)
        currentJob->deleteLater();
    currentJob = nullptr;
}
