/*
 * Packs rectangles with MaxRects over pages laid side by side along x, page k starting at k times
 * the page width. Free space is a list of maximal rectangles kept as parallel arrays with
 * ascending creation numbers. placeRect splits every free rectangle a node overlaps, drops
 * remainders lying inside others and clears the lost ones' alive marks, which candidate lists
 * check. Placed nodes' sides go into four edge indexes that feed contact scoring. The batch
 * inserts group equal sizes, keep per-size candidate lists current across placements and place the
 * best candidate over all sizes each pass.
 */
#include "packer/MaxRectsBin.h"

#include "packer/AbortJob.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/ThreadScratch.h"
#include "sprites/Sprite.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The heuristic numbers that scoreRect, insertRect and insertSizes take; any other value places
// nothing.
enum HeuristicId { ShortSideFit = 1, LongSideFit = 2, AreaFit = 3, BottomLeft = 4, ContactPoint = 5 };

// Edge keys up to 65536 get a vector slot each; a wider key range goes to the sparse map.
constexpr qint64 DenseEdgeLimit = qint64(1) << 16;

// Edges count as inside, so two equal rectangles are each inside the other.
inline bool isInside(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh)
{
    return ax >= bx && ay >= by && ax + aw <= bx + bw && ay + ah <= by + bh;
}

#if defined(__SSE2__)
// SSE2 has no 32-bit min: pick by mask.
inline __m128i sieveMin4(__m128i a, __m128i b)
{
    // aGreater is all ones where a > b. The blend takes b there and a elsewhere, so equal lanes
    // take a.
    const __m128i aGreater = _mm_cmpgt_epi32(a, b);
    return _mm_or_si128(_mm_and_si128(aGreater, b), _mm_andnot_si128(aGreater, a));
}

inline __m128i sieveMax4(__m128i a, __m128i b)
{
    // The mirror of sieveMin4: a where a > b, else b.
    const __m128i aGreater = _mm_cmpgt_epi32(a, b);
    return _mm_or_si128(_mm_and_si128(aGreater, a), _mm_andnot_si128(aGreater, b));
}

// A side's contact for four lengths from the corner: the parts of its pieces below each.
inline __m128i sievePieces4(const std::pair<int, int> *pieces, int count, __m128i length)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i sum = zero;
    for (int k = 0; k < count; ++k) {
        // A piece (start, end) adds min(end, length) minus start. The piece (2, 10) adds 4 at
        // length 6; at length 1 the result is -1, which is masked to 0.
        const __m128i part = _mm_sub_epi32(sieveMin4(_mm_set1_epi32(pieces[k].second), length),
                                           _mm_set1_epi32(pieces[k].first));
        sum = _mm_add_epi32(sum, _mm_and_si128(part, _mm_cmpgt_epi32(part, zero)));
    }
    return sum;
}
#endif

} // namespace

GLogStream operator<<(GLogStream s, const BinRect &rect)
{
    s << QStringLiteral("Rect(%1,%2 %3x%4)").arg(rect.x).arg(rect.y).arg(rect.width).arg(rect.height);
    return s;
}

// ---------------------------------------------------------------------------------------------

void MaxRectsBin::EdgeIndex::reset(int maxKey)
{
    // Dense when every key from 0 to maxKey is within the limit: 4 pages of width 2048 give 8192
    // slots. A negative maxKey or int max goes sparse.
    mSparse.clear();
    mUseDense = maxKey >= 0 && qint64(maxKey) + 1 <= DenseEdgeLimit;
    mDense.clear();
    if (mUseDense)
        mDense.resize(size_t(maxKey) + 1);
}

void MaxRectsBin::EdgeIndex::add(int key, int start, int end)
{
    std::vector<Interval> *list = nullptr;
    if (mUseDense) {
        if (key < 0 || size_t(key) >= mDense.size())
            return; // outside every page: no candidate can ever look it up
        list = &mDense[size_t(key)];
    } else {
        list = &mSparse[key];
    }
    // Keeps a key's intervals ordered by start; a new interval goes before existing ones with the
    // same start.
    auto it = std::partition_point(list->begin(), list->end(), [start](const Interval &i) { return i.start < start; });
    list->insert(it, Interval{start, end});
}

// ---------------------------------------------------------------------------------------------

MaxRectsBin::MaxRectsBin(bool allowRotation)
    : mAllowRotation(allowRotation)
{
    // With no pages the bin has no free space, so nothing fits until init is called with pages.
    init(0, 0, 0, allowRotation);
}

MaxRectsBin::MaxRectsBin(int pageWidth, int pageHeight, int pageCount, bool allowRotation)
{
    init(pageWidth, pageHeight, pageCount, allowRotation);
}

void MaxRectsBin::init(int pageWidth, int pageHeight, int pageCount, bool allowRotation)
{
    // Resets every piece of state, so one bin can serve another trial.
    mPageWidth = pageWidth;
    mPageHeight = pageHeight;
    mPageCount = pageCount;
    mAllowRotation = allowRotation;
    mUsed.clear();
    mFx.clear();
    mFy.clear();
    mFw.clear();
    mFh.clear();
    mFseq.clear();
    mAlive.clear();
    mNextSeq = 0;
    mFirstNew = 0;
    mTouching.clear();
    // An aborted insert may have left contact tracking on.
    mTrackTouching = false;
    mProfiles.clear();
    mStopAtFirstMiss = false;
    // With several pages and a page side of zero or less, the pages' rectangles can lie inside one
    // another; with width 0 every page starts at x 0. The incremental prune in placeRect assumes a
    // list without contained pairs, so the first placement prunes the whole list once.
    mNeedFullPrune = pageCount > 1 && (pageWidth <= 0 || pageHeight <= 0);

    // Left and right edges are keyed by x over the whole row of pages, while top and bottom edges
    // need only one page height. A row wider than int gets int max, which sends the x indexes to
    // the sparse map.
    const qint64 maxX = qint64(qMax(pageCount, 0)) * qMax(pageWidth, 0);
    const int xKeys = maxX > std::numeric_limits<int>::max() ? -1 : int(maxX);
    mLeftEdges.reset(xKeys < 0 ? std::numeric_limits<int>::max() : xKeys);
    mRightEdges.reset(xKeys < 0 ? std::numeric_limits<int>::max() : xKeys);
    mTopEdges.reset(qMax(pageHeight, 0));
    mBottomEdges.reset(qMax(pageHeight, 0));

    // Page k's free rectangle starts at k times the page width, computed in 64 bits.
    for (int k = 0; k < pageCount; ++k)
        appendFree(int(qint64(pageWidth) * k), 0, pageWidth, pageHeight);
}

void MaxRectsBin::appendFree(int x, int y, int w, int h)
{
    // Creation numbers rise with every rectangle made, and new rectangles go last, so mFseq stays
    // ascending; lower_bound in placeRect and insertSieved relies on that. mAlive is indexed by
    // creation number and keeps a slot for every rectangle ever made.
    mFx.push_back(x);
    mFy.push_back(y);
    mFw.push_back(w);
    mFh.push_back(h);
    mFseq.push_back(mNextSeq++);
    mAlive.push_back(1);
    // A profile slot is added only while contact tracking is on, which keeps mProfiles parallel to
    // the free arrays.
    if (mTrackTouching)
        mProfiles.emplace_back();
}

void MaxRectsBin::updateProfile(size_t i)
{
    // The pieces of all four sides sit in one flat list, side after side, and count[k] tells how
    // many belong to side k.
    ContactProfile &p = mProfiles[i];
    p.pieces.clear();
    const int fx = mFx[i], fy = mFy[i], fw = mFw[i], fh = mFh[i];
    size_t before = 0;
    auto side = [&](int k, const EdgeIndex &edges, int key, int start, int length) {
        edges.clip(key, start, start + length, p.pieces);
        p.count[k] = int(p.pieces.size() - before);
        before = p.pieces.size();
    };
    // Side 0 is the free rectangle's left side, met by placed right edges at x = fx. Side 1 is its
    // top, met by bottom edges at y = fy. Side 2 is its right side, met by left edges at fx + fw.
    // Side 3 is its bottom, met by top edges at fy + fh.
    side(0, mRightEdges, fx, fy, fh);
    side(1, mBottomEdges, fy, fx, fw);
    side(2, mLeftEdges, fx + fw, fy, fh);
    side(3, mTopEdges, fy + fh, fx, fw);
}

// Scores a candidate at the rectangle's top-left corner. A page border adds the touching side's
// length. The left and top sides' pieces count over the candidate's height and width from the
// corner. The right and bottom sides count only when the candidate is as wide, or as high, as the
// rectangle.
qint64 MaxRectsBin::profiledContact(size_t i, int width, int height) const
{
    const int x = mFx[i], y = mFy[i];
    qint64 score = 0;
    if (x == 0 || x + width == mPageWidth)
        score += height;
    if (y == 0 || y + height == mPageHeight)
        score += width;
    const ContactProfile &p = mProfiles[i];
    const std::pair<int, int> *pieces = p.pieces.data();
    score += profileLength(pieces, p.count[0], height);
    pieces += p.count[0];
    score += profileLength(pieces, p.count[1], width);
    pieces += p.count[1];
    if (width == mFw[i])
        score += profileLength(pieces, p.count[2], height);
    pieces += p.count[2];
    if (height == mFh[i])
        score += profileLength(pieces, p.count[3], width);
    return score;
}

std::vector<BinRect> MaxRectsBin::freeRectangles() const
{
    std::vector<BinRect> list;
    list.reserve(mFx.size());
    // Free rectangles carry no rotation, so the flag is false.
    for (size_t i = 0; i < mFx.size(); ++i)
        list.push_back({mFx[i], mFy[i], mFw[i], mFh[i], false});
    return list;
}

qint64 MaxRectsBin::contactPointScore(int x, int y, int width, int height) const
{
    // Without profiles, contact comes straight from the edge indexes. Placed left edges are read
    // at the candidate's right x, right edges at its left x, top edges at its bottom y and bottom
    // edges at its top y, each over the candidate's span.
    qint64 score = 0;
    if (x == 0 || x + width == mPageWidth)
        score += height;
    if (y == 0 || y + height == mPageHeight)
        score += width;
    const int top = y;
    const int bottom = y + height;
    const int left = x;
    const int right = x + width;
    score += mLeftEdges.overlap(right, top, bottom);
    score += mRightEdges.overlap(left, top, bottom);
    score += mTopEdges.overlap(bottom, left, right);
    score += mBottomEdges.overlap(top, left, right);
    return score;
}

float MaxRectsBin::occupancy() const
{
    qint64 used = 0;
    for (const BinRect &r : mUsed)
        used += qint64(r.width) * r.height;
    // For 2 pages of 100 x 100 with 5000 used the result is 0.25; no page area gives 0.
    const qint64 total = qint64(mPageCount) * mPageWidth * mPageHeight;
    return total > 0 ? float(used) / float(total) : 0.0f;
}

// ---------------------------------------------------------------------------------------------

template<int H>
inline void MaxRectsBin::scores(size_t i, int cw, int ch, qint64 &s1, qint64 &s2) const
{
    const int fw = mFw[i];
    const int fh = mFh[i];
    const qint64 lw = qint64(fw) - cw;
    const qint64 lh = qint64(fh) - ch;
    // Smaller scores are better. A 90 x 20 candidate in a 100 x 50 free rectangle leaves 10 and
    // 30. Short-side fit scores (10, 30), long-side fit (30, 10) and area fit (3200, 10).
    if constexpr (H == ShortSideFit) {
        s1 = std::min(lw, lh);
        s2 = std::max(lw, lh);
    } else if constexpr (H == LongSideFit) {
        s1 = std::max(lw, lh);
        s2 = std::min(lw, lh);
    } else if constexpr (H == AreaFit) {
        // Same for both orientations: the free area left beside the sprite.
        s1 = qint64(fw) * fh - qint64(cw) * ch;
        s2 = std::min(lw, lh);
    } else if constexpr (H == BottomLeft) {
        // Bottom-left ranks by the candidate's bottom edge, then its left edge.
        s1 = qint64(mFy[i]) + ch;
        s2 = mFx[i];
    } else {
        // Contact is negated so that more contact means a smaller score. Profiles are used while
        // contact tracking is on, the edge indexes otherwise. The second score is NoScore for
        // every candidate, so ties fall to the creation number.
        s1 = mTrackTouching ? -profiledContact(i, cw, ch) : -contactPointScore(mFx[i], mFy[i], cw, ch);
        s2 = NoScore;
    }
}

