#include "packer/PackerJob.h"

#include "packer/AbortJob.h"
#include "packer/AliasDetection.h"
#include "packer/JobSettings.h"
#include "packer/PackerCoreJobAdapter.h"
#include "packer/PackerJobCore.h"
#include "packer/PackerJobWriter.h"
#include "packer/SpriteOptimizerFunctions.h"
#include "exporters/DataExporterInfo.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/DurableFile.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/core/ILogListener.h"
#include "qrv_tools/core/PublishTransaction.h"
#include "qrv_tools/core/StdHash.h"
#include "qrv_tools/core/WorkerPool.h"
#include "settings/AutoSDSettings.h"
#include "settings/AutoSDSettingsList.h"
#include "settings/OutputFileNames.h"
#include "settings/SettingsBase.h"
#include "settings/SpriteSettings.h"
#include "sprites/AttachNormalMapsVisitor.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFileTreeModel.h"
#include "sprites/SpriteSource.h"
#include "sprites/VariationParameters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <cmath>
#include <algorithm>
#include <new>
#include <system_error>
#include <unordered_set>

namespace {

// Earlier versions kept the previous outputs under this suffix while publishing; a run killed
// then left them behind.
const QLatin1String LegacyBackupSuffix(".mosaicry-previous");

bool testCrashRequested()
{
    static const bool requested = qEnvironmentVariable("qrv_trigger_crash") == QLatin1String("true");
    return requested;
}

bool scaleDiffersFromOne(const QSharedPointer<VariationParameters> &variant)
{
    const double s = variant->scale();
    return std::isnan(s) || s != 1.0;
}

int maxTextureCount(const QList<PackedResult> &results)
{
    int n = 0;
    for (const PackedResult &r : results)
        n = std::max(n, int(r.textures().size()));
    return n;
}

QStringList absoluteWithoutDoubles(const QStringList &paths)
{
    QStringList out;
    std::unordered_set<QString, QtKeyHash> seen;
    for (const QString &p : paths) {
        const QString abs = QFileInfo(p).absoluteFilePath();
        if (!p.isEmpty() && seen.insert(abs).second)
            out.append(abs);
    }
    return out;
}

// An output that only survives under the old backup name is the last good one: it goes back
// in place before anything is staged. A backup beside its output is stale. An output of the run
// that is named like a backup ("a.png.mosaicry-previous" beside "a.png") is no backup.
void settleLegacyBackups(const QStringList &outputs)
{
    std::unordered_set<QString, QtKeyHash> outputFiles;
    for (const QString &path : outputs)
        outputFiles.insert(DurableFile::identity(path));
    for (const QString &path : outputs) {
        const QString backup = path + LegacyBackupSuffix;
        if (!QFileInfo(backup).isFile() || QFileInfo(backup).isSymLink()
            || outputFiles.count(DurableFile::identity(backup)))
            continue;
        if (!QFileInfo::exists(path))
            QFile::rename(backup, path);
        else
            QFile::remove(backup);
    }
}

bool isDeviceOrPipe(const QString &path)
{
    return DurableFile::isSpecialNode(DurableFile::resolveLinks(path));
}

} // namespace

PackerJob::PackerJob(IAbortCheck *abortCheck, int requestedVariant, int mode,
                     const QSharedPointer<SettingsBase> &settings, bool forceRescan)
    : mAbortCheck(abortCheck)
    , mForceRescan(forceRescan)
    , mMode(mode)
    , mSettings(settings)
    , mRequestedVariant(requestedVariant)
{
    try {
        mExporter = PackerJobWriter::create(settings->dataFormat());
    } catch (const Error &e) {
        mExporterError = e.fullMessage();
    }
    if (mExporter)
        mExporter->setLogListener(this);
}

PackerJob::~PackerJob() = default;

QString PackerJob::supportContact()
{
    return QStringLiteral("support@mosaicry.app");
}

