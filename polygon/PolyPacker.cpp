/*
 * Packs a list of sprites onto one sheet. pack resets the free-space list and the occupied-path
 * model, sets a starting size that fits the widest and tallest shape, then takes shapes by
 * descending width plus height. Each shape goes to the best-scored position in the first free
 * block that offers one, trying an exact region before a tolerant one. Candidates are the vertices
 * of the region left by Minkowski combinations of the shape with the block, snapped to the grid;
 * each is scored by the occupied model minus a penalty for growing the sheet. Sprites that find no
 * place, or remain when an abort is seen, go to the unpacked list.
 */
#include "polygon/PolyPacker.h"

#include "packer/AbortJob.h"
#include "polygon/PackableShape.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "sprites/PolySprite.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace PolyPackerDetail {

// Quotient rounded toward negative infinity, where C++ division truncates toward zero:
// floorDiv(-7, 4) gives q = -1 with remainder -3 and differing signs, so the result is -2. b must
// not be 0.
qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Smallest power of two not below side, e.g. 100 gives 128; 0, 1 and negatives are returned
// unchanged. The loop runs in 64 bits so sides above 2^30 reach 2^31 without overflow, and the
// result is then clamped to the int maximum.
int roundUpToPowerOfTwo(int side)
{
    if (side <= 1)
        return side;
    qint64 p = 1;
    while (p < side)
        p <<= 1;
    return int(std::min<qint64>(p, std::numeric_limits<int>::max()));
}

} // namespace PolyPackerDetail

PolyPacker::ProgressListener::~ProgressListener() = default;

PolyPacker::PolyPacker() = default;

// Shapes still pending are owned here; placed or rejected ones were already deleted during pack.
PolyPacker::~PolyPacker()
{
    qDeleteAll(mToPack);
    mToPack.clear();
}

void PolyPacker::setPadding(quint32 borderPadding, quint32 shapePadding)
{
    mBorderPadding = std::min(borderPadding, kMaxPadding);
    mShapePadding = std::min(shapePadding, kMaxPadding);
}

void PolyPacker::setSheetOptions(bool forceSquared, bool powerOfTwo, const QSize &fixedSize, int sizeFactor)
{
    mForceSquared = forceSquared;
    mPowerOfTwo = powerOfTwo;
    mFixedSize = fixedSize;
    mSizeFactor = sizeFactor;
}

void PolyPacker::setGridSize(int gridSize)
{
    mGridSize = gridSize;
}

// Appends rather than replaces: each call adds heap shapes owned by mToPack until pack takes them.
void PolyPacker::setSprites(const QList<const PolySprite *> &sprites)
{
    for (const PolySprite *sprite : sprites)
        mToPack.append(new PackableShape(sprite));
}

// A fixed width or height overrides the requested one per axis, and those fixed axes are passed on
// as walls of the occupied model. mTotalArea is cleared here because computeStartSize adds to it,
// so reset must run first.
void PolyPacker::reset(int width, int height)
{
    mPacked.clear();
    mUnpacked.clear();
    mMaxSize = QSize(mFixedSize.width() > 0 ? mFixedSize.width() : width,
                     mFixedSize.height() > 0 ? mFixedSize.height() : height);
    const int border = int(mBorderPadding);
    mFreeList.reset(mMaxSize.width(), mMaxSize.height(), border);
    mOccupied.reset(mMaxSize.width(), mMaxSize.height(), mFixedSize.width() > 0, mFixedSize.height() > 0, border);
    mUsedSize = QSize(0, 0);
    mTotalArea = 0;
}

// Starts from the used size (0 x 0 after reset) and widens it to the largest shape plus a border
// on each side, e.g. a 30 x 50 shape with border 2 needs 34 x 54; the result is capped by the
// maximum size and overridden on fixed axes. The summed shape area later sets the threshold for
// the growth penalty.
void PolyPacker::computeStartSize()
{
    const int twoBorders = 2 * int(mBorderPadding);
    int width = mUsedSize.width();
    int height = mUsedSize.height();
    for (const PackableShape *shape : std::as_const(mToPack)) {
        width = std::max(width, shape->bounds().width() + twoBorders);
        height = std::max(height, shape->bounds().height() + twoBorders);
        mTotalArea += shape->area();
    }
    width = std::min(width, mMaxSize.width());
    height = std::min(height, mMaxSize.height());
    if (mFixedSize.width() > 0)
        width = mFixedSize.width();
    if (mFixedSize.height() > 0)
        height = mFixedSize.height();
    mUsedSize = QSize(width, height);
}

void PolyPacker::rejectPending()
{
    for (PackableShape *shape : std::as_const(mToPack)) {
        mUnpacked.append(shape->sprite());
        delete shape;
    }
    mToPack.clear();
}