template<int H>
inline void MaxRectsBin::consider(size_t i, int cw, int ch, bool rotated, Candidate &best) const
{
    qint64 s1;
    qint64 s2;
    scores<H>(i, cw, ch, s1, s2);
    // Candidates compare by first score, then second score, then the older free rectangle. On a
    // full tie an upright candidate replaces a turned one; nothing else replaces the best.
    if (best.valid) {
        if (s1 != best.s1) {
            if (s1 > best.s1)
                return;
        } else if (s2 != best.s2) {
            if (s2 > best.s2)
                return;
        } else if (mFseq[i] != best.seq) {
            if (mFseq[i] > best.seq)
                return;
        } else if (rotated || !best.rotated) {
            return;
        }
    }
    best = candidateAt(i, cw, ch, rotated, s1, s2);
}

template<int H>
inline void MaxRectsBin::evaluate(size_t i, int w, int h, Candidate &best) const
{
    const int fw = mFw[i];
    const int fh = mFh[i];
    // Upright is offered first; the turned candidate is tried only when rotation is allowed.
    if (fw >= w && fh >= h)
        consider<H>(i, w, h, false, best);
    if (mAllowRotation && fw >= h && fh >= w)
        consider<H>(i, h, w, true, best);
}

// Scores a candidate in touched rectangle t only when it reaches the node along a shared edge. Bit
// 1 means the rectangle's left side lies on the node's right edge: a candidate at the rectangle's
// top reaches the node when ch exceeds reachH. With the node's top at y 40 and the rectangle's at
// y 10, reachH is 30 and a height of 31 touches one unit. Bit 2 is the same across, and bits 4 and
// 8 also need the candidate to fill the rectangle's width or height.
void MaxRectsBin::evaluateTouched(size_t t, int w, int h, Candidate &out, bool upright) const
{
    const size_t i = mTouching[t];
    const quint8 edges = mTouchingEdges[t];
    const int fw = mFw[i];
    const int fh = mFh[i];
    const int cw = upright ? w : h;
    const int ch = upright ? h : w;
    if (!upright && !mAllowRotation)
        return;
    if (fw < cw || fh < ch)
        return;
    const bool reachesV = ch > mTouchingReachH[t];
    const bool reachesH = cw > mTouchingReachW[t];
    if (!(((edges & 1) && reachesV) || ((edges & 2) && reachesH) || ((edges & 4) && cw == fw && reachesV)
          || ((edges & 8) && ch == fh && reachesH)))
        return;
    qint64 s1, s2;
    scores<ContactPoint>(i, cw, ch, s1, s2);
    // out is written only for a qualifying candidate, so a caller's default Candidate stays
    // invalid otherwise.
    out = candidateAt(i, cw, ch, !upright, s1, s2);
}

template<int H>
void MaxRectsBin::sieveSizes(size_t i, const int *w, const int *h, const int *limit, size_t n,
                             std::vector<SieveHit> &hits) const
{
    // Finds the sizes, among n, whose first score in free rectangle i is at most their limit in
    // some orientation. Each hit carries both orientations' keys. The SSE2 path takes four sizes
    // at a time and the scalar loop takes the rest.
    static_assert(H == ShortSideFit || H == LongSideFit || H == ContactPoint);
    const int fw = mFw[i];
    const int fh = mFh[i];
    size_t k = 0;
#if defined(__SSE2__)
    const __m128i vfw = _mm_set1_epi32(fw), vfh = _mm_set1_epi32(fh);
    const __m128i zero = _mm_setzero_si128();
    const __m128i noKey = _mm_set1_epi32(NoSieveKey);
    // Contact as four sides of pieces; a page border is one whole piece. The right (bottom)
    // side counts only for sizes as wide (high) as the rectangle.
    const std::pair<int, int> *side[4] = {nullptr, nullptr, nullptr, nullptr};
    int count[4] = {0, 0, 0, 0};
    bool border[4] = {false, false, false, false};
    if constexpr (H == ContactPoint) {
        const ContactProfile &p = mProfiles[i];
        const std::pair<int, int> *pieces = p.pieces.data();
        for (int s = 0; s < 4; ++s) {
            side[s] = pieces;
            count[s] = p.count[s];
            pieces += p.count[s];
        }
        const qint64 x = mFx[i], y = mFy[i];
        border[0] = x == 0;
        border[1] = y == 0;
        // The far borders count only when x or y is not 0. A rectangle spanning the full page
        // width thus gains the border once, as profiledContact adds it once.
        border[2] = x != 0 && x + fw == mPageWidth;
        border[3] = y != 0 && y + fh == mPageHeight;
    }
    // First scores of (cw, ch) where it fits, noKey where not.
    auto keys = [&](__m128i cw, __m128i ch) __attribute__((always_inline)) {
        const __m128i lw = _mm_sub_epi32(vfw, cw);
        const __m128i lh = _mm_sub_epi32(vfh, ch);
        const __m128i misfit = _mm_or_si128(_mm_cmplt_epi32(lw, zero), _mm_cmplt_epi32(lh, zero));
        __m128i key;
        if constexpr (H == ShortSideFit) {
            key = sieveMin4(lw, lh);
        } else if constexpr (H == LongSideFit) {
            key = sieveMax4(lw, lh);
        } else {
            __m128i contact = _mm_add_epi32(sievePieces4(side[0], count[0], ch), sievePieces4(side[1], count[1], cw));
            if (border[0])
                contact = _mm_add_epi32(contact, ch);
            if (border[1])
                contact = _mm_add_epi32(contact, cw);
            if (count[2] > 0 || border[2]) {
                __m128i right = sievePieces4(side[2], count[2], ch);
                if (border[2])
                    right = _mm_add_epi32(right, ch);
                // The right side adds only in lanes where the size is as wide as the rectangle;
                // the bottom side likewise by height.
                contact = _mm_add_epi32(contact, _mm_and_si128(_mm_cmpeq_epi32(cw, vfw), right));
            }
            if (count[3] > 0 || border[3]) {
                __m128i bottom = sievePieces4(side[3], count[3], cw);
                if (border[3])
                    bottom = _mm_add_epi32(bottom, cw);
                contact = _mm_add_epi32(contact, _mm_and_si128(_mm_cmpeq_epi32(ch, vfh), bottom));
            }
            key = _mm_sub_epi32(zero, contact);
        }
        return _mm_or_si128(_mm_andnot_si128(misfit, key), _mm_and_si128(misfit, noKey));
    };
    for (; k + 4 <= n; k += 4) {
        const __m128i cw = _mm_loadu_si128(reinterpret_cast<const __m128i *>(w + k));
        const __m128i ch = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + k));
        // Most sizes fit neither way: test that before any scoring.
        const __m128i minSide = sieveMin4(cw, ch);
        // When a size's shorter side exceeds the rectangle's width or height, both orientations
        // fail; the block is skipped when all four lanes do.
        const __m128i tooBig = _mm_or_si128(_mm_cmpgt_epi32(minSide, vfw), _mm_cmpgt_epi32(minSide, vfh));
        if (_mm_movemask_ps(_mm_castsi128_ps(tooBig)) == 0xf)
            continue;
        const __m128i lim = _mm_loadu_si128(reinterpret_cast<const __m128i *>(limit + k));
        // A missing orientation has noKey, above every limit but noKey itself.
        const __m128i upright = keys(cw, ch);
        __m128i refused = _mm_or_si128(_mm_cmpgt_epi32(upright, lim), _mm_cmpeq_epi32(upright, noKey));
        __m128i turned = noKey;
        if (mAllowRotation) {
            turned = keys(ch, cw);
            // A lane stays refused only when both orientations are refused.
            refused = _mm_and_si128(refused, _mm_or_si128(_mm_cmpgt_epi32(turned, lim), _mm_cmpeq_epi32(turned, noKey)));
        }
        int mask = ~_mm_movemask_ps(_mm_castsi128_ps(refused)) & 0xf;
        if (mask == 0)
            continue;
        alignas(16) int up[4], turn[4];
        _mm_store_si128(reinterpret_cast<__m128i *>(up), upright);
        _mm_store_si128(reinterpret_cast<__m128i *>(turn), turned);
        while (mask) {
            // Lowest lanes come first, so hits stay in size order.
            const int lane = __builtin_ctz(unsigned(mask));
            mask &= mask - 1;
            hits.push_back({int(k) + lane, up[lane], turn[lane]});
        }
    }
#endif
    for (; k < n; ++k) {
        auto key = [&](int cw, int ch) {
            if (fw < cw || fh < ch)
                return NoSieveKey;
            qint64 s1, s2;
            scores<H>(i, cw, ch, s1, s2);
            return int(s1);
        };
        const int upright = key(w[k], h[k]);
        const int turned = mAllowRotation ? key(h[k], w[k]) : NoSieveKey;
        // A size is a hit when either orientation fits within its limit.
        if ((upright != NoSieveKey && upright <= limit[k]) || (turned != NoSieveKey && turned <= limit[k]))
            hits.push_back({int(k), upright, turned});
    }
}

// The contact sieve of sieveSizes in 16-bit lanes, eight sizes at a time, for sizes whose sides
// are at most NarrowSide. A rectangle side longer than that becomes Cap, which no narrow size
// reaches, so the fit and equal-side tests keep their results.
void MaxRectsBin::sieveContact8(size_t i, const qint16 *w, const qint16 *h, const qint16 *limit, size_t n,
                                std::vector<SieveHit> &hits) const
{
    // Lengths are clamped just above every side, which changes no contact of a size.
    constexpr int Cap = NarrowSide + 1;
    // 32767, the 16-bit maximum, plays the part of NoSieveKey in the lanes and is turned back when
    // hits are written.
    constexpr int NoKey16 = 32767;
    const int fw = std::min(mFw[i], Cap);
    const int fh = std::min(mFh[i], Cap);
    size_t k = 0;
#if defined(__SSE2__)
    struct Piece
    {
        __m128i start, end;
    };
    static ThreadScratch<std::vector<Piece>> piecesScratch;
    std::vector<Piece> &pieces = piecesScratch.local();
    pieces.clear();
    int count[4] = {0, 0, 0, 0};
    {
        const ContactProfile &p = mProfiles[i];
        const qint64 x = mFx[i], y = mFy[i];
        const bool border[4] = {x == 0, y == 0, x != 0 && x + mFw[i] == mPageWidth,
                                y != 0 && y + mFh[i] == mPageHeight};
        size_t at = 0;
        for (int s = 0; s < 4; ++s) {
            for (int j = 0; j < p.count[s]; ++j, ++at)
                pieces.push_back({_mm_set1_epi16(qint16(std::min(p.pieces[at].first, Cap))),
                                  _mm_set1_epi16(qint16(std::min(p.pieces[at].second, Cap)))});
            // A page border becomes one piece covering the whole clamped length, appended to its
            // side's run, so count[s] includes it.
            if (border[s])
                pieces.push_back({_mm_setzero_si128(), _mm_set1_epi16(qint16(Cap))});
            count[s] = p.count[s] + (border[s] ? 1 : 0);
        }
    }
    const Piece *side[4];
    side[0] = pieces.data();
    for (int s = 1; s < 4; ++s)
        side[s] = side[s - 1] + count[s - 1];
    const __m128i zero = _mm_setzero_si128();
    const __m128i vfw = _mm_set1_epi16(qint16(fw)), vfh = _mm_set1_epi16(qint16(fh));
    const __m128i noKey = _mm_set1_epi16(qint16(NoKey16));
    auto along = [&](const Piece *ps, int c, __m128i length) __attribute__((always_inline)) {
        __m128i sum = zero;
        for (int j = 0; j < c; ++j)
            sum = _mm_add_epi16(sum, _mm_max_epi16(_mm_sub_epi16(_mm_min_epi16(ps[j].end, length), ps[j].start), zero));
        return sum;
    };
    auto keys = [&](__m128i cw, __m128i ch) __attribute__((always_inline)) {
        const __m128i misfit = _mm_or_si128(_mm_cmpgt_epi16(cw, vfw), _mm_cmpgt_epi16(ch, vfh));
        __m128i contact = _mm_add_epi16(along(side[0], count[0], ch), along(side[1], count[1], cw));
        if (count[2] > 0)
            contact = _mm_add_epi16(contact, _mm_and_si128(_mm_cmpeq_epi16(cw, vfw), along(side[2], count[2], ch)));
        if (count[3] > 0)
            contact = _mm_add_epi16(contact, _mm_and_si128(_mm_cmpeq_epi16(ch, vfh), along(side[3], count[3], cw)));
        const __m128i key = _mm_sub_epi16(zero, contact);
        return _mm_or_si128(_mm_andnot_si128(misfit, key), _mm_and_si128(misfit, noKey));
    };
    for (; k + 8 <= n; k += 8) {
        const __m128i cw = _mm_loadu_si128(reinterpret_cast<const __m128i *>(w + k));
        const __m128i ch = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + k));
        const __m128i minSide = _mm_min_epi16(cw, ch);
        const __m128i tooBig = _mm_or_si128(_mm_cmpgt_epi16(minSide, vfw), _mm_cmpgt_epi16(minSide, vfh));
        // movemask_epi8 yields two bits per 16-bit lane, so 0xffff means all eight sizes fail.
        if (_mm_movemask_epi8(tooBig) == 0xffff)
            continue;
        const __m128i lim = _mm_loadu_si128(reinterpret_cast<const __m128i *>(limit + k));
        const __m128i upright = keys(cw, ch);
        __m128i refused = _mm_or_si128(_mm_cmpgt_epi16(upright, lim), _mm_cmpeq_epi16(upright, noKey));
        __m128i turned = noKey;
        if (mAllowRotation) {
            turned = keys(ch, cw);
            refused = _mm_and_si128(refused, _mm_or_si128(_mm_cmpgt_epi16(turned, lim), _mm_cmpeq_epi16(turned, noKey)));
        }
        // packs_epi16 narrows each lane's all-ones or zero mask to one byte in the low half, so
        // the low eight mask bits are the eight sizes.
        int mask = ~_mm_movemask_epi8(_mm_packs_epi16(refused, zero)) & 0xff;
        if (mask == 0)
            continue;
        alignas(16) qint16 up[8], turn[8];
        _mm_store_si128(reinterpret_cast<__m128i *>(up), upright);
        _mm_store_si128(reinterpret_cast<__m128i *>(turn), turned);
        while (mask) {
            const int lane = __builtin_ctz(unsigned(mask));
            mask &= mask - 1;
            hits.push_back({int(k) + lane, up[lane] == NoKey16 ? NoSieveKey : int(up[lane]),
                            turn[lane] == NoKey16 ? NoSieveKey : int(turn[lane])});
        }
    }