void PackerJob::start(PackerCore *core)
{
    try {
        mCoreAdapter = std::make_unique<PackerCoreJobAdapter>(core);
    } catch (const std::bad_alloc &) {
        endWithoutQueue(outOfMemoryMessage(StateUpdateSpriteList));
        return;
    }
    start(mCoreAdapter.get());
}

void PackerJob::start(PackerJobCore *core)
{
    mPackerCore = core;
    mVariantIndex = -1;
    mState = StateUpdateSpriteList;
    if (!tryQueueNextStep())
        endWithoutQueue(outOfMemoryMessage(StateUpdateSpriteList));
}

void PackerJob::continueAfterLoading()
{
    mState = StateCheckSprites;
    if (!tryQueueNextStep())
        endWithoutQueue(outOfMemoryMessage(StateCheckSprites));
}

void PackerJob::queueNextStep()
{
    QMetaObject::invokeMethod(this, "nextStep", Qt::QueuedConnection);
}

bool PackerJob::tryQueueNextStep()
{
    try {
        queueNextStep();
        return true;
    } catch (const std::bad_alloc &) {
        return false;
    }
}

void PackerJob::endWithoutQueue(const QString &failure)
{
    mState = StateStopped;
    if (!failure.isEmpty())
        emit error(failure);
    emit done();
}

void PackerJob::deleteJob()
{
    deleteLater();
}

void PackerJob::nextStep()
{
    if (mState == StateStopped)
        return;
    if (!mExporter && mState != StateFinal && mState != StateIdle) {
        mState = StateFinal;
        emit error(mExporterError.isEmpty() ? tr("Unknown exporter") : mExporterError);
    }
    if (mAbortCheck->abortState() != 0 && mState != StateFinal && mState != StateIdle)
        mState = mState == StateCheckOtherVariants ? StateFinal : StateFinished;
    bool requeue = true;
    const State running = State(mState);
    // Whatever a step throws ends the job, and the end must be queued even when the step had
    // already stopped the queue (loading stops it before the model goes out): a job that
    // ended without its done signal leaves its owner waiting for ever.
    bool failed = false;
    QString failure;
    try {
        // A test hook for the crash reporting; the error takes the ordinary error path.
        if (mState != StateFinal && testCrashRequested() && mSettings->shapePadding() == 42) {
            qWarning("throwing test exception!");
            throw Error(QStringLiteral("Test exception!"));
        }
        runState(requeue);
    } catch (const OutOfMemoryError &e) {
        failed = true;
        if (!publishedOrEnding(running))
            failure = outOfMemoryMessage(running, e.file());
    } catch (const ThreadStartError &e) {
        failed = true;
        failure = e.message();
    } catch (const Error &e) {
        failed = true;
        // A preview ends by abort only when a newer one replaced it or the program closes.
        if (mMode != Preview || mAbortCheck->abortState() == 0)
            failure = e.fullMessage();
    } catch (const std::bad_alloc &) {
        failed = true;
        if (!publishedOrEnding(running))
            failure = outOfMemoryMessage(running);
    } catch (const std::system_error &e) {
        failed = true;
        if (e.code() == std::errc::resource_unavailable_try_again)
            failure = ThreadStartError(e).message();
        else
            failure = tr("Caught unknown exception - please report to ") + supportContact();
    } catch (...) {
        failed = true;
        failure = tr("Caught unknown exception - please report to ") + supportContact();
    }
    if (failed) {
        mState = StateFinal;
        requeue = true;
    }
    if (requeue && !tryQueueNextStep()) {
        // A step that did its work and left only the end to do did not fail.
        if (failure.isEmpty() && mState != StateFinal)
            failure = outOfMemoryMessage(running);
        endWithoutQueue(failure);
        return;
    }
    if (!failure.isEmpty())
        emit error(failure);
}

bool PackerJob::publishedOrEnding(State state) const
{
    // Memory that ran out after the publish put its outputs in place, or while the job only
    // reports its end, changes nothing the run did: the end is reported again, without an error.
    return mPublished || state == StateFinal;
}

