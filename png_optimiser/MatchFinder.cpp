/*
 * Finds LZ77 matches through hash chains over a 32768-byte window and parses greedily with
 * one-entry lazy matching. MatchHashUpdate must hash each position, in order, before
 * SearchLongestMatch asks about it. It links the position into two chains, one keyed on the next
 * three bytes and one also keyed on the run of equal bytes starting there. A ParseState may own a
 * MatchCache indexed from startPos, holding each position's best match and up to eight change
 * points of the length-to-distance table.
 */
#include "png_optimiser/MatchFinder.h"

#include <algorithm>
#include <cstring>

namespace ZopfliOnSteroids {

namespace {

inline void matchHashStep(int &value, unsigned char c)
{
    // Five bits per byte fill the 15-bit mask, so after three steps the value depends only on the
    // last three bytes fed.
    value = ((value << 5) ^ c) & int(kDeflateWindowMask);
}

// Extends a match from scan/match up to end, eight bytes per comparison while they fit.
inline const unsigned char *matchFinderExtend(const unsigned char *scan, const unsigned char *match,
                                              const unsigned char *end)
{
    while (end - scan >= 8) {
        uint64_t a, b;
        std::memcpy(&a, scan, 8);
        std::memcpy(&b, match, 8);
        if (a != b)
            break;
        scan += 8;
        match += 8;
    }
    while (scan != end && *scan == *match) {
        ++scan;
        ++match;
    }
    return scan;
}

// A far match of length 3 scores 2, below the minimum, and so becomes a literal.
int matchFinderScore(int length, int distance) { return distance > 1024 ? length - 1 : length; }

void matchCacheRemember(ParseState *state, size_t pos, size_t limit, const uint16_t *lengthDists,
                        uint16_t distance, uint16_t length)
{
    MatchCache *cache = state->cache.get();
    if (!cache)
        return;
    const size_t q = pos - state->startPos;
    const bool available = cache->bestLength[q] == 0 || cache->bestDist[q] != 0;
    // A slot still at its initial length 1 and distance 0 holds nothing, so each position is
    // written once. Only full-limit searches with a length table are stored, since a clamped limit
    // would record a shortened best.
    if (limit == kDeflateMaxMatch && lengthDists && !available) {
        cache->bestDist[q] = length < kDeflateMinMatch ? 0 : distance;
        cache->bestLength[q] = length < kDeflateMinMatch ? 0 : length;
        MatchCacheStore(lengthDists, q, length, cache);
    }
}

} // namespace

void ParseStateInit(const DeflateOptions *options, size_t startPos, size_t endPos, bool addCache,
                    ParseState *state)
{
    state->options = options;
    state->startPos = startPos;
    state->endPos = endPos;
    state->cache.reset();
    if (addCache) {
        auto cache = std::make_unique<MatchCache>();
        MatchCacheInit(endPos - startPos, cache.get());
        state->cache = std::move(cache);
    }
}

void ParseStateFree(ParseState *state) { state->cache.reset(); }

void MatchCacheInit(size_t blockSize, MatchCache *cache)
{
    // Each position gets 24 bytes: eight triples of length minus 3 and a little-endian distance.
    cache->bestLength.assign(blockSize, 1);
    cache->bestDist.assign(blockSize, 0);
    cache->changePoints.assign(blockSize * 24, 0);
}

void MatchCacheStore(const uint16_t *lengthDists, size_t pos, size_t length, MatchCache *cache)
{
    if (length < 3)
        return;
    // A triple is written at the last length of each run of equal distances. With distance 100 at
    // lengths 3 to 5, distance 40 at 6 to 10, and length 10, the triples are (2, 100) and (7, 40),
    // and slot 7's length byte becomes 7, giving maximum 10.
    unsigned char *triples = &cache->changePoints[pos * 24];
    int j = 0;
    size_t best = 0;
    for (size_t k = 3; k <= length; ++k) {
        if (k == length || lengthDists[k] != lengthDists[k + 1]) {
            triples[j * 3] = static_cast<unsigned char>(k - 3);
            triples[j * 3 + 1] = static_cast<unsigned char>(lengthDists[k] & 255);
            triples[j * 3 + 2] = static_cast<unsigned char>(lengthDists[k] >> 8);
            best = k;
            if (++j >= 8)
                break;
        }
    }
    if (j < 8)
        triples[7 * 3] = static_cast<unsigned char>(best - 3);
}

unsigned MatchCacheMaxLength(const MatchCache &cache, size_t pos, size_t /*length*/)
{
    const unsigned char *triples = &cache.changePoints[pos * 24];
    if (triples[1] == 0 && triples[2] == 0)
        return 0;
    return unsigned(triples[7 * 3]) + 3;
}

void MatchCacheLoad(const MatchCache &cache, size_t pos, size_t length, uint16_t *lengthDists)
{
    if (length < 3)
        return;
    const unsigned char *triples = &cache.changePoints[pos * 24];
    const unsigned max = MatchCacheMaxLength(cache, pos, length);
    unsigned from = 0;
    // Fills lengthDists from index 0 through each triple's length with that triple's distance,
    // stopping at the maximum, so indices below 3 also get the first distance.
    for (int j = 0; j < 8; ++j) {
        const unsigned l = unsigned(triples[j * 3]) + 3;
        const uint16_t d = uint16_t(triples[j * 3 + 1] + 256 * triples[j * 3 + 2]);
        for (unsigned i = from; i <= l; ++i)
            lengthDists[i] = d;
        if (l == max)
            break;
        from = l + 1;
    }
}

bool MatchCacheLookup(const ParseState &state, size_t pos, size_t *limit, uint16_t *lengthDists,
                      uint16_t *distance, uint16_t *length)
{
    const MatchCache *cache = state.cache.get();
    if (!cache)
        return false;
    const size_t q = pos - state.startPos;
    const bool available = cache->bestLength[q] == 0 || cache->bestDist[q] != 0;
    if (!available)
        return false;
    const unsigned cachedLength = cache->bestLength[q];
    // Cached length 40, limit 20 and a table reaching 40 give length 20 with distance
    // lengthDists[20].
    const bool usable = *limit == kDeflateMaxMatch || cachedLength <= *limit
                        || (lengthDists && MatchCacheMaxLength(*cache, q, cachedLength) >= *limit);
    if (!usable)
        return false;
    if (!lengthDists || cachedLength <= MatchCacheMaxLength(*cache, q, cachedLength)) {
        *length = uint16_t(std::min<size_t>(cachedLength, *limit));
        if (lengthDists) {
            MatchCacheLoad(*cache, q, *length, lengthDists);
            *distance = lengthDists[*length];
        } else {
            *distance = cache->bestDist[q];
        }
        return true;
    }
    // The change points stop short of the cached length: search again, but no further.
    *limit = cachedLength;
    return false;
}

void MatchHashAlloc(size_t windowSize, MatchHash *hash)
{
    hash->lastPos.resize(65536);
    hash->lastPos2.resize(65536);
    hash->chainPrev.resize(windowSize);
    hash->chainPrev2.resize(windowSize);
    hash->posHash.resize(windowSize);
    hash->posHash2.resize(windowSize);
    hash->runLength.resize(windowSize);
}

void MatchHashReset(size_t windowSize, MatchHash *hash)
{
    hash->current = hash->current2 = 0;
    std::fill(hash->lastPos.begin(), hash->lastPos.end(), -1);
    std::fill(hash->lastPos2.begin(), hash->lastPos2.end(), -1);
    for (size_t i = 0; i < windowSize; ++i) {
        // A position chained to itself ends its chain, which the search detects as the next link
        // equalling the current one. -1 in posHash rejects heads never set.
        hash->chainPrev[i] = hash->chainPrev2[i] = uint16_t(i);
        hash->posHash[i] = hash->posHash2[i] = -1;
        hash->runLength[i] = 0;
    }
}

void MatchHashWarmup(const unsigned char *array, size_t pos, size_t end, MatchHash *hash)
{
    // Feeds the first two bytes, so each update, which adds byte pos + 2, hashes the three bytes
    // from pos.
    matchHashStep(hash->current, array[pos]);
    if (pos + 1 < end)
        matchHashStep(hash->current, array[pos + 1]);
}

void MatchHashUpdate(const unsigned char *array, size_t pos, size_t end, MatchHash *hash)
{
    const uint16_t h = uint16_t(pos & kDeflateWindowMask);
    matchHashStep(hash->current, pos + kDeflateMinMatch <= end ? array[pos + kDeflateMinMatch - 1] : 0);
    hash->posHash[h] = hash->current;
    const int head = hash->lastPos[size_t(hash->current)];
    // The old head is linked only if its slot still carries this hash, since the position 32768
    // bytes later reuses the slot.
    hash->chainPrev[h] = head != -1 && hash->posHash[size_t(head)] == hash->current ? uint16_t(head) : h;
    hash->lastPos[size_t(hash->current)] = h;

    // Counts the following bytes equal to array[pos], up to 65535, starting from the previous
    // count minus one; for aaaaab, position 0 gets 4, and position 1 starts at 3 and stops on b.
    unsigned amount = 0;
    const uint16_t before = hash->runLength[(pos - 1) & kDeflateWindowMask];
    if (before > 1)
        amount = before - 1u;
    while (pos + amount + 1 < end && array[pos] == array[pos + amount + 1] && amount < 65535u)
        ++amount;
    hash->runLength[h] = uint16_t(amount);

    // Mixing the run length's low byte in makes positions with equal remaining run length share
    // one chain.
    hash->current2 = ((int(hash->runLength[h]) - int(kDeflateMinMatch)) & 255) ^ hash->current;
    hash->posHash2[h] = hash->current2;
    const int head2 = hash->lastPos2[size_t(hash->current2)];
    hash->chainPrev2[h] =
        head2 != -1 && hash->posHash2[size_t(head2)] == hash->current2 ? uint16_t(head2) : h;
    hash->lastPos2[size_t(hash->current2)] = h;
}

void SearchLongestMatch(ParseState *state, const MatchHash &hash, const unsigned char *array,
                        size_t pos, size_t size, size_t limit, uint16_t *lengthDists,
                        uint16_t *distance, uint16_t *length)
{
    if (MatchCacheLookup(*state, pos, &limit, lengthDists, distance, length))
        return;
    if (size - pos < kDeflateMinMatch) {
        *length = 0;
        *distance = 0;
        return;
    }
    // Clamping near the end leaves limit below 258, which also keeps matchCacheRemember from
    // storing the result.
    if (pos + limit > size)
        limit = size - pos;
    const unsigned char *end = array + pos + limit;
    const size_t hpos = pos & kDeflateWindowMask;

    const int32_t *lastPos = hash.lastPos.data();
    const uint16_t *chainPrev = hash.chainPrev.data();
    const int current = hash.current;
    bool second = false;

    // After MatchHashUpdate, lastPos[current] is pos's own slot, so the walk starts at its
    // predecessor. Distances add up around the circular window: slot 5 back to 32760 is 13.
    size_t pp = size_t(lastPos[size_t(current)]);
    size_t p = chainPrev[pp];
    size_t dist = p < pp ? pp - p : kDeflateWindowSize - p + pp;
    size_t bestLength = 1;
    size_t bestDist = 0;
    int budget = 8192;
    while (dist < kDeflateWindowSize) {
        size_t currentLength = 0;
        if (dist > 0) {
            const unsigned char *scan = array + pos;
            const unsigned char *match = array + pos - dist;
            // A candidate can beat bestLength only if it matches at that byte, so one compare
            // rejects most; the end test avoids reading past size.
            if (pos + bestLength >= size || scan[bestLength] == match[bestLength]) {
                const unsigned same0 = hash.runLength[hpos];
                // When both positions start runs of the same byte, the shorter run, capped at
                // limit, is skipped without compares.
                if (same0 > 2 && *scan == *match) {
                    const unsigned same1 = hash.runLength[(pos - dist) & kDeflateWindowMask];
                    const size_t same = std::min<size_t>({same0, same1, limit});
                    scan += same;
                    match += same;
                }
                scan = matchFinderExtend(scan, match, end);
                currentLength = size_t(scan - (array + pos));
            }
            if (currentLength > bestLength) {
                // Distances only grow along the chain, so each length keeps the nearest distance
                // that first reached it.
                if (lengthDists)
                    for (size_t k = bestLength + 1; k <= currentLength; ++k)
                        lengthDists[k] = uint16_t(dist);
                bestDist = dist;
                bestLength = currentLength;
                if (currentLength >= limit)
                    break;
            }
        }
        // Inside a run the second hash, which includes the run length, finds the same run
        // lengths without walking every position of the run.
        if (!second && bestLength >= hash.runLength[hpos] && hash.current2 == hash.posHash2[p]) {
            second = true;
            chainPrev = hash.chainPrev2.data();
        }
        pp = p;
        p = chainPrev[p];
        if (p == pp)
            break;
        dist += p < pp ? pp - p : kDeflateWindowSize - p + pp;
        if (--budget <= 0)
            break;
    }
    matchCacheRemember(state, pos, limit, lengthDists, uint16_t(bestDist), uint16_t(bestLength));
    *distance = uint16_t(bestDist);
    *length = uint16_t(bestLength);
}

void GreedyParse(ParseState *state, const unsigned char *in, size_t inStart, size_t inEnd,
                 Lz77Store *store, MatchHash *hash)
{
    if (inStart == inEnd)
        return;
    // Up to 32768 bytes before inStart are hashed first, so matches may reach back into them.
    const size_t windowStart = inStart > kDeflateWindowSize ? inStart - kDeflateWindowSize : 0;
    uint16_t lengthDists[259] = {};
    MatchHashReset(kDeflateWindowSize, hash);
    MatchHashWarmup(in, windowStart, inEnd, hash);
    for (size_t i = windowStart; i < inStart; ++i)
        MatchHashUpdate(in, i, inEnd, hash);

    bool pending = false;
    int pendingLength = 0;
    int pendingDist = 0;
    for (size_t i = inStart; i < inEnd; ++i) {
        MatchHashUpdate(in, i, inEnd, hash);
        uint16_t dist = 0, leng = 0;
        SearchLongestMatch(state, *hash, in, i, inEnd, kDeflateMaxMatch, lengthDists, &dist, &leng);
        int length = leng;
        int score = matchFinderScore(length, dist);
        // The match found at i - 1 waits one position: a match at i scoring more than one above it
        // turns i - 1 into a literal; otherwise the waiting match is emitted.
        if (pending) {
            pending = false;
            const int pendingScore = matchFinderScore(pendingLength, pendingDist);
            if (score > pendingScore + 1) {
                Lz77StoreAdd(in[i - 1], 0, i - 1, store);
                if (score >= int(kDeflateMinMatch) && length < int(kDeflateMaxMatch)) {
                    pending = true;
                    pendingLength = length;
                    pendingDist = dist;
                    continue;
                }
            } else {
                Lz77StoreAdd(unsigned(pendingLength), unsigned(pendingDist), i - 1, store);
                // i already sits one past the match start, so pendingLength - 2 more positions are
                // hashed; a length-5 match at 10 hashes 12, 13 and 14.
                for (int j = 2; j < pendingLength; ++j) {
                    ++i;
                    MatchHashUpdate(in, i, inEnd, hash);
                }
                continue;
            }
        } else if (score >= int(kDeflateMinMatch) && length < int(kDeflateMaxMatch)) {
            // A full 258-byte match is not deferred, since no match at the next position could
            // outscore it by more than one.
            pending = true;
            pendingLength = length;
            pendingDist = dist;
            continue;
        }
        if (score >= int(kDeflateMinMatch)) {
            Lz77StoreAdd(unsigned(length), dist, i, store);
        } else {
            // A literal covers one byte, so the skip loop below does nothing.
            length = 1;
            Lz77StoreAdd(in[i], 0, i, store);
        }
        for (int j = 1; j < length; ++j) {
            ++i;
            MatchHashUpdate(in, i, inEnd, hash);
        }
    }
}

} // namespace ZopfliOnSteroids
