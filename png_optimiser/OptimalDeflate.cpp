/*
 * Turns the input into a raw deflate stream, one master block of masterBlockSize bytes at a time.
 * PlanMasterBlock cuts a master block into pieces, parses each piece optimally, joins the results
 * into one LZ77 store and keeps the cheaper of two sets of split points. WriteBlockBestType then
 * writes each split block through WriteBlock with the cheapest block type. With an executor,
 * dynamic coding and more than one master block, each master block is encoded in its own task into
 * a SegmentList that starts at bit 0, and AppendSegments joins the lists in order. Otherwise every
 * block goes straight to out.
 */
#include "png_optimiser/OptimalDeflate.h"

#include "png_optimiser/BlockSplitter.h"
#include "png_optimiser/HuffmanLengths.h"
#include "png_optimiser/MatchFinder.h"
#include "png_optimiser/OptimalParser.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace ZopfliOnSteroids {

namespace {

// Shared by every split task of one master block. Task b reads the input range bounds[b] to
// bounds[b + 1] and writes only stores[b], so the tasks never touch the same store.
struct SplitBlockTaskContext
{
    const DeflateJob *job;
    const unsigned char *in;
    const std::vector<size_t> *bounds;  // k + 2 entries: start, cuts, end
    std::vector<Lz77Store> *stores;
};

// Parses piece b of a master block into its own store, running the full iterated optimal parse
// with a match cache.
void OptimizeSplitBlockTask(void *context, size_t b)
{
    auto *c = static_cast<SplitBlockTaskContext *>(context);
    Lz77Store &store = (*c->stores)[b];
    // The store is initialised before the stop check so that every slot holds a valid store, empty
    // if the task stops early. PlanMasterBlock estimates, appends and frees all of them either
    // way.
    Lz77StoreInit(c->in, &store);
    if (c->job->stopRequested())
        return;
    c->job->guarded([&] {
        const size_t start = (*c->bounds)[b];
        const size_t end = (*c->bounds)[b + 1];
        ParseState state;
        // The cache is turned on because OptimalParse searches the same positions once per
        // iteration. The fixed-code reparses elsewhere pass false, since they make a single pass.
        ParseStateInit(&c->job->options, start, end, true, &state);
        OptimalParse(&state, c->in, start, end, c->job->options.iterationCount, &store);
    });
}

// One task's slot: the input range, whether it carries the stream's final bit, and the bit
// segments its task produces.
struct MasterBlock
{
    size_t start = 0;
    size_t end = 0;
    bool final = false;
    SegmentList segments;
};

struct MasterBlockRun
{
    const DeflateJob *job;
    const unsigned char *in;
    std::vector<MasterBlock> *blocks;
};

// Encodes one master block into its own segment list. This output is independent of the bit
// position it will later start at, so tasks may finish in any order.
void EncodeMasterBlockTask(void *context, size_t index)
{
    auto *run = static_cast<MasterBlockRun *>(context);
    MasterBlock &r = (*run->blocks)[index];
    run->job->guarded([&] {
        MasterBlockPlan plan;
        PlanMasterBlock(run->job, run->in, r.start, r.end, &plan);
        // WriteBlockBestType writes into segments->back(), so a first segment must exist before
        // the first call.
        r.segments.emplace_back();
        const size_t k = plan.splitPoints.size();
        for (size_t j = 0; j <= k; ++j) {
            // Split block j covers store entries [s, e). For example, splitPoints {40, 90} with
            // 120 entries gives [0, 40), [40, 90) and [90, 120).
            const size_t s = j == 0 ? 0 : plan.splitPoints[j - 1];
            const size_t e = j == k ? plan.store.entryCount : plan.splitPoints[j];
            // Only the last split block of the final master block sets BFINAL.
            WriteBlockBestType(run->job, j == k && r.final, plan.store, s, e, &r.segments, nullptr);
        }
    });
}

// Emits the symbols of entries [s, e) with the given code lengths and canonical codes. A literal
// is one code. A match is a length code followed by its extra bits, then a distance code followed
// by its extra bits. Huffman codes are packed most significant bit first and extra bits least
// significant bit first, as deflate requires.
void deflateWriteData(const Lz77Store &store, size_t s, size_t e, const unsigned *llLengths,
                      const unsigned *llSymbols, const unsigned *dLengths, const unsigned *dSymbols,
                      BitBuffer *out)
{
    for (size_t i = s; i < e; ++i) {
        const unsigned dist = store.entryDist[i];
        const unsigned litLen = store.entryLitLen[i];
        if (dist == 0) {
            WriteCodeMsbFirst(llSymbols[litLen], llLengths[litLen], out);
        } else {
            const int ls = LengthCode(int(litLen));
            const int ds = DistanceCode(int(dist));
            WriteCodeMsbFirst(llSymbols[ls], llLengths[ls], out);
            WriteBitsLsbFirst(unsigned(LengthExtraValue(int(litLen))), unsigned(LengthExtraCount(int(litLen))), out);
            WriteCodeMsbFirst(dSymbols[ds], dLengths[ds], out);
            WriteBitsLsbFirst(unsigned(DistanceExtraValue(int(dist))), unsigned(DistanceExtraCount(int(dist))), out);
        }
    }
    // Symbol 256 ends the block. The length tables must give it a nonzero length.
    WriteCodeMsbFirst(llSymbols[256], llLengths[256], out);
}

} // namespace