QString PackerJob::outOfMemoryMessage(State state, const QString &file)
{
    // The file is named so that the user sees which one it was and does not take it for broken.
    if (!file.isNull())
        //: %1 is the path of a sprite file
        return tr("Out of memory while loading %1.").arg(file);
    switch (state) {
    case StateUpdateSpriteList:
    case StateCheckHashBeforeLoadingImages:
        return tr("Out of memory while reading the sprite folders.");
    case StateLoadImages:
    case StateCheckSprites:
        return tr("Out of memory while loading the sprites.");
    case StateOptimizeSprites:
    case StateQuickOptSprites:
        return tr("Out of memory while preparing the sprites.");
    case StateFinished:
        if (mMode == SmartPublish || mMode == ForcePublish)
            return tr("Out of memory while writing the sheets and data files.");
        return tr("Out of memory while packing the sprites.");
    default:
        return tr("Out of memory while packing the sprites.");
    }
}

void PackerJob::runState(bool &requeue)
{
    switch (mState) {
    case StateIdle:
        requeue = false;
        break;
    case StateUpdateSpriteList:
        recoverInterruptedPublish();
        updateSpriteList();
        mState = mCurrentVariant ? StateCheckHashBeforeLoadingImages : StateFinished;
        break;
    case StateCheckHashBeforeLoadingImages:
        mState = checkOutputUpToDate() ? StateLoadImages : StateFinal;
        break;
    case StateLoadImages:
        // Stopped before the model goes out: a listener in this thread may continue the job
        // from inside the notification.
        mState = StateStopped;
        requeue = false;
        loadImages();
        break;
    case StateCheckSprites:
        if (!checkSprites())
            mState = StateFinal;
        else
            mState = mSettings->forceIdenticalLayout() ? StateOptimizeAndPackAt1x : StateOptimizeSprites;
        break;
    case StateOptimizeSprites:
        optimizeSprites();
        mState = StateLayout;
        break;
    case StateOptimizeAndPackAt1x:
        optimizeAndPackAt1x();
        mState = StateQuickOptSprites;
        break;
    case StateQuickOptSprites:
        quickOptimizeSprites();
        mState = StateLayout;
        break;
    case StateLayout:
        calculateLayout();
        if (mCurrentVariant)
            mState = mSettings->forceIdenticalLayout() ? StateQuickOptSprites : StateOptimizeSprites;
        else
            mState = StateFinished;
        break;
    case StateFinished:
        // Leave the state first: whatever the work throws, the job ends next.
        mState = StateFinal;
        if (mMode == SmartPublish || mMode == ForcePublish) {
            writeOutput();
        } else if (!mResults.isEmpty() && mAbortCheck->abortState() == 0) {
            // An aborted preview has been replaced; its layout would only flicker past.
            emit newResultAvailable(mResults.constLast());
            // The other variants are packed too, after the shown one: their problems would
            // otherwise only surface when publishing. A shared layout has the same sprites.
            if (variantCount() > 1 && !mSettings->forceIdenticalLayout()) {
                mVariantProblems = OutOfMemorySafe::sizedList<QString>(variantCount());
                const int nonFitting = int(mResults.constLast().nonFittingSprites().size());
                if (nonFitting > 0 && mVariantIndex >= 0 && mVariantIndex < variantCount())
                    mVariantProblems[mVariantIndex] = tr("%n not fitting sprites", nullptr, nonFitting);
                mNextVariantToCheck = 0;
                mState = StateCheckOtherVariants;
            }
        }
        break;
    case StateCheckOtherVariants:
        if (!checkNextOtherVariant()) {
            emit variantProblems(mVariantProblems);
            mState = StateFinal;
        }
        break;
    case StateFinal:
        emit done();
        mState = StateStopped;
        requeue = false;
        break;
    default:
        requeue = false;
        break;
    }
}

