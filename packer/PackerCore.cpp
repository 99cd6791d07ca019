/*
 * Turns the sprites given by setSprites and the run's settings into a PackedResult. pack() picks a
 * route: manual multipack groups sprites by sheet name, Polygon and Grid pack one trial at the
 * largest sheet, auto multipack splits one trial's sheets and searches each one again, and
 * anything else searches candidate sheet sizes and then shrinks free space, with sheet shapes
 * tried alongside where they apply. Every layout comes from packTrial, which shares mLayoutCache
 * across threads and keeps two threads from packing the same key at once. The trial, sheet and
 * shape pools keep these searches apart, and finalizeResult then links each placed sprite to the
 * current Sprite objects.
 */
#include "packer/PackerCore.h"

#include "packer/AbortJob.h"
#include "packer/Algorithm.h"
#include "packer/AlgorithmParameter.h"
#include "packer/AlgorithmRegistry.h"
#include "packer/LayoutCacheKey.h"
#include "packer/LayoutTransfer.h"
#include "packer/SheetSizeCandidates.h"
#include "packer/SpriteSorting.h"
#include "packer/TextureSizeConstraints.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FaultInjection.h"
#include "qrv_tools/core/ILogListener.h"
#include "qrv_tools/core/MakeShared.h"
#include "qrv_tools/core/OrderedBlockingMap.h"
#include "qrv_tools/core/ProcessLimits.h"
#include "settings/AlgorithmSettings.h"
#include "settings/SettingsBase.h"
#include "settings/SpriteSheetMap.h"
#include "settings/StringList.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"
#include "sprites/VariationParameters.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <exception>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

// A null abortCheck never aborts; any nonzero abort state ends the search by throwing.
void checkAbort(IAbortCheck *abortCheck)
{
    if (abortCheck && abortCheck->abortState() != 0)
        throw AbortException();
}

// An index outside the variant list, such as -1 or one equal to its size, gives an empty
// extension.
QString variantExtension(const SettingsBase &settings, int variantIndex)
{
    if (variantIndex < 0 || variantIndex >= settings.autoSDSettings()->size())
        return QString();
    return settings.autoSDSettings()->at(variantIndex)->extension();
}

QStringList toStringList(const StringList &list)
{
    QStringList strings;
    strings.reserve(qsizetype(list.size()));
    for (const QString &string : list)
        strings.append(string);
    return strings;
}

// Gives the free-area ratio below which shrink stops early: Fast stops once under 20% of the sheet
// is free and Good once under 2%. With 0.0, a ratio of zero or more never ends shrink's loop, so
// only the loop's own exits stop it.
float freeAreaTolerance(int freeSizeMode)
{
    switch (freeSizeMode) {
    case AlgorithmSettingsEnums::Fast:
        return 0.2f;
    case AlgorithmSettingsEnums::Good:
        return 0.02f;
    default:
        return 0.0f;
    }
}

// Keeps the reports of a search that runs on another thread, to be passed on in order by the
// thread that owns the job's listener.
class DeferredLogListener : public ILogListener
{
public:
    // The kind codes 0 to 3 stand for activity, info, warning and error; only activity keeps a
    // level.
    void activity(int level, const QString &text) override { mEntries.append({0, level, text}); }
    void info(const QString &text) override { mEntries.append({1, 0, text}); }
    void warning(const QString &text) override { mEntries.append({2, 0, text}); }
    void error(const QString &text) override { mEntries.append({3, 0, text}); }

    // Replays the entries in the order they were recorded, so reports from several searches stay
    // grouped by search. A null listener drops them.
    void replay(ILogListener *listener) const
    {
        if (!listener)
            return;
        for (const Entry &e : mEntries) {
            switch (e.kind) {
            case 0: listener->activity(e.level, e.text); break;
            case 1: listener->info(e.text); break;
            case 2: listener->warning(e.text); break;
            default: listener->error(e.text); break;
            }
        }
    }

private:
    struct Entry
    {
        int kind;
        int level;
        QString text;
    };
    QList<Entry> mEntries;
};

// One free-space trial carried to a worker thread.
struct PackJob
{
    // With 0 the width shrinks first and the height second; any other value reverses the order.
    int shrinkHeightFirst = 0;
    IAbortCheck *abortCheck = nullptr;
    // Points at a silent listener: a trial on a pool thread must not report to the job's listener.
    ILogListener *listener = nullptr;
    const Algorithm *algorithm = nullptr;
    AlgorithmParameter parameter;
    PackedResult startResult;
    float freeAreaTolerance = 0.0f;
    // Not owned; the core must outlive the job.
    PackerCore *core = nullptr;
};