void PolyPacker::pack(int width, int height)
{
    reset(width, height);
    computeStartSize();
    // Ascending by width plus height, so takeLast yields the largest first; the stable sort keeps
    // input order among equal keys, so ties are taken last-listed first.
    OutOfMemorySafe::stableSortList(mToPack, [](const PackableShape *a, const PackableShape *b) {
        return a->bounds().width() + a->bounds().height() < b->bounds().width() + b->bounds().height();
    });
    try {
        while (!mToPack.isEmpty()) {
            // Abort is polled once per shape; a nonzero state sends every remaining sprite to the
            // unpacked list.
            if (mAbortCheck && mAbortCheck->abortState() != 0) {
                rejectPending();
                break;
            }
            // Owning the shape once it leaves the list deletes it whether it is placed, rejected,
            // or an exception escapes.
            const std::unique_ptr<PackableShape> shape(mToPack.takeLast());
            // Tolerant mode runs only when no block accepts the shape exactly.
            if (!tryPlace(shape.get(), Mode::Exact) && !tryPlace(shape.get(), Mode::Tolerant))
                mUnpacked.append(shape->sprite());
        }
    } catch (...) {
        // The next pack must start from its own sprites only.
        qDeleteAll(mToPack);
        mToPack.clear();
        throw;
    }
}

bool PolyPacker::tryPlace(PackableShape *shape, Mode mode)
{
    // The first block yielding any candidate wins; later blocks are not scored even if they would
    // give a better position. firstBlock and nextBlock share iteration state held in the free
    // list.
    for (QSharedPointer<FreeBlock> block = mFreeList.firstBlock(shape); block; block = mFreeList.nextBlock()) {
        if (tryPlaceInBlock(shape, *block, mode))
            return true;
    }
    return false;
}

bool PolyPacker::tryPlaceInBlock(PackableShape *shape, const FreeBlock &block, Mode mode)
{
    PlacementCandidate best;
    const Paths64 region = candidateRegion(shape, block, mode);
    // Only paths with non-negative area are scanned for candidate vertices.
    for (const Path64 &path : region) {
        if (ClipperLib::Area(path) >= 0)
            evaluateCandidates(path, shape, best);
    }
    if (!best.found)
        return false;
    place(best.shape, best.position);
    return true;
}

Paths64 PolyPacker::candidateRegion(const PackableShape *shape, const FreeBlock &block, Mode mode) const
{
    // Block paths with non-negative area build the inner region and negative ones the obstacles;
    // the region is inner minus obstacles. Tolerant mode offsets the shape by a tiny negative
    // amount first and snaps the region to pixels afterwards.
    Paths64 s = shape->shape();
    if (mode == Mode::Tolerant)
        offsetPaths(s, s, -0.001, JoinType::Square, 2.0);
    Paths64 inner;
    Paths64 obstacles;
    for (const Path64 &p : block.paths) {
        if (ClipperLib::Area(p) >= 0)
            intersectMinkowskiHoles(s, p, inner);
        else
            appendMinkowskiDiffs(s, p, obstacles);
    }
    Paths64 region;
    differencePositive(inner, obstacles, region);
    if (mode == Mode::Tolerant)
        snapPathsToPixels(region);
    return region;
}

void PolyPacker::evaluateCandidates(const Path64 &path, const PackableShape *shape, PlacementCandidate &best) const
{
    Path64 points = path;
    // Sorted by Y then X; since evaluatePosition only replaces the best on a clear improvement,
    // earlier (higher, then further left) vertices win near ties. Sorting also makes duplicates
    // adjacent, so one comparison skips them.
    std::sort(points.begin(), points.end(), [](const Point64 &a, const Point64 &b) {
        return a.Y < b.Y || (a.Y == b.Y && a.X < b.X);
    });
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0 && points[i] == points[i - 1])
            continue;
        // floorDiv converts path units to pixels consistently for negative coordinates, where
        // plain division would round toward zero.
        const QPoint q(int(PolyPackerDetail::floorDiv(points[i].X, kPathUnitsPerPixel)),
                       int(PolyPackerDetail::floorDiv(points[i].Y, kPathUnitsPerPixel)));
        evaluatePosition(q, shape, best);
    }
}