int PackerJob::variantCount() const
{
    const auto &list = mSettings->autoSDSettings();
    return list ? list->size() : 0;
}

QString PackerJob::variantName(int index) const
{
    const auto &list = mSettings->autoSDSettings();
    if (!list || index < 0 || index >= list->size())
        return QString();
    return list->at(index)->extension();
}

QSharedPointer<VariationParameters> PackerJob::validateSettings()
{
    int index;
    const bool identical = mSettings->forceIdenticalLayout();
    if (mMode == SmartPublish || mMode == ForcePublish) {
        index = mVariantIndex + 1;
    } else if (identical) {
        if (mResults.isEmpty()) {
            index = 0;
        } else {
            if (mRequestedVariant == mVariantIndex)
                return {};
            index = mRequestedVariant;
        }
    } else {
        if (!mResults.isEmpty())
            return {};
        index = mRequestedVariant;
    }
    mVariantIndex = index;
    if (mVariantIndex < 0 || mVariantIndex >= variantCount())
        return {};
    if (mSettings->commonDivisorX() == 0)
        throw Error(tr("CommonDivisorX must be >= 1"));
    if (mSettings->commonDivisorY() == 0)
        throw Error(tr("CommonDivisorY must be >= 1"));
    const bool polygon = mSettings->globalSpriteSettings()->trimMode() == SpriteSettingsEnums::Polygon;
    if (polygon && identical)
        throw Error(tr("Force identical layout not supported when using polygon trimming"));
    if (polygon && mSettings->globalSpriteSettings()->tracerTolerance() < 0)
        throw Error(tr("Tracer tolerance must not be negative, is %1")
                        .arg(mSettings->globalSpriteSettings()->tracerTolerance()));
    return JobSettings::variationParameters(*mSettings, mVariantIndex);
}

void PackerJob::updateSpriteList()
{
    mCurrentVariant = validateSettings();
    mResults.clear();
    if (!mCurrentVariant)
        return;
    emit activity(2, tr("Checking for modified files"));
    mPackerCore->updateSpriteTree(this, mAbortCheck, mForceRescan, mSettings);
}

void PackerJob::loadImages()
{
    SpriteFileTreeModel *model = mPackerCore->spriteModel();
    // A publish digests every image for its smart-update key.
    model->loadImages(mAbortCheck, this, mMode != Preview);
    QStringList filters;
    const auto &list = mSettings->autoSDSettings();
    if (list) {
        for (const auto &variant : *list)
            filters.append(variant->spriteFilter());
    }
    model->applyFilters(filters);
    NormalMapOptions options;
    options.packNormalMaps = mSettings->packNormalMaps();
    options.autodetectNormalMaps = mSettings->autodetectNormalMaps();
    options.normalMapFilter = mSettings->normalMapFilter();
    options.normalMapSuffix = mSettings->normalMapSuffix();
    model->attachNormalMaps(options, mSettings->dataFormat());
    const auto *info = JobSettings::dataExporterInfo(*mSettings);
    model->detectAnimations(mSettings->dataFormat(),
                            info && info->supportsAnimations() && mSettings->autodetectAnimations());
    emit modelUpdated(model, variantCount());
}

bool PackerJob::checkSprites()
{
    SpriteFileTreeModel *model = mPackerCore->spriteModel();
    const bool hasErrors = model->logErrors(this);
    if (hasErrors && mMode != Preview)
        return false;
    if (mMode == SmartPublish) {
        if (mSmartUpdate.contentUnchanged()) {
            emit activity(1, tr("Input files have the same content, nothing to do"));
            FileTools::touchFiles(mExistingDataFiles + mExistingSheetFiles);
            return false;
        }
        mMode = ForcePublish;
    }
    mJobSprites.createSprites(model, mSettings, mPackerCore->spriteCache(), mPackerCore->preparedSprites());
    return true;
}

void PackerJob::optimizeSprites()
{
    const auto sprites = mJobSprites.updateSprites(mCurrentVariant, mAbortCheck, this);
    mPackerCore->setSprites(collectAliases(sprites, mSettings, this));
}

