/*
 * Keeps a sheet's cells as bits, 1 for free, inside a shape-padding border. Bit x of level i is
 * set when cells x through x + 2^i − 1 are all free, and two block layers, each with its own
 * levels, AND eight rows of the layer below; each row also keeps its longest free run. place
 * clears a shape's raster, then updateDerived refreshes levels, runs and blocks for the touched
 * rows and words only. ensureHeight grows every store from per-level templates up to a limit that
 * setHeightLimit can only lower.
 */
#include "polygon/SheetGrid.h"

#include "polygon/PackableSprite.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace PolygonPro {

// Negative sizes clamp to 0; a width of 65 needs two words per row.
BitGrid::BitGrid(int width, int height)
    : mWidth(qMax(width, 0))
    , mHeight(qMax(height, 0))
    , mWordsPerRow((qMax(width, 0) + 63) / 64)
    , mWords(size_t(mWordsPerRow) * size_t(mHeight), 0)
{
}

qint64 BitGrid::count() const
{
    qint64 n = 0;
    for (quint64 w : mWords)
        n += std::popcount(w);
    return n;
}

quint64 BitGrid::hash() const
{
    // Each word is mixed in by xor and then multiply, starting from a seed built from the width
    // and height, so equal words on differently sized grids usually hash apart.
    quint64 h = quint64(qint64(mWidth) * 31) ^ quint64(qint64(mHeight)) ^ 0x14650FB0739D0383ull;
    for (quint64 w : mWords)
        h = (h ^ w) * 0x100000001B3ull;
    return h;
}

BitRowStore::BitRowStore(int stride)
    : mStride(stride)
{
}

void BitRowStore::grow(int rows, const quint64 *rowTemplate)
{
    if (rows <= mRows)
        return;
    // Rows come in whole zeroed chunks of 1 << ChunkShift rows; only rows past the old count
    // receive the template, so existing rows never change.
    const size_t chunkWords = size_t(mStride) << ChunkShift;
    while (qint64(mChunks.size()) << ChunkShift < rows)
        mChunks.push_back(std::unique_ptr<quint64[]>(new quint64[chunkWords]()));
    for (int r = mRows; r < rows; ++r)
        std::memcpy(row(r), rowTemplate, size_t(mStride) * sizeof(quint64));
    mRows = rows;
}

int bitLength(quint64 value)
{
    // Zero counts as one: 0 and 1 give 1, 5 gives 3, and 100 gives 7.
    return int(std::bit_width(std::max<quint64>(value, 1)));
}

qint64 SheetGridDimensions::memoryBytes(qint64 height) const
{
    // For each of bitLength(longestSpan) levels, counts the fine rows plus both block layers of
    // ceil(r/8) and ceil(r/64) rows, each rounded up to 256 rows of s words, then adds four bytes
    // per row.
    const qint64 r = std::min<qint64>(maxHeight, height) + 2 * qint64(shapePadding);
    const qint64 s = qint64(widestPaddedShape / 64) + (qint64(width) + 2 * qint64(shapePadding) + 63) / 64 + 3;
    auto bytes = [s](qint64 n) { return s * ((qMax<qint64>(n, 0) + 255) / 256) * 256 * 8; };
    const qint64 b0 = (r + 7) / 8;
    const qint64 b1 = (b0 + 7) / 8;
    return qint64(bitLength(quint64(qMax(longestSpan, 1)))) * (bytes(r) + bytes(b0) + bytes(b1)) + 4 * r;
}

namespace {

// Level `level` of a row from the level below, over words [from, to].
void sheetGridNextLevel(const quint64 *below, quint64 *out, int level, int from, int to)
{
    // Each bit is ANDed with the bit 2^(level−1) further on: level 1 covers cells x and x+1, and
    // level 2 joins two such pairs into four cells.
    const int shift = 1 << (level - 1);
    if (shift < 64) {
        for (int w = from; w <= to; ++w)
            out[w] = below[w] & ((below[w] >> shift) | (below[w + 1] << (64 - shift)));
    } else {
        // Shifts of 64 or more are multiples of 64, so whole words are ANDed.
        const int words = shift / 64;
        for (int w = from; w <= to; ++w)
            out[w] = below[w] & below[w + words];
    }
}

} // namespace

SheetGrid::SheetGrid(const SheetGridDimensions &d)
    : mShapePadding(d.shapePadding)
    , mGridWidth(d.width + 2 * d.shapePadding)
    , mHeightLimit(int(qMin<qint64>(qint64(d.maxHeight) + 2 * d.shapePadding, 2147483647)))
    , mWordsPerRow((d.width + 2 * d.shapePadding + 63) / 64)
    , mStride(d.widestPaddedShape / 64 + (d.width + 2 * d.shapePadding + 63) / 64 + 3)
    , mLevels(bitLength(quint64(qMax(d.longestSpan, 1))))
{
    // Template rows hold one free bit per grid cell and zeros past the grid width, so cells beyond
    // the edge read as occupied at every level.
    mLevelTemplates.assign(size_t(mLevels), std::vector<quint64>(size_t(mStride), 0));
    std::vector<quint64> &t0 = mLevelTemplates[0];
    for (int x = 0; x < mGridWidth; x += 64) {
        const int n = qMin(64, mGridWidth - x);
        t0[size_t(x / 64)] = n == 64 ? ~quint64(0) : ((quint64(1) << n) - 1);
    }
    for (int i = 1; i < mLevels; ++i)
        sheetGridNextLevel(mLevelTemplates[size_t(i - 1)].data(), mLevelTemplates[size_t(i)].data(), i, 0,
                           mWordsPerRow - 1);
    for (int i = 0; i < mLevels; ++i)
        mFine.emplace_back(mStride);
    mBlocks.resize(2);
    for (auto &block : mBlocks)
        for (int i = 0; i < mLevels; ++i)
            block.emplace_back(mStride);
    ensureHeight(int(qMin<qint64>(qint64(d.initialHeight) + 2 * d.shapePadding, 2147483647)));
}