// Writes the bytes [start, end) as stored blocks of at most 65535 bytes each, because LEN is a
// 16-bit field. For example, 150000 bytes become blocks of 65535, 65535 and 18930. An empty range
// still writes one empty block, and only the last block gets BFINAL.
void WriteStoredBlocks(bool final, const unsigned char *in, size_t start, size_t end, BitBuffer *out)
{
    size_t pos = start;
    for (;;) {
        const size_t size = std::min<size_t>(65535, end - pos);
        const bool last = pos + size >= end;
        WriteBitsLsbFirst(final && last ? 1 : 0, 1, out);
        WriteBitsLsbFirst(0, 2, out);
        // The three header bits stay in the current byte. Resetting the bit position drops the
        // rest of that byte, which gives the byte alignment that LEN and NLEN need.
        out->bitPosition = 0;
        // NLEN is the one's complement of LEN in 16 bits. For example, size 65535 gives 0.
        const unsigned nlen = ~unsigned(size) & 0xFFFF;
        out->bytes.push_back(static_cast<unsigned char>(size & 255));
        out->bytes.push_back(static_cast<unsigned char>(size >> 8));
        out->bytes.push_back(static_cast<unsigned char>(nlen & 255));
        out->bytes.push_back(static_cast<unsigned char>(nlen >> 8));
        out->bytes.insert(out->bytes.end(), in + pos, in + pos + size);
        if (last)
            break;
        pos += size;
    }
}