void PackerJob::optimizeAndPackAt1x()
{
    const auto unscaled = JobSettings::unscaledParameters(*mSettings);
    mSprites1x = mJobSprites.updateSprites(unscaled, mAbortCheck, this);
    mAliasedSprites1x = collectAliases(mSprites1x, mSettings, this);
    mPackerCore->setSprites(mAliasedSprites1x);
    mResult1x = mPackerCore->pack(mAbortCheck, this, mSettings, unscaled, mExporter->rotationDirection());
    mResult1x.applySettings(mSettings);
    mResult1x.sortSprites();
}

void PackerJob::quickOptimizeSprites()
{
    QList<QSharedPointer<Sprite>> sprites = mAliasedSprites1x;
    if (scaleDiffersFromOne(mCurrentVariant)) {
        const auto scaled = mJobSprites.scaleSprites(mSprites1x, 1.0, mCurrentVariant);
        sprites = collectAliasesFrom1x(mAliasedSprites1x, scaled, mSettings);
    }
    mPackerCore->setSprites(sprites);
}

void PackerJob::calculateLayout()
{
    const QString name = variantName(mVariantIndex);
    emit activity(2, name.isEmpty() ? tr("Calculating layout")
                                    : //: %1 is the name of a scaling variant
                                      tr("Calculating layout for %1").arg(name));
    const int rotationDirection = mExporter->rotationDirection();
    PackedResult result;
    if (mSettings->forceIdenticalLayout()) {
        result = scaleDiffersFromOne(mCurrentVariant) ? mPackerCore->scaleResult(mResult1x, mCurrentVariant)
                                                      : mResult1x;
    } else {
        result = mPackerCore->pack(mAbortCheck, this, mSettings, mCurrentVariant, rotationDirection);
    }
    result.applySettings(mSettings);
    result.setLoadErrors(mJobSprites.loadErrors());
    if (mSettings->packNormalMaps())
        mPackerCore->addNormalMapSheets(result);
    result.sortSprites();
    reportTooBigSprites(result);
    reportResult(result, name);
    mResults.append(result);
    mCurrentVariant = validateSettings();
}

bool PackerJob::checkNextOtherVariant()
{
    if (mNextVariantToCheck == mVariantIndex)
        ++mNextVariantToCheck;
    if (mNextVariantToCheck >= variantCount())
        return false;
    const int index = mNextVariantToCheck++;
    // Quiet: the log and the status line belong to the variant on screen.
    DummyLogListener quiet(false);
    try {
        const QSharedPointer<VariationParameters> variant = JobSettings::variationParameters(*mSettings, index);
        const auto sprites = mJobSprites.updateSprites(variant, mAbortCheck, &quiet);
        mPackerCore->setSprites(collectAliases(sprites, mSettings, &quiet));
        const PackedResult result =
            mPackerCore->pack(mAbortCheck, &quiet, mSettings, variant, mExporter->rotationDirection());
        const int nonFitting = int(result.nonFittingSprites().size());
        if (nonFitting > 0)
            mVariantProblems[index] = tr("%n not fitting sprites", nullptr, nonFitting);
    } catch (const AbortException &) {
        throw;
    } catch (const Error &e) {
        mVariantProblems[index] = e.fullMessage();
    }
    return true;
}

