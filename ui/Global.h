#pragma once
// Connects one main window's project to its background packer: owns the window's runner and
// decides when the project is packed again (settings, variant, sprite editor closed, input
// files changed on disk). Despite the name there is one per window.

#include "packer/InputFileWatchState.h"
#include "packer/PackerJobProxy.h"

#include <QFutureWatcher>
#include <QObject>
#include <QSharedPointer>

class AsyncPackerJobRunner;
class PackerJobListener;
class PresentationModel;
class Settings;

class Global : public QObject
{
    Q_OBJECT
public:
    explicit Global(PresentationModel *presentationModel);
    ~Global() override;

    void addPackerListener(PackerJobListener *listener);
    // Before a listener is deleted, so the runner never calls it afterwards.
    void removePackerListener(PackerJobListener *listener);
    PackerJobProxyPtr publish(PackerJobListener *listener, bool force);
    void setRepackEnabled(bool enabled) { mRepackEnabled = enabled; }
    bool isRepackEnabled() const { return mRepackEnabled; }
    void onSettingsChanged(const QString &origin);
    // As in a window that never packed: the next rescan finds every input new and packs.
    void forgetInputFiles();

    AsyncPackerJobRunner *runner() const { return mRunner; }
    // True while a walk of the input files runs off the user-interface thread.
    bool isScanning() const { return mScanRunning; }

public slots:
    void rescanFilesAndRepackIfChanged();
    void shutdownGlobal();

private:
    void requestPreview();
    int variantToPack() const;
    void startScan();
    void scanFinished();

    PresentationModel *mPresentationModel;
    QSharedPointer<Settings> mSettings;
    InputFileWatchState mWatchState;
    bool mRepackEnabled = false;
    AsyncPackerJobRunner *mRunner;
    QFutureWatcher<InputFileWatchState::Scan> *mScanWatcher;
    bool mScanRunning = false;
    bool mScanAgain = false;
};