#endif
    for (; k < n; ++k) {
        auto key = [&](int cw, int ch) {
            if (mFw[i] < cw || mFh[i] < ch)
                return NoSieveKey;
            return int(-profiledContact(i, cw, ch));
        };
        // A limit of 32767 means no bound and maps back to NoSieveKey.
        const int lim = limit[k] == NoKey16 ? NoSieveKey : limit[k];
        const int upright = key(w[k], h[k]);
        const int turned = mAllowRotation ? key(h[k], w[k]) : NoSieveKey;
        if ((upright != NoSieveKey && upright <= lim) || (turned != NoSieveKey && turned <= lim))
            hits.push_back({int(k), upright, turned});
    }
}

// Lists the sizes, among n, that meet the last placed node in rectangle t in some orientation. It
// applies the tests of evaluateTouched, four sizes at a time on SSE2 and one by one in the tail.
void MaxRectsBin::sieveTouched(size_t t, const int *w, const int *h, size_t n, std::vector<int> &hits) const
{
    const size_t i = mTouching[t];
    const int fw = mFw[i];
    const int fh = mFh[i];
    const quint8 edges = mTouchingEdges[t];
    const int reachW = mTouchingReachW[t];
    const int reachH = mTouchingReachH[t];
    size_t k = 0;
#if defined(__SSE2__)
    const __m128i vfw = _mm_set1_epi32(fw), vfh = _mm_set1_epi32(fh);
    const __m128i vrw = _mm_set1_epi32(reachW), vrh = _mm_set1_epi32(reachH);
    const __m128i all = _mm_set1_epi32(-1);
    // Lanes where (cw, ch) fits and meets the node along one of the touching edges.
    auto gains = [&](__m128i cw, __m128i ch) __attribute__((always_inline)) {
        const __m128i fits = _mm_andnot_si128(_mm_or_si128(_mm_cmpgt_epi32(cw, vfw), _mm_cmpgt_epi32(ch, vfh)), all);
        const __m128i reachesV = _mm_cmpgt_epi32(ch, vrh);
        const __m128i reachesH = _mm_cmpgt_epi32(cw, vrw);
        __m128i meets = _mm_setzero_si128();
        if (edges & 1)
            meets = _mm_or_si128(meets, reachesV);
        if (edges & 2)
            meets = _mm_or_si128(meets, reachesH);
        if (edges & 4)
            meets = _mm_or_si128(meets, _mm_and_si128(_mm_cmpeq_epi32(cw, vfw), reachesV));
        if (edges & 8)
            meets = _mm_or_si128(meets, _mm_and_si128(_mm_cmpeq_epi32(ch, vfh), reachesH));
        return _mm_and_si128(fits, meets);
    };
    for (; k + 4 <= n; k += 4) {
        const __m128i cw = _mm_loadu_si128(reinterpret_cast<const __m128i *>(w + k));
        const __m128i ch = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + k));
        __m128i hit = gains(cw, ch);
        if (mAllowRotation)
            hit = _mm_or_si128(hit, gains(ch, cw));
        int mask = _mm_movemask_ps(_mm_castsi128_ps(hit));
        while (mask) {
            hits.push_back(int(k) + __builtin_ctz(unsigned(mask)));
            mask &= mask - 1;
        }
    }
#endif
    for (; k < n; ++k) {
        Candidate upright, turned;
        evaluateTouched(t, w[k], h[k], upright, true);
        evaluateTouched(t, w[k], h[k], turned, false);
        if (upright.valid || turned.valid)
            hits.push_back(int(k));
    }
}

template<int H>
MaxRectsBin::Candidate MaxRectsBin::fullScan(int w, int h) const
{
    // A linear scan over every free rectangle.
    Candidate best;
    const int minSide = std::min(w, h);
    const size_t n = mFx.size();
    for (size_t i = 0; i < n; ++i) {
        // Cheap reject before the orientation tests: most free rectangles are too small.
        if (mFw[i] < minSide || mFh[i] < minSide)
            continue;
        evaluate<H>(i, w, h, best);
    }
    return best;
}

MaxRectsBin::Score MaxRectsBin::scoreRect(int width, int height, int heuristic) const
{
    Candidate c;
    switch (heuristic) {
    case ShortSideFit: c = fullScan<ShortSideFit>(width, height); break;
    case LongSideFit: c = fullScan<LongSideFit>(width, height); break;
    case AreaFit: c = fullScan<AreaFit>(width, height); break;
    case BottomLeft: c = fullScan<BottomLeft>(width, height); break;
    case ContactPoint: c = fullScan<ContactPoint>(width, height); break;
    default: break;
    }
    Score score;
    // A candidate of height 0 counts as no placement, so the default Score is returned.
    if (!c.valid || c.h == 0)
        return score;
    score.node = {c.x, c.y, c.w, c.h, c.rotated};
    score.score1 = c.s1;
    score.score2 = c.s2;
    return score;
}

BinRect MaxRectsBin::insertRect(int width, int height, int heuristic)
{
    const Score score = scoreRect(width, height, heuristic);
    // The node is placed only when a position was found.
    if (score.node.height != 0)
        placeRect(score.node);
    return score.node;
}

// ---------------------------------------------------------------------------------------------

void MaxRectsBin::placeRect(const BinRect &u)
{
    const size_t n = mFx.size();
    // Remainders made by this placement get creation numbers from this value on.
    const quint32 firstNewSeq = mNextSeq;
    const int ux2 = u.x + u.width;
    const int uy2 = u.y + u.height;

    // Split every free rectangle the node overlaps; survivors keep their order, remainders
    // go behind them in the order the splits produce them.
    struct R
    {
        int x, y, w, h;
    };
    static ThreadScratch<std::vector<R>> pendingScratch;
    std::vector<R> &pending = pendingScratch.local();
    pending.clear();
    size_t i = 0;
#if defined(__SSE2__)
    // Survivors before the first overlapped rectangle stay where they are: skip them four at a time.
    {
        const __m128i nx1 = _mm_set1_epi32(u.x), ny1 = _mm_set1_epi32(u.y);
        const __m128i nx2 = _mm_set1_epi32(ux2), ny2 = _mm_set1_epi32(uy2);
        for (; i + 4 <= n; i += 4) {
            const __m128i fx = _mm_loadu_si128(reinterpret_cast<const __m128i *>(mFx.data() + i));
            const __m128i fy = _mm_loadu_si128(reinterpret_cast<const __m128i *>(mFy.data() + i));
            const __m128i fx2 = _mm_add_epi32(fx, _mm_loadu_si128(reinterpret_cast<const __m128i *>(mFw.data() + i)));
            const __m128i fy2 = _mm_add_epi32(fy, _mm_loadu_si128(reinterpret_cast<const __m128i *>(mFh.data() + i)));
            // Overlap needs strict inequalities on every side, so a rectangle that only touches
            // the node survives.
            const __m128i overlap = _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi32(fx2, nx1), _mm_cmpgt_epi32(nx2, fx)),
                                                  _mm_and_si128(_mm_cmpgt_epi32(fy2, ny1), _mm_cmpgt_epi32(ny2, fy)));
            if (_mm_movemask_ps(_mm_castsi128_ps(overlap)) != 0)
                break;
        }
    }
#endif
    // Survivors are compacted into the front of the arrays in place, keeping their order and
    // creation numbers, so mFseq stays ascending.
    size_t write = i;
    for (; i < n; ++i) {
        const int fx = mFx[i], fy = mFy[i], fw = mFw[i], fh = mFh[i];
        const int fx2 = fx + fw, fy2 = fy + fh;
        if (u.x >= fx2 || fx >= ux2 || u.y >= fy2 || fy >= uy2) {
            mFx[write] = fx;
            mFy[write] = fy;
            mFw[write] = fw;
            mFh[write] = fh;
            mFseq[write] = mFseq[i];
            // A profile moves with its rectangle.
            if (mTrackTouching && write != i)
                mProfiles[write] = std::move(mProfiles[i]);
            ++write;
            continue;
        }
        // The mark is cleared by creation number, so candidate lists still holding this rectangle
        // can see it is gone.
        mAlive[mFseq[i]] = 0;
        // Up to four remainders, each spanning the full other side. Free (0, 0, 100, 100) with
        // node (20, 30, 10, 10) gives (0, 0, 100, 30), (0, 40, 100, 60), (0, 0, 20, 100) and (30,
        // 0, 70, 100).
        if (fy < u.y)
            pending.push_back({fx, fy, fw, u.y - fy});
        if (uy2 < fy2)
            pending.push_back({fx, uy2, fw, fy2 - uy2});
        if (fx < u.x)
            pending.push_back({fx, fy, u.x - fx, fh});
        if (ux2 < fx2)
            pending.push_back({ux2, fy, fx2 - ux2, fh});
    }
    mFx.resize(write);
    mFy.resize(write);
    mFw.resize(write);
    mFh.resize(write);
    mFseq.resize(write);
    if (mTrackTouching)
        mProfiles.resize(write);

    // The list may hold contained pairs here, so every rectangle is tested against every other,
    // once.
    if (mNeedFullPrune) {
        for (const R &r : pending)
            appendFree(r.x, r.y, r.w, r.h);
        pruneAll();
        mNeedFullPrune = false;
    } else {
        // The list was free of contained pairs before this placement, and a remainder lies
        // inside the rectangle it was cut from, so it can never contain a survivor: only the
        // remainders need testing, against the survivors and against each other. Of two equal
        // remainders the later one stays, as a full pairwise prune keeps it.
        const size_t m = pending.size();
        for (size_t a = 0; a < m; ++a) {
            const R &ra = pending[a];
            bool contained = false;
            for (size_t b = 0; b < m && !contained; ++b) {
                if (b == a)
                    continue;
                const R &rb = pending[b];
                if (!isInside(ra.x, ra.y, ra.w, ra.h, rb.x, rb.y, rb.w, rb.h))
                    continue;
                const bool equal = ra.x == rb.x && ra.y == rb.y && ra.w == rb.w && ra.h == rb.h;
                // With equal remainders at indexes 2 and 5, index 2 finds the later copy and is
                // dropped. Index 5 finds only the earlier copy and stays.
                contained = !equal || b > a;
            }
            size_t i = 0;
#if defined(__SSE2__)
            if (!contained) {
                // Four survivors at a time: a lane holds the remainder when none of its sides sticks out.
                const __m128i x1 = _mm_set1_epi32(ra.x), y1 = _mm_set1_epi32(ra.y);
                const __m128i x2 = _mm_set1_epi32(ra.x + ra.w), y2 = _mm_set1_epi32(ra.y + ra.h);
                for (; i + 4 <= write; i += 4) {
                    const __m128i fx = _mm_loadu_si128(reinterpret_cast<const __m128i *>(mFx.data() + i));
                    const __m128i fy = _mm_loadu_si128(reinterpret_cast<const __m128i *>(mFy.data() + i));
                    const __m128i fx2 = _mm_add_epi32(fx, _mm_loadu_si128(reinterpret_cast<const __m128i *>(mFw.data() + i)));
                    const __m128i fy2 = _mm_add_epi32(fy, _mm_loadu_si128(reinterpret_cast<const __m128i *>(mFh.data() + i)));
                    const __m128i out = _mm_or_si128(_mm_or_si128(_mm_cmplt_epi32(x1, fx), _mm_cmplt_epi32(y1, fy)),
                                                     _mm_or_si128(_mm_cmpgt_epi32(x2, fx2), _mm_cmpgt_epi32(y2, fy2)));
                    // A mask short of 0xf means some lane has no side sticking out, so that
                    // survivor holds the remainder.
                    if (_mm_movemask_ps(_mm_castsi128_ps(out)) != 0xf) {
                        contained = true;
                        break;
                    }
                }
            }
#endif
            for (; i < write && !contained; ++i)
                contained = isInside(ra.x, ra.y, ra.w, ra.h, mFx[i], mFy[i], mFw[i], mFh[i]);
            if (!contained)
                appendFree(ra.x, ra.y, ra.w, ra.h);
        }
    }

    // mFseq is ascending, so the first creation number from this placement marks where the new
    // rectangles start.
    mFirstNew = size_t(std::lower_bound(mFseq.begin(), mFseq.end(), firstNewSeq) - mFseq.begin());
    if (mTrackTouching) {
        mTouching.clear();
        mTouchingEdges.clear();
        mTouchingReachW.clear();
        mTouchingReachH.clear();
        // Only rectangles older than this placement are checked; the callers give new ones fresh
        // profiles. Bit 1 means the rectangle's left side lies on the node's right edge, 2 its top
        // on the node's bottom, 4 its right side on the node's left, and 8 its bottom on the
        // node's top.
        for (size_t i = 0; i < mFirstNew; ++i) {
            const int fx = mFx[i], fy = mFy[i], fx2 = fx + mFw[i], fy2 = fy + mFh[i];
            // Sharing only a corner or a line beyond the node's end adds no contact.
            const bool spanY = fy < uy2 && fy2 > u.y;
            const bool spanX = fx < ux2 && fx2 > u.x;
            const quint8 edges = quint8((fx == ux2 && spanY ? 1 : 0) | (fy == uy2 && spanX ? 2 : 0)
                                        | (fx2 == u.x && spanY ? 4 : 0) | (fy2 == u.y && spanX ? 8 : 0));
            if (edges) {
                mTouching.push_back(i);
                mTouchingEdges.push_back(edges);
                // The distances from the rectangle's corner to the node's left and top, which
                // evaluateTouched and sieveTouched compare candidate sides against.
                mTouchingReachW.push_back(u.x - fx);
                mTouchingReachH.push_back(u.y - fy);
            }
        }
    }

    mUsed.push_back(u);
    // The node's edges go into the indexes last; the callers update profiles after this returns,
    // so the profiles see these edges.
    mLeftEdges.add(u.x, u.y, uy2);
    mRightEdges.add(ux2, u.y, uy2);
    mTopEdges.add(u.y, u.x, ux2);
    mBottomEdges.add(uy2, u.x, ux2);
}