// No exception may leave a pool thread: an Error (an abort included) ends the trial with an
// empty result, which loses against the search's own; a thread or memory that could not be had,
// and anything else, is raised by the search's thread once both trials are done, as it was
// thrown, so the run names it.
struct PackJobOutcome
{
    // Empty whenever the trial threw, so it never wins the comparison in optimizeFreeSpace.
    PackedResult result;
    // Null on success and after an ordinary Error, abort included; set for failures that the
    // search's thread rethrows.
    std::exception_ptr failure;
};

// Runs both shrinks in sequence, and the second starts from the first one's result, so the two
// orders can end on different sizes.
PackJobOutcome runPackJob(const PackJob &job)
{
    PackJobOutcome outcome;
    try {
        if (job.shrinkHeightFirst == 0) {
            const PackedResult first = job.core->shrinkWidth(job.abortCheck, job.listener, job.algorithm,
                                                             job.parameter, job.startResult, job.freeAreaTolerance);
            outcome.result = job.core->shrinkHeight(job.abortCheck, job.listener, job.algorithm, job.parameter, first,
                                                    job.freeAreaTolerance);
        } else {
            const PackedResult first = job.core->shrinkHeight(job.abortCheck, job.listener, job.algorithm,
                                                              job.parameter, job.startResult, job.freeAreaTolerance);
            outcome.result = job.core->shrinkWidth(job.abortCheck, job.listener, job.algorithm, job.parameter, first,
                                                   job.freeAreaTolerance);
        }
    } catch (const ThreadStartError &) {
        outcome.result = PackedResult();
        outcome.failure = std::current_exception();
    } catch (const OutOfMemoryError &) {
        outcome.result = PackedResult();
        outcome.failure = std::current_exception();
    } catch (const Error &) {
        outcome.result = PackedResult();
    } catch (const std::bad_alloc &) {
        outcome.result = PackedResult();
        outcome.failure = std::current_exception();
    } catch (const std::exception &e) {
        outcome.result = PackedResult();
        outcome.failure = std::make_exception_ptr(
            Error(PackerCore::tr("Optimizing free space failed: %1").arg(QString::fromLocal8Bit(e.what()))));
    } catch (...) {
        outcome.result = PackedResult();
        outcome.failure = std::make_exception_ptr(Error(PackerCore::tr("Optimizing free space failed with an unknown error.")));
    }
    return outcome;
}

} // namespace

// Orders sizes by width plus height, summed in 64 bits so large sides cannot overflow, and then by
// width. For example, 256x512 (768) comes before 512x512 (1024), and 256x512 comes before 512x256.
// Sizes with the same width and height compare equal, so stable_sort leaves them in their given
// order.
bool compareCandidateSizes(const QSize &a, const QSize &b)
{
    const qint64 sumA = qint64(a.width()) + a.height();
    const qint64 sumB = qint64(b.width()) + b.height();
    if (sumA != sumB)
        return sumA < sumB;
    return a.width() < b.width();
}

PackerCore::PackerCore(QObject *parent)
    : QObject(parent)
{
    // Each pool is capped at the same worker count; their threads serve different searches, so one
    // search cannot starve another.
    mTrialPool.setMaxThreadCount(ProcessLimits::workerThreads());
    mSheetPool.setMaxThreadCount(ProcessLimits::workerThreads());
    mShapePool.setMaxThreadCount(ProcessLimits::workerThreads());
}

// Packs every size in parallel, only so that the caller's later packTrial of each size finds it in
// mLayoutCache. With fewer than two sizes there is nothing to run side by side, so nothing is
// done. The lambda captures silent and abortCheck by reference, so the map must have finished
// before this function returns.
void PackerCore::prefetchTrials(IAbortCheck *abortCheck, const Algorithm *algorithm,
                                const AlgorithmParameter &parameter, const QList<QSize> &sizes)
{
    if (sizes.size() < 2)
        return;
    // Reports of guessed trials would repeat those of the trials the caller actually makes.
    DummyLogListener silent(false);
    QList<AlgorithmParameter> trials;
    for (const QSize &size : sizes) {
        AlgorithmParameter trial = parameter;
        trial.setTextureSize(size);
        trials.append(trial);
    }
    orderedBlockingMap(&mTrialPool, trials, [&](const AlgorithmParameter &trial) {
        try {
            packTrial(abortCheck, algorithm, trial, &silent);
        } catch (...) {
            // the caller's own trial of this size raises it again
        }
    });
}

PackerCore::~PackerCore() = default;

void PackerCore::setSprites(const QList<QSharedPointer<Sprite>> &sprites)
{
    mSprites = sprites;
}