bool PackerJob::checkOutputUpToDate()
{
    if (mMode == Preview)
        return true;
    mSmartUpdate.createNewHash(mSettings, mPackerCore->spriteModel());
    mExistingDataFiles = mExporter->existingDataFiles(mSettings);
    mExistingSheetFiles = mExporter->outputFiles(mSettings);
    mExistingSingleSheetOutputs = mExporter->findDataFiles(mSettings, 0) + mExporter->findSheetFiles(mSettings, 0);
    mExistingNumberedOutputs = mExporter->findDataFiles(mSettings, 1) + mExporter->findSheetFiles(mSettings, 1);
    mExistingLaterNumberedOutputs.clear();
    if (!mExistingSingleSheetOutputs.isEmpty() && mExistingNumberedOutputs.isEmpty())
        mExistingLaterNumberedOutputs = mExporter->findDataFiles(mSettings, 2) + mExporter->findSheetFiles(mSettings, 2);
    if (mMode == SmartPublish) {
        mSmartUpdate.loadPublishedHash(mExistingDataFiles, mExistingDataFiles + mExistingSheetFiles);
        switch (mSmartUpdate.compareSettings()) {
        case SmartUpdateCheck::SettingsChanged:
            mMode = ForcePublish;
            return true;
        case SmartUpdateCheck::OutputsNewer:
            emit activity(1, tr("Output files are newer than the input files, nothing to do"));
            return false;
        default:
            return true;
        }
    }
    return true;
}

void PackerJob::writeOutput()
{
    // Nothing is touched for an aborted publish: the last one stays as it was.
    if (mAbortCheck->abortState() != 0)
        throw AbortException();
    if (!mExporter)
        throw Error(tr("Unknown exporter %1").arg(mSettings->dataFormat()));
    qsizetype nonFitting = 0;
    for (const PackedResult &r : std::as_const(mResults))
        nonFitting += r.nonFittingSprites().size();
    if (nonFitting != 0)
        throw Error(tr("%n sprites cannot be packed on sprite sheet", nullptr, int(nonFitting)));
    bool allEmpty = true;
    for (const PackedResult &r : std::as_const(mResults))
        allEmpty = allEmpty && r.isEmpty();
    if (allEmpty)
        throw Error(tr("No sprite sheet written"));
    mExporter->formatHints(mSettings);
    const QList<PlannedOutput> planned = mExporter->filesToWrite(mSettings, mResults);
    QStringList files;
    for (const PlannedOutput &output : planned) {
        if (output.path.isEmpty())
            throw Error(tr("No file name set."));
        files.append(output.path);
    }
    // Before anything is written: one output written over another is lost without a word, and
    // so is one that the journal is written over and deleted as.
    const QString journal = publishJournalPath(*mSettings);
    OutputClashCheck::refuse(planned,
                             mOutputNamer ? mOutputNamer
                                          : OutputClashCheck::fieldNames(JobSettings::dataExporterInfo(*mSettings)),
                             OutputClashCheck::journal(journal) + mSideFiles);
    reportChangedFileNames(files);

    settleLegacyBackups(absoluteWithoutDoubles(files + mExistingSheetFiles + mExistingDataFiles));
    // Every write of the exporter is staged; the old outputs stay complete at their names until
    // all new ones are on disk, and a failure or abort drops the staged files.
    PublishTransaction transaction(journal);
    transaction.open(files);
    mExporter->setSmartUpdateKey(mSmartUpdate.markerTextFor(files));
    mExporter->exportResult(mSettings, mResults, mAbortCheck);
    if (mAbortCheck->abortState() != 0)
        throw AbortException();
    transaction.commit(mExistingSheetFiles + mExistingDataFiles, this);
    mPublished = true;
}

