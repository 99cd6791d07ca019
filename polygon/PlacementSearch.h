#pragma once
// Where one orientation of a sprite fits on a trial sheet, and which fitting position is
// best. The search tests 64 candidate columns per word: cheap filters first (longest free
// run per row, then 64- and 8-row bands), then the shape's spans, longest first. The scorer
// compares the corner positions near the first fit: least growth in height, then most
// contact with occupied cells and sheet edges, then top-most, then left-most.

#include "polygon/SheetGrid.h"

#include <optional>
#include <vector>

#include <QPoint>

namespace PolygonPro {

class OrientedShape;

struct GridAlignment
{
    int step = 1;
    int phaseX = 0;
    int phaseY = 0;
};

struct PlacementCandidate
{
    int x = 0;
    int y = 0;
    int growth = 0;
    int contacts = 0;

    bool isBetterThan(const PlacementCandidate &other) const;
};

class PlacementSearch
{
public:
    PlacementSearch(const SheetGrid &grid, const OrientedShape &shape, const GridAlignment &alignment);

    bool candidatesAtRow(int y, int startX);
    std::optional<QPoint> firstFit(QPoint hint);
    int rowBound(int y) const;

    const std::vector<quint64> &mask() const { return mMask; }
    int maskWords() const { return mMaxX < 0 ? 0 : (mMaxX + 64) / 64; }

private:
    bool spanTest(const Span &span, const quint64 *const *levelRows);
    bool trim();

    const SheetGrid &mGrid;
    const OrientedShape &mShape;
    GridAlignment mAlignment;
    int mMaxX = -1;
    std::vector<quint64> mMask;
    std::vector<quint64> mAlignMask;
    int mFirstWord = 0;
    int mLastWord = -1;
    std::vector<const quint64 *> mLevelRows;
};

class PlacementScorer
{
public:
    PlacementScorer(const SheetGrid &grid, const OrientedShape &shape, PlacementSearch &search);

    int contactCount(int x, int y) const;
    PlacementCandidate score(QPoint position);

private:
    int growth(int y) const;

    const SheetGrid &mGrid;
    const OrientedShape &mShape;
    PlacementSearch &mSearch;
    int mBottomOffset = 0;
    std::vector<quint64> mPreviousRow;
};

} // namespace PolygonPro