// Applies the scan options before the sheet names and the per-sheet updates, so every sheet is
// scanned under the current ignore and replace lists.
void PackerCore::updateSpriteTree(ILogListener *listener, IAbortCheck *abortCheck, bool forceRescan,
                                  const QSharedPointer<SettingsBase> &settings)
{
    mSpriteModel.setScanOptions(toStringList(*settings->ignoreFileList()), toStringList(*settings->replaceList()),
                                settings->prependSmartFolderName());
    const SpriteSheetMapPtr fileLists = settings->fileLists();
    const QStringList sheetNames = QStringList(fileLists->keys());
    mSpriteModel.setSheetNames(sheetNames);
    for (const QString &name : sheetNames) {
        // Reached once per sheet, so an injected fault can stop the scan between sheets.
        FaultInjection::reach("folders");
        QStringList files;
        for (const GFileName &file : *fileLists->value(name)->files())
            files.append(file.path());
        mSpriteModel.update(listener, abortCheck, forceRescan, files, name);
    }
}

// Manual multipack is tested first, so it wins over Polygon and Grid; packManualMultipack then
// picks the single trial for those algorithms itself. With no sprites, the result carries only the
// variation: no packing, no finalizing and no reported duration.
PackedResult PackerCore::pack(IAbortCheck *abortCheck, ILogListener *listener,
                              const QSharedPointer<SettingsBase> &settings,
                              const QSharedPointer<VariationParameters> &variation, int rotationDirection)
{
    // A monotonic clock: a wall-clock step during packing must not give a negative duration.
    QElapsedTimer timer;
    timer.start();
    if (mSprites.isEmpty()) {
        PackedResult empty;
        empty.setVariationParameters(variation);
        return empty;
    }

    AlgorithmParameter parameter = createAlgorithmParameter(settings, variation, mSprites, rotationDirection);
    // Lets the algorithm spread its own work over the trial pool.
    parameter.setWorkerPool(&mTrialPool);
    const int algorithm = parameter.algorithm();
    PackedResult result;
    if (parameter.multiPack() == SettingsBaseEnums::MultiPackManual)
        result = packManualMultipack(abortCheck, listener, parameter);
    else if (algorithm == AlgorithmSettingsEnums::Polygon || algorithm == AlgorithmSettingsEnums::Grid)
        result = packSingleTrial(abortCheck, listener, parameter);
    else if (parameter.multiPack() == SettingsBaseEnums::MultiPackAuto)
        result = packAutoMultipack(abortCheck, listener, parameter);
    else
        result = searchBestSize(abortCheck, listener, parameter);

    // Sheets other than manual ones take the variant's extension as their name; an out-of-range
    // variant gives them an empty name.
    result = finalizeResult(result, rotationDirection, variantExtension(*settings, variation->variantIndex()));
    result.setVariationParameters(variation);
    if (listener)
        listener->activity(100, tr("Packing duration: %1ms").arg(timer.elapsed()));
    return result;
}

// Works on a clone, so the cached result passed in is left unchanged. Each placed sprite is linked
// by node id to the Sprite in mSprites, given its sheet's size and the rotation direction, and has
// its UVs recomputed. Non-fitting sprites, per sheet and overall, are reset to the origin, and the
// animations come from the sprite model.
PackedResult PackerCore::finalizeResult(const PackedResult &source, int rotationDirection,
                                        const QString &variantExtension)
{
    PackedResult result = source.clone();
    const SpritesById spritesById = indexSpritesById(mSprites);
    // Named copies: looping over a returned list itself would detach it, an allocation Qt does
    // not check. The elements share their data, so the edits reach the result.
    const QList<PackedTexture> resultSheets = result.textures();
    for (PackedTexture texture : resultSheets) {
        const QList<PackedSprite> placed = texture.sprites();
        for (PackedSprite sprite : placed) {
            sprite.setSprite(spriteWithId(spritesById, sprite.source()->nodeId()));
            sprite.setTextureSize(texture.size());
            sprite.syncAliases();
            sprite.setRotationDirection(rotationDirection);
            sprite.updateVerticesUV();
        }
        // Manual sheets keep the name of their sheet list: the writers name their files after it.
        if (result.multiPackMode() != SettingsBaseEnums::MultiPackManual)
            texture.setName(variantExtension);
        QList<PackedSprite> nonFitting = texture.nonFittingSprites();
        resetNonFittingSprites(nonFitting, rotationDirection, spritesById);
        texture.setNonFittingSprites(nonFitting);
    }
    QList<PackedSprite> nonFitting = result.nonFittingSprites();
    resetNonFittingSprites(nonFitting, rotationDirection, spritesById);
    result.setNonFittingSprites(nonFitting);
    result.setAnimations(mSpriteModel.animations());
    return result;
}