// Stored blocks are written from the input bytes that entries [s, e) cover. An empty range becomes
// an empty stored block at position 0.
void WriteBlock(const DeflateJob *job, int blockType, bool final, const Lz77Store &store, size_t s,
                size_t e, BitBuffer *out)
{
    if (blockType == 0) {
        const size_t length = Lz77StoreByteRange(store, s, e);
        const size_t pos = s == e ? 0 : store.entryPos[s];
        WriteStoredBlocks(final, store.input, pos, pos + length, out);
        return;
    }
    const bool verbose = job && job->options.logProgress;
    WriteBitsLsbFirst(final ? 1 : 0, 1, out);
    // BTYPE is written low bit first, so 2 (dynamic) goes out as 0 then 1.
    WriteBitsLsbFirst(unsigned(blockType) & 1, 1, out);
    WriteBitsLsbFirst((unsigned(blockType) & 2) >> 1, 1, out);
    unsigned llLengths[288];
    unsigned dLengths[32];
    if (blockType == 1) {
        FixedTreeLengths(llLengths, dLengths);
    } else {
        const size_t treeStart = out->bytes.size();
        ChooseDynamicLengths(store, s, e, llLengths, dLengths);
        const int best = BestTreeHeaderCombination(llLengths, dLengths);
        // The three low bits of best are passed as three separate options for encoding the code
        // length header.
        EncodeCodeLengths(llLengths, dLengths, best & 1, best & 2, best & 4, out);
        if (verbose)
            fprintf(stderr, "treesize: %d\n", int(out->bytes.size() - treeStart));
    }
    unsigned llSymbols[288];
    unsigned dSymbols[32];
    // Both code sets come from the lengths alone, so the decoder can rebuild them from the header,
    // or knows them already for fixed blocks.
    CanonicalCodes(llLengths, 288, 15, llSymbols);
    CanonicalCodes(dLengths, 32, 15, dSymbols);
    const size_t dataStart = out->bytes.size();
    deflateWriteData(store, s, e, llLengths, llSymbols, dLengths, dSymbols, out);
    if (verbose) {
        const size_t compressed = out->bytes.size() - dataStart;
        fprintf(stderr, "compressed block size: %d (%dk) (unc: %d)\n", int(compressed),
                int(compressed / 1024), int(Lz77StoreByteRange(store, s, e)));
    }
}

// Chooses among stored, fixed and dynamic coding by estimated bits. The stored type wins only when
// it is strictly cheaper than both others. Dynamic wins ties with fixed: with dynamic 1000 and
// fixed 1000 bits, dynamic is written. When the fixed estimate is close or the store is small, the
// range is first reparsed with the fixed-code model, and that parse is both costed and written.
void WriteBlockBestType(const DeflateJob *job, bool final, const Lz77Store &store, size_t s,
                        size_t e, SegmentList *segments, BitBuffer *out)
{
    const double storedCost = EstimateBlockBits(store, s, e, 0);
    double fixedCost = EstimateBlockBits(store, s, e, 1);
    const double dynamicCost = EstimateBlockBits(store, s, e, 2);
    // Re-parsing for the fixed code only pays where the fixed code stands a chance.
    const bool expensiveFixed = store.entryCount < 1000 || fixedCost <= dynamicCost * 1.1;
    BitBuffer *target = segments ? &segments->back().bits : out;

    // An empty range becomes a fixed-code block holding only end-of-block: BTYPE 1, then seven
    // zero bits, which is the fixed code for symbol 256.
    if (s == e) {
        WriteBitsLsbFirst(final ? 1 : 0, 1, target);
        WriteBitsLsbFirst(1, 2, target);
        WriteBitsLsbFirst(0, 7, target);
        return;
    }
    Lz77Store fixedStore;
    Lz77StoreInit(store.input, &fixedStore);
    if (expensiveFixed) {
        const size_t inStart = store.entryPos[s];
        const size_t inEnd = inStart + Lz77StoreByteRange(store, s, e);
        ParseState state;
        // job may be null, which leaves the parse without options. No cache is used for this
        // single pass.
        ParseStateInit(job ? &job->options : nullptr, inStart, inEnd, false, &state);
        OptimalParseFixed(&state, store.input, inStart, inEnd, &fixedStore);
        fixedCost = EstimateBlockBits(fixedStore, 0, fixedStore.entryCount, 1);
    }
    if (storedCost < fixedCost && storedCost < dynamicCost) {
        // The stored block is not written here, because it would pad to a byte at a bit position
        // not yet known. The current segment records the range, and a fresh segment takes the
        // following blocks.
        if (segments) {
            BitSegment &last = segments->back();
            last.storedFollows = true;
            last.storedFinal = final;
            last.storedStart = store.entryPos[s];
            last.storedEnd = last.storedStart + Lz77StoreByteRange(store, s, e);
            segments->emplace_back();
        } else {
            WriteBlock(job, 0, final, store, s, e, out);
        }
    } else if (!(dynamicCost > fixedCost)) {
        WriteBlock(job, 2, final, store, s, e, target);
    } else if (expensiveFixed) {
        WriteBlock(job, 1, final, fixedStore, 0, fixedStore.entryCount, target);
    } else {
        WriteBlock(job, 1, final, store, s, e, target);
    }
}

