#pragma once
// One pack or publish run of a project as a queued state machine: each step runs in its own
// turn of the owning thread's event loop, so aborts, deletions and other events get through
// between steps. A preview hands the layout of one variant to its listeners; a publish writes
// the sheets and data files, skipping the work when the smart-update marker shows nothing
// changed, and never loses the last good publish to a failed or aborted one.

#include "packer/OutputClashCheck.h"
#include "packer/PackerJobSprites.h"
#include "packer/SmartUpdateCheck.h"
#include "qrv_tools/core/ILogListener.h"
#include "sprites/PackedResult.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>

#include <memory>

class IAbortCheck;
class PackerCore;
class PackerJobCore;
class PackerJobWriter;
class SettingsBase;
class Sprite;
class SpriteFileTreeModel;
class VariationParameters;

class PackerJob : public QObject, public ILogListener
{
    Q_OBJECT
public:
    enum State {
        StateIdle,
        StateUpdateSpriteList,
        StateCheckHashBeforeLoadingImages,
        StateLoadImages,
        StateCheckSprites,
        StateOptimizeSprites,
        StateOptimizeAndPackAt1x,
        StateQuickOptSprites,
        StateLayout,
        StateFinished,
        StateCheckOtherVariants,
        StateFinal,
        StateStopped
    };
    Q_ENUM(State)
    enum Mode { Preview = 0, SmartPublish = 1, ForcePublish = 2 };
    Q_ENUM(Mode)

    PackerJob(IAbortCheck *abortCheck, int requestedVariant, int mode, const QSharedPointer<SettingsBase> &settings,
              bool forceRescan);
    ~PackerJob() override;

    void start(PackerCore *core);
    void start(PackerJobCore *core);
    void continueAfterLoading();

    // How an error names the setting behind an output when two outputs lead to one file: the
    // editor's field labels unless set (the console names its options).
    void setOutputNamer(const OutputClashCheck::Namer &namer) { mOutputNamer = namer; }
    // Files the program writes besides, which no output may name (the console's log file).
    void setSideFiles(const QList<OutputClashCheck::SideFile> &files) { mSideFiles = files; }

    int state() const { return mState; }
    int mode() const { return mMode; }
    QList<PackedResult> results() const { return mResults; }

    // The reports of one variant's layout; public so the report texts can be checked alone.
    void reportTooBigSprites(PackedResult result);
    void reportResult(const PackedResult &result, const QString &variantName);

    static QString supportContact();
    // Where a publish of these settings keeps its journal: beside the first sheet's name, in the
    // first folder of it that holds no placeholder; when the sheet is a device or pipe, beside
    // the data file, else beside the first other output that is a file. Empty when every
    // output is a device or pipe.
    static QString publishJournalPath(const SettingsBase &settings);

signals:
    void modelUpdated(SpriteFileTreeModel *model, int numVariants);
    void newResultAvailable(PackedResult result);
    // After a preview's result: per scaling variant, what keeps it from publishing (empty when
    // nothing does, or when the variant was not checked).
    void variantProblems(const QStringList &problems);
    // What collaborators report to the job as its log listener goes out as these signals.
    void activity(int level, const QString &message) override;
    void info(const QString &message) override;
    void warning(const QString &message) override;
    void error(const QString &message) override;
    void done();

private slots:
    void nextStep();
    void deleteJob();

private:
    void queueNextStep();
    // Queues the next step; false when the queue had no room for it.
    bool tryQueueNextStep();
    // Ends the job in this call, with failure as its error unless empty: the next step could
    // not be queued, and a job that never ended would leave its owner waiting for ever.
    void endWithoutQueue(const QString &failure);
    void runState(bool &requeue);
    // The error of a step that ran out of memory, naming what the step was doing, or the file it
    // was reading when the error names one.
    QString outOfMemoryMessage(State state, const QString &file = QString());
    // Running out of memory in the step is no failure of the run.
    bool publishedOrEnding(State state) const;
    QSharedPointer<VariationParameters> validateSettings();
    void updateSpriteList();
    bool checkOutputUpToDate();
    void loadImages();
    bool checkSprites();
    void optimizeSprites();
    void optimizeAndPackAt1x();
    void quickOptimizeSprites();
    void calculateLayout();
    bool checkNextOtherVariant();
    void writeOutput();
    // Finishes or rolls back a publish of these outputs that was killed; reports, never throws.
    void recoverInterruptedPublish();
    void reportChangedFileNames(const QStringList &files);
    int variantCount() const;
    QString variantName(int index) const;

    IAbortCheck *mAbortCheck;
    PackerJobCore *mPackerCore = nullptr;
    std::unique_ptr<PackerJobCore> mCoreAdapter;
    bool mForceRescan;
    int mMode;
    int mState = StateIdle;
    QSharedPointer<SettingsBase> mSettings;
    QSharedPointer<VariationParameters> mCurrentVariant;
    int mVariantIndex = -1;
    int mRequestedVariant;
    QList<PackedResult> mResults;
    QSharedPointer<PackerJobWriter> mExporter;
    // Why a known format has no writer; empty when it has one or the format is unknown.
    QString mExporterError;
    QStringList mExistingDataFiles;
    QStringList mExistingSheetFiles;
    QStringList mExistingSingleSheetOutputs;
    QStringList mExistingNumberedOutputs;
    QStringList mExistingLaterNumberedOutputs;
    SmartUpdateCheck mSmartUpdate;
    // The outputs of this publish are in place.
    bool mPublished = false;
    PackerJobSprites mJobSprites;
    QList<QSharedPointer<Sprite>> mSprites1x;
    QList<QSharedPointer<Sprite>> mAliasedSprites1x;
    PackedResult mResult1x;
    QStringList mVariantProblems;
    int mNextVariantToCheck = 0;
    OutputClashCheck::Namer mOutputNamer;
    QList<OutputClashCheck::SideFile> mSideFiles;
};