// Detaching first pays for the list copy where a failed allocation is checked, ahead of the
// non-const loop. Each sprite goes back to rotation 0 at (0, 0), and syncAliases follows each of
// these changes. A sprite with no source gets a null Sprite. The list ends sorted by sheet and
// then by name.
void PackerCore::resetNonFittingSprites(QList<PackedSprite> &sprites, int rotationDirection,
                                        const SpritesById &spritesById) const
{
    OutOfMemorySafe::detachList(sprites);
    for (PackedSprite &sprite : sprites) {
        const QSharedPointer<SpriteSource> source = sprite.source();
        sprite.setSprite(source ? spriteWithId(spritesById, source->nodeId()) : QSharedPointer<Sprite>());
        sprite.setRotationDirection(rotationDirection);
        sprite.setRotation(0);
        sprite.syncAliases();
        sprite.setPosition(0, 0);
        sprite.syncAliases();
        sprite.updateVerticesUV();
    }
    sortBySheetThenName(sprites);
}

// Normal map sheets are appended after the image sheets, and the normal map pass's non-fitting
// sprites are added to those already listed.
void PackerCore::addNormalMapTextures(PackedResult &result) const
{
    const PackedResult normalMaps = createNormalMapResult(result);
    const QList<PackedTexture> normalMapsSheets = normalMaps.textures();
    for (PackedTexture texture : normalMapsSheets) {
        texture.setNormalMap();
        result.addNormalMapTexture(texture);
    }
    result.setNonFittingSprites(result.nonFittingSprites() + normalMaps.nonFittingSprites());
}

PackedResult PackerCore::scaledResult(const PackedResult &result,
                                      const QSharedPointer<VariationParameters> &variation) const
{
    // Indexes the current mSprites, so setSprites must already hold the sprites the result was
    // packed from.
    return createScaledResult(indexSpritesById(mSprites), result, variation);
}

// Reports only the first sheet's size; with no sheets or no listener it reports nothing.
void PackerCore::reportBestResult(ILogListener *listener, const PackedResult &result)
{
    const QList<PackedTexture> textures = result.textures();
    if (textures.isEmpty() || !listener)
        return;
    const QSize size = textures.first().size();
    listener->activity(2, tr("Best result: %1x%2. Optimizing...").arg(size.width()).arg(size.height()));
}

// Without sheet shapes this is the plain candidate search. Otherwise the shape search runs on
// mShapePool while this thread does the candidate and free-space searches. The shape task reads
// parameter by reference, and the calls here take copies, so parameter stays unchanged while both
// run.
PackedResult PackerCore::searchBestSize(IAbortCheck *abortCheck, ILogListener *listener, AlgorithmParameter parameter)
{
    if (!sheetShapesApply(parameter))
        return searchCandidateSizes(abortCheck, listener, parameter);
    const Algorithm *algorithm = findAlgorithm(AlgorithmRegistry::instance(), parameter.algorithm());

    // The shape trials depend on the sprites and settings alone, not on what the candidate
    // and free-space trials find, so both searches run at once: the cores one leaves idle
    // (first-fit trials, the quick pass) serve the other. Their results meet only at the end.
    std::optional<SheetShape> shape;
    AsideTask shapes(&mShapePool, [this, abortCheck, &parameter, &shape] { shape = bestSheetShape(abortCheck, parameter); });
    PackedResult best = searchCandidateTable(abortCheck, listener, algorithm, parameter);
    best = optimizeFreeSpace(abortCheck, listener, algorithm, parameter, best);
    // Must wait here: the task writes shape and refers to parameter, both of which live only in
    // this frame.
    shapes.get();
    // Only a shape that holds every sprite on one sheet can replace a result that does.
    if (best.isEmpty() || !best.allSpritesFit() || best.textures().size() != 1)
        return best;
    return applySheetShape(abortCheck, listener, parameter, best, shape);
}

PackedResult PackerCore::searchCandidateSizes(IAbortCheck *abortCheck, ILogListener *listener,
                                              AlgorithmParameter parameter)
{
    const Algorithm *algorithm = findAlgorithm(AlgorithmRegistry::instance(), parameter.algorithm());
    const PackedResult best = searchCandidateTable(abortCheck, listener, algorithm, parameter);
    // Power-of-two sizes skip the free-space step and keep the candidate table's best.
    if (parameter.sizeConstraints() == AlgorithmSettingsEnums::POT)
        return best;
    return optimizeFreeSpace(abortCheck, listener, algorithm, parameter, best);
}

