#include "ui/Global.h"

#include "packer/AsyncPackerJobRunner.h"
#include "qrv_tools/shell/GApplication.h"
#include "settings/AutoSDSettingsList.h"
#include "settings/Settings.h"
#include "settings/SpriteSheetMap.h"
#include "ui/PresentationModel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {
// Long enough for a job to notice its cancellation; a window never hangs on closing for longer.
constexpr int globalShutdownWaitMs = 10000;
} // namespace

Global::Global(PresentationModel *presentationModel)
    : mPresentationModel(presentationModel), mSettings(presentationModel->settings()),
      mRunner(new AsyncPackerJobRunner), mScanWatcher(new QFutureWatcher<InputFileWatchState::Scan>(this))
{
    connect(mScanWatcher, &QFutureWatcherBase::finished, this, &Global::scanFinished);
    if (auto *app = qobject_cast<GApplication *>(QCoreApplication::instance()))
        connect(app, &GApplication::activate, this, &Global::rescanFilesAndRepackIfChanged);
    connect(mPresentationModel, &PresentationModel::selectedVariantChanged, this, [this] { requestPreview(); });
    connect(mPresentationModel, &PresentationModel::spriteEditorVisibilityChanged, this,
            [this] { requestPreview(); });
    connect(mSettings.data(), &GSerializable::propertyChanged, this, &Global::onSettingsChanged);
    connect(mSettings->fileLists().data(), &GSerializable::propertyChanged, this,
            &Global::rescanFilesAndRepackIfChanged);
}

Global::~Global()
{
    delete mRunner;
}

void Global::addPackerListener(PackerJobListener *listener)
{
    mRunner->addListener(listener);
}

void Global::removePackerListener(PackerJobListener *listener)
{
    mRunner->removeListener(listener);
}

PackerJobProxyPtr Global::publish(PackerJobListener *listener, bool force)
{
    return mRunner->startPublish(listener, force, mSettings);
}

void Global::onSettingsChanged(const QString &)
{
    requestPreview();
}

int Global::variantToPack() const
{
    const int n = mSettings->autoSDSettings()->size();
    const int selected = mPresentationModel->selectedVariant();
    return selected < n ? selected : n - 1;
}

void Global::requestPreview()
{
    if (!mRepackEnabled || mPresentationModel->isSpriteEditorVisible())
        return;
    if (mSettings->autoSDSettings()->size() == 0)
        return;
    mRunner->startJob(mSettings, variantToPack(), false);
}

void Global::forgetInputFiles()
{
    // A walk still running describes the old paths; adoptScan then ignores it.
    mWatchState = InputFileWatchState();
}

void Global::rescanFilesAndRepackIfChanged()
{
    if (!mRepackEnabled)
        return;
    mWatchState.updatePaths(mSettings->sheetFileLists());
    // Large input folders take a while to walk: never on the user-interface thread.
    if (mScanRunning) {
        mScanAgain = true;
        return;
    }
    startScan();
}

void Global::startScan()
{
    mScanRunning = true;
    mScanAgain = false;
    mScanWatcher->setFuture(mWatchState.scanInBackground());
}

void Global::scanFinished()
{
    mScanRunning = false;
    const InputFileWatchState::Scan scan = mScanWatcher->result();
    const bool changed = mWatchState.adoptScan(scan);
    if (mScanAgain && mRepackEnabled) {
        // The paths changed during the walk; the next walk reports against the newer snapshot.
        startScan();
        if (!changed)
            return;
    }
    if (!changed || !mRepackEnabled)
        return;
    if (mSettings->autoSDSettings()->size() == 0)
        return;
    mRunner->startJob(mSettings, variantToPack(), true);
}

void Global::shutdownGlobal()
{
    mRepackEnabled = false;
    mScanWatcher->disconnect(this);
    mRunner->shutdown(QDeadlineTimer(globalShutdownWaitMs));
}