void MaxRectsBin::pruneAll()
{
    // Removal keeps the rest in order, so mFseq stays ascending.
    auto removeAt = [this](size_t i) {
        mAlive[mFseq[i]] = 0;
        mFx.erase(mFx.begin() + qsizetype(i));
        mFy.erase(mFy.begin() + qsizetype(i));
        mFw.erase(mFw.begin() + qsizetype(i));
        mFh.erase(mFh.begin() + qsizetype(i));
        mFseq.erase(mFseq.begin() + qsizetype(i));
        if (mTrackTouching)
            mProfiles.erase(mProfiles.begin() + qsizetype(i));
    };
    for (qsizetype i = 0; i < qsizetype(mFx.size()); ++i) {
        for (qsizetype j = i + 1; j < qsizetype(mFx.size()); ++j) {
            const size_t a = size_t(i), b = size_t(j);
            // Of two equal rectangles the earlier is removed, so the later one stays. After a
            // removal at i, --i retries the same index, which now holds the next rectangle.
            if (isInside(mFx[a], mFy[a], mFw[a], mFh[a], mFx[b], mFy[b], mFw[b], mFh[b])) {
                removeAt(a);
                --i;
                break;
            }
            if (isInside(mFx[b], mFy[b], mFw[b], mFh[b], mFx[a], mFy[a], mFw[a], mFh[a])) {
                removeAt(b);
                --j;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------

MaxRectsBin::SizeGroups MaxRectsBin::groupBySize(const std::vector<QSize> &sizes)
{
    // Groups equal sizes. sides lists them in first-seen order, and members holds each group's
    // sprite indexes contiguously and ascending, with begin as the offsets. Sizes A, B, A, 0 x 5,
    // B give sides A, B, begin 0, 2, 4 and members 0, 2, 1, 4; index 3 is left out.
    SizeGroups groups;
    std::vector<int> groupOf(sizes.size(), -1);
    std::vector<int> counts;
    std::unordered_map<quint64, int> bySize;
    bySize.reserve(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        const QSize &s = sizes[i];
        // A placement of height 0 never counts, so a zero side never fits.
        if (s.width() <= 0 || s.height() <= 0)
            continue;
        // Width in the high 32 bits, height in the low.
        const quint64 key = (quint64(quint32(s.width())) << 32) | quint32(s.height());
        auto [it, inserted] = bySize.try_emplace(key, int(groups.sides.size()));
        if (inserted) {
            groups.sides.push_back(s);
            counts.push_back(0);
        }
        groupOf[i] = it->second;
        ++counts[size_t(it->second)];
    }
    groups.begin.resize(counts.size() + 1);
    int offset = 0;
    for (size_t k = 0; k < counts.size(); ++k) {
        groups.begin[k] = offset;
        offset += counts[k];
    }
    groups.begin[counts.size()] = offset;
    groups.members.resize(size_t(offset));
    std::vector<int> next(groups.begin.begin(), groups.begin.end() - 1);
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (groupOf[i] >= 0)
            groups.members[size_t(next[size_t(groupOf[i])]++)] = int(i);
    }
    return groups;
}

void MaxRectsBin::insert(IAbortCheck *abortCheck, QList<QSharedPointer<Sprite>> sprites, int padding,
                         std::vector<BinRect> &placed, int heuristic)
{
    std::vector<QSize> sizes;
    sizes.reserve(size_t(sprites.size()));
    // Padding is added to both sides: a 30 x 20 image with padding 2 becomes 32 x 22.
    for (const QSharedPointer<Sprite> &sprite : std::as_const(sprites))
        sizes.push_back(sprite->image().size() + QSize(padding, padding));
    insertSizes(abortCheck, sizes, placed, heuristic);
}

void MaxRectsBin::insertSizes(IAbortCheck *abortCheck, const std::vector<QSize> &sizes,
                              std::vector<BinRect> &placed, int heuristic)
{
    // placed is cleared first, so it holds only this call's nodes, in placement order.
    placed.clear();
    switch (heuristic) {
    case ShortSideFit:
        if (sieveFits())
            insertSieved<ShortSideFit>(abortCheck, sizes, placed);
        else
            insertImpl<ShortSideFit>(abortCheck, sizes, placed);
        break;
    case LongSideFit:
        if (sieveFits())
            insertSieved<LongSideFit>(abortCheck, sizes, placed);
        else
            insertImpl<LongSideFit>(abortCheck, sizes, placed);
        break;
    case AreaFit: insertOrdered<AreaFit>(abortCheck, sizes, placed); break;
    case BottomLeft: insertBottomLeft(abortCheck, sizes, placed); break;
    case ContactPoint:
        if (sieveFits())
            insertSieved<ContactPoint>(abortCheck, sizes, placed);
        else
            insertImpl<ContactPoint>(abortCheck, sizes, placed);
        break;
    default:
        // No position is ever found: nothing is placed, but an abort still ends the call.
        if (!sizes.empty() && abortCheck && abortCheck->abortState() != 0)
            throw AbortException();
        break;
    }
}

// Keeps a size's list sorted and its bound the best candidate left out of it.
template<class Group>
void MaxRectsBin::offerCandidate(Group &g, const Candidate &c)
{
    // Keeps up to ListSize candidates sorted, with the bound the best candidate not in the list. A
    // candidate no better than the bound is dropped at once. One that sorts past a full list
    // becomes the bound. One that enters a full list pushes out the last entry, which becomes the
    // bound when better than it. A candidate goes after the entries it does not beat.
    constexpr int ListSize = int(std::extent_v<decltype(Group::items)>);
    if (g.bound.valid && !c.betterThan(g.bound))
        return;
    int pos = g.count;
    while (pos > 0 && c.betterThan(g.items[pos - 1]))
        --pos;
    if (pos == ListSize) {
        g.bound = c;
        return;
    }
    if (g.count == ListSize) {
        const Candidate &dropped = g.items[ListSize - 1];
        if (!g.bound.valid || dropped.betterThan(g.bound))
            g.bound = dropped;
    } else {
        ++g.count;
    }
    for (int k = g.count - 1; k > pos; --k)
        g.items[k] = g.items[k - 1];
    g.items[pos] = c;
}

// Drops lost entries from the front; true when the front is the size's best for sure.
template<class Group>
bool MaxRectsBin::frontIsBest(Group &g) const
{
    // Lost entries are dropped only from the front; deeper ones wait until they reach it. The
    // front is certain only when it beats the bound, or when there is no bound.
    while (g.count > 0 && !isAlive(g.items[0].seq)) {
        for (int j = 0; j + 1 < g.count; ++j)
            g.items[j] = g.items[j + 1];
        --g.count;
    }
    return g.count > 0 && (!g.bound.valid || g.items[0].betterThan(g.bound));
}

// The sizes that fit somewhere once every list is filled. Free space only shrinks, so a size
// that fits nowhere now never fits again; stopping at a miss then places nothing.
template<class Group, class Rescan>
std::vector<int> MaxRectsBin::firstActive(std::vector<Group> &groups, Rescan &rescan) const
{
    std::vector<int> active;
    active.reserve(groups.size());
    // With mStopAtFirstMiss, one size that fits nowhere empties the list, so the caller places
    // nothing.
    for (size_t g = 0; g < groups.size(); ++g) {
        rescan(groups[g]);
        if (groups[g].count > 0) {
            active.push_back(int(g));
        } else if (mStopAtFirstMiss) {
            active.clear();
            break;
        }
    }
    return active;
}

// The winner of a pass: smallest scores, then the earliest sprite. First the best size whose
// best candidate is known; then every other size whose bound could still beat it is rescanned
// and competes with its real best. Sizes found to fit nowhere leave active and set missed.
template<class Group, class Exact, class Rescan>
int MaxRectsBin::passWinner(std::vector<Group> &groups, const std::vector<int> &members, std::vector<int> &active,
                            std::vector<quint8> &isExact, Exact &exact, Rescan &rescan, bool &missed)
{
    // Orders two sizes' candidates by first and second score, then by the sprite index at each
    // size's head, so the earlier sprite wins a tie.
    auto before = [&](const Candidate &key, int head, int otherGroup) {
        if (otherGroup < 0)
            return true;
        const Group &o = groups[size_t(otherGroup)];
        const Candidate &ok = o.items[0];
        if (key.s1 != ok.s1)
            return key.s1 < ok.s1;
        if (key.s2 != ok.s2)
            return key.s2 < ok.s2;
        return members[size_t(head)] < members[size_t(o.head)];
    };
    int chosen = -1;
    for (int index : active) {
        Group &g = groups[size_t(index)];
        isExact[size_t(index)] = exact(g) ? 1 : 0;
        // An empty list without bound held every candidate: the size fits nowhere.
        missed = missed || (g.count == 0 && !g.bound.valid);
        if (isExact[size_t(index)] && before(g.items[0], g.head, chosen))
            chosen = index;
    }
    for (size_t k = 0; k < active.size();) {
        Group &g = groups[size_t(active[k])];
        if (!isExact[size_t(active[k])]) {
            // A size that is not exact is rescanned only when its optimistic value could still
            // beat the current winner; otherwise its list stays as it is.
            const Candidate &bound = g.bound.valid ? g.bound : g.items[0];
            if (before(bound, g.head, chosen)) {
                rescan(g);
                // A rescan that finds nothing swaps the last active size into slot k, so k is not
                // advanced.
                if (g.count == 0) {
                    missed = true;
                    active[k] = active.back();
                    active.pop_back();
                    continue;
                }
                if (before(g.items[0], g.head, chosen))
                    chosen = active[k];
            }
        }
        ++k;
    }
    return chosen;
}

template<int H>
void MaxRectsBin::insertImpl(IAbortCheck *abortCheck, const std::vector<QSize> &sizes,
                             std::vector<BinRect> &placed)
{
    // Sprites of one size share every candidate; among them the earliest goes first.
    //
    // Each size keeps a short, sorted list of its best candidates and a bound: no candidate
    // outside the list is better than the bound. Free rectangles only change by being removed
    // or added (and, for contact scoring, by gaining contact where they touch a new node,
    // which is rescored), so the list stays right as lost entries drop out and new ones are
    // offered. A size whose list no longer shows its best for sure is rescanned only when
    // its bound could win the pass.
    static constexpr int ListSize = 8;
    struct Group
    {
        int w, h;
        int begin, end, head;
        int count;
        Candidate bound;
        Candidate items[ListSize];
    };
    auto offer = [](Group &g, const Candidate &c) { offerCandidate(g, c); };
    // A rescored candidate replaces its earlier entry; its key only fell.
    auto reoffer = [&offer](Group &g, const Candidate &c) {
        // The entry with the same creation number and orientation is removed before the new one is
        // offered, so no rectangle is listed twice in one orientation.
        for (int k = 0; k < g.count; ++k) {
            if (g.items[k].seq == c.seq && g.items[k].rotated == c.rotated) {
                for (int j = k; j + 1 < g.count; ++j)
                    g.items[j] = g.items[j + 1];
                --g.count;
                break;
            }
        }
        offer(g, c);
    };
    auto offerRect = [this, &offer](Group &g, size_t i) {
        const int fw = mFw[i];
        const int fh = mFh[i];
        qint64 s1, s2;
        if (fw >= g.w && fh >= g.h) {
            scores<H>(i, g.w, g.h, s1, s2);
            // A first score above the bound's cannot enter; an equal one goes on to the full
            // comparison.
            if (!g.bound.valid || s1 <= g.bound.s1)
                offer(g, candidateAt(i, g.w, g.h, false, s1, s2));
        }
        if (mAllowRotation && fw >= g.h && fh >= g.w) {
            scores<H>(i, g.h, g.w, s1, s2);
            if (!g.bound.valid || s1 <= g.bound.s1)
                offer(g, candidateAt(i, g.h, g.w, true, s1, s2));
        }
    };
    auto rescan = [this, &offerRect](Group &g) {
        // A rescan clears the list and the bound and offers every free rectangle again.
        g.count = 0;
        g.bound.valid = false;
        const int minSide = std::min(g.w, g.h);
        const size_t n = mFx.size();
        size_t i = 0;
#if defined(__SSE2__)
        // Most free rectangles are too small for the size: reject four at a time.
        const int *fw = mFw.data();
        const int *fh = mFh.data();
        const __m128i side = _mm_set1_epi32(minSide);
        for (; i + 4 <= n; i += 4) {
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i *>(fw + i));
            const __m128i h = _mm_loadu_si128(reinterpret_cast<const __m128i *>(fh + i));
            const __m128i small = _mm_or_si128(_mm_cmplt_epi32(w, side), _mm_cmplt_epi32(h, side));
            // Lanes where both sides reach the size's shorter side go on; offerRect does the exact
            // orientation tests.
            int fits = ~_mm_movemask_ps(_mm_castsi128_ps(small)) & 0xf;
            while (fits) {
                const int lane = __builtin_ctz(unsigned(fits));
                fits &= fits - 1;
                offerRect(g, i + size_t(lane));
            }
        }
#endif
        for (; i < n; ++i) {
            // Cheap reject before the orientation tests: most free rectangles are too small.
            if (mFw[i] < minSide || mFh[i] < minSide)
                continue;
            offerRect(g, i);
        }
    };
    // Drops lost entries from the front; true when the front is the size's best for sure.
    auto exact = [this](Group &g) { return frontIsBest(g); };

    const SizeGroups bySize = groupBySize(sizes);
    const std::vector<int> &members = bySize.members;
    std::vector<Group> groups(bySize.sides.size());
    for (size_t k = 0; k < groups.size(); ++k) {
        Group &g = groups[k];
        g.w = bySize.sides[k].width();
        g.h = bySize.sides[k].height();
        // head is the next sprite of this size to place, and end is one past its last.
        g.begin = g.head = bySize.begin[k];
        g.end = bySize.begin[k + 1];
        g.count = 0;
    }

    // Contact tracking stays on for the whole run, so appendFree gives new rectangles profile
    // slots. Profiles for all current rectangles are built before the first scans.
    mTrackTouching = H == ContactPoint;
    if constexpr (H == ContactPoint) {
        mProfiles.assign(mFx.size(), ContactProfile());
        for (size_t i = 0; i < mFx.size(); ++i)
            updateProfile(i);
    }
    std::vector<int> active = firstActive(groups, rescan);
    placed.reserve(placed.size() + sizes.size());
    // The abort check comes after the first scans, and only when there is something to place.
    if (!sizes.empty() && abortCheck && abortCheck->abortState() != 0)
        throw AbortException();

    auto removeActive = [&active](size_t k) {
        active[k] = active.back();
        active.pop_back();
    };
    std::vector<quint8> isExact(groups.size(), 0);
    std::vector<int> sideW(groups.size()), sideH(groups.size());
    for (size_t g = 0; g < groups.size(); ++g) {
        sideW[g] = groups[g].w;
        sideH[g] = groups[g].h;
    }

    while (!active.empty()) {
        if (abortCheck && abortCheck->abortState() != 0)
            throw AbortException();

        bool missed = false;
        const int chosen = passWinner(groups, members, active, isExact, exact, rescan, missed);
        // Ends when no size can be placed, or, with mStopAtFirstMiss, when some size was found to
        // fit nowhere.
        if (chosen < 0 || (missed && mStopAtFirstMiss))
            break;

        Group &winner = groups[size_t(chosen)];
        const Candidate &best = winner.items[0];
        const BinRect node{best.x, best.y, best.w, best.h, best.rotated};
        placeRect(node);
        placed.push_back(node);
        // The next sprite of the same size reuses this size's list; lost entries leave it on the
        // next pass.
        ++winner.head;
        if constexpr (H == ContactPoint) {
            // New rectangles start with empty profiles and touched ones gained contact, so both
            // are recomputed.
            for (size_t i = mFirstNew; i < mFx.size(); ++i)
                updateProfile(i);
            for (size_t i : mTouching)
                updateProfile(i);
        }

        const size_t n = mFx.size();
        // A size whose shorter side exceeds every side of the new rectangles fits none.
        int newMaxSide = 0;
        // The longest side among the new rectangles.
        for (size_t i = mFirstNew; i < n; ++i)
            newMaxSide = std::max(newMaxSide, std::max(mFw[i], mFh[i]));
        for (size_t k = 0; k < active.size();) {
            const int index = active[k];
            Group &g = groups[size_t(index)];
            // A size with all its sprites placed leaves active.
            if (g.head == g.end) {
                removeActive(k);
                continue;
            }
            if constexpr (H == ContactPoint) {
                // Contact only grows, and only where a free rectangle touches the new node.
                for (size_t t = 0; t < mTouching.size(); ++t) {
                    Candidate c;
                    evaluateTouched(t, g.w, g.h, c, true);
                    if (c.valid)
                        reoffer(g, c);
                    Candidate turned;
                    evaluateTouched(t, g.w, g.h, turned, false);
                    if (turned.valid)
                        reoffer(g, turned);
                }
            }
            // Most sizes fit none of the few new rectangles: test that on the flat arrays
            // before touching the size's candidate list.
            const int gw = sideW[size_t(index)];
            const int gh = sideH[size_t(index)];
            // With newMaxSide 40, a 50 x 60 size skips the new rectangles without looking at any.
            if (std::min(gw, gh) <= newMaxSide) {
                for (size_t i = mFirstNew; i < n; ++i) {
                    const int fw = mFw[i];
                    const int fh = mFh[i];
                    if ((fw >= gw && fh >= gh) || (mAllowRotation && fw >= gh && fh >= gw))
                        offerRect(g, i);
                }
            }
            ++k;
        }
    }
    mTrackTouching = false;
    mProfiles.clear();
}

// ---------------------------------------------------------------------------------------------

#if defined(__SSE2__)
namespace {

// Side-fit first scores of four (cw, ch) in four (fw, fh); NoSieveKey where it does not fit.
template<int H>
inline __m128i sideFitKeys4(__m128i fw, __m128i fh, __m128i cw, __m128i ch)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i lw = _mm_sub_epi32(fw, cw);
    const __m128i lh = _mm_sub_epi32(fh, ch);
    const __m128i misfit = _mm_or_si128(_mm_cmplt_epi32(lw, zero), _mm_cmplt_epi32(lh, zero));
    const __m128i key = H == ShortSideFit ? sieveMin4(lw, lh) : sieveMax4(lw, lh);
    // 2147483647, the int maximum, marks a misfit lane.
    return _mm_or_si128(_mm_andnot_si128(misfit, key), _mm_and_si128(misfit, _mm_set1_epi32(2147483647)));
}

} // namespace
#endif

template<int H>
void MaxRectsBin::insertSieved(IAbortCheck *abortCheck, const std::vector<QSize> &sizes,
                               std::vector<BinRect> &placed)
{
    static_assert(H == ShortSideFit || H == LongSideFit || H == ContactPoint);
    // The passes of insertImpl, with the same lists and bounds, for scores that fit 32 bits.
    // Entries are two words (the scores packed in one, creation number and orientation in
    // the other), so keeping lists sorted is cheap; new and touched rectangles go through the
    // four-lane sieves, and side-fit rescans score four free rectangles at a time.
    static constexpr int ListSize = 8;
    struct Entry
    {
        quint64 key;
        quint64 tie;
    };
    // The bound of a list that holds every candidate: nothing outside it.
    static constexpr Entry Everything{~quint64(0), ~quint64(0)};
    // Entries compare by key, then by tie word. Everything is all ones in both, so it sorts after
    // every real entry and a bound of Everything admits any candidate.
    auto less = [](const Entry &a, const Entry &b) { return a.key < b.key || (a.key == b.key && a.tie < b.tie); };
    auto entry = [](qint64 s1, qint64 s2, quint32 seq, bool rotated) {
        // Flipping the sign bit turns signed order into unsigned order: -1 becomes 0x7fffffff and
        // 0 becomes 0x80000000. Comparing keys thus compares first scores, then second scores. The
        // tie word puts the older rectangle first, then upright before turned, as consider does.
        // Everything's top word decodes to 0x7fffffff.
        return Entry{(quint64(quint32(s1) ^ 0x80000000u) << 32) | (quint32(s2) ^ 0x80000000u),
                     (quint64(seq) << 1) | (rotated ? 1u : 0u)};
    };
    // NoSieveKey for Everything: every first score passes it.
    auto firstScore = [](const Entry &e) { return int(quint32(e.key >> 32) ^ 0x80000000u); };
    struct Group
    {
        int w, h;
        int begin, end, head;
        int count;
        Entry bound;
        Entry items[ListSize];
    };
    auto offer = [&less](Group &g, const Entry &c) {
        // Only entries below the bound can enter.
        if (!less(c, g.bound))
            return;
        int pos = g.count;
        while (pos > 0 && less(c, g.items[pos - 1]))
            --pos;
        if (pos == ListSize) {
            g.bound = c;
            return;
        }
        if (g.count == ListSize) {
            const Entry &dropped = g.items[ListSize - 1];
            if (less(dropped, g.bound))
                g.bound = dropped;
        } else {
            ++g.count;
        }
        // Bounds known when compiling: a few moves in line, not a library call per offer.
        for (int k = ListSize - 1; k > 0; --k)
            if (k > pos && k < g.count)
                g.items[k] = g.items[k - 1];
        g.items[pos] = c;
    };
    // A rescored candidate replaces its earlier entry; its key only fell.
    auto reoffer = [&offer](Group &g, const Entry &c) {
        for (int k = 0; k < g.count; ++k) {
            // Equal tie words mean the same rectangle in the same orientation.
            if (g.items[k].tie == c.tie) {
                for (int j = 0; j + 1 < ListSize; ++j)
                    if (j >= k && j + 1 < g.count)
                        g.items[j] = g.items[j + 1];
                --g.count;
                break;
            }
        }
        offer(g, c);
    };
    auto offerRect = [&](Group &g, size_t i) {
        const int fw = mFw[i];
        const int fh = mFh[i];
        qint64 s1, s2;
        if (fw >= g.w && fh >= g.h) {
            scores<H>(i, g.w, g.h, s1, s2);
            if (s1 <= firstScore(g.bound))
                offer(g, entry(s1, s2, mFseq[i], false));
        }
        if (mAllowRotation && fw >= g.h && fh >= g.w) {
            scores<H>(i, g.h, g.w, s1, s2);
            if (s1 <= firstScore(g.bound))
                offer(g, entry(s1, s2, mFseq[i], true));
        }
    };
    // As offerRect, with the first score already known (NoSieveKey: does not fit).
    auto offerScored = [&](Group &g, size_t i, bool rotated, int key) {
        // s2 is recomputed here; for contact scoring it stays NoScore, as scores sets it.
        if (key == NoSieveKey || key > firstScore(g.bound))
            return;
        const int cw = rotated ? g.h : g.w;
        const int ch = rotated ? g.w : g.h;
        qint64 s2 = NoScore;
        if constexpr (H == ShortSideFit)
            s2 = std::max(mFw[i] - cw, mFh[i] - ch);
        else if constexpr (H == LongSideFit)
            s2 = std::min(mFw[i] - cw, mFh[i] - ch);
        offer(g, entry(key, s2, mFseq[i], rotated));
    };
    // Free rectangles by width, for side-fit rescans: a size fits only those at least as wide,
    // usually a small part of the list, and a rescan's result does not depend on the order it
    // sees candidates in. Rebuilt after each placement: lost rectangles are often the best fits
    // and would keep passing the sieve.
    std::vector<int> byWidthW, byWidthH, nextW, nextH;
    std::vector<quint32> byWidthSeq, nextSeq;
    std::vector<size_t> newByWidth;
    // Merges the rectangles from firstNew on, sorted by width, into the width index. Each old
    // entry is written but passed over only when alive, so lost rectangles are overwritten. New
    // rectangles go before old ones of equal width.
    auto reindex = [&](size_t firstNew) {
        newByWidth.clear();
        for (size_t i = firstNew; i < mFx.size(); ++i)
            newByWidth.push_back(i);
        std::sort(newByWidth.begin(), newByWidth.end(), [this](size_t a, size_t b) { return mFw[a] < mFw[b]; });
        const size_t old = byWidthW.size();
        nextW.resize(old + newByWidth.size());
        nextH.resize(old + newByWidth.size());
        nextSeq.resize(old + newByWidth.size());
        int *w = nextW.data();
        int *h = nextH.data();
        quint32 *seq = nextSeq.data();
        size_t out = 0;
        size_t k = 0;
        for (size_t i : newByWidth) {
            for (; k < old && byWidthW[k] < mFw[i]; ++k) {
                w[out] = byWidthW[k];
                h[out] = byWidthH[k];
                seq[out] = byWidthSeq[k];
                out += isAlive(byWidthSeq[k]) ? 1 : 0;
            }
            w[out] = mFw[i];
            h[out] = mFh[i];
            seq[out] = mFseq[i];
            ++out;
        }
        for (; k < old; ++k) {
            w[out] = byWidthW[k];
            h[out] = byWidthH[k];
            seq[out] = byWidthSeq[k];
            out += isAlive(byWidthSeq[k]) ? 1 : 0;
        }
        nextW.resize(out);
        nextH.resize(out);
        nextSeq.resize(out);
        byWidthW.swap(nextW);
        byWidthH.swap(nextH);
        byWidthSeq.swap(nextSeq);
    };
    // Offers from the index: one orientation, cw x ch, against every rectangle as wide.
    auto offerWide = [&](Group &g, int cw, int ch, bool rotated) {
        const size_t n = byWidthW.size();
        // The first rectangle at least cw wide; every one before it is narrower.
        size_t k = size_t(std::lower_bound(byWidthW.begin(), byWidthW.end(), cw) - byWidthW.begin());
        auto offerAt = [&](size_t r, int key) {
            if (key == NoSieveKey || key > firstScore(g.bound))
                return;
            const int lw = byWidthW[r] - cw, lh = byWidthH[r] - ch;
            const int s2 = H == ShortSideFit ? std::max(lw, lh) : std::min(lw, lh);
            offer(g, entry(key, s2, byWidthSeq[r], rotated));
        };
#if defined(__SSE2__)
        const __m128i vcw = _mm_set1_epi32(cw), vch = _mm_set1_epi32(ch);
        const __m128i noKey = _mm_set1_epi32(NoSieveKey);
        __m128i lim = _mm_set1_epi32(firstScore(g.bound));
        for (; k + 4 <= n; k += 4) {
            const __m128i fw = _mm_loadu_si128(reinterpret_cast<const __m128i *>(byWidthW.data() + k));
            const __m128i fh = _mm_loadu_si128(reinterpret_cast<const __m128i *>(byWidthH.data() + k));
            const __m128i key = sideFitKeys4<H>(fw, fh, vcw, vch);
            const __m128i refused = _mm_or_si128(_mm_cmpgt_epi32(key, lim), _mm_cmpeq_epi32(key, noKey));
            int mask = ~_mm_movemask_ps(_mm_castsi128_ps(refused)) & 0xf;
            if (mask == 0)
                continue;
            alignas(16) int keys[4];
            _mm_store_si128(reinterpret_cast<__m128i *>(keys), key);
            while (mask) {
                const int lane = __builtin_ctz(unsigned(mask));
                mask &= mask - 1;
                offerAt(k + size_t(lane), keys[lane]);
            }
            // Offers may have tightened the bound, so the limit is reloaded after each block.
            lim = _mm_set1_epi32(firstScore(g.bound));
        }
#endif
        for (; k < n; ++k) {
            const int lw = byWidthW[k] - cw, lh = byWidthH[k] - ch;
            if (lw >= 0 && lh >= 0)
                offerAt(k, H == ShortSideFit ? std::min(lw, lh) : std::max(lw, lh));
        }
    };
    auto rescan = [&](Group &g) {
        g.count = 0;
        g.bound = Everything;
        // Side-fit rescans use the width index in both orientations; contact rescans score every
        // free rectangle.
        if constexpr (H != ContactPoint) {
            offerWide(g, g.w, g.h, false);
            if (mAllowRotation)
                offerWide(g, g.h, g.w, true);
            return;
        }
        const size_t n = mFx.size();
        size_t i = 0;
#if defined(__SSE2__)
        // Most free rectangles are too small for the size: reject four at a time.
        const __m128i side = _mm_set1_epi32(std::min(g.w, g.h));
        for (; i + 4 <= n; i += 4) {
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i *>(mFw.data() + i));
            const __m128i h = _mm_loadu_si128(reinterpret_cast<const __m128i *>(mFh.data() + i));
            const __m128i small = _mm_or_si128(_mm_cmplt_epi32(w, side), _mm_cmplt_epi32(h, side));
            int fits = ~_mm_movemask_ps(_mm_castsi128_ps(small)) & 0xf;
            while (fits) {
                const size_t r = i + size_t(__builtin_ctz(unsigned(fits)));
                fits &= fits - 1;
                offerRect(g, r);
            }
        }
#endif
        for (; i < n; ++i)
            offerRect(g, i);
    };
    // Drops lost entries from the front; true when the front is the size's best for sure.
    auto exact = [&](Group &g) {
        // tie >> 1 is the creation number.
        while (g.count > 0 && !isAlive(quint32(g.items[0].tie >> 1))) {
            for (int j = 0; j + 1 < g.count; ++j)
                g.items[j] = g.items[j + 1];
            --g.count;
        }
        return g.count > 0 && less(g.items[0], g.bound);
    };

    const SizeGroups bySize = groupBySize(sizes);
    const std::vector<int> &members = bySize.members;
    std::vector<Group> groups(bySize.sides.size());
    for (size_t k = 0; k < groups.size(); ++k) {
        Group &g = groups[k];
        g.w = bySize.sides[k].width();
        g.h = bySize.sides[k].height();
        g.begin = g.head = bySize.begin[k];
        g.end = bySize.begin[k + 1];
        g.count = 0;
        g.bound = Everything;
    }

    mTrackTouching = H == ContactPoint;
    if constexpr (H == ContactPoint) {
        mProfiles.assign(mFx.size(), ContactProfile());
        for (size_t i = 0; i < mFx.size(); ++i)
            updateProfile(i);
    } else {
        reindex(0);
    }
    std::vector<int> active = firstActive(groups, rescan);
    placed.reserve(placed.size() + sizes.size());
    if (!sizes.empty() && abortCheck && abortCheck->abortState() != 0)
        throw AbortException();

    auto removeActive = [&active](size_t k) {
        active[k] = active.back();
        active.pop_back();
    };
    std::vector<quint8> isExact(groups.size(), 0);
    std::vector<int> sieveW, sieveH, sieveLimit, touchedHits;
    std::vector<SieveHit> sieveHits;
    // Contact of small sizes is sieved eight at a time.
    bool narrow = H == ContactPoint;
    // Decided once for the run, since the sizes do not change.
    for (const Group &g : groups)
        narrow = narrow && g.w <= NarrowSide && g.h <= NarrowSide;
    std::vector<qint16> narrowW, narrowH, narrowLimit;

    while (!active.empty()) {
        if (abortCheck && abortCheck->abortState() != 0)
            throw AbortException();

        // The winner: smallest scores, then the earliest sprite. First the best size whose
        // best candidate is known; then every other size whose bound could still beat it is
        // rescanned and competes with its real best.
        auto before = [&](quint64 key, int head, int otherGroup) {
            if (otherGroup < 0)
                return true;
            const Group &o = groups[size_t(otherGroup)];
            // Keys compare first and second scores at once; the sprite index breaks a tie.
            if (key != o.items[0].key)
                return key < o.items[0].key;
            return members[size_t(head)] < members[size_t(o.head)];
        };
        int chosen = -1;
        bool missed = false;
        for (int index : active) {
            Group &g = groups[size_t(index)];
            isExact[size_t(index)] = exact(g) ? 1 : 0;
            if (isExact[size_t(index)] && before(g.items[0].key, g.head, chosen))
                chosen = index;
        }
        for (size_t k = 0; k < active.size();) {
            Group &g = groups[size_t(active[k])];
            if (!isExact[size_t(active[k])]) {
                // An empty list without bound held every candidate: the size fits nowhere.
                if (g.count == 0 && g.bound.key == Everything.key) {
                    missed = true;
                    removeActive(k);
                    continue;
                }
                // The smaller of the bound and the front is the best the size could still offer.
                const Entry &bound = g.count == 0 || less(g.bound, g.items[0]) ? g.bound : g.items[0];
                if (before(bound.key, g.head, chosen)) {
                    rescan(g);
                    if (g.count == 0) {
                        missed = true;
                        removeActive(k);
                        continue;
                    }
                    if (before(g.items[0].key, g.head, chosen))
                        chosen = active[k];
                }
            }
            ++k;
        }
        if (chosen < 0 || (missed && mStopAtFirstMiss))
            break;

        Group &winner = groups[size_t(chosen)];
        const Entry &best = winner.items[0];
        const quint32 bestSeq = quint32(best.tie >> 1);
        const bool rotated = (best.tie & 1) != 0;
        // mFseq is ascending, so lower_bound finds the winner's free rectangle by creation number.
        const size_t at = size_t(std::lower_bound(mFseq.begin(), mFseq.end(), bestSeq) - mFseq.begin());
        // The node takes the size's sides, swapped when turned.
        const BinRect node{mFx[at], mFy[at], rotated ? winner.h : winner.w, rotated ? winner.w : winner.h, rotated};
        placeRect(node);
        placed.push_back(node);
        ++winner.head;
        if constexpr (H == ContactPoint) {
            for (size_t i = mFirstNew; i < mFx.size(); ++i)
                updateProfile(i);
            for (size_t i : mTouching)
                updateProfile(i);
        } else {
            reindex(mFirstNew);
        }
        // The finished winner leaves active here, before the sieve arrays are filled, so only
        // sizes still to place are sieved.
        if (winner.head == winner.end)
            removeActive(size_t(std::find(active.begin(), active.end(), chosen) - active.begin()));

        sieveW.resize(active.size());
        sieveH.resize(active.size());
        sieveLimit.resize(active.size());
        // Lane k of each sieve array is active[k], and hits index active the same way.
        for (size_t k = 0; k < active.size(); ++k) {
            const Group &g = groups[size_t(active[k])];
            sieveW[k] = g.w;
            sieveH[k] = g.h;
        }
        if constexpr (H == ContactPoint) {
            // Contact only grows, and only where a free rectangle touches the new node; a size
            // sees its rescored candidates in the same order as one by one.
            for (size_t t = 0; t < mTouching.size(); ++t) {
                touchedHits.clear();
                sieveTouched(t, sieveW.data(), sieveH.data(), active.size(), touchedHits);
                // Each hit is rescored in full through evaluateTouched, so the list gets the same
                // entries as in insertImpl.
                for (int k : touchedHits) {
                    Group &g = groups[size_t(active[size_t(k)])];
                    Candidate c;
                    evaluateTouched(t, g.w, g.h, c, true);
                    if (c.valid)
                        reoffer(g, entry(c.s1, c.s2, c.seq, false));
                    Candidate turned;
                    evaluateTouched(t, g.w, g.h, turned, false);
                    if (turned.valid)
                        reoffer(g, entry(turned.s1, turned.s2, turned.seq, true));
                }
            }
        }
        // Every size against each new rectangle in turn: a size sees the same offers in the same
        // order as one by one, but the refused ones cost a few vector steps.
        if (narrow) {
            const size_t m = active.size();
            narrowW.resize(m);
            narrowH.resize(m);
            narrowLimit.resize(m);
            auto narrowLimitOf = [&](const Group &g) {
                const int limit = firstScore(g.bound);
                // A missing bound is clamped to 32767 in the lane limit.
                return qint16(limit == NoSieveKey ? 32767 : limit);
            };
            for (size_t k = 0; k < m; ++k) {
                const Group &g = groups[size_t(active[k])];
                narrowW[k] = qint16(g.w);
                narrowH[k] = qint16(g.h);
                narrowLimit[k] = narrowLimitOf(g);
            }
            for (size_t i = mFirstNew; i < mFx.size(); ++i) {
                sieveHits.clear();
                sieveContact8(i, narrowW.data(), narrowH.data(), narrowLimit.data(), m, sieveHits);
                for (const SieveHit &hit : sieveHits) {
                    Group &g = groups[size_t(active[size_t(hit.k)])];
                    offerScored(g, i, false, hit.upright);
                    offerScored(g, i, true, hit.turned);
                    // The bound may have tightened, so the lane's limit is refreshed for the next
                    // rectangle.
                    narrowLimit[size_t(hit.k)] = narrowLimitOf(g);
                }
            }
            // Narrow runs skip the 32-bit sieve below.
            continue;
        }
        for (size_t k = 0; k < active.size(); ++k)
            sieveLimit[k] = firstScore(groups[size_t(active[k])].bound);
        for (size_t i = mFirstNew; i < mFx.size(); ++i) {
            sieveHits.clear();
            sieveSizes<H>(i, sieveW.data(), sieveH.data(), sieveLimit.data(), active.size(), sieveHits);
            for (const SieveHit &hit : sieveHits) {
                Group &g = groups[size_t(active[size_t(hit.k)])];
                offerScored(g, i, false, hit.upright);
                offerScored(g, i, true, hit.turned);
                sieveLimit[size_t(hit.k)] = firstScore(g.bound);
            }
        }
    }
    mTrackTouching = false;
    mProfiles.clear();
}

