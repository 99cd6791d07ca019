#pragma once
// An unbounded first-in, first-out queue kept in blocks of a fixed number of elements. Used
// blocks are recycled, so a flood fill that pushes and pops millions of pixels allocates only
// as many blocks as the queue is ever long.

#include <QList>

#include <memory>

template <typename T>
class GInfiniteFifo
{
public:
    explicit GInfiniteFifo(int blockSize = 1024) : mBlockSize(blockSize > 0 ? blockSize : 1)
    {
        mBlocks.append(newBlock());
    }
    virtual ~GInfiniteFifo() = default;
    GInfiniteFifo(const GInfiniteFifo &) = delete;
    GInfiniteFifo &operator=(const GInfiniteFifo &) = delete;

    void push(const T &value)
    {
        if (mTailIndex == mBlockSize) {
            // Emptied blocks come back in the order they were emptied.
            if (mSpare.isEmpty())
                mBlocks.append(newBlock());
            else
                mBlocks.append(mSpare.takeFirst());
            mTailIndex = 0;
        }
        mBlocks.last()[mTailIndex++] = value;
    }

    // The queue must not be empty.
    T pop()
    {
        if (mHeadIndex == mBlockSize) {
            mSpare.append(mBlocks.takeFirst());
            mHeadIndex = 0;
        }
        return mBlocks.first()[mHeadIndex++];
    }

    bool isEmpty() const
    {
        if (mBlocks.size() == 1)
            return mHeadIndex == mTailIndex;
        // The head block is used up and the tail block holds nothing yet.
        return mBlocks.size() == 2 && mHeadIndex == mBlockSize && mTailIndex == 0;
    }

    // Blocks allocated so far; none is freed before the queue is destroyed.
    int allocatedBlocks() const { return mAllocated; }

    void clear()
    {
        while (mBlocks.size() > 1)
            mSpare.append(mBlocks.takeLast());
        mHeadIndex = 0;
        mTailIndex = 0;
    }

private:
    using Block = std::shared_ptr<T[]>;
    Block newBlock()
    {
        ++mAllocated;
        return Block(new T[size_t(mBlockSize)]());
    }

    int mBlockSize;
    QList<Block> mBlocks;
    QList<Block> mSpare;
    int mHeadIndex = 0;
    int mTailIndex = 0;
    int mAllocated = 0;
};
