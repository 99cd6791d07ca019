#pragma once
// The occupancy of one trial sheet of the pixel polygon packer, one bit per pixel (set =
// free). Besides the plain rows the grid keeps "run levels" (bit x of level i is set when
// the 2^i cells from x on are free) and AND-summaries of bands of 8 and 64 rows, so that the
// placement search can test any span, and whole bands, with two word reads per 64 columns.
// Rows live in chunks of 256 so the sheet grows downwards without moving existing rows.

#include <QtGlobal>

#include <cstdint>
#include <memory>
#include <vector>

namespace PolygonPro {

// A rectangular bit raster; bits at x >= width are always zero.
class BitGrid
{
public:
    BitGrid() = default;
    BitGrid(int width, int height);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    int wordsPerRow() const { return mWordsPerRow; }
    bool isEmpty() const { return mWidth <= 0 || mHeight <= 0; }

    bool at(int x, int y) const { return (mWords[size_t(y) * size_t(mWordsPerRow) + size_t(x >> 6)] >> (x & 63)) & 1u; }
    void set(int x, int y) { mWords[size_t(y) * size_t(mWordsPerRow) + size_t(x >> 6)] |= quint64(1) << (x & 63); }
    void clear(int x, int y) { mWords[size_t(y) * size_t(mWordsPerRow) + size_t(x >> 6)] &= ~(quint64(1) << (x & 63)); }
    const quint64 *row(int y) const { return mWords.data() + size_t(y) * size_t(mWordsPerRow); }
    quint64 *row(int y) { return mWords.data() + size_t(y) * size_t(mWordsPerRow); }
    qint64 count() const;
    quint64 hash() const;

    bool operator==(const BitGrid &other) const
    {
        return mWidth == other.mWidth && mHeight == other.mHeight && mWords == other.mWords;
    }

private:
    int mWidth = 0;
    int mHeight = 0;
    int mWordsPerRow = 0;
    std::vector<quint64> mWords;
};

struct Span
{
    int row = 0;
    int x = 0;
    int length = 0;
};

// Rows of stride words in zero-filled chunks of 256 rows; growing never moves a row.
class BitRowStore
{
public:
    explicit BitRowStore(int stride);

    int rows() const { return mRows; }
    // New rows are copies of rowTemplate (stride words).
    void grow(int rows, const quint64 *rowTemplate);
    quint64 *row(int r) { return mChunks[size_t(r >> ChunkShift)].get() + size_t(r & ChunkMask) * size_t(mStride); }
    const quint64 *row(int r) const
    {
        return mChunks[size_t(r >> ChunkShift)].get() + size_t(r & ChunkMask) * size_t(mStride);
    }

    static constexpr int ChunkShift = 8;
    static constexpr int ChunkMask = (1 << ChunkShift) - 1;

private:
    int mStride = 0;
    int mRows = 0;
    std::vector<std::unique_ptr<quint64[]>> mChunks;
};

struct SheetGridDimensions
{
    int width = 0;
    int maxHeight = 0;
    int initialHeight = 0;
    int shapePadding = 0;
    int longestSpan = 0;
    int widestPaddedShape = 0;

    // Bytes a grid of these dimensions needs once it holds `height` usable rows.
    qint64 memoryBytes(qint64 height) const;
};

// Number of bits needed for max(value, 1): 1 for 1, 2 for 2..3, 3 for 4..7, ...
int bitLength(quint64 value);

class OrientedShape;

class SheetGrid
{
public:
    explicit SheetGrid(const SheetGridDimensions &dimensions);

    int shapePadding() const { return mShapePadding; }
    int gridWidth() const { return mGridWidth; }
    int heightLimit() const { return mHeightLimit; }
    int rows() const { return mRows; }
    int stride() const { return mStride; }
    int levels() const { return mLevels; }
    int maxRow() const { return mMaxRow; }
    int longestFreeRun(int row) const { return mLongestFreeRun[size_t(row)]; }
    const quint64 *fineRow(int level, int row) const { return mFine[size_t(level)].row(row); }
    // block 0: bands of 8 rows, block 1: bands of 64 rows.
    const quint64 *blockRow(int block, int level, int row) const { return mBlocks[size_t(block)][size_t(level)].row(row); }
    int blockRows(int block) const { return mBlocks[size_t(block)][0].rows(); }

    // Makes at least min(gridRows, heightLimit) rows available.
    void ensureHeight(int gridRows);
    // Caps further growth at usableHeight + 2P + 1 rows; allocated rows stay usable.
    int setHeightLimit(int usableHeight);
    // Marks the unpadded cells of the shape at usable-area position (x, y) as occupied.
    void place(const OrientedShape &shape, int x, int y);

private:
    void updateDerived(int r0, int r1, int s, int l);
    void recomputeLevels(std::vector<BitRowStore> &store, int row, int s, int l) const;
    void rebuildBlock(int block, int blockRow, int s, int l);

    int mShapePadding = 0;
    int mGridWidth = 0;
    int mHeightLimit = 0;
    int mRows = 0;
    int mWordsPerRow = 0;
    int mStride = 0;
    int mLevels = 1;
    int mMaxRow = -1;
    std::vector<std::vector<quint64>> mLevelTemplates;
    std::vector<BitRowStore> mFine;
    std::vector<std::vector<BitRowStore>> mBlocks;
    std::vector<int> mLongestFreeRun;
};

// 64 bits of a row starting at column `column` (reads the next word too).
inline quint64 readBits(const quint64 *row, int column)
{
    const int w = column >> 6;
    const int b = column & 63;
    if (b == 0)
        return row[w];
    return (row[w] >> b) | (row[w + 1] << (64 - b));
}

} // namespace PolygonPro