QString PackerJob::publishJournalPath(const SettingsBase &settings)
{
    // A device or pipe is written into, never renamed, and a device folder (/dev) is no place to
    // make a file: the journal goes beside the first output that is a file elsewhere, or nowhere.
    // Taken from the settings alone, so the next run finds it before it knows what it will write.
    QString name;
    for (const QString &candidate : JobSettings::outputFileNameTemplates(settings)) {
        if (!candidate.isEmpty() && !isInDeviceFolder(candidate) && !isDeviceOrPipe(candidate)) {
            name = candidate;
            break;
        }
    }
    if (name.isEmpty())
        return QString();
    const QString absolute = QDir::cleanPath(QFileInfo(name).absoluteFilePath());
    const qsizetype nameStart = absolute.lastIndexOf(QLatin1Char('/')) + 1;
    // A placeholder in a folder name ("out/{v}/sheet.png"): the journal goes into the first
    // folder without one, named after the rest of the path.
    const qsizetype placeholder = absolute.indexOf(QLatin1Char('{'));
    const qsizetype cut = placeholder >= 0 && placeholder < nameStart
                              ? absolute.lastIndexOf(QLatin1Char('/'), placeholder)
                              : nameStart - 1;
    // One journal for all sheets and variants, so its name holds no placeholder: "a{n}.png" and
    // "a-{v}.png" journal as "a.png".
    QStringList parts;
    for (const QString &part : absolute.mid(cut + 1).split(QLatin1Char('/'))) {
        const QString bare = withoutPlaceholders(part);
        if (!bare.isEmpty())
            parts.append(bare);
    }
    return absolute.left(cut + 1) + parts.join(QLatin1Char('_')) + PublishTransaction::journalSuffix();
}

void PackerJob::recoverInterruptedPublish()
{
    const QString journal = publishJournalPath(*mSettings);
    if (journal.isEmpty())
        return;
    try {
        if (PublishTransaction::recover(journal))
            emit activity(1, tr("Recovered the outputs of an interrupted publish"));
    } catch (const Error &e) {
        // The journal stays; the next publish tries again before it stages anything.
        emit warning(e.fullMessage());
    }
}

void PackerJob::reportChangedFileNames(const QStringList &files)
{
    const QString nameTemplate = JobSettings::textureFileNameTemplate(*mSettings);
    if (nameTemplate.contains(QLatin1String("{n}")) || nameTemplate.contains(QLatin1String("{n1}")))
        return;
    // Standard sets: the job runs on the editor's worker thread, and Qt's hash grows inside
    // functions that may not throw.
    std::unordered_set<QString, QtKeyHash> written;
    for (const QString &f : files)
        written.insert(QFileInfo(f).absoluteFilePath());
    const QStringList candidates = maxTextureCount(mResults) > 1
                                       ? mExistingSingleSheetOutputs + mExistingLaterNumberedOutputs
                                       : mExistingNumberedOutputs;
    std::unordered_set<QString, QtKeyHash> known;
    // Walked as a constant: a sum with one side empty shares the other, and walking it changeable
    // would copy it unchecked.
    const QStringList existing = mExistingSheetFiles + mExistingDataFiles;
    for (const QString &f : existing)
        known.insert(QFileInfo(f).absoluteFilePath());
    QStringList stale;
    for (const QString &c : candidates) {
        const QString abs = QFileInfo(c).absoluteFilePath();
        // A device or pipe is never deleted, so it is no sheet file left behind.
        if (known.count(abs) && !written.count(abs) && !stale.contains(abs) && !isDeviceOrPipe(abs))
            stale.append(abs);
    }
    if (stale.isEmpty())
        return;
    const QString projectFile = JobSettings::projectFileName(*mSettings);
    const QDir base = projectFile.isEmpty() ? QDir::current() : QFileInfo(projectFile).absoluteDir();
    QStringList items;
    for (int i = 0; i < stale.size() && i < 4; ++i)
        items.append(QLatin1Char('"') + base.relativeFilePath(stale.at(i)) + QLatin1Char('"'));
    QString joined = items.join(QLatin1String(", "));
    if (stale.size() > 4)
        //: Ends a shortened list of file names: %n names are not shown
        joined += QLatin1Char(' ') + tr("and %n more", nullptr, int(stale.size() - 4));
    emit warning(tr("Sprite sheet file names changed: %1 no longer written.\nCheck the new output file names and "
                    "update any code, scenes or scripts referencing the old ones.")
                     .arg(joined));
}

