/*
 * Compresses a byte buffer into DEFLATE data, and optionally wraps it in a zlib stream.
 * deflateBuiltIn writes stored, fixed-Huffman or dynamic-Huffman blocks. The Huffman paths first
 * run lz77Block, which turns a block into a flat entry list of literals and four-entry
 * length/distance groups. One MatchFinder serves every block, so matches can reach back into
 * earlier blocks. writeEntries then emits the entries through a BitWriter, using length-limited
 * codes from codeLengths and canonicalCodes. kestrinDeflate and kestrinZlibCompress can hand the
 * work to user hooks instead, and they turn allocation exceptions into an out-of-memory code.
 */
#include "png_optimiser/codec/KestrinZlib.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

namespace kestrin_deflate {

// The longest match DEFLATE allows. It also caps zero-run counts, which is why newestByRun has
// kMaxMatch + 1 heads.
constexpr unsigned kMaxMatch = 258;
// hashAt masks its result to 16 bits, so every hash value indexes one of these heads.
constexpr unsigned kHashCount = 65536;
// Literals use symbols 0-255 and 256 ends a block, so length codes start here.
constexpr unsigned kFirstLengthSymbol = 257;

// Length symbol 257+i covers lengths from kLengthBase[i] onward, using kLengthExtra[i] extra bits.
// For example, length 20 falls at i=12 (base 19), so it is written as symbol 269 with extra value
// 1 in 2 bits.
const unsigned kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const unsigned kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                   2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Distance bases work the same way. For example, distance 100 falls at index 13 (base 97), so it
// is written as code 13 with extra value 3 in 5 bits.
const unsigned kDistanceBase[30] = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                    33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                    1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
const unsigned kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                     6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// This is the order in which code-length code lengths appear in a dynamic header, so dynamicBlock
// can drop trailing zero entries.
const unsigned kCodeLengthOrder[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                       11, 4,  12, 3, 13, 2, 14, 1, 15};

// Packs bits into out, least significant bit first within each byte. Because bit starts at 0, the
// first write always opens a new byte, so bytes already in out (such as a zlib header) are never
// ORed into.
struct BitWriter
{
    std::vector<unsigned char> &out;
    unsigned bit = 0;  // bits used in the last byte, 0 = start a new byte

    // After eight bits, bit wraps to 0 so the next call appends a fresh byte.
    void writeBit(unsigned b)
    {
        if (bit == 0)
            out.push_back(0);
        out.back() |= static_cast<unsigned char>((b & 1u) << bit);
        bit = (bit + 1) & 7;
    }
    // Writes value least significant bit first, as DEFLATE needs for header fields and extra bits.
    void writeBits(unsigned value, unsigned n)
    {
        for (unsigned i = 0; i < n; ++i)
            writeBit(value >> i);
    }
    // Writes the code most significant bit first, as DEFLATE needs for Huffman codes.
    void writeCode(unsigned code, unsigned n)
    {
        for (unsigned i = n; i > 0; --i)
            writeBit(code >> (i - 1));
    }
};

// Ring-buffer match index, addressed by window slot (position & (w-1)). newestByHash and
// newestByRun hold the latest slot for each hash or zero-run length, with -1 meaning none.
// previousSameHash and previousSameRun link each slot to an older slot with the same key, and a
// slot that links to itself ends a chain. slotHash and zeroRun store each slot's current key, so a
// walk can tell when a slot has been reused.
struct MatchFinder
{
    std::vector<int> newestByHash;
    std::vector<int> slotHash;
    std::vector<unsigned short> previousSameHash;
    std::vector<unsigned short> zeroRun;
    std::vector<int> newestByRun;
    std::vector<unsigned short> previousSameRun;