// Appends each segment at out's current bit offset c. Each segment byte is shifted left by c into
// out's last byte, and its top c bits start a new byte. For example, with c = 3 and a 10-bit
// segment (two bytes, bitPosition 2), two bytes are pushed. The second one holds none of the
// segment's bits, so it is popped, and the new offset is 5. Deferred stored blocks are written
// after their segment, and each segment's buffer is released once it is copied.
void AppendSegments(const unsigned char *in, SegmentList *segments, BitBuffer *out)
{
    for (BitSegment &segment : *segments) {
        const std::vector<unsigned char> &bytes = segment.bits.bytes;
        const unsigned c = out->bitPosition;
        if (c == 0) {
            out->bytes.insert(out->bytes.end(), bytes.begin(), bytes.end());
        } else if (!bytes.empty()) {
            for (unsigned char v : bytes) {
                out->bytes.back() |= static_cast<unsigned char>(v << c);
                out->bytes.push_back(static_cast<unsigned char>(v >> (8 - c)));
            }
            const unsigned p = segment.bits.bitPosition;
            // The last byte holds none of the segment's bits when they fit in the one before.
            if (p != 0 && p + c <= 8)
                out->bytes.pop_back();
        }
        if (!bytes.empty())
            out->bitPosition = static_cast<unsigned char>((segment.bits.bitPosition + c) & 7);
        if (segment.storedFollows)
            WriteStoredBlocks(segment.storedFinal, in, segment.storedStart, segment.storedEnd, out);
        segment.bits = BitBuffer();
    }
    segments->clear();
}

void PlanMasterBlock(const DeflateJob *job, const unsigned char *in, size_t start, size_t end,
                     MasterBlockPlan *plan)
{
    std::vector<size_t> cuts;
    // Cuts are input positions chosen by SplitInputBlocks. Without splitting, or after a stop, the
    // master block is a single piece.
    if (job->options.splitBlocks && !job->stopRequested())
        SplitInputBlocks(job, in, start, end, job->options.maxBlocks, &cuts);
    std::vector<size_t> bounds;
    bounds.push_back(start);
    bounds.insert(bounds.end(), cuts.begin(), cuts.end());
    bounds.push_back(end);
    const size_t k = cuts.size();

    std::vector<Lz77Store> stores(k + 1);
    SplitBlockTaskContext context{job, in, &bounds, &stores};
    // A single piece is parsed on the calling thread instead of going through forEach.
    if (k >= 1)
        job->forEach(k + 1, OptimizeSplitBlockTask, &context);
    else
        OptimizeSplitBlockTask(&context, 0);

    Lz77StoreInit(in, &plan->store);
    plan->splitPoints.assign(k, 0);
    double total = 0;
    // Appends the pieces in order. splitPoints[b] becomes the combined entry count after piece b.
    // For example, pieces of 40, 50 and 30 entries give {40, 90}. Each piece store is freed once
    // copied, and total sums the pieces' estimated best-type costs.
    for (size_t b = 0; b <= k; ++b) {
        const double cost = EstimateBestBlockBits(stores[b], 0, stores[b].entryCount);
        Lz77StoreAppendAll(stores[b], &plan->store);
        Lz77StoreFree(&stores[b]);
        if (b < k)
            plan->splitPoints[b] = plan->store.entryCount;
        total += cost;
    }

    // Runs only when the first split gave at least two cuts. It splits again on the joined LZ77
    // store and adopts the new points only if their summed estimate is lower.
    if (job->options.splitBlocks && k > 1 && !job->stopRequested()) {
        std::vector<size_t> second;
        SplitLz77Blocks(job, plan->store, job->options.maxBlocks, &second);
        double total2 = 0;
        for (size_t i = 0; i <= second.size(); ++i) {
            const size_t s = i == 0 ? 0 : second[i - 1];
            const size_t e = i == second.size() ? plan->store.entryCount : second[i];
            total2 += EstimateBestBlockBits(plan->store, s, e);
        }
        if (total2 < total)
            plan->splitPoints.swap(second);
    }
}