void PackerJob::reportTooBigSprites(PackedResult result)
{
    const QList<PackedSprite> nonFitting = result.nonFittingSprites();
    if (nonFitting.isEmpty())
        return;
    const auto params = result.variationParameters();
    const QSize maxSize = params->maxTextureSize();
    const int e = params->extrude();
    const int b = params->borderPadding();
    const int s = params->shapePadding();
    QList<QSize> sizes;
    sizes.reserve(nonFitting.size());
    for (const PackedSprite &p : nonFitting)
        sizes.append(p.sprite() ? p.sprite()->image().size() : QSize(0, 0));
    const QSize needed = textureSizeForOversizedSprites(sizes, maxSize, b);
    result.setRequiredSize(needed);

    auto spriteLine = [e](const PackedSprite &p, const QSize &size) {
        const QString name = p.source() ? p.source()->fullName() : QString();
        return QStringLiteral("  - %1 (%2x%3)").arg(name).arg(size.width() - 2 * e).arg(size.height() - 2 * e);
    };
    bool anyTooBig = false;
    QList<int> noSpace;
    for (int i = 0; i < nonFitting.size(); ++i) {
        if (spriteTooBigForTexture(sizes.at(i), maxSize, b)) {
            if (!anyTooBig)
                //: %1x%2 is the texture size in pixels; %3 and %4 are numbers of pixels
                emit error(tr("Some sprites are too big for a texture %1x%2, extrude %3, border padding %4:")
                               .arg(maxSize.width())
                               .arg(maxSize.height())
                               .arg(e)
                               .arg(b));
            anyTooBig = true;
            emit error(spriteLine(nonFitting.at(i), sizes.at(i)));
        } else {
            noSpace.append(i);
        }
    }
    if (anyTooBig) {
        emit error(tr("Ways to fix this:"));
        emit error(tr("  - increase texture size, minimum %1x%2").arg(needed.width()).arg(needed.height()));
        if (b != 0)
            emit error(tr("  - decrease border padding, currently %1").arg(b));
        if (e != 0)
            emit error(tr("  - decrease extrude, currently %1").arg(e));
    }
    if (!noSpace.isEmpty()) {
        emit error(tr("No space left to pack the following sprites:"));
        for (int i : std::as_const(noSpace))
            emit error(spriteLine(nonFitting.at(i), sizes.at(i)));
        emit error(tr("Ways to fix this:"));
        emit error(tr("  - increase texture size, currently %1x%2").arg(maxSize.width()).arg(maxSize.height()));
        emit error(tr("  - reduce number of sprites"));
        emit error(tr("  - enable multipack"));
        if (b != 0)
            emit error(tr("  - decrease border padding, currently %1").arg(b));
        if (s != 0)
            emit error(tr("  - decrease shape padding, currently %1").arg(s));
        if (e != 0)
            emit error(tr("  - decrease extrude, currently %1").arg(e));
    }
}

void PackerJob::reportResult(const PackedResult &result, const QString &variantName)
{
    const QList<PackedTexture> textures = result.textures();
    const bool variantForm = JobSettings::hasScalingVariants(*mSettings);
    if (textures.size() == 1) {
        const QSize size = textures.first().size();
        if (variantForm)
            //: %3 is the name of a scaling variant, %1x%2 the sheet size in pixels
            emit activity(1, tr("Resulting sprite sheet for variant '%3' is %1x%2")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(variantName));
        else
            emit activity(1, tr("Resulting sprite sheet is %1x%2").arg(size.width()).arg(size.height()));
    } else if (textures.size() > 1) {
        //: %1 is the name of a scaling variant; a list of sheet sizes follows
        emit activity(1, variantForm ? tr("Resulting sprite sheets for variant '%1':").arg(variantName)
                                     : tr("Resulting sprite sheets:"));
        for (const PackedTexture &t : textures)
            emit activity(1, QStringLiteral("   %1x%2").arg(t.size().width()).arg(t.size().height()));
    } else {
        emit activity(1, variantForm ? tr("Resulting sprite sheet for variant '%1' is empty").arg(variantName)
                                     : tr("Resulting sprite sheet is empty"));
    }
}