// Candidates come grouped by area, taken in the container's order, and a group is only entered
// while no result yet places every sprite. Within a group, sizes run from the smallest width plus
// height upward; outside POT they are all prefetched first.
PackedResult PackerCore::searchCandidateTable(IAbortCheck *abortCheck, ILogListener *listener,
                                              const Algorithm *algorithm, AlgorithmParameter parameter)
{
    const CandidateSheetSizes candidates = candidateSheetSizes(parameter);

    PackedResult best;
    for (const auto &[area, found] : candidates) {
        checkAbort(abortCheck);
        if (!best.isEmpty() && best.allSpritesFit())
            break;
        QList<QSize> sizes = found;
        OutOfMemorySafe::detachList(sizes);
        std::stable_sort(sizes.begin(), sizes.end(), compareCandidateSizes);
        if (parameter.sizeConstraints() != AlgorithmSettingsEnums::POT)
            prefetchTrials(abortCheck, algorithm, parameter, sizes);
        for (const QSize &size : std::as_const(sizes)) {
            checkAbort(abortCheck);
            parameter.setTextureSize(size);
            const PackedResult trial = packTrial(abortCheck, algorithm, parameter, listener);
            // Replaces best whenever best is not better than the trial, so on a tie the later size
            // in the sorted order wins.
            if (!best.isBetterThan(trial))
                best = trial;
            // For POT the first size of a group that places every sprite ends that group; other
            // constraints try every size in the group.
            if (best.allSpritesFit() && parameter.sizeConstraints() == AlgorithmSettingsEnums::POT)
                break;
        }
    }
    reportBestResult(listener, best);
    return best;
}

PackedResult PackerCore::optimizeFreeSpace(IAbortCheck *abortCheck, ILogListener *listener,
                                           const Algorithm *algorithm, AlgorithmParameter parameter,
                                           const PackedResult &best)
{
    const QSharedPointer<AlgorithmSettings> settings = parameter.algoSettings();
    // Fast gives 0.2, Good 0.02, and any other mode 0.
    const float tolerance = freeAreaTolerance(int(settings->freeSizeMode()));
    if (listener)
        listener->activity(2, tr("Optimizing free space"));
    // With the Best heuristic, a trial here stops at the first heuristic that fits. This keeps
    // each of the many shrink trials cheap.
    if (parameter.algorithm() == AlgorithmSettingsEnums::MaxRects
        && settings->maxRects()->heuristic() == AlgorithmMaxRectsSettingsEnums::Best)
        parameter.setTakeFirstFit(true);

    DummyLogListener silent(false);
    PackJob job;
    job.abortCheck = abortCheck;
    job.listener = &silent;
    job.algorithm = algorithm;
    job.parameter = parameter;
    job.startResult = best;
    job.freeAreaTolerance = tolerance;
    job.core = this;
    // The two jobs differ only in which side shrinks first.
    QList<PackJob> jobs = OutOfMemorySafe::listOf({job, job});
    jobs[1].shrinkHeightFirst = 1;

    // The two searches last as long as the whole search: the height-first one takes a thread of
    // the core's trial pool, never one of Qt's pool, which the window's painting waits for.
    std::vector<PackJobOutcome> outcomes(size_t(jobs.size()));
    AsideTask heightFirst(&mTrialPool, [&outcomes, &jobs] { outcomes[1] = runPackJob(jobs.at(1)); });
    outcomes[0] = runPackJob(jobs.at(0));
    // Must finish before outcomes is read and before jobs and outcomes leave scope, because the
    // task holds references to both.
    heightFirst.get();
    // Failures are rethrown in job order, so a width-first failure is raised ahead of a
    // height-first one.
    for (const PackJobOutcome &outcome : outcomes) {
        if (outcome.failure)
            std::rethrow_exception(outcome.failure);
    }
    PackedResult result = best;
    // Only a strictly better outcome replaces the start, so on a tie the earlier candidate is
    // kept.
    for (const PackJobOutcome &outcome : outcomes) {
        if (outcome.result.isBetterThan(result))
            result = outcome.result;
    }
    return result;
}

PackedResult PackerCore::shrinkWidth(IAbortCheck *abortCheck, ILogListener *listener, const Algorithm *algorithm,
                                     AlgorithmParameter parameter, const PackedResult &start, float freeAreaTolerance)
{
    return shrink(abortCheck, listener, algorithm, parameter, start, freeAreaTolerance, false);
}

PackedResult PackerCore::shrinkHeight(IAbortCheck *abortCheck, ILogListener *listener, const Algorithm *algorithm,
                                      AlgorithmParameter parameter, const PackedResult &start,
                                      float freeAreaTolerance)
{
    return shrink(abortCheck, listener, algorithm, parameter, start, freeAreaTolerance, true);
}

