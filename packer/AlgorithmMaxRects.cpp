#include "packer/AlgorithmMaxRects.h"

#include "packer/AbortJob.h"
#include "packer/AlgorithmParameter.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/OrderedBlockingMap.h"
#include "settings/AlgorithmSettings.h"
#include "sprites/Sprite.h"

#include <atomic>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>

namespace {

constexpr int MaxPages = 10000;

// The job's abort, or an earlier heuristic of a first-fit trial that already placed all.
class FirstFitCancel : public IAbortCheck
{
public:
    FirstFitCancel(IAbortCheck *job, const std::vector<std::atomic<bool>> &placedAll, size_t index)
        : mJob(job), mPlacedAll(placedAll), mIndex(index)
    {
    }
    int abortState() const override
    {
        if (mJob && mJob->abortState() != 0)
            return mJob->abortState();
        for (size_t j = 0; j < mIndex; ++j) {
            if (mPlacedAll[j].load(std::memory_order_relaxed))
                return 1;
        }
        return 0;
    }

private:
    IAbortCheck *mJob;
    const std::vector<std::atomic<bool>> &mPlacedAll;
    size_t mIndex;
};

std::vector<QSize> paddedSizes(const QList<QSharedPointer<Sprite>> &sprites, int padding)
{
    std::vector<QSize> sizes;
    sizes.reserve(size_t(sprites.size()));
    for (const QSharedPointer<Sprite> &sprite : sprites)
        sizes.push_back(sprite->image().size() + QSize(padding, padding));
    return sizes;
}

} // namespace

PlacementScore::PlacementScore(bool byFillRatio)
    : byFillRatio(byFillRatio)
{
}

bool PlacementScore::isBetterThan(const PlacementScore &other) const
{
    if (placedCount != other.placedCount)
        return placedCount > other.placedCount;
    if (byFillRatio)
        return leastFillRatio < other.leastFillRatio;
    return boundsArea < other.boundsArea || (boundsArea == other.boundsArea && rotatedCount < other.rotatedCount);
}

AlgorithmMaxRects::AlgorithmMaxRects()
    : AlgorithmBinPackBase(AlgorithmSettingsEnums::MaxRects, QStringLiteral("MaxRects"), tr("MaxRects"),
                           tr("Powerful packing algorithm"))
{
}

QList<QSharedPointer<Sprite>> spritesThatFit(const QList<QSharedPointer<Sprite>> &sprites, const QSize &usableSize,
                                             int padding, bool allowRotation)
{
    QList<QSharedPointer<Sprite>> fitting;
    fitting.reserve(sprites.size());
    const int pw = usableSize.width();
    const int ph = usableSize.height();
    for (const QSharedPointer<Sprite> &sprite : sprites) {
        const QImage image = sprite->image();
        if (image.isNull())
            continue;
        const int w = image.width() + padding;
        const int h = image.height() + padding;
        if ((w <= pw && h <= ph) || (allowRotation && h <= pw && w <= ph))
            fitting.append(sprite);
    }
    return fitting;
}

quint64 totalPaddedArea(const QList<QSharedPointer<Sprite>> &sprites, int padding)
{
    quint64 total = 0;
    for (const QSharedPointer<Sprite> &sprite : sprites) {
        const QSize size = sprite->image().size() + QSize(padding, padding);
        total += quint64(qint64(size.width()) * size.height());
    }
    return total;
}

bool isOnPage(const BinRect &rect, const QSize &usableSize, int page)
{
    return rect.x / usableSize.width() == page;
}

PlacementScore scoreByPageBounds(const std::vector<BinRect> &placed, int pageCount, const QSize &usableSize)
{
    PlacementScore score(false);
    score.placedCount = int(placed.size());
    score.boundsArea = 0;
    score.rotatedCount = 0;
    const int w = usableSize.width();
    std::vector<int> usedWidth(size_t(qMax(pageCount, 0)), 0);
    std::vector<int> usedHeight(size_t(qMax(pageCount, 0)), 0);
    for (const BinRect &r : placed) {
        const int page = r.x / w;
        if (page < 0 || page >= pageCount)
            continue;
        usedWidth[size_t(page)] = qMax(usedWidth[size_t(page)], r.x - page * w + r.width);
        usedHeight[size_t(page)] = qMax(usedHeight[size_t(page)], r.y + r.height);
        if (r.rotated)
            ++score.rotatedCount;
    }
    for (int p = 0; p < pageCount; ++p)
        score.boundsArea += quint64(qint64(usedWidth[size_t(p)]) * usedHeight[size_t(p)]);
    return score;
}