    // Starting every slot self-linked makes a slot that was never recorded end any chain.
    explicit MatchFinder(unsigned w)
        : newestByHash(kHashCount, -1), slotHash(w, -1), previousSameHash(w), zeroRun(w, 0),
          newestByRun(kMaxMatch + 1, -1), previousSameRun(w)
    {
        for (unsigned i = 0; i < w; ++i)
            previousSameHash[i] = previousSameRun[i] = static_cast<unsigned short>(i);
    }

    // Links the slot to the previous newest slot sharing its hash and its zero count, then makes
    // it the newest for both.
    void record(size_t slot, unsigned hash, unsigned zeros)
    {
        slotHash[slot] = int(hash);
        if (newestByHash[hash] != -1)
            previousSameHash[slot] = static_cast<unsigned short>(newestByHash[hash]);
        newestByHash[hash] = int(slot);
        zeroRun[slot] = static_cast<unsigned short>(zeros);
        if (newestByRun[zeros] != -1)
            previousSameRun[slot] = static_cast<unsigned short>(newestByRun[zeros]);
        newestByRun[zeros] = int(slot);
    }
};

// Mixes up to three bytes at pos into 16 bits; near the end it uses fewer, and past the end it
// returns 0. For example, bytes 1,2,3 give 1 ^ 32 ^ 768 = 801. Three zero bytes always hash to 0,
// which updateZeros relies on.
unsigned hashAt(const unsigned char *data, size_t size, size_t pos)
{
    unsigned result = 0;
    if (pos + 2 < size) {
        result ^= unsigned(data[pos]);
        result ^= unsigned(data[pos + 1]) << 4;
        result ^= unsigned(data[pos + 2]) << 8;
    } else {
        if (pos >= size)
            return 0;
        const size_t amount = size - pos;
        for (size_t i = 0; i < amount; ++i)
            result ^= unsigned(data[pos + i]) << (i * 8);
    }
    return result & 65535u;
}

// Counts the zero bytes starting at pos, capped at kMaxMatch and at size.
unsigned countZeros(const unsigned char *data, size_t size, size_t pos)
{
    const size_t end = std::min(size, pos + kMaxMatch);
    size_t p = pos;
    while (p < end && data[p] == 0)
        ++p;
    return unsigned(p - pos);
}

// Keeps the zero-run length up to date one position at a time. Only a zero hash can start a run.
// After the first count, stepping forward shrinks the run by one unless the byte just past it is
// also zero. For example, a run of 5 at pos-1 stays 5 at pos if in[pos+4] is 0, and otherwise
// becomes 4.
unsigned updateZeros(const unsigned char *in, size_t size, size_t pos, unsigned hash,
                     unsigned zeros)
{
    if (hash == 0) {
        if (zeros == 0)
            return countZeros(in, size, pos);
        if (pos + zeros > size || in[pos + zeros - 1] != 0)
            return zeros - 1;
        return zeros;
    }
    return 0;
}

// Linear scan for the last table index whose base is not above value. It assumes value is at least
// base[0].
unsigned searchTable(const unsigned *base, unsigned count, unsigned value)
{
    unsigned i = 0;
    while (i + 1 < count && base[i + 1] <= value)
        ++i;
    return i;
}

// Appends one match as four entries: length symbol, length extra value, distance code, distance
// extra value. writeEntries and dynamicBlock both step over this fixed four-entry group.
void addLengthDistance(std::vector<unsigned> &out, unsigned length, unsigned distance)
{
    const unsigned l = searchTable(kLengthBase, 29, length);
    const unsigned d = searchTable(kDistanceBase, 30, distance);
    out.push_back(l + kFirstLengthSymbol);
    out.push_back(length - kLengthBase[l]);
    out.push_back(d);
    out.push_back(distance - kDistanceBase[d]);
}

// Greedy LZ77 with optional lazy matching, appending entries for in[start,end). It returns 60 if
// the window is outside 1..32768 and 90 if it is not a power of two, because slots are found by
// masking. Windows of 8192 or more search chains up to w long and try lazy matching at any length.
// Smaller windows search w/8 links (512 for w=4096) and try lazy matching only for matches of 64
// or less.
unsigned encodeLz77(std::vector<unsigned> &out, MatchFinder &finder, const unsigned char *in,
                    size_t start, size_t end, const KestrinDeflateSettings *s)
{
    const unsigned w = s->windowsize;
    if (w == 0 || w > 32768)
        return 60;
    if (w & (w - 1))
        return 90;
    const unsigned maxChain = w >= 8192 ? w : w / 8;
    const unsigned maxLazy = w >= 8192 ? kMaxMatch : 64;
    const unsigned nice = std::min(s->nice_match_length, kMaxMatch);
    unsigned zeros = 0;
    bool lazy = false;
    unsigned lazyLength = 0, lazyOffset = 0;

    // Each position is recorded before searching, so previousSameHash[slot] already points at the
    // previous occurrence.
    for (size_t pos = start; pos < end; ++pos) {
        size_t slot = pos & (w - 1);
        unsigned hash = hashAt(in, end, pos);
        zeros = updateZeros(in, end, pos, hash, zeros);
        finder.record(slot, hash, zeros);

        unsigned length = 0, offset = 0;
        unsigned candidate = finder.previousSameHash[slot];
        const unsigned char *last = in + std::min(end, pos + kMaxMatch);
        unsigned previousOffset = 0;
        unsigned chain = 0;
        for (;;) {
            if (chain++ >= maxChain)
                break;
            // Turns slot numbers into a distance across the ring wrap. For example, slot 100 with
            // candidate 30000 and w=32768 gives 100-30000+32768 = 2868.
            const unsigned current = unsigned(candidate <= slot ? slot - candidate
                                                                : slot - candidate + w);
            // Distances must grow along a chain. A smaller one means the walk has wrapped into
            // slots reused by newer data.
            if (current < previousOffset)
                break;
            previousOffset = current;
            if (current > 0) {
                const unsigned char *fore = in + pos;
                const unsigned char *back = in + pos - current;
                // Inside a long zero run, the bytes known to be zero at both positions are skipped
                // rather than compared.
                if (zeros >= 3) {
                    const unsigned skip = std::min<unsigned>(finder.zeroRun[candidate], zeros);
                    fore += skip;
                    back += skip;
                }
                while (fore != last && *back == *fore) {
                    ++back;
                    ++fore;
                }
                const unsigned currentLength = unsigned(fore - (in + pos));
                if (currentLength > length) {
                    length = currentLength;
                    offset = current;
                    if (currentLength >= nice)
                        break;
                }
            }
            // A self-linked candidate is the end of its chain.
            if (candidate == finder.previousSameHash[candidate])
                break;
            // Once the best match already extends past the zero run, only positions with the same
            // run length can do better, so the walk follows the run chain. Otherwise it follows
            // the hash chain, and it stops where a slot's stored key no longer matches.
            if (zeros >= 3 && length > zeros) {
                candidate = finder.previousSameRun[candidate];
                if (finder.zeroRun[candidate] != zeros)
                    break;
            } else {
                candidate = finder.previousSameHash[candidate];
                if (finder.slotHash[candidate] != int(hash))
                    break;
            }
        }

        // A match found at one position is held while the next position is tried. The next
        // position wins only if it is at least two bytes longer; in that case the skipped byte
        // becomes a literal.
        if (s->lazy_matching) {
            if (!lazy && length >= 3 && length <= maxLazy && length < kMaxMatch) {
                lazy = true;
                lazyLength = length;
                lazyOffset = offset;
                continue;
            }
            if (lazy) {
                lazy = false;
                if (pos == 0)
                    return 81;
                if (length > lazyLength + 1) {
                    out.push_back(in[pos - 1]);
                } else {
                    // The held match is used. pos steps back to its start, so the loop below
                    // records pos+1 a second time. Clearing these heads keeps that second record
                    // from linking the slot to itself.
                    length = lazyLength;
                    offset = lazyOffset;
                    finder.newestByHash[hash] = -1;
                    finder.newestByRun[zeros] = -1;
                    --pos;
                }
            }
        }
        // A match farther back than the window returns 86.
        if (length >= 3 && offset > w)
            return 86;
        // Matches shorter than 3 or than min_match_length become a single literal. So do length-3
        // matches more than 4096 bytes back.
        if (length < 3 || length < s->min_match_length || (length == 3 && offset > 4096)) {
            out.push_back(in[pos]);
        } else {
            addLengthDistance(out, length, offset);
            // Positions covered by a match are still recorded so that later searches can find
            // them, but they are not searched themselves.
            for (unsigned i = 1; i < length; ++i) {
                ++pos;
                slot = pos & (w - 1);
                hash = hashAt(in, end, pos);
                zeros = updateZeros(in, end, pos, hash, zeros);
                finder.record(slot, hash, zeros);
            }
        }
    }
    return 0;
}

// Optimal code lengths limited to maxBits (package-merge); frequencies of the trimmed alphabet.
unsigned codeLengths(std::vector<unsigned> &lengths, const std::vector<size_t> &frequencies,
                     size_t minSize, unsigned maxBits)
{
    // Trailing zero frequencies are trimmed, but never below minSize symbols. It returns 80 if
    // nothing is left or the symbols cannot fit in maxBits-bit codes.
    size_t n = frequencies.size();
    while (n > minSize && frequencies[n - 1] == 0)
        --n;
    if (n == 0 || (size_t(1) << maxBits) < n)
        return 80;
    lengths.assign(n, 0);
    std::vector<unsigned> used;
    for (unsigned i = 0; i < n; ++i)
        if (frequencies[i])
            used.push_back(i);
    // DEFLATE needs at least two codes, so with no used symbols the first two symbols each get
    // length 1.
    if (used.empty()) {
        lengths[0] = 1;
        if (n > 1)
            lengths[1] = 1;
        else
            lengths.push_back(1);
        return 0;
    }
    // A lone used symbol is paired with symbol 0 or 1, giving two 1-bit codes.
    if (used.size() == 1) {
        lengths[used[0]] = 1;
        const unsigned other = used[0] == 0 ? 1 : 0;
        if (other >= lengths.size())
            lengths.resize(other + 1, 0);
        lengths[other] = 1;
        return 0;
    }
    // A stable sort keeps equal frequencies in symbol order. This makes the result repeatable, and
    // it lets the first entries (the rarest) receive the extra bits below.
    std::stable_sort(used.begin(), used.end(),
                     [&](unsigned a, unsigned b) { return frequencies[a] < frequencies[b]; });
    const size_t count = used.size();
    std::vector<uint64_t> leaves(count);
    for (size_t i = 0; i < count; ++i)
        leaves[i] = frequencies[used[i]];
    // Package-merge. Level 0 holds the sorted leaves. Each later level merges the leaves with
    // pairwise sums of the previous level in ascending order, and a tie goes to the leaf. isLeaf
    // records which items are leaves.
    std::vector<std::vector<char>> isLeaf(maxBits);
    std::vector<uint64_t> previous = leaves;
    isLeaf[0].assign(count, 1);
    for (unsigned level = 1; level < maxBits; ++level) {
        std::vector<uint64_t> current;
        std::vector<char> flags;
        current.reserve(count + previous.size() / 2);
        size_t li = 0, pi = 0;
        const size_t packages = previous.size() / 2;
        while (li < count || pi < packages) {
            const uint64_t package = pi < packages ? previous[2 * pi] + previous[2 * pi + 1] : 0;
            if (pi >= packages || (li < count && leaves[li] <= package)) {
                current.push_back(leaves[li++]);
                flags.push_back(1);
            } else {
                current.push_back(package);
                flags.push_back(0);
                ++pi;
            }
        }
        previous.swap(current);
        isLeaf[level].swap(flags);
    }
    // Takes 2n-2 items from the top level, then walks down. Each leaf taken adds one bit to one of
    // the rarest symbols, and each package taken expands into two items on the level below. For
    // example, with two symbols every level is [a, b, a+b]; the top take of 2 picks both leaves,
    // giving lengths 1,1 and a take of 0 below.
    size_t take = 2 * count - 2;
    for (unsigned level = maxBits; level-- > 0;) {
        const std::vector<char> &flags = isLeaf[level];
        take = std::min(take, flags.size());
        size_t leafCount = 0;
        for (size_t i = 0; i < take; ++i)
            leafCount += flags[i] ? 1 : 0;
        for (size_t i = 0; i < leafCount; ++i)
            ++lengths[used[i]];
        take = 2 * (take - leafCount);
    }
    return 0;
}

// Builds canonical DEFLATE codes: count codes per length, derive the first code for each length,
// then assign codes in symbol order. For example, lengths {2,1,3,3} give the codes 2, 0, 6, 7 (10,
// 0, 110, 111). Lengths must not exceed maxBits.
std::vector<unsigned> canonicalCodes(const std::vector<unsigned> &lengths, unsigned maxBits)
{
    std::vector<unsigned> blCount(maxBits + 1, 0), next(maxBits + 1, 0), codes(lengths.size(), 0);
    for (unsigned l : lengths)
        if (l)
            ++blCount[l];
    for (unsigned bits = 1; bits <= maxBits; ++bits)
        next[bits] = (next[bits - 1] + blCount[bits - 1]) << 1;
    for (size_t i = 0; i < lengths.size(); ++i)
        if (lengths[i])
            codes[i] = next[lengths[i]]++;
    return codes;
}

// A symbol above 256 consumes the next three entries: length extra, distance code and distance
// extra.
void writeEntries(BitWriter &writer, const std::vector<unsigned> &entries,
                  const std::vector<unsigned> &litCodes, const std::vector<unsigned> &litLengths,
                  const std::vector<unsigned> &distCodes, const std::vector<unsigned> &distLengths)
{
    for (size_t i = 0; i < entries.size(); ++i) {
        const unsigned symbol = entries[i];
        writer.writeCode(litCodes[symbol], litLengths[symbol]);
        if (symbol > 256) {
            const unsigned li = symbol - kFirstLengthSymbol;
            writer.writeBits(entries[i + 1], kLengthExtra[li]);
            const unsigned d = entries[i + 2];
            writer.writeCode(distCodes[d], distLengths[d]);
            writer.writeBits(entries[i + 3], kDistanceExtra[d]);
            i += 3;
        }
    }
}

// With LZ77 disabled, every byte becomes a literal entry.
unsigned lz77Block(std::vector<unsigned> &entries, MatchFinder &finder, const unsigned char *in,
                   size_t start, size_t end, const KestrinDeflateSettings *s)
{
    if (s->lz77_enabled)
        return encodeLz77(entries, finder, in, start, end, s);
    for (size_t i = start; i < end; ++i)
        entries.push_back(in[i]);
    return 0;
}

unsigned fixedBlock(BitWriter &writer, MatchFinder &finder, const unsigned char *in, size_t start,
                    size_t end, bool final, const KestrinDeflateSettings *s)
{
    // The fixed Huffman tables are built once: literal lengths 8/9/7/8 by symbol range, and all 32
    // distances at 5 bits.
    static const struct FixedCodes
    {
        std::vector<unsigned> litLengths, litCodes, distLengths, distCodes;
        FixedCodes()
        {
            litLengths.resize(288);
            for (unsigned i = 0; i < 288; ++i)
                litLengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
            litCodes = canonicalCodes(litLengths, 15);
            distLengths.assign(32, 5);
            distCodes = canonicalCodes(distLengths, 15);
        }
    } fixed;
    std::vector<unsigned> entries;
    // LZ77 runs before the block header, so a failure leaves the bitstream without a partial
    // block.
    if (unsigned rc = lz77Block(entries, finder, in, start, end, s))
        return rc;
    // BFINAL, then BTYPE=01 written low bit first.
    writer.writeBit(final ? 1 : 0);
    writer.writeBit(1);
    writer.writeBit(0);
    writeEntries(writer, entries, fixed.litCodes, fixed.litLengths, fixed.distCodes,
                 fixed.distLengths);
    writer.writeCode(fixed.litCodes[256], fixed.litLengths[256]);
    return 0;
}

// Dynamic Huffman block: count symbol frequencies, build limited code lengths, run-length code
// them, write the header, then the data.
unsigned dynamicBlock(BitWriter &writer, MatchFinder &finder, const unsigned char *in,
                      size_t start, size_t end, bool final, const KestrinDeflateSettings *s)
{
    std::vector<unsigned> entries;
    if (unsigned rc = lz77Block(entries, finder, in, start, end, s))
        return rc;
    std::vector<size_t> litFreq(286, 0), distFreq(30, 0);
    // Only the symbol and distance code of each four-entry match group are counted; the
    // extra-value entries are skipped.
    for (size_t i = 0; i < entries.size(); ++i) {
        ++litFreq[entries[i]];
        if (entries[i] > 256) {
            ++distFreq[entries[i + 2]];
            i += 3;
        }
    }
    // The end-of-block symbol is always written once, so it must get a code.
    litFreq[256] = 1;
    std::vector<unsigned> litLengths, distLengths;
    // Literal codes keep at least 257 symbols so the end code stays inside the alphabet; distance
    // codes keep at least 2.
    if (unsigned rc = codeLengths(litLengths, litFreq, 257, 15))
        return rc;
    if (unsigned rc = codeLengths(distLengths, distFreq, 2, 15))
        return rc;
    if (litLengths[256] == 0)
        return 64;
    const size_t numLit = litLengths.size(), numDist = distLengths.size();
    // Literal and distance lengths are run-length coded as one sequence.
    std::vector<unsigned> all(litLengths);
    all.insert(all.end(), distLengths.begin(), distLengths.end());

    std::vector<unsigned> coded;
    for (size_t i = 0; i < all.size(); ++i) {
        size_t r = 0;
        const unsigned symbol = all[i];
        while (i + r + 1 < all.size() && all[i + r + 1] == symbol)
            ++r;
        // A run of three or more zeros uses code 17 (3-10 zeros, 3 extra bits) or code 18 (11-138
        // zeros, 7 extra bits). Each argument is stored as the next entry.
        if (symbol == 0 && r >= 2) {
            size_t z = std::min<size_t>(r + 1, 138);
            if (z <= 10) {
                coded.push_back(17);
                coded.push_back(unsigned(z - 3));
            } else {
                coded.push_back(18);
                coded.push_back(unsigned(z - 11));
            }
            i += z - 1;
        } else if (r >= 3) {
            coded.push_back(symbol);
            const size_t sixes = r / 6, rest = r % 6;
            for (size_t k = 0; k < sixes; ++k) {
                coded.push_back(16);
                coded.push_back(3);
            }
            if (rest >= 3) {
                coded.push_back(16);
                coded.push_back(unsigned(rest - 3));
            } else {
                r -= rest;
            }
            i += r;
        } else {
            coded.push_back(symbol);
        }
    }
    // Argument entries after codes 16-18 are skipped when counting.
    std::vector<size_t> clFreq(19, 0);
    for (size_t i = 0; i < coded.size(); ++i) {
        ++clFreq[coded[i]];
        if (coded[i] >= 16)
            ++i;
    }
    std::vector<unsigned> clLengths;
    // Code-length codes are limited to 7 bits because each of their lengths is sent in a 3-bit
    // field.
    if (unsigned rc = codeLengths(clLengths, clFreq, 19, 7))
        return rc;
    // Trimmed code lengths are padded back to 19 so kCodeLengthOrder can index them. hclen then
    // drops trailing zero entries in that order, keeping at least 4.
    clLengths.resize(19, 0);
    unsigned hclen = 19;
    while (hclen > 4 && clLengths[kCodeLengthOrder[hclen - 1]] == 0)
        --hclen;
    const std::vector<unsigned> clCodes = canonicalCodes(clLengths, 7);
    const std::vector<unsigned> litCodes = canonicalCodes(litLengths, 15);
    const std::vector<unsigned> distCodes = canonicalCodes(distLengths, 15);

    // BFINAL, then BTYPE=10 low bit first, then HLIT, HDIST and HCLEN.
    writer.writeBit(final ? 1 : 0);
    writer.writeBit(0);
    writer.writeBit(1);
    writer.writeBits(unsigned(numLit - 257), 5);
    writer.writeBits(unsigned(numDist - 1), 5);
    writer.writeBits(hclen - 4, 4);
    for (unsigned i = 0; i < hclen; ++i)
        writer.writeBits(clLengths[kCodeLengthOrder[i]], 3);
    for (size_t i = 0; i < coded.size(); ++i) {
        writer.writeCode(clCodes[coded[i]], clLengths[coded[i]]);
        if (coded[i] == 16)
            writer.writeBits(coded[++i], 2);
        else if (coded[i] == 17)
            writer.writeBits(coded[++i], 3);
        else if (coded[i] == 18)
            writer.writeBits(coded[++i], 7);
    }
    writeEntries(writer, entries, litCodes, litLengths, distCodes, distLengths);
    writer.writeCode(litCodes[256], litLengths[256]);
    return 0;
}

// Returns 61 for a block type above 2. Type 0 writes stored blocks. Type 1 writes one
// fixed-Huffman block. Type 2 writes dynamic blocks.
unsigned deflateBuiltIn(std::vector<unsigned char> &out, const unsigned char *in, size_t inSize,
                        const KestrinDeflateSettings *s)
{
    if (s->block_type > 2)
        return 61;
    if (s->block_type == 0) {
        size_t pos = 0;
        // Stored blocks hold up to 65535 bytes each. Every block gets a whole header byte carrying
        // BFINAL, followed by LEN and its complement NLEN in little-endian order. The do-while
        // makes empty input produce one empty final block.
        do {
            const size_t len = std::min<size_t>(65535, inSize - pos);
            const bool final = pos + len >= inSize;
            out.push_back(final ? 1 : 0);
            out.push_back(static_cast<unsigned char>(len & 255));
            out.push_back(static_cast<unsigned char>(len >> 8));
            out.push_back(static_cast<unsigned char>((65535 - len) & 255));
            out.push_back(static_cast<unsigned char>((65535 - len) >> 8));
            out.insert(out.end(), in + pos, in + pos + len);
            pos += len;
        } while (pos < inSize);
        return 0;
    }
    size_t blockSize = inSize;
    size_t blocks = 1;
    if (s->block_type == 2) {
        // Type 2 blocks hold inSize/8+8 bytes, clamped to 64K-256K. For example, 1,000,000 bytes
        // give blocks of 125008, so 8 blocks; 10,000 bytes give a single 65536-byte block.
        blockSize = std::clamp<size_t>(inSize / 8 + 8, 65536, 262144);
        blocks = std::max<size_t>(1, (inSize + blockSize - 1) / blockSize);
    }
    // The window is validated here because the MatchFinder is sized from it before encodeLz77
    // checks it again.
    if (s->windowsize == 0 || s->windowsize > 32768)
        return 60;
    if (s->windowsize & (s->windowsize - 1))
        return 90;
    MatchFinder finder(s->windowsize);
    BitWriter writer{out};
    for (size_t i = 0; i < blocks; ++i) {
        // The cancel callback is polled before each block. On cancel, out keeps whatever blocks
        // were already written.
        if (s->cancel_check && s->cancel_check(s))
            return kKestrinDeflateCancelled;
        const size_t start = i * blockSize;
        const size_t end = std::min(inSize, start + blockSize);
        const bool final = i + 1 == blocks;
        const unsigned rc = s->block_type == 1
                                ? fixedBlock(writer, finder, in, start, end, final, s)
                                : dynamicBlock(writer, finder, in, start, end, final, s);
        if (rc)
            return rc;
    }
    return 0;
}

} // namespace kestrin_deflate

