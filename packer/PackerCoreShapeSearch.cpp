// The sheet-shape search of the Good and Best modes.
//
// The candidate table only offers sides that double, and the free-space trials shrink one
// side at a time from the best of them, so a set that wants a sheet between two doublings
// (a square of 3150 where 4096 x 2048 is the nearest candidate) ends far from it. This search
// tries sheet widths in small steps around the square root of the sprite area, each packed at
// the full height by the cheap skyline packer so that packing finds the height; the most
// promising shapes are packed again with the project's algorithm at that height, and the best
// of all is shrunk by the free-space trials like the candidates' best. A result only ever
// replaces a strictly worse one, and every trial size follows from the sprites alone, so the
// outcome does not depend on the number of threads.
#include "packer/PackerCore.h"

#include "packer/AbortJob.h"
#include "packer/Algorithm.h"
#include "packer/AlgorithmParameter.h"
#include "packer/AlgorithmRegistry.h"
#include "packer/AlgorithmSkyline.h"
#include "packer/SheetSizeCandidates.h"
#include "packer/SpriteSizeWithPadding.h"
#include "packer/TextureSizeConstraints.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/ILogListener.h"
#include "qrv_tools/core/OrderedBlockingMap.h"
#include "settings/AlgorithmSettings.h"
#include "sprites/Sprite.h"


#include <algorithm>
#include <cmath>
#include <exception>

namespace sheetshapes {

// Ratio between neighbouring widths of the quick pass, which tries widths from half to twice
// the side of a square that holds the sprite area, and the number of its best shapes packed
// again with the project's algorithm.
constexpr double QuickRatio = 1.01;
constexpr double SpanRatio = 2.0;
constexpr int RefinedTrials = 3;

void throwIfAborted(IAbortCheck *abortCheck)
{
    if (abortCheck && abortCheck->abortState() != 0)
        throw AbortException();
}

// Distinct widths from lo to hi (both included) in geometric steps.
QList<int> geometricWidths(qint64 lo, qint64 hi, double ratio)
{
    QList<int> widths;
    if (lo < 1 || hi < lo)
        return widths;
    double w = double(lo);
    while (qint64(w) < hi) {
        if (widths.isEmpty() || widths.last() != int(w))
            widths.append(int(w));
        w *= ratio;
    }
    if (widths.isEmpty() || widths.last() != int(hi))
        widths.append(int(hi));
    return widths;
}

struct ShapeTrial
{
    QSize size;
    PackedResult result;
    const Algorithm *algorithm = nullptr;
    PackedResult::Rank rank = result.rank();
};

const Algorithm *skylineAlgorithm()
{
    static const AlgorithmSkyline skyline;
    return &skyline;
}

// Indices of the trials from best to worst; equal results keep their order.
QList<int> rankTrials(const QList<ShapeTrial> &trials)
{
    QList<int> order;
    for (int i = 0; i < trials.size(); ++i)
        order.append(i);
    std::stable_sort(order.begin(), order.end(), [&trials](int a, int b) {
        return trials[a].rank.isBetterThan(trials[b].rank);
    });
    return order;
}

bool isComplete(const PackedResult &result)
{
    return !result.isEmpty() && result.allSpritesFit() && result.textures().size() == 1;
}

} // namespace sheetshapes

void PackerCore::setTrialThreadCount(int count)
{
    mTrialPool.setMaxThreadCount(qMax(1, count));
    mSheetPool.setMaxThreadCount(qMax(1, count));
    mShapePool.setMaxThreadCount(qMax(1, count));
}

QList<PackedResult> PackerCore::packTrialsInParallel(IAbortCheck *abortCheck, const Algorithm *algorithm,
                                                     const AlgorithmParameter &parameter, const QList<QSize> &sizes)
{
    struct Slot
    {
        QSize size;
        PackedResult result;
        std::exception_ptr failure;
    };
    QList<Slot> pending;
    for (const QSize &size : sizes)
        pending.append(Slot{size, PackedResult(), nullptr});
    DummyLogListener silent(false);
    // A trial's heuristics run on the shape pool too: on the core's trial pool they would take
    // the cores from the chain of candidate and free-space trials that decides the search's time.
    orderedBlockingMap(&mShapePool, pending, [&](Slot &slot) {
        try {
            AlgorithmParameter trial = parameter;
            trial.setWorkerPool(&mShapePool);
            trial.setTextureSize(slot.size);
            slot.result = packTrial(abortCheck, algorithm, trial, &silent);
        } catch (const Error &) {
            // a size the rules refuse loses like a trial that placed nothing; an abort is
            // raised below
        } catch (...) {
            slot.failure = std::current_exception();
        }
    });
    sheetshapes::throwIfAborted(abortCheck);
    QList<PackedResult> results;
    for (const Slot &slot : std::as_const(pending)) {
        if (slot.failure)
            std::rethrow_exception(slot.failure);
        results.append(slot.result);
    }
    return results;
}

bool PackerCore::sheetShapesApply(const AlgorithmParameter &parameter)
{
    const QSharedPointer<AlgorithmSettings> settings = parameter.algoSettings();
    if (!settings || settings->freeSizeMode() == AlgorithmSettingsEnums::Fast
        || parameter.sizeConstraints() == AlgorithmSettingsEnums::POT)
        return false;
    const QSize fixed = parameter.fixedTextureSize();
    if (fixed.width() > 0 && fixed.height() > 0)
        return false;
    const int algorithmId = parameter.algorithm();
    return algorithmId != AlgorithmSettingsEnums::Grid && algorithmId != AlgorithmSettingsEnums::Polygon;
}