PlacementScore scoreByLeastFilledPage(const std::vector<BinRect> &placed, int pageCount, const QSize &usableSize)
{
    PlacementScore score(true);
    score.placedCount = int(placed.size());
    const qint64 pageArea = qint64(usableSize.width()) * usableSize.height();
    std::vector<qint64> filled(size_t(qMax(pageCount, 0)), 0);
    for (const BinRect &r : placed) {
        const int page = r.x / usableSize.width();
        if (page >= 0 && page < pageCount)
            filled[size_t(page)] += qint64(r.width) * r.height;
    }
    qint64 least = pageArea;
    for (qint64 f : filled)
        least = qMin(least, f);
    score.leastFillRatio = float(least) / float(pageArea);
    return score;
}

QList<int> AlgorithmMaxRects::heuristicsToTry(const AlgorithmParameter &parameter)
{
    const int heuristic = int(parameter.algoSettings()->maxRects()->heuristic());
    if (heuristic != AlgorithmMaxRectsSettingsEnums::Best)
        return OutOfMemorySafe::listOf({heuristic});
    return OutOfMemorySafe::listOf<int>(
        {AlgorithmMaxRectsSettingsEnums::ShortSideFit, AlgorithmMaxRectsSettingsEnums::LongSideFit,
         AlgorithmMaxRectsSettingsEnums::AreaFit, AlgorithmMaxRectsSettingsEnums::BottomLeft,
         AlgorithmMaxRectsSettingsEnums::ContactPoint});
}

std::vector<BinRect> AlgorithmMaxRects::packWithHeuristic(int heuristic, const QList<QSharedPointer<Sprite>> &sprites,
                                                          int padding, const QSize &usableSize, bool allowRotation,
                                                          int startPages, int maxPages, int &pagesUsed,
                                                          IAbortCheck *abortCheck,
                                                          const std::function<bool(int)> &giveUpAfter,
                                                          bool completeOnly)
{
    MaxRectsBin bin(0, 0, 1, allowRotation);
    std::vector<BinRect> placed;
    pagesUsed = startPages;
    const std::vector<QSize> sizes = paddedSizes(sprites, padding);
    if (abortCheck && abortCheck->abortState() != 0)
        throw AbortException();
    for (;;) {
        placed.clear();
        placed.reserve(sizes.size());
        bin.init(usableSize.width(), usableSize.height(), pagesUsed, allowRotation);
        bin.setStopAtFirstMiss(completeOnly && maxPages == 1);
        bin.insertSizes(abortCheck, sizes, placed, heuristic);
        if (placed.size() == sizes.size() || pagesUsed >= maxPages)
            return placed;
        if (giveUpAfter && giveUpAfter(pagesUsed))
            return placed;
        ++pagesUsed;
        if (abortCheck && abortCheck->abortState() != 0)
            throw AbortException();
    }
}

