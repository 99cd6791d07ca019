#pragma once
// One pack call of the pixel polygon packer as a problem (the sprites in six orders and the
// usable sheet) and the trials derived from it: sheet widths around the square root of the
// total area, each packed in every order. Also the value types a trial returns and the
// sheet sizer that turns a used area into the sheet the size rules allow, and its cost.

#include "polygon/PackerOptions.h"

#include <QSize>

#include <atomic>
#include <optional>
#include <vector>

namespace PolygonPro {

class PackableSprite;

constexpr qint64 NoBestCost = 9223372036854775807LL;
constexpr int OrderingCount = 6;

struct PackProblem
{
    std::vector<const PackableSprite *> sprites;
    std::vector<std::vector<size_t>> orderIndices;
    std::vector<std::vector<const PackableSprite *>> orderedSprites;
    int maxWidth = 0;
    int maxHeight = 0;
    double totalArea = 0;
    int tallestPaddedHeight = 0;
    int minWidth = 0;
};

struct TrialSpec
{
    int width = 0;
    int maxHeight = 0;
    int height = 0;
    int shapePadding = 0;
    int gridSize = 1;
    int borderPadding = 0;
    bool stopAtFirstMiss = false;
    int ordering = 0;
};

struct TrialPlacement
{
    bool placed = false;
    int orientation = 0;
    int x = 0;
    int y = 0;
};

struct PackTrialResult
{
    std::vector<TrialPlacement> placements;
    int placedCount = 0;
    int width = 0;
    int height = 0;
    bool aborted = false;
    bool cutOff = false;
};

class SheetSizer
{
public:
    SheetSizer(const ISheetSizeConstraints *constraints, int borderPadding, QSize requestedSize);

    // Area of the allowed sheet for a used size; NoBestCost when the rules allow none.
    qint64 cost(QSize used) const;
    // The tallest height <= limit whose sheet at this width costs at most costLimit.
    int maxHeightWithinCost(int width, int heightLimit, qint64 costLimit) const;
    // Throws the rules' Error when the size is rejected.
    QSize finalSize(QSize used) const;

private:
    QSize padded(QSize used) const;

    const ISheetSizeConstraints *mConstraints;
    int mBorderPadding;
    QSize mRequestedSize;
};

struct TrialCutoff
{
    std::atomic<qint64> *bestCost = nullptr;
    const SheetSizer *sizer = nullptr;
};

void lowerBestCost(std::atomic<qint64> *bestCost, qint64 cost);
std::optional<qint64> readBestCost(const std::atomic<qint64> *bestCost);

// Stable, descending by key; sprites without orientations key 0 and come last.
std::vector<size_t> orderSpritesBy(const std::vector<const PackableSprite *> &packables,
                                   qint64 (*key)(const PackableSprite *));
PackProblem makePackProblem(const PackerOptions &options, const std::vector<const PackableSprite *> &packables,
                            QSize requestedSize);
std::vector<TrialSpec> makeTrialSpecs(const PackerOptions &options, const PackProblem &problem);
std::vector<TrialSpec> makeSecondRoundSpecs(const PackerOptions &options, const PackProblem &problem,
                                            const TrialSpec &best);
std::vector<size_t> trialOrder(const PackProblem &problem, const std::vector<TrialSpec> &specs);

} // namespace PolygonPro