void SheetGrid::ensureHeight(int n)
{
    const int target = qMin(mHeightLimit, n);
    if (target <= mRows)
        return;
    for (int i = 0; i < mLevels; ++i)
        mFine[size_t(i)].grow(target, mLevelTemplates[size_t(i)].data());
    // New rows are empty, so their longest free run is the full grid width.
    mLongestFreeRun.resize(size_t(target), mGridWidth);
    mRows = target;
    // Adding free template rows leaves an existing partial block unchanged, because ANDing with
    // free rows clears nothing.
    const int b0 = (target + 7) / 8;
    const int b1 = (b0 + 7) / 8;
    for (int i = 0; i < mLevels; ++i) {
        mBlocks[0][size_t(i)].grow(b0, mLevelTemplates[size_t(i)].data());
        mBlocks[1][size_t(i)].grow(b1, mLevelTemplates[size_t(i)].data());
    }
}

int SheetGrid::setHeightLimit(int usableHeight)
{
    // Only lowers the limit: a usable height of 100 with padding 2 gives 105 if that is below the
    // current limit, and rows already grown stay.
    mHeightLimit = int(qMin<qint64>(mHeightLimit, qint64(usableHeight) + 2 * mShapePadding + 1));
    return mHeightLimit;
}

void SheetGrid::place(const OrientedShape &shape, int x, int y)
{
    const BitGrid &raster = shape.shape;
    const int w = raster.width();
    const int h = raster.height();
    if (w <= 0 || h <= 0)
        return;
    const int gx = x + mShapePadding;
    const int gy = y + mShapePadding;
    // With x = 70 and padding 2, gx is 72, so word 1 and bit 8; a raster word's bit 60 lands in
    // bit 4 of word 2.
    const int wordShift = gx >> 6;
    const int bitShift = gx & 63;
    for (int v = 0; v < h; ++v) {
        // Set raster bits are the shape's occupied cells and are cleared here; place does not call
        // ensureHeight, so its padded rows must already exist.
        quint64 *row = mFine[0].row(gy + v);
        const quint64 *src = raster.row(v);
        for (int k = 0; k < raster.wordsPerRow(); ++k) {
            row[wordShift + k] &= ~(src[k] << bitShift);
            if (bitShift)
                row[wordShift + k + 1] &= ~(src[k] >> (64 - bitShift));
        }
    }
    mMaxRow = qMax(mMaxRow, gy + h - 1);
    updateDerived(gy, gy + h - 1, gx / 64, (gx + w - 1) / 64);
}

void SheetGrid::recomputeLevels(std::vector<BitRowStore> &store, int row, int s, int l) const
{
    // Level words read only the same and later words below, at most 2^(mLevels−1) − 1 bits ahead
    // over all levels, so changed words s..l affect level words from s − back through l.
    const int back = (1 << (mLevels - 1)) / 64 + 2;
    const int from = qMax(0, s - back);
    for (int i = 1; i < mLevels; ++i)
        sheetGridNextLevel(store[size_t(i - 1)].row(row), store[size_t(i)].row(row), i, from, l);
}

void SheetGrid::rebuildBlock(int block, int j, int s, int l)
{
    std::vector<BitRowStore> &target = mBlocks[size_t(block)];
    const int sourceRows = block == 0 ? mRows : mBlocks[0][0].rows();
    // The last block may be partial, and it ANDs only the rows that exist.
    const int end = qMin(sourceRows, 8 * j + 8);
    quint64 *out = target[0].row(j);
    for (int k = s; k <= l; ++k) {
        quint64 v = ~quint64(0);
        for (int r = 8 * j; r < end; ++r)
            v &= block == 0 ? mFine[0].row(r)[k] : mBlocks[0][0].row(r)[k];
        out[k] = v;
    }
    recomputeLevels(target, j, s, l);
}

void SheetGrid::updateDerived(int r0, int r1, int s, int l)
{
    for (int r = r0; r <= r1; ++r) {
        recomputeLevels(mFine, r, s, l);
        const quint64 *row = mFine[0].row(r);
        int longest = 0;
        int x = 0;
        // Scans the whole row, not just words s..l, because a run through the changed words can
        // reach past them; free cells 0–2 and 5–9 give a longest run of 5.
        while (x < mGridWidth) {
            // Next free cell, then the next occupied cell after it.
            int start = x;
            while (start < mGridWidth) {
                const quint64 bits = readBits(row, start);
                if (bits) {
                    start += std::countr_zero(bits);
                    break;
                }
                start += 64;
            }
            if (start >= mGridWidth)
                break;
            int end = start;
            while (end < mGridWidth) {
                const quint64 bits = ~readBits(row, end);
                if (bits) {
                    end += std::countr_zero(bits);
                    break;
                }
                end += 64;
            }
            end = qMin(end, mGridWidth);
            longest = qMax(longest, end - start);
            x = end;
        }
        mLongestFreeRun[size_t(r)] = longest;
    }
    // Block 0 is rebuilt before block 1, because block 1 ANDs block-0 rows.
    for (int j = r0 / 8; j <= r1 / 8; ++j)
        rebuildBlock(0, j, s, l);
    for (int j = (r0 / 8) / 8; j <= (r1 / 8) / 8; ++j)
        rebuildBlock(1, j, s, l);
}

} // namespace PolygonPro