template<int H>
void MaxRectsBin::insertOrdered(IAbortCheck *abortCheck, const std::vector<QSize> &sizes,
                                std::vector<BinRect> &placed)
{
    // Area scoring (and bottom-left, by top edge) ranks the free rectangles alike for every
    // size: by their area. A candidate's first score is that rank plus a per-size offset
    // (minus the size's area), so a size's candidates lie at or after the first rectangle it
    // fits, in rank order, and none beyond a rank can beat rank + offset.
    //
    // Passes go as in insertImpl, but the free rectangles are also kept sorted by rank, and a
    // size's rescan starts at its first fit and stops as soon as nothing further can enter its
    // list. Rescans being that short, a list of one (the best and a bound) is cheapest.
    static constexpr int ListSize = 1;
    struct Entry
    {
        qint64 rank;
        int x, y, w, h;
        quint32 seq;
    };
    struct Group
    {
        int w, h;
        int begin, end, head;
        int count;
        qint64 offset;
        // No live free rectangle ranked below this fits the size: free rectangles never grow.
        qint64 firstFit;
        Candidate bound;
        Candidate items[ListSize];
    };
    // Bottom-left ranks by top edge, area fit by area.
    auto rankOf = [](int y, int w, int h) -> qint64 {
        if constexpr (H == BottomLeft)
            return y;
        else
            return qint64(w) * h;
    };
    auto candidateOf = [](const Entry &e, int cw, int ch, bool rotated) {
        Candidate c;
        c.valid = true;
        if constexpr (H == BottomLeft) {
            c.s1 = qint64(e.y) + ch;
            c.s2 = e.x;
        } else {
            c.s1 = qint64(e.w) * e.h - qint64(cw) * ch;
            c.s2 = std::min(qint64(e.w) - cw, qint64(e.h) - ch);
        }
        c.seq = e.seq;
        c.rotated = rotated;
        c.x = e.x;
        c.y = e.y;
        c.w = cw;
        c.h = ch;
        return c;
    };
    auto offer = [](Group &g, const Candidate &c) { offerCandidate(g, c); };
    // True when the rectangle fits the size in some orientation.
    auto offerEntry = [this, &offer, &candidateOf](Group &g, const Entry &e) {
        bool fits = false;
        if (e.w >= g.w && e.h >= g.h) {
            fits = true;
            const Candidate c = candidateOf(e, g.w, g.h, false);
            if (!g.bound.valid || c.s1 <= g.bound.s1)
                offer(g, c);
        }
        if (mAllowRotation && e.w >= g.h && e.h >= g.w) {
            fits = true;
            const Candidate c = candidateOf(e, g.h, g.w, true);
            if (!g.bound.valid || c.s1 <= g.bound.s1)
                offer(g, c);
        }
        return fits;
    };

    std::vector<Entry> ranked;
    auto rescan = [this, &ranked, &offerEntry](Group &g) {
        g.count = 0;
        g.bound.valid = false;
        const int minSide = std::min(g.w, g.h);
        // Starts at the size's first fitting rank; rectangles ranked below it fit the size no
        // more.
        auto it = std::partition_point(ranked.begin(), ranked.end(),
                                       [&g](const Entry &e) { return e.rank < g.firstFit; });
        bool found = false;
        for (; it != ranked.end(); ++it) {
            const Entry &e = *it;
            // Take area fit: a 10 x 10 size has offset -100. With the list holding s1 20, a
            // rectangle ranked 150 gives 50 > 20, so the walk ends and the bound becomes (50,
            // lowest s2).
            if (g.count == ListSize && e.rank + g.offset > g.items[ListSize - 1].s1) {
                // Nothing from here on can score below rank + offset.
                Candidate rest;
                rest.valid = true;
                rest.s1 = e.rank + g.offset;
                rest.s2 = std::numeric_limits<qint64>::min();
                if (!g.bound.valid || rest.betterThan(g.bound))
                    g.bound = rest;
                break;
            }
            // Rectangles too small on some side, or gone, are passed over.
            if (e.w < minSide || e.h < minSide || !isAlive(e.seq))
                continue;
            if (offerEntry(g, e) && !found) {
                found = true;
                // firstFit moves to the first fitting rank this rescan saw.
                g.firstFit = e.rank;
            }
        }
    };
    auto exact = [this](Group &g) { return frontIsBest(g); };

    const SizeGroups bySize = groupBySize(sizes);
    const std::vector<int> &members = bySize.members;
    std::vector<Group> groups(bySize.sides.size());
    for (size_t k = 0; k < groups.size(); ++k) {
        Group &g = groups[k];
        g.w = bySize.sides[k].width();
        g.h = bySize.sides[k].height();
        g.begin = g.head = bySize.begin[k];
        g.end = bySize.begin[k + 1];
        g.count = 0;
        // For bottom-left the offset is the least height a candidate can have: the shorter side
        // when turning is allowed, else the height. So y plus the offset never exceeds a score.
        if constexpr (H == BottomLeft)
            g.offset = mAllowRotation ? std::min(g.w, g.h) : g.h;
        else
            g.offset = -qint64(g.w) * g.h;
        // Starting at the lowest value makes the first rescan walk from the front.
        g.firstFit = std::numeric_limits<qint64>::min();
    }

    mTrackTouching = false;
    auto rankEntry = [this, &rankOf](size_t i) {
        return Entry{rankOf(mFy[i], mFw[i], mFh[i]), mFx[i], mFy[i], mFw[i], mFh[i], mFseq[i]};
    };
    ranked.reserve(mFx.size() * 2 + 16);
    for (size_t i = 0; i < mFx.size(); ++i)
        ranked.push_back(rankEntry(i));
    // A stable sort keeps equal ranks in list order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Entry &a, const Entry &b) { return a.rank < b.rank; });
    size_t deadRanked = 0;

    std::vector<int> active = firstActive(groups, rescan);
    placed.reserve(placed.size() + sizes.size());
    if (!sizes.empty() && abortCheck && abortCheck->abortState() != 0)
        throw AbortException();

    auto removeActive = [&active](size_t k) {
        active[k] = active.back();
        active.pop_back();
    };
    std::vector<quint8> isExact(groups.size(), 0);
    std::vector<int> sideW(groups.size()), sideH(groups.size());
    for (size_t g = 0; g < groups.size(); ++g) {
        sideW[g] = groups[g].w;
        sideH[g] = groups[g].h;
    }
    std::vector<Entry> fresh;

    while (!active.empty()) {
        if (abortCheck && abortCheck->abortState() != 0)
            throw AbortException();

        bool missed = false;
        const int chosen = passWinner(groups, members, active, isExact, exact, rescan, missed);
        if (chosen < 0 || (missed && mStopAtFirstMiss))
            break;

        Group &winner = groups[size_t(chosen)];
        const Candidate &best = winner.items[0];
        const BinRect node{best.x, best.y, best.w, best.h, best.rotated};
        const size_t countBefore = mFx.size();
        const quint32 seqBefore = mNextSeq;
        placeRect(node);
        placed.push_back(node);
        ++winner.head;

        // Dead entries stay in the ranking (skipped by their creation number) until they
        // are a few per cent: rescans pass over them again and again.
        const size_t n = mFx.size();
        // Rectangles before, plus those made, minus those left gives the count lost: 10 before, 4
        // made and 11 left give 3.
        deadRanked += countBefore + (mNextSeq - seqBefore) - n;
        // Lost entries are removed once they exceed a thirty-second of the ranking.
        if (deadRanked * 32 > ranked.size()) {
            ranked.erase(std::remove_if(ranked.begin(), ranked.end(), [this](const Entry &e) { return !isAlive(e.seq); }),
                         ranked.end());
            deadRanked = 0;
        }
        fresh.clear();
        int newMaxSide = 0;
        for (size_t i = mFirstNew; i < n; ++i) {
            const Entry e = rankEntry(i);
            fresh.push_back(e);
            // A new entry goes after those of equal rank.
            ranked.insert(std::partition_point(ranked.begin(), ranked.end(),
                                               [&e](const Entry &o) { return o.rank <= e.rank; }),
                          e);
            newMaxSide = std::max(newMaxSide, std::max(e.w, e.h));
        }

        for (size_t k = 0; k < active.size();) {
            const int index = active[k];
            Group &g = groups[size_t(index)];
            if (g.head == g.end) {
                removeActive(k);
                continue;
            }
            const int gw = sideW[size_t(index)];
            const int gh = sideH[size_t(index)];
            if (std::min(gw, gh) <= newMaxSide) {
                for (const Entry &e : fresh) {
                    if ((e.w >= gw && e.h >= gh) || (mAllowRotation && e.w >= gh && e.h >= gw)) {
                        // A new rectangle that fits lowers firstFit to its rank, so later rescans
                        // start no later than it.
                        g.firstFit = std::min(g.firstFit, e.rank);
                        // Beyond the bound it could only be dropped again.
                        if (!g.bound.valid || e.rank + g.offset <= g.bound.s1)
                            offerEntry(g, e);
                    }
                }
            }
            ++k;
        }
    }
}