unsigned kestrinDeflate(std::vector<unsigned char> &out, const unsigned char *in, size_t inSize,
                        const KestrinDeflateSettings *settings)
{
    try {
        // A hook's buffer is appended only on success, and it is released with free, so the hook
        // must allocate it compatibly.
        if (settings->deflate_hook) {
            unsigned char *buffer = nullptr;
            size_t size = 0;
            const unsigned rc = settings->deflate_hook(&buffer, &size, in, inSize, settings);
            if (!rc && buffer)
                out.insert(out.end(), buffer, buffer + size);
            free(buffer);
            // Lack of memory keeps its own code, so the caller can tell it from a broken hook.
            if (rc == kKestrinOutOfMemory)
                return rc;
            // Any other hook failure is reported as 111.
            return rc ? 111 : 0;
        }
        return kestrin_deflate::deflateBuiltIn(out, in, inSize, settings);
    } catch (const std::bad_alloc &) {
        return kKestrinOutOfMemory;
    } catch (const std::length_error &) {
        return kKestrinOutOfMemory;
    }
}

// Builds the zlib stream in a local vector, so on a built-in failure out is left unchanged.
unsigned kestrinZlibCompress(std::vector<unsigned char> &out, const unsigned char *in,
                             size_t inSize, const KestrinDeflateSettings *settings)
{
    try {
        if (settings->zlib_encoder_hook) {
            unsigned char *buffer = nullptr;
            size_t size = 0;
            const unsigned rc = settings->zlib_encoder_hook(&buffer, &size, in, inSize, settings);
            if (!rc && buffer)
                out.insert(out.end(), buffer, buffer + size);
            free(buffer);
            // Unlike kestrinDeflate, this reports every non-zero hook result as 111, including an
            // out-of-memory result.
            return rc ? 111 : 0;
        }
        std::vector<unsigned char> stream;
        stream.reserve(inSize / 2 + 64);
        // The two-byte zlib header, then raw DEFLATE data, then the Adler-32 checksum in
        // big-endian order.
        stream.push_back(120);
        stream.push_back(1);
        if (unsigned rc = kestrinDeflate(stream, in, inSize, settings))
            return rc;
        const uint32_t adler = kestrinAdler32(in, inSize);
        for (int shift = 24; shift >= 0; shift -= 8)
            stream.push_back(static_cast<unsigned char>(adler >> shift));
        // Swapping avoids a copy when out starts empty.
        if (out.empty())
            out.swap(stream);
        else
            out.insert(out.end(), stream.begin(), stream.end());
        return 0;
    } catch (const std::bad_alloc &) {
        return kKestrinOutOfMemory;
    } catch (const std::length_error &) {
        return kKestrinOutOfMemory;
    }
}

// C-style wrapper. On failure *out stays null. On success the caller owns a malloc buffer, and at
// least one byte is allocated so malloc is never asked for zero.
unsigned kestrinZlibCompress(unsigned char **out, size_t *outSize, const unsigned char *in,
                             size_t inSize, const KestrinDeflateSettings *settings)
{
    *out = nullptr;
    *outSize = 0;
    std::vector<unsigned char> stream;
    if (unsigned rc = kestrinZlibCompress(stream, in, inSize, settings))
        return rc;
    unsigned char *buffer = static_cast<unsigned char *>(malloc(stream.size() ? stream.size() : 1));
    if (!buffer)
        return kKestrinOutOfMemory;
    memcpy(buffer, stream.data(), stream.size());
    *out = buffer;
    *outSize = stream.size();
    return 0;
}