std::optional<PackerCore::SheetShape> PackerCore::bestSheetShape(IAbortCheck *abortCheck, AlgorithmParameter parameter)
{
    using namespace sheetshapes;
    if (!sheetShapesApply(parameter))
        return std::nullopt;
    const QSize fixed = parameter.fixedTextureSize();
    const Algorithm *algorithm = findAlgorithm(AlgorithmRegistry::instance(), parameter.algorithm());
    parameter.setMultiPack(SettingsBaseEnums::MultiPackOff);
    parameter.setTakeFirstFit(false);
    // Only a shape that holds every sprite can replace the complete start.
    parameter.setCompleteOnly(true);

    // Sheet sides against the sides the padded sprites use: a sheet offers its size plus one
    // shape padding minus both borders.
    const qint64 grow = qint64(parameter.shapePadding()) - 2 * qint64(parameter.borderPadding());
    const QSize maxSize = parameter.maxTextureSize();
    const qint64 area = totalSpriteArea(parameter);
    const SpriteSizeWithPadding padded(parameter.shapePadding());
    qint64 widest = 1;
    const QList<QSharedPointer<Sprite>> sprites = parameter.sprites();
    for (const QSharedPointer<Sprite> &sprite : sprites) {
        const QSize size = padded(sprite);
        widest = qMax<qint64>(widest, parameter.allowRotation() ? qMin(size.width(), size.height()) : size.width());
    }
    const qint64 side = qint64(std::ceil(std::sqrt(double(qMax<qint64>(area, 1)))));
    const qint64 fullHeight = qMax<qint64>(1, maxSize.height() + grow);
    qint64 lo = std::max<qint64>({1, widest - grow, (area + fullHeight - 1) / fullHeight - grow,
                                  qint64(double(side) / SpanRatio) - grow});
    qint64 hi = qMin<qint64>(maxSize.width(), qint64(double(side) * SpanRatio) - grow);
    if (fixed.width() > 0)
        lo = hi = fixed.width();
    if (hi < lo)
        hi = qMin<qint64>(maxSize.width(), lo);
    if (hi < lo)
        return std::nullopt;

    const bool squared = parameter.forceSquared();
    const int height = fixed.height() > 0 ? fixed.height() : maxSize.height();
    const auto sizeFor = [&](int width) {
        return validateFixedTextureSize(squared ? QSize(width, width) : QSize(width, height), parameter);
    };
    const auto sizesFor = [&](const QList<int> &widths, QList<ShapeTrial> &trials) {
        QList<QSize> sizes;
        for (int width : widths) {
            QSize size;
            try {
                size = sizeFor(width);
            } catch (const Error &) {
                continue;
            }
            if (size.isEmpty())
                continue;
            const bool known = std::any_of(trials.cbegin(), trials.cend(),
                                           [&size](const ShapeTrial &t) { return t.size == size; })
                               || sizes.contains(size);
            if (!known)
                sizes.append(size);
        }
        return sizes;
    };

    // The quick pass: the skyline packer at the full height, so packing finds the height each
    // width needs. It is cheap enough to try every width in fine steps.
    const Algorithm *skyline = skylineAlgorithm();
    QList<ShapeTrial> trials;
    {
        throwIfAborted(abortCheck);
        const QList<QSize> sizes = sizesFor(geometricWidths(lo, hi, QuickRatio), trials);
        const QList<PackedResult> results = packTrialsInParallel(abortCheck, skyline, parameter, sizes);
        for (qsizetype i = 0; i < sizes.size(); ++i)
            trials.append(ShapeTrial{sizes[i], results[i], skyline});
    }

    // The best quick shapes again with the project's algorithm and heuristics, each at the
    // height the skyline needed, so every heuristic that fits all sprites there competes.
    const QList<int> order = rankTrials(trials);
    QList<QSize> refineSizes;
    for (int k = 0; k < qMin<int>(RefinedTrials, order.size()); ++k) {
        const PackedResult &quickResult = trials[order[k]].result;
        if (!isComplete(quickResult))
            break;
        const QSize found = quickResult.textures().constFirst().size();
        QSize size;
        try {
            size = validateFixedTextureSize(squared ? QSize(found.width(), found.width()) : found, parameter);
        } catch (const Error &) {
            continue;
        }
        if (!size.isEmpty() && !refineSizes.contains(size))
            refineSizes.append(size);
    }
    const QList<PackedResult> refined = packTrialsInParallel(abortCheck, algorithm, parameter, refineSizes);
    for (qsizetype i = 0; i < refineSizes.size(); ++i)
        trials.append(ShapeTrial{refineSizes[i], refined[i], algorithm});

    const QList<int> finalOrder = rankTrials(trials);
    if (finalOrder.isEmpty() || !isComplete(trials[finalOrder.first()].result))
        return std::nullopt;
    const ShapeTrial &shaped = trials[finalOrder.first()];
    return SheetShape{shaped.result, shaped.algorithm};
}

PackedResult PackerCore::applySheetShape(IAbortCheck *abortCheck, ILogListener *listener, AlgorithmParameter parameter,
                                         const PackedResult &start, const std::optional<SheetShape> &shape)
{
    // The best shape is shrunk by the free-space trials with the algorithm that made it.
    if (!shape || !shape->result.isBetterThan(start))
        return start;
    parameter.setMultiPack(SettingsBaseEnums::MultiPackOff);
    parameter.setTakeFirstFit(false);
    parameter.setCompleteOnly(true);
    reportBestResult(listener, shape->result);
    const PackedResult optimized = optimizeFreeSpace(abortCheck, listener, shape->algorithm, parameter, shape->result);
    return optimized.isBetterThan(shape->result) ? optimized : shape->result;
}