void MaxRectsBin::insertBottomLeft(IAbortCheck *abortCheck, const std::vector<QSize> &sizes,
                                   std::vector<BinRect> &placed)
{
    // A candidate scores (top + its own height, left), so in one free rectangle the best
    // upright size is the lowest among those no wider than it (the earliest sprite on a tie),
    // and it fits when no higher than the rectangle; turned, the same with the sides swapped.
    // Two min-trees over the sizes, one ordered by width and one by height, answer that per
    // rectangle. A pass walks the free rectangles by top edge and stops once no rectangle
    // further on can beat the best found: no per-size work at all. Rectangles that fit no
    // remaining size never will again and leave the walk.
    struct Entry
    {
        int y, x, w, h;
        quint32 seq;
    };
    struct SizeGroup
    {
        int w, h;
        int head, end;
    };
    // Marks a finished size's leaf and an empty answer.
    constexpr qint64 None = std::numeric_limits<qint64>::max();

    const SizeGroups bySize = groupBySize(sizes);
    const std::vector<int> &members = bySize.members;
    std::vector<SizeGroup> groups(bySize.sides.size());
    for (size_t k = 0; k < groups.size(); ++k)
        groups[k] = {bySize.sides[k].width(), bySize.sides[k].height(), bySize.begin[k], bySize.begin[k + 1]};
    const size_t groupCount = groups.size();

    // Leaves hold (candidate height << 32 | earliest remaining sprite) of one size.
    struct MinTree
    {
        // A min segment tree over slots; leaves is a power of two no smaller than the number of
        // sizes.
        size_t leaves = 1;
        std::vector<qint64> node;
        std::vector<int> slotOf;     // by group
        std::vector<int> sortedSide; // the ordering side by slot, ascending
        void set(size_t slot, qint64 value)
        {
            // Sets one leaf and recomputes its ancestors up to the root.
            size_t k = slot + leaves;
            node[k] = value;
            for (k >>= 1; k >= 1; k >>= 1)
                node[k] = std::min(node[2 * k], node[2 * k + 1]);
        }
        // Minimum over the sizes whose ordering side is at most `side`.
        qint64 query(int side) const
        {
            // Slots are sorted by side, so the sizes whose side is at most `side` fill the first
            // count slots. The loop takes the minimum over that half-open leaf range, bottom-up.
            const size_t count = size_t(std::upper_bound(sortedSide.begin(), sortedSide.end(), side) - sortedSide.begin());
            qint64 best = std::numeric_limits<qint64>::max();
            size_t l = leaves, r = leaves + count;
            while (l < r) {
                if (l & 1)
                    best = std::min(best, node[l++]);
                if (r & 1)
                    best = std::min(best, node[--r]);
                l >>= 1;
                r >>= 1;
            }
            return best;
        }
        qint64 root() const { return node[1]; }
    };
    auto buildTree = [&](MinTree &t, bool byWidth) {
        std::vector<int> order(groupCount);
        for (size_t g = 0; g < groupCount; ++g)
            order[g] = int(g);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return byWidth ? groups[size_t(a)].w < groups[size_t(b)].w : groups[size_t(a)].h < groups[size_t(b)].h;
        });
        // Leaves grow to a power of two, at least one.
        while (t.leaves < std::max<size_t>(groupCount, 1))
            t.leaves *= 2;
        t.node.assign(2 * t.leaves, None);
        t.slotOf.assign(groupCount, 0);
        t.sortedSide.resize(groupCount);
        for (size_t s = 0; s < groupCount; ++s) {
            const SizeGroup &g = groups[size_t(order[s])];
            t.slotOf[size_t(order[s])] = int(s);
            t.sortedSide[s] = byWidth ? g.w : g.h;
            // The upright tree's leaf is height << 32 | sprite: height 20 and sprite 7 give 20 <<
            // 32 | 7. The minimum is thus the lowest height, then the earliest sprite. The turned
            // tree is ordered by height and holds widths, the height a turned candidate has.
            t.node[t.leaves + s] = (qint64(byWidth ? g.h : g.w) << 32) | members[size_t(g.head)];
        }
        // With one leaf the loop does not run and node[1] is that leaf.
        for (size_t k = t.leaves - 1; k >= 1; --k)
            t.node[k] = std::min(t.node[2 * k], t.node[2 * k + 1]);
    };
    MinTree upright, turned;
    buildTree(upright, true);
    if (mAllowRotation)
        buildTree(turned, false);
    // A tree answers with a sprite; its size is needed to place it.
    std::vector<int> groupOfSprite(sizes.size(), -1);
    for (size_t g = 0; g < groupCount; ++g)
        for (int m = groups[g].head; m < groups[g].end; ++m)
            groupOfSprite[size_t(members[size_t(m)])] = int(g);

    std::vector<Entry> ranked;
    ranked.reserve(mFx.size() * 2 + 16);
    for (size_t i = 0; i < mFx.size(); ++i)
        ranked.push_back({mFy[i], mFx[i], mFw[i], mFh[i], mFseq[i]});
    std::stable_sort(ranked.begin(), ranked.end(), [](const Entry &a, const Entry &b) { return a.y < b.y; });
    size_t deadRanked = 0;

    // Misses for stopping early: a size fits somewhere when one of the largest remaining
    // sizes (by shorter and longer side when turning is allowed) that covers it does; each
    // of those keeps a free rectangle it fits until that one goes.
    auto norm = [this](int w, int h) {
        // With turning allowed, a rectangle covers a size when its shorter and longer sides cover
        // the size's, so both are compared sorted.
        return mAllowRotation ? std::pair<int, int>(std::min(w, h), std::max(w, h)) : std::pair<int, int>(w, h);
    };
    std::vector<int> byCover;
    std::vector<int> frontier;
    std::vector<quint32> witness;
    std::vector<quint8> onFrontier(groupCount, 0);
    if (mStopAtFirstMiss) {
        for (size_t g = 0; g < groupCount; ++g)
            byCover.push_back(int(g));
        // Larger sizes first, by shorter side, then longer side.
        std::stable_sort(byCover.begin(), byCover.end(), [&](int a, int b) {
            const auto na = norm(groups[size_t(a)].w, groups[size_t(a)].h);
            const auto nb = norm(groups[size_t(b)].w, groups[size_t(b)].h);
            return na.first != nb.first ? na.first > nb.first : na.second > nb.second;
        });
    }
    bool frontierStale = true;
    auto findWitness = [&](int g, quint32 &seq) {
        // Any live rectangle that covers the size is its witness. Entries marked with width 0
        // cover nothing.
        const auto need = norm(groups[size_t(g)].w, groups[size_t(g)].h);
        for (const Entry &e : ranked) {
            if (!isAlive(e.seq))
                continue;
            const auto have = norm(e.w, e.h);
            if (have.first >= need.first && have.second >= need.second) {
                seq = e.seq;
                return true;
            }
        }
        return false;
    };
    auto anyMiss = [&]() {
        if (frontierStale) {
            for (int g : frontier)
                onFrontier[size_t(g)] = 0;
            frontier.clear();
            witness.clear();
            int maxSecond = std::numeric_limits<int>::min();
            // A size joins the frontier only when its longer side beats every size before it.
            // Every other remaining size has an earlier frontier size at least as large on both
            // sides, so it fits wherever that one does. A frontier size without a witness is a
            // miss.
            for (int g : byCover) {
                const SizeGroup &sg = groups[size_t(g)];
                if (sg.head == sg.end)
                    continue;
                const int second = norm(sg.w, sg.h).second;
                if (second > maxSecond) {
                    maxSecond = second;
                    frontier.push_back(g);
                    onFrontier[size_t(g)] = 1;
                    witness.push_back(0);
                    if (!findWitness(g, witness.back()))
                        return true;
                }
            }
            frontierStale = false;
            return false;
        }
        // Between rebuilds, only witnesses that were lost are searched for again.
        for (size_t k = 0; k < frontier.size(); ++k) {
            if (!isAlive(witness[k]) && !findWitness(frontier[k], witness[k]))
                return true;
        }
        return false;
    };

    placed.reserve(placed.size() + sizes.size());
    if (!sizes.empty() && abortCheck && abortCheck->abortState() != 0)
        throw AbortException();

    std::vector<Entry> fresh;
    while (groupCount > 0) {
        if (abortCheck && abortCheck->abortState() != 0)
            throw AbortException();
        if (mStopAtFirstMiss && anyMiss())
            break;

        const qint64 lowestUp = upright.root();
        const qint64 lowestTurned = mAllowRotation ? turned.root() : None;
        // Finished sizes hold None in both trees, so an empty upright root means no sprite is
        // left.
        if (lowestUp == None)
            break; // every sprite placed
        // The lowest candidate height over the remaining sizes, used to end the walk early.
        const qint64 minHeight = std::min(lowestUp >> 32, lowestTurned == None ? None : lowestTurned >> 32);

        // Best so far as (score1, score2, sprite, creation number, turned).
        bool found = false;
        qint64 b1 = 0, b2 = 0;
        int bSprite = 0;
        quint32 bSeq = 0;
        bool bTurned = false;
        int bx = 0, by = 0, bw = 0, bh = 0;
        // Candidates compare by bottom edge, left edge, sprite index, creation number, then
        // upright before turned.
        auto consider = [&](const Entry &e, qint64 key, bool isTurned) {
            const int ch = int(key >> 32);
            const int sprite = int(key & 0xffffffff);
            const qint64 s1 = qint64(e.y) + ch;
            const qint64 s2 = e.x;
            if (found) {
                if (s1 != b1) {
                    if (s1 > b1)
                        return;
                } else if (s2 != b2) {
                    if (s2 > b2)
                        return;
                } else if (sprite != bSprite) {
                    if (sprite > bSprite)
                        return;
                } else if (e.seq != bSeq) {
                    if (e.seq > bSeq)
                        return;
                } else if (isTurned || !bTurned) {
                    return;
                }
            }
            found = true;
            b1 = s1;
            b2 = s2;
            bSprite = sprite;
            bSeq = e.seq;
            bTurned = isTurned;
            bx = e.x;
            by = e.y;
            bh = ch;
            bw = isTurned ? groups[size_t(groupOfSprite[size_t(sprite)])].h : groups[size_t(groupOfSprite[size_t(sprite)])].w;
        };
        for (Entry &e : ranked) {
            // The ranking is ascending by top edge, so no later rectangle can score below e.y +
            // minHeight. With b1 50 and minHeight 20, a rectangle at y 31 ends the walk.
            if (found && qint64(e.y) + minHeight > b1)
                break;
            if (e.w == 0 || !isAlive(e.seq))
                continue;
            // The lowest upright height among sizes no wider than the rectangle; the size fits
            // when that height is at most the rectangle's.
            const qint64 up = upright.query(e.w);
            const bool upFits = up != None && (up >> 32) <= e.h;
            const qint64 turn = mAllowRotation ? turned.query(e.w) : None;
            const bool turnFits = turn != None && (turn >> 32) <= e.h;
            if (!upFits && !turnFits) {
                // Fits no remaining size, now or later.
                e.w = 0;
                // Counted as lost, so the prune below can remove the marked entry.
                ++deadRanked;
                continue;
            }
            if (upFits)
                consider(e, up, false);
            if (turnFits)
                consider(e, turn, true);
        }
        if (!found)
            break;

        const size_t gi = size_t(groupOfSprite[size_t(bSprite)]);
        SizeGroup &g = groups[gi];
        const BinRect node{bx, by, bw, bh, bTurned};
        const size_t countBefore = mFx.size();
        const quint32 seqBefore = mNextSeq;
        placeRect(node);
        placed.push_back(node);
        ++g.head;
        // The leaf takes the next sprite of this size, or None when the size is done.
        const qint64 nextUp = g.head == g.end ? None : (qint64(g.h) << 32) | members[size_t(g.head)];
        upright.set(size_t(upright.slotOf[gi]), nextUp);
        if (mAllowRotation)
            turned.set(size_t(turned.slotOf[gi]),
                       g.head == g.end ? None : (qint64(g.w) << 32) | members[size_t(g.head)]);
        // The frontier is rebuilt only when one of its own sizes finishes.
        if (g.head == g.end && onFrontier[gi])
            frontierStale = true;

        const size_t n = mFx.size();
        deadRanked += countBefore + (mNextSeq - seqBefore) - n;
        // Here the ranking is pruned once lost entries exceed half of it.
        if (deadRanked * 2 > ranked.size()) {
            ranked.erase(std::remove_if(ranked.begin(), ranked.end(),
                                        [this](const Entry &e) { return e.w == 0 || !isAlive(e.seq); }),
                         ranked.end());
            deadRanked = 0;
        }
        for (size_t i = mFirstNew; i < n; ++i) {
            const Entry e{mFy[i], mFx[i], mFw[i], mFh[i], mFseq[i]};
            // New rectangles go after entries with the same top edge.
            ranked.insert(std::partition_point(ranked.begin(), ranked.end(), [&e](const Entry &o) { return o.y <= e.y; }),
                          e);
        }
    }
}