// One side is bisected between the least side the used area allows and the current side,
// the other stays; once a side repeats, it steps down one by one until a trial is not better.
PackedResult PackerCore::shrink(IAbortCheck *abortCheck, ILogListener *listener, const Algorithm *algorithm,
                                AlgorithmParameter parameter, const PackedResult &start, float freeAreaTolerance,
                                bool shrinkHeight)
{
    // With no sheet or an empty sheet, the start is returned unchanged; the size check also keeps
    // fixedSide at 1 or more for the division below.
    const QList<PackedTexture> textures = start.textures();
    if (textures.isEmpty())
        return start;
    const QSize sheet = textures.first().size();
    if (sheet.width() < 1 || sheet.height() < 1)
        return start;
    const int fixedSide = shrinkHeight ? sheet.width() : sheet.height();
    // The used area of the first sheet, divided by the side that stays, gives the least length the
    // shrinking side could have. lo sits one below it and stands for a length taken to fail.
    // Example: for 512x512 with 200000 used, shrinking the width gives q = 390, lo = 389, hi =
    // 512, and a first trial width of (389 + 512) / 2 = 450.
    const qint64 used = textures.first().area() - textures.first().freeArea();
    const qint64 q = used / fixedSide;

    qint64 lo = q - 1;
    qint64 hi = shrinkHeight ? sheet.height() : sheet.width();
    PackedResult best = start;
    // A trial here only counts when it beats a start that places every sprite on one sheet.
    if (!start.isEmpty() && start.allSpritesFit() && textures.size() == 1)
        parameter.setCompleteOnly(true);
    // A MaxRects trial that tries every heuristic already keeps the cores busy with them;
    // guessing ahead would only crowd them.
    const bool spreadsItself = parameter.algorithm() == AlgorithmSettingsEnums::MaxRects && parameter.algoSettings()
                               && parameter.algoSettings()->maxRects()->heuristic() == AlgorithmMaxRectsSettingsEnums::Best;
    // Records the lengths asked for, before validation, so a repeat is noticed even when
    // validation maps two lengths to one size.
    QList<qint64> tried;
    bool bisect = true;
    qint64 c = hi;
    checkAbort(abortCheck);
    // Runs while the best result's free-area ratio is not below the tolerance.
    while (!(best.freeAreaRatio() < freeAreaTolerance)) {
        // The height rule rounds the midpoint up, the width rule down; both are kept as they
        // decide which sizes are tried (and so which layouts come back).
        if (bisect)
            c = shrinkHeight ? (hi + lo + 1) / 2 : (lo + hi) / 2;
        else
            c = c - 1;
        // The first repeat ends bisection, and the next pass steps down by one from the repeated
        // length; a repeat while stepping down ends the search.
        if (tried.contains(c)) {
            if (!bisect)
                break;
            bisect = false;
            checkAbort(abortCheck);
            continue;
        }
        tried.append(c);
        // validateFixedTextureSize can throw Error. For the trial itself that Error leaves shrink,
        // but for a guessed size it is caught below.
        const auto sizeOf = [&](qint64 side) {
            const QSize size = shrinkHeight ? QSize(fixedSide, int(side)) : QSize(int(side), fixedSide);
            return validateFixedTextureSize(size, parameter);
        };
        // The next trial is one of few: after this one fails (lo = c) or succeeds (hi = c at
        // most), or the next step down. Packing them now keeps the idle cores busy; the loop
        // itself still tries exactly the sizes it would try alone.
        QList<QSize> ahead = OutOfMemorySafe::listOf({sizeOf(c)});
        if (bisect) {
            // The two guesses are the next midpoint after this trial fails (lo = c) and after it
            // succeeds (hi = c): with lo 389, c 450 and hi 512 on width, these are 481 and 419.
            for (const qint64 next : {shrinkHeight ? (hi + c + 1) / 2 : (c + hi) / 2,
                                      shrinkHeight ? (c + lo + 1) / 2 : (lo + c) / 2}) {
                try {
                    if (next > 0 && !tried.contains(next))
                        ahead.append(sizeOf(next));
                } catch (const Error &) {
                    // only a guess: the loop reports it if it ever tries that size
                }
            }
        } else if (c - 1 > 0) {
            ahead.append(sizeOf(c - 1));
        }
        // The trial uses the validated size, which may differ from c.
        parameter.setTextureSize(ahead.first());
        // A trial packed ahead by the last step is known already: packing its successors now
        // would only repeat what the next step does. Ahead of an unknown one they let the next
        // step read its trial from the cache, two steps in the time of one.
        if (!spreadsItself && !mLayoutCache.contains(createLayoutCacheKey(algorithm->id(), parameter)))
            prefetchTrials(abortCheck, algorithm, parameter, ahead);
        const PackedResult trial = packTrial(abortCheck, algorithm, parameter, listener);
        // On success, hi becomes the side the trial's layout actually needed, which can lie below
        // c and so skips lengths bisection would otherwise test. A failure while stepping down
        // ends the search; during bisection it raises lo instead.
        if (trial.isBetterThan(best)) {
            best = trial;
            reportBestResult(listener, best);
            const QList<PackedTexture> trialTextures = trial.textures();
            if (trialTextures.isEmpty())
                hi = c;
            else
                hi = shrinkHeight ? trialTextures.first().size().height() : trialTextures.first().size().width();
        } else {
            if (!bisect)
                break;
            lo = c;
        }
        checkAbort(abortCheck);
    }
    return best;
}

