#pragma once
// Rectangle packing on the maximal-rectangles bin, under the chosen placement heuristic or,
// for Best, under each heuristic in turn keeping the best trial. With automatic multipack the
// sprites spread over as many equal pages as they need.

#include "packer/AlgorithmBinPackBase.h"

#include <QCoreApplication>
#include <QList>
#include <QSharedPointer>

#include <functional>

class Sprite;

// The score of one trial.
struct PlacementScore
{
    explicit PlacementScore(bool byFillRatio = false);

    int placedCount = 0;
    quint64 boundsArea = 10000000000ULL;
    int rotatedCount = -1;
    float leastFillRatio = 0.0f;
    bool byFillRatio = false;

    bool isBetterThan(const PlacementScore &other) const;
};

class AlgorithmMaxRects : public AlgorithmBinPackBase
{
    Q_DECLARE_TR_FUNCTIONS(AlgorithmMaxRects)
public:
    AlgorithmMaxRects();

    std::vector<BinRect> packBins(IAbortCheck *abortCheck, const AlgorithmParameter &parameter,
                                  const QSize &usableSize) const override;

    static QList<int> heuristicsToTry(const AlgorithmParameter &parameter);
    // pagesUsed: the page count of the returned attempt. giveUpAfter(pages) true ends the
    // attempts after a failed one on that many pages. completeOnly: with one page, stop at the
    // first sprite that can no longer be placed. Throws AbortException.
    static std::vector<BinRect> packWithHeuristic(int heuristic, const QList<QSharedPointer<Sprite>> &sprites,
                                                  int padding, const QSize &usableSize, bool allowRotation,
                                                  int startPages, int maxPages, int &pagesUsed,
                                                  IAbortCheck *abortCheck,
                                                  const std::function<bool(int)> &giveUpAfter = {},
                                                  bool completeOnly = false);
};

// The sprites that can be placed at all (an image, and fitting a page in an allowed
// orientation), in input order.
QList<QSharedPointer<Sprite>> spritesThatFit(const QList<QSharedPointer<Sprite>> &sprites, const QSize &usableSize,
                                             int padding, bool allowRotation);
quint64 totalPaddedArea(const QList<QSharedPointer<Sprite>> &sprites, int padding);
bool isOnPage(const BinRect &rect, const QSize &usableSize, int page);
PlacementScore scoreByPageBounds(const std::vector<BinRect> &placed, int pageCount, const QSize &usableSize);
PlacementScore scoreByLeastFilledPage(const std::vector<BinRect> &placed, int pageCount, const QSize &usableSize);