void PolyPacker::evaluatePosition(const QPoint &q, const PackableShape *shape, PlacementCandidate &best) const
{
    const int g = std::max(1, int(mGridSize));
    // q is snapped down to the grid and the four grid corners around it are tried. With g = 4 and
    // q = (-3, 5): fx = -4 and fy = 4, giving (-4, 4), (0, 4), (-4, 8) and (0, 8).
    const int fx = int(PolyPackerDetail::floorDiv(q.x(), g) * g);
    const int fy = int(PolyPackerDetail::floorDiv(q.y(), g) * g);
    const bool aligned = fx == q.x() && fy == q.y();
    const QRect bounds = shape->bounds();
    const double minusInfinity = -std::numeric_limits<double>::infinity();
    static constexpr QPoint kOffsets[] = {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)};
    for (const QPoint &offset : kOffsets) {
        const QPoint p(fx + offset.x() * g, fy + offset.y() * g);
        double s = minusInfinity;
        // Positions that would put the shape's bounds left of or above the origin are rejected
        // without scoring.
        if (p.x() + bounds.left() >= 0 && p.y() + bounds.top() >= 0)
            s = mOccupied.score(shape, p);
        if (std::isfinite(s)) {
            const QSize n = neededSize(shape, p);
            // A position that grows the sheet beyond the maximum is rejected; otherwise it loses
            // the amount by which the new sheet area exceeds the total shape area, e.g. a total of
            // 10000 and a 120 x 100 sheet subtract 2000.
            if (n != mUsedSize) {
                if (n.width() > mMaxSize.width() || n.height() > mMaxSize.height())
                    s = minusInfinity;
                else
                    s += std::min(0.0, mTotalArea - double(n.width()) * double(n.height()));
            }
        }
        if (std::isfinite(s)) {
            const double r = std::round(s);
            // A new best must beat the old one by more than 1 after rounding, so near ties keep
            // the earlier candidate; the first finite score always beats the initial -infinity.
            if (r > best.score + 1) {
                best.found = true;
                best.score = r;
                best.position = p;
                best.shape = shape;
            }
            // For a grid-aligned q, the corners after the first finite score are skipped.
            if (aligned)
                return;
        }
    }
}

// Order matters: rounding to the size factor comes before power-of-two rounding, and squaring
// comes last. E.g. 130 x 70 with factor 4 gives 132 x 72, then 256 x 128, then 256 x 256.
QSize PolyPacker::neededSize(const PackableShape *shape, const QPoint &p) const
{
    const int border = int(mBorderPadding);
    QRect r = shape->bounds().translated(p);
    // Only the right and bottom edges gain a border here.
    r.setWidth(r.width() + border);
    r.setHeight(r.height() + border);
    const QRect used(QPoint(0, 0), mUsedSize);
    QSize size = r.united(used).size();
    const int factor = std::max(1, int(mSizeFactor));
    if (size.width() % factor != 0)
        size.setWidth((size.width() / factor + 1) * factor);
    if (size.height() % factor != 0)
        size.setHeight((size.height() / factor + 1) * factor);
    if (mPowerOfTwo)
        size = QSize(PolyPackerDetail::roundUpToPowerOfTwo(size.width()),
                     PolyPackerDetail::roundUpToPowerOfTwo(size.height()));
    if (mForceSquared) {
        const int side = std::max(size.width(), size.height());
        size = QSize(side, side);
    }
    return size;
}

void PolyPacker::place(const PackableShape *shape, const QPoint &p)
{
    mFreeList.placeSprite(shape, p, int(mShapePadding));
    mOccupied.addShape(shape, p, int(mShapePadding));
    const QSize n = neededSize(shape, p);
    // Walls are set again only by the placement that first brings an axis to the maximum; a fixed
    // axis always keeps its wall.
    const bool widthAtLimit = n.width() > mUsedSize.width() && n.width() == mMaxSize.width();
    const bool heightAtLimit = n.height() > mUsedSize.height() && n.height() == mMaxSize.height();
    if (widthAtLimit || heightAtLimit)
        mOccupied.setWalls(mMaxSize.width(), mMaxSize.height(),
                           mFixedSize.width() > 0 || n.width() == mMaxSize.width(),
                           mFixedSize.height() > 0 || n.height() == mMaxSize.height());
    // Assigned last because neededSize above must read the previous used size.
    mUsedSize = n;
    // The stored position is the reference point plus the top-left of the rotated, extruded trim
    // rectangle.
    const PlacedPolySprite placed = makePlacedPolySprite(shape->sprite(), p, shape->rotation());
    mPacked.append(placed);
    if (mListener)
        mListener->progress(placed);
}

QPoint rotatedExtrudedTopLeft(const PolySprite *sprite, int angle)
{
    const int e = sprite->extrude();
    // The trim rectangle grows by the extrude amount on every side before rotation, so the frame
    // includes the extruded border.
    return rotateRectExact(sprite->trimRect().adjusted(-e, -e, e, e), angle).topLeft();
}

PlacedPolySprite makePlacedPolySprite(const PolySprite *sprite, const QPoint &q, int angle)
{
    return PlacedPolySprite{sprite, q + rotatedExtrudedTopLeft(sprite, angle), angle};
}