// Cuts the input into ceil(inSize / m) master blocks. For example, 2,500,000 bytes with m =
// 1,000,000 gives [0, 1M), [1M, 2M) and [2M, 2.5M), and only the last may be final. The segment
// lists are appended in index order after all tasks finish.
void DeflateParallel(const DeflateJob *job, size_t masterBlockSize, int blockType, bool final,
                     const unsigned char *in, size_t inSize, BitBuffer *out)
{
    const size_t sizeBefore = out->bytes.size();
    const size_t m = masterBlockSize;
    if (job->hasParallelFor() && blockType == 2 && inSize > m) {
        const size_t count = (inSize + m - 1) / m;
        std::vector<MasterBlock> blocks(count);
        for (size_t i = 0; i < count; ++i) {
            blocks[i].start = i * m;
            blocks[i].end = std::min((i + 1) * m, inSize);
            blocks[i].final = i + 1 == count && final;
        }
        MasterBlockRun run{job, in, &blocks};
        job->executor->parallelFor(job->executor->context, count, EncodeMasterBlockTask, &run);
        for (MasterBlock &block : blocks)
            AppendSegments(in, &block.segments, out);
    } else {
        size_t i = 0;
        // The do-while writes one block even when inSize is 0, so the stream is never empty.
        do {
            const bool lastBlock = i + m >= inSize;
            const size_t size = lastBlock ? inSize - i : m;
            const bool blockFinal = lastBlock && final;
            if (blockType == 0) {
                WriteStoredBlocks(blockFinal, in, i, i + size, out);
            } else if (blockType == 1) {
                Lz77Store store;
                Lz77StoreInit(in, &store);
                ParseState state;
                ParseStateInit(&job->options, i, i + size, false, &state);
                OptimalParseFixed(&state, in, i, i + size, &store);
                WriteBlock(job, 1, blockFinal, store, 0, store.entryCount, out);
            } else {
                MasterBlockPlan plan;
                PlanMasterBlock(job, in, i, i + size, &plan);
                const size_t k = plan.splitPoints.size();
                for (size_t j = 0; j <= k; ++j) {
                    const size_t s = j == 0 ? 0 : plan.splitPoints[j - 1];
                    const size_t e = j == k ? plan.store.entryCount : plan.splitPoints[j];
                    WriteBlockBestType(job, j == k && blockFinal, plan.store, s, e, nullptr, out);
                }
            }
            i += size;
        } while (i < inSize);
    }
    // Reports the percentage of input bytes saved, or 0 for empty input.
    if (job->options.logProgress) {
        const size_t added = out->bytes.size() - sizeBefore;
        fprintf(stderr, "Original Size: %lu, Deflate: %lu, Compression: %f%% Removed\n",
                (unsigned long)uint32_t(inSize), (unsigned long)uint32_t(added),
                inSize ? 100.0 * double(inSize - added) / double(inSize) : 0.0);
    }
}

void OptimalDeflate(const DeflateJob *job, int blockType, bool final, const unsigned char *in,
                    size_t inSize, BitBuffer *out)
{
    DeflateParallel(job, kMasterBlockSize, blockType, final, in, inSize, out);
}

} // namespace ZopfliOnSteroids
