#pragma once
// The legacy polygon packer: places sprites one by one, largest first, into the free space of
// one sheet by no-fit polygons, scoring candidate positions by how much a shape's contact band
// touches what is already placed. It never turns a sprite.

#include "polygon/FreeList.h"
#include "polygon/PlacedPolySprite.h"

#include <QList>
#include <QSize>

class IAbortCheck;
class PackableShape;
class PolySprite;

struct PlacementCandidate
{
    bool found = false;
    double score = -std::numeric_limits<double>::infinity();
    QPoint position;
    const PackableShape *shape = nullptr;
};

class PolyPacker
{
public:
    class ProgressListener
    {
    public:
        virtual ~ProgressListener();
        virtual void progress(const PlacedPolySprite &placed) = 0;
    };

    // Paddings beyond this many pixels cannot change a result on any sheet the packer handles,
    // but would push path coordinates out of the range the no-fit polygons can merge.
    static constexpr quint32 kMaxPadding = 65536;

    enum class Mode { Exact, Tolerant };

    PolyPacker();
    ~PolyPacker();
    PolyPacker(const PolyPacker &) = delete;
    PolyPacker &operator=(const PolyPacker &) = delete;

    void setAbortCheck(IAbortCheck *abortCheck) { mAbortCheck = abortCheck; }
    void setProgressListener(ProgressListener *listener) { mListener = listener; }
    void setPadding(quint32 borderPadding, quint32 shapePadding);
    void setSheetOptions(bool forceSquared, bool powerOfTwo, const QSize &fixedSize, int sizeFactor);
    void setGridSize(int gridSize);
    void setSprites(const QList<const PolySprite *> &sprites);
    void pack(int width, int height);

    QList<PlacedPolySprite> packedSprites() const { return mPacked; }
    QList<const PolySprite *> unpackedSprites() const { return mUnpacked; }
    QSize sheetSize() const { return mUsedSize; }

    quint32 borderPadding() const { return mBorderPadding; }
    quint32 shapePadding() const { return mShapePadding; }

private:
    void reset(int width, int height);
    void computeStartSize();
    void rejectPending();
    bool tryPlace(PackableShape *shape, Mode mode);
    bool tryPlaceInBlock(PackableShape *shape, const FreeBlock &block, Mode mode);
    Paths64 candidateRegion(const PackableShape *shape, const FreeBlock &block, Mode mode) const;
    void evaluateCandidates(const Path64 &path, const PackableShape *shape, PlacementCandidate &best) const;
    void evaluatePosition(const QPoint &q, const PackableShape *shape, PlacementCandidate &best) const;
    QSize neededSize(const PackableShape *shape, const QPoint &p) const;
    void place(const PackableShape *shape, const QPoint &p);

    OccupiedPaths mOccupied;
    FreeList mFreeList;
    QList<PackableShape *> mToPack;
    QList<PlacedPolySprite> mPacked;
    QList<const PolySprite *> mUnpacked;
    QSize mMaxSize;
    QSize mFixedSize;
    double mTotalArea = 0;
    QSize mUsedSize;
    bool mPowerOfTwo = false;
    bool mForceSquared = false;
    quint32 mBorderPadding = 0;
    quint32 mShapePadding = 0;
    qint32 mSizeFactor = 1;
    IAbortCheck *mAbortCheck = nullptr;
    ProgressListener *mListener = nullptr;
    qint32 mGridSize = 1;
};

// The sprite's frame position for a shape placed at reference point q.
QPoint rotatedExtrudedTopLeft(const PolySprite *sprite, int angle);
PlacedPolySprite makePlacedPolySprite(const PolySprite *sprite, const QPoint &q, int angle);