// Looks in the cache first. If no other thread is packing the same key, this call claims the key;
// otherwise it sleeps until that key is released and then looks in the cache again. mWaitingTrials
// counts the threads that are sleeping.
PackedResult PackerCore::packTrial(IAbortCheck *abortCheck, const Algorithm *algorithm,
                                   const AlgorithmParameter &parameter, ILogListener *listener)
{
    FaultInjection::reach("pack");
    const LayoutCacheKeyPtr key = createLayoutCacheKey(algorithm->id(), parameter);
    const QList<QSharedPointer<Sprite>> sprites = parameter.sprites();
    for (;;) {
        if (std::optional<PackedResult> cached = mLayoutCache.find(key, sprites))
            return *cached;
        std::unique_lock<std::mutex> lock(mInFlightMutex);
        const auto busy = [&] {
            return std::any_of(mInFlight.cbegin(), mInFlight.cend(),
                               [&key](const LayoutCacheKeyPtr &other) { return other == key; });
        };
        if (!busy()) {
            mInFlight.push_back(key);
            break;
        }
        // Once the other trial is done its layout is in the cache, unless it failed or was
        // evicted meanwhile: then this trial packs it itself.
        ++mWaitingTrials;
        mInFlightDone.wait(lock, [&] { return !busy(); });
        --mWaitingTrials;
    }
    // Its destructor runs on return and on any exception from pack, so the claimed key is always
    // removed and waiters are woken. A failed trial leaves no cache entry, so a waiter then packs
    // the key itself. key is declared earlier and so outlives this guard.
    struct InFlightRelease
    {
        PackerCore *core;
        const LayoutCacheKeyPtr &key;
        ~InFlightRelease()
        {
            {
                const std::lock_guard<std::mutex> lock(core->mInFlightMutex);
                auto &keys = core->mInFlight;
                // Matches by pointer identity, so it removes exactly the entry this call pushed,
                // not another thread's equal key.
                keys.erase(std::find_if(keys.begin(), keys.end(), [this](const LayoutCacheKeyPtr &other) {
                    return other.data() == key.data();
                }));
            }
            core->mInFlightDone.notify_all();
        }
    } release{this, key};

    PackedResult result = algorithm->pack(abortCheck, parameter, listener);
    const QList<PackedTexture> resultSheets = result.textures();
    for (PackedTexture texture : resultSheets) {
        // Each sheet is resized to the bottom-right corner of its used area, passed through the
        // size constraints: a used area at (0, 0) of 300x200 asks for 300x200. Grid keeps its
        // whole sheet. The sheets share their data with result, so the edits reach it before it is
        // cached.
        const QRect used = parameter.algorithm() == AlgorithmSettingsEnums::Grid ? QRect(QPoint(0, 0), texture.size())
                                                                                 : texture.usedRect();
        const QSize needed(used.left() + used.width(), used.top() + used.height());
        const QSize adjusted = validateTextureSizeConstraints(needed, parameter);
        if (adjusted != texture.size())
            texture.setSize(adjusted);
    }
    mLayoutCache.insert(key, result, sprites);
    return result;
}

PackedResult PackerCore::packSingleTrial(IAbortCheck *abortCheck, ILogListener *listener,
                                         AlgorithmParameter parameter)
{
    // The largest allowed sheet, brought within the constraints, is the only size tried.
    parameter.setTextureSize(validateFixedTextureSize(parameter.maxTextureSize(), parameter));
    const Algorithm *algorithm = findAlgorithm(AlgorithmRegistry::instance(), parameter.algorithm());
    return packTrial(abortCheck, algorithm, parameter, listener);
}