std::vector<BinRect> AlgorithmMaxRects::packBins(IAbortCheck *abortCheck, const AlgorithmParameter &parameter,
                                                 const QSize &usableSize) const
{
    if (usableSize.width() <= 0 || usableSize.height() <= 0)
        return {};
    const quint64 pageArea = quint64(qint64(usableSize.width()) * usableSize.height());
    const int padding = parameter.shapePadding();
    const bool allowRotation = parameter.allowRotation();
    const QList<QSharedPointer<Sprite>> fitting =
        spritesThatFit(parameter.sprites(), usableSize, padding, allowRotation);

    int startPages = 1;
    int maxPages = 1;
    if (parameter.multiPack() == SettingsBaseEnums::MultiPackAuto) {
        const quint64 pages = (pageArea - 1 + totalPaddedArea(fitting, padding)) / pageArea;
        startPages = int(qMin<quint64>(pages, quint64(std::numeric_limits<int>::max())));
        maxPages = MaxPages;
    }

    const bool pot = parameter.sizeConstraints() == AlgorithmSettingsEnums::POT;
    const bool completeOnly = parameter.completeOnly() && maxPages == 1;
    const QList<int> heuristics = heuristicsToTry(parameter);

    // Without an early stop the trials are run at once and judged in order. Run in turn, a
    // trial only gets as many pages as the fewest an earlier trial needed to place all; one
    // that needs more loses then whatever it places. So a parallel trial is judged on the pages
    // it needed, skipped where it needed more than that, and may give up once an earlier trial
    // is known to have placed all on no more pages than it has tried.
    // A first-fit trial on one sheet that only counts complete: the heuristics run side by
    // side, the first in order that places all wins, and a later one stops once an earlier one
    // did. None placing all means none was stopped, so the best of them is picked as in turn.
    if (!pot && parameter.takeFirstFit() && completeOnly && heuristics.size() > 1) {
        const size_t n = size_t(heuristics.size());
        std::vector<std::atomic<bool>> placedAll(n);
        for (std::atomic<bool> &flag : placedAll)
            flag.store(false);
        std::vector<std::optional<std::vector<BinRect>>> outcomes(n);
        std::vector<size_t> trials(n);
        std::iota(trials.begin(), trials.end(), size_t(0));
        orderedBlockingMap(parameter.workerPool(), trials, [&](size_t k) {
            FirstFitCancel cancel(abortCheck, placedAll, k);
            int pagesUsed = 0;
            try {
                std::vector<BinRect> placed = packWithHeuristic(heuristics[qsizetype(k)], fitting, padding, usableSize,
                                                                allowRotation, 1, 1, pagesUsed, &cancel, {}, true);
                if (placed.size() == size_t(fitting.size()))
                    placedAll[k].store(true);
                outcomes[k] = std::move(placed);
            } catch (const AbortException &) {
                if (abortCheck && abortCheck->abortState() != 0)
                    throw;
            }
        });
        std::vector<BinRect> best;
        PlacementScore bestScore(false);
        for (std::optional<std::vector<BinRect>> &outcome : outcomes) {
            if (!outcome)
                continue;
            if (outcome->size() == size_t(fitting.size()))
                return std::move(*outcome);
            if (outcome->size() < best.size())
                continue;
            const PlacementScore score = scoreByPageBounds(*outcome, 1, usableSize);
            if (score.isBetterThan(bestScore)) {
                best = std::move(*outcome);
                bestScore = score;
            }
        }
        return best;
    }

    const int allPages = maxPages;
    std::vector<std::atomic<int>> placedAllOn(size_t(heuristics.size()));
    for (std::atomic<int> &pages : placedAllOn)
        pages.store(std::numeric_limits<int>::max());
    const bool sideBySide = !pot && !parameter.takeFirstFit() && heuristics.size() > 1;
    std::vector<std::pair<std::vector<BinRect>, int>> trialResults;
    if (sideBySide) {
        trialResults.resize(size_t(heuristics.size()));
        std::vector<qsizetype> trials(size_t(heuristics.size()));
        std::iota(trials.begin(), trials.end(), qsizetype(0));
        orderedBlockingMap(parameter.workerPool(), trials, [&](qsizetype k) {
            const auto earlierPlacedAll = [k, &placedAllOn](int pagesTried) {
                for (qsizetype j = 0; j < k; ++j) {
                    if (placedAllOn[size_t(j)].load() <= pagesTried)
                        return true;
                }
                return false;
            };
            int pagesUsed = 0;
            std::vector<BinRect> placed = packWithHeuristic(heuristics[k], fitting, padding, usableSize, allowRotation,
                                                            startPages, allPages, pagesUsed, abortCheck,
                                                            earlierPlacedAll, completeOnly);
            if (placed.size() == size_t(fitting.size()))
                placedAllOn[size_t(k)].store(pagesUsed);
            trialResults[size_t(k)] = std::make_pair(std::move(placed), pagesUsed);
        });
    }

    std::vector<BinRect> best;
    PlacementScore bestScore(false);
    for (qsizetype k = 0; k < heuristics.size(); ++k) {
        int pagesUsed = 0;
        std::vector<BinRect> placed;
        if (!sideBySide) {
            placed = packWithHeuristic(heuristics[k], fitting, padding, usableSize, allowRotation, startPages,
                                       maxPages, pagesUsed, abortCheck, {}, completeOnly);
        } else {
            placed = std::move(trialResults[size_t(k)].first);
            pagesUsed = trialResults[size_t(k)].second;
            const bool placedAll = placed.size() == size_t(fitting.size());
            if (maxPages < allPages && (!placedAll || pagesUsed > maxPages))
                continue;
        }
        const bool allPlaced = placed.size() == size_t(fitting.size());
        if (allPlaced && pagesUsed < maxPages)
            maxPages = pagesUsed;
        if ((pot || parameter.takeFirstFit()) && allPlaced && maxPages == 1)
            return placed;
        if (placed.size() < best.size())
            continue;
        const PlacementScore score = pot ? scoreByLeastFilledPage(placed, pagesUsed, usableSize)
                                         : scoreByPageBounds(placed, pagesUsed, usableSize);
        if (score.isBetterThan(bestScore)) {
            best = std::move(placed);
            bestScore = score;
        }
    }
    return best;
}
