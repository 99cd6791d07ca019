#include "polygon/PlacementSearch.h"

#include "polygon/PackableSprite.h"

#include <bit>

namespace PolygonPro {

bool PlacementCandidate::isBetterThan(const PlacementCandidate &o) const
{
    if (growth != o.growth)
        return growth < o.growth;
    if (contacts != o.contacts)
        return contacts > o.contacts;
    if (y != o.y)
        return y < o.y;
    return x < o.x;
}

PlacementSearch::PlacementSearch(const SheetGrid &grid, const OrientedShape &shape, const GridAlignment &alignment)
    : mGrid(grid)
    , mShape(shape)
    , mAlignment(alignment)
    , mMaxX(grid.gridWidth() - shape.paddedShape.width())
    , mLevelRows(size_t(grid.levels()), nullptr)
{
    if (mAlignment.step > 1 && mMaxX >= 0) {
        mAlignMask.assign(size_t((mMaxX + 64) / 64 + 1), 0);
        for (int x = mAlignment.phaseX; x <= mMaxX; x += mAlignment.step)
            mAlignMask[size_t(x >> 6)] |= quint64(1) << (x & 63);
    }
}

bool PlacementSearch::trim()
{
    while (mFirstWord <= mLastWord && mMask[size_t(mFirstWord)] == 0)
        ++mFirstWord;
    while (mLastWord >= mFirstWord && mMask[size_t(mLastWord)] == 0)
        --mLastWord;
    return mFirstWord <= mLastWord;
}

bool PlacementSearch::spanTest(const Span &span, const quint64 *const *levelRows)
{
    const int m = bitLength(quint64(span.length)) - 1;
    const quint64 *row = levelRows[m];
    const int second = span.length - (1 << m);
    for (int i = mFirstWord; i <= mLastWord; ++i) {
        quint64 word = mMask[size_t(i)];
        if (!word)
            continue;
        word &= readBits(row, span.x + 64 * i);
        if (second)
            word &= readBits(row, span.x + second + 64 * i);
        mMask[size_t(i)] = word;
    }
    return trim();
}

bool PlacementSearch::candidatesAtRow(int y, int startX)
{
    if (mMaxX < 0)
        return false;
    if (mAlignment.step > 1 && y % mAlignment.step != mAlignment.phaseY)
        return false;
    for (int r : mShape.rowOrder) {
        const int s = mShape.longestSpanPerRow[size_t(r)];
        if (s == 0)
            break;
        if (mGrid.longestFreeRun(y + r) < s)
            return false;
    }
    const int words = (mMaxX + 64) / 64 + 1;
    mMask.assign(size_t(words), ~quint64(0));
    mFirstWord = startX / 64;
    mLastWord = mMaxX / 64;
    if (mFirstWord > mLastWord)
        return false;
    for (int i = 0; i < mFirstWord; ++i)
        mMask[size_t(i)] = 0;
    mMask[size_t(mFirstWord)] &= ~quint64(0) << (startX & 63);
    if ((mMaxX & 63) != 63)
        mMask[size_t(mLastWord)] &= (quint64(1) << ((mMaxX & 63) + 1)) - 1;
    mMask[size_t(words - 1)] = 0;
    if (mAlignment.step > 1)
        for (int i = mFirstWord; i <= mLastWord; ++i)
            mMask[size_t(i)] &= mAlignMask[size_t(i)];
    if (!trim())
        return false;

    const int bandSizes[2] = {64, 8};
    for (int b = 0; b < 2; ++b) {
        const int size = bandSizes[b];
        const int block = b == 0 ? 1 : 0;
        const int t = (size - y % size) % size;
        const int k = (y + t) / size;
        for (const Span &span : mShape.blockSpans[b == 0 ? 1 : 0][size_t(t)]) {
            for (int i = 0; i < mGrid.levels(); ++i)
                mLevelRows[size_t(i)] = mGrid.blockRow(block, i, k + span.row);
            if (!spanTest(span, mLevelRows.data()))
                return false;
        }
    }
    for (const Span &span : mShape.spans) {
        for (int i = 0; i < mGrid.levels(); ++i)
            mLevelRows[size_t(i)] = mGrid.fineRow(i, y + span.row);
        if (!spanTest(span, mLevelRows.data()))
            return false;
    }
    return true;
}

int PlacementSearch::rowBound(int y) const
{
    return qMin(mGrid.rows() - mShape.paddedShape.height(),
                qMax(y, mGrid.maxRow() + 1) + (mAlignment.step > 1 ? mAlignment.step - 1 : 0));
}

std::optional<QPoint> PlacementSearch::firstFit(QPoint hint)
{
    const int bound = rowBound(hint.y());
    for (int y = hint.y(); y <= bound; ++y) {
        if (candidatesAtRow(y, y == hint.y() ? hint.x() : 0))
            return QPoint(mFirstWord * 64 + std::countr_zero(mMask[size_t(mFirstWord)]), y);
    }
    return std::nullopt;
}

PlacementScorer::PlacementScorer(const SheetGrid &grid, const OrientedShape &shape, PlacementSearch &search)
    : mGrid(grid)
    , mShape(shape)
    , mSearch(search)
    , mBottomOffset(shape.paddedShape.height() - shape.padding - 1)
{
}

int PlacementScorer::growth(int y) const
{
    return qMax(0, y + mBottomOffset - mGrid.maxRow());
}

int PlacementScorer::contactCount(int x, int y) const
{
    const ShapeSpanTables &t = mShape.halo;
    const BitGrid &halo = x == 0 ? t.haloFromColumnZero : t.halo;
    const int column = x == 0 ? 0 : x - 1;
    int count = 0;
    for (int i = 0; i < halo.height(); ++i) {
        const int g = y - 1 + i;
        if (g < 0) {
            count += t.haloCellsPerRow[size_t(i)];
            continue;
        }
        if (g >= mGrid.rows())
            break;
        if (x == 0)
            count += t.haloLeftColumn[size_t(i)];
        const quint64 *gridRow = mGrid.fineRow(0, g);
        const quint64 *haloRow = halo.row(i);
        for (int k = 0; k < halo.wordsPerRow(); ++k) {
            const quint64 h = haloRow[k];
            if (h)
                count += std::popcount(h & ~readBits(gridRow, column + 64 * k));
        }
    }
    return count;
}

PlacementCandidate PlacementScorer::score(QPoint position)
{
    PlacementCandidate best{position.x(), position.y(), growth(position.y()),
                            contactCount(position.x(), position.y())};
    mPreviousRow.clear();
    const int y = position.y();
    const int last = best.growth > 0
                         ? y
                         : qMin(qMin(y + 64, mSearch.rowBound(y)), mGrid.maxRow() - mBottomOffset);
    const int words = mSearch.maskWords();
    for (int r = y; r <= last; ++r) {
        if (!mSearch.candidatesAtRow(r, 0)) {
            mPreviousRow.clear();
            continue;
        }
        const std::vector<quint64> &mask = mSearch.mask();
        for (int i = 0; i < words; ++i) {
            const quint64 carry = i > 0 ? (mask[size_t(i - 1)] >> 63) : 0;
            const quint64 up = mPreviousRow.empty() ? 0 : mPreviousRow[size_t(i)];
            quint64 c = mask[size_t(i)] & ~((mask[size_t(i)] << 1) | carry | up);
            while (c) {
                const int column = i * 64 + std::countr_zero(c);
                c &= c - 1;
                const PlacementCandidate candidate{column, r, growth(r), contactCount(column, r)};
                if (candidate.isBetterThan(best))
                    best = candidate;
            }
        }
        mPreviousRow.assign(mask.begin(), mask.begin() + words);
    }
    return best;
}

} // namespace PolygonPro