// Groups sprites by their source's sheet name, keeping the order in which names first appear, and
// packs each group on its own sheet with multipack off. Only a group result's first sheet is kept;
// a group that yields no sheet still gets an empty sheet of the largest size, so every name keeps
// its place.
PackedResult PackerCore::packManualMultipack(IAbortCheck *abortCheck, ILogListener *listener,
                                             AlgorithmParameter parameter)
{
    QStringList sheetNames;
    std::unordered_map<QString, QList<QSharedPointer<Sprite>>> groups;
    const QList<QSharedPointer<Sprite>> sprites = parameter.sprites();
    for (const QSharedPointer<Sprite> &sprite : sprites) {
        const QString name = sprite->source()->sheetName();
        const auto [group, added] = groups.try_emplace(name);
        if (added)
            sheetNames.append(name);
        group->second.append(sprite);
    }

    PackedResult result;
    result.setMultiPackMode(SettingsBaseEnums::MultiPackManual);
    AlgorithmParameter single = parameter;
    single.setMultiPack(SettingsBaseEnums::MultiPackOff);
    const int algorithm = parameter.algorithm();
    const bool oneTrial = algorithm == AlgorithmSettingsEnums::Polygon || algorithm == AlgorithmSettingsEnums::Grid;
    for (const QString &name : std::as_const(sheetNames)) {
        single.setSprites(groups.at(name));
        const PackedResult group = oneTrial ? packSingleTrial(abortCheck, listener, single)
                                            : searchBestSize(abortCheck, listener, single);
        const QList<PackedTexture> textures = group.textures();
        PackedTexture sheet;
        if (!textures.isEmpty()) {
            sheet = textures.first().clone();
        } else {
            sheet = PackedTexture::create();
            sheet.setSize(parameter.maxTextureSize());
        }
        sheet.setName(name);
        sheet.setNonFittingSprites(group.nonFittingSprites());
        result.addTexture(sheet);
        // A group's non-fitting sprites are listed both on its sheet and in the overall result.
        result.setNonFittingSprites(result.nonFittingSprites() + group.nonFittingSprites());
    }
    return result;
}

// One trial at the largest size decides which sprites share a sheet. Each sheet's sprites are then
// searched again for the best size.
PackedResult PackerCore::packAutoMultipack(IAbortCheck *abortCheck, ILogListener *listener,
                                           AlgorithmParameter parameter)
{
    PackedResult result;
    result.setMultiPackMode(SettingsBaseEnums::MultiPackAuto);
    const Algorithm *algorithm = findAlgorithm(AlgorithmRegistry::instance(), parameter.algorithm());
    parameter.setTextureSize(validateFixedTextureSize(parameter.maxTextureSize(), parameter));
    const PackedResult first = packTrial(abortCheck, algorithm, parameter, listener);
    const SpritesById spritesById = indexSpritesById(parameter.sprites());

    // Every sheet is searched on its own sprites, so the searches run side by side; their
    // results are taken in sheet order, as one search after the other would give them.
    struct SheetSearch
    {
        PackedTexture texture;
        AlgorithmParameter parameter;
        PackedResult result;
        std::exception_ptr failure;
        // Each search gets its own recorder because it runs on a pool thread and must not report
        // straight to the job's listener.
        QSharedPointer<DeferredLogListener> reports = makeShared<DeferredLogListener>();
    };
    QList<SheetSearch> searches;
    const QList<PackedTexture> firstSheets = first.textures();
    for (const PackedTexture &texture : firstSheets) {
        QList<QSharedPointer<Sprite>> sheetSprites;
        const QList<PackedSprite> placed = texture.sprites();
        sheetSprites.reserve(placed.size());
        for (const PackedSprite &sprite : placed)
            sheetSprites.append(spriteWithId(spritesById, sprite.source()->nodeId()));
        AlgorithmParameter sheetParameter = parameter;
        sheetParameter.setSprites(sheetSprites);
        sheetParameter.setMultiPack(SettingsBaseEnums::MultiPackOff);
        searches.append(SheetSearch{texture, sheetParameter, PackedResult(), nullptr});
    }
    checkAbort(abortCheck);
    // Catching everything keeps exceptions inside the pool thread; the failure is rethrown below
    // in sheet order.
    orderedBlockingMap(&mSheetPool, searches, [&](SheetSearch &search) {
        try {
            search.result = searchBestSize(abortCheck, search.reports.data(), search.parameter);
        } catch (...) {
            search.failure = std::current_exception();
        }
    });
    for (const SheetSearch &search : std::as_const(searches)) {
        checkAbort(abortCheck);
        // A sheet's reports are replayed before its failure is rethrown, so the log shows what led
        // up to the failure.
        search.reports->replay(listener);
        if (search.failure)
            std::rethrow_exception(search.failure);
        // A sheet whose search left sprites out keeps its first-pass layout. A search that gives
        // exactly one sheet replaces it; any other outcome adds no sheet.
        if (!search.result.nonFittingSprites().isEmpty())
            result.addTexture(search.texture.clone());
        else if (search.result.textures().size() == 1)
            result.addTexture(search.result.textures().constFirst());
    }
    // Non-fitting sprites come from the first pass only.
    result.setNonFittingSprites(first.nonFittingSprites());
    return result;
}
