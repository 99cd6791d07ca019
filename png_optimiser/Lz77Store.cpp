/*
 * Appends LZ77 entries with their symbol codes and keeps cumulative histograms: one 288-count
 * chunk per 288 entries and one 32-count chunk per 32 entries. Each chunk holds the counts of all
 * entries up to its chunk's end, so range queries subtract two chunk-based histograms instead of
 * recounting long ranges.
 */
#include "png_optimiser/Lz77Store.h"

#include <algorithm>
#include <cstring>

namespace ZopfliOnSteroids {

namespace {

void lz77HistogramAt(const Lz77Store &store, size_t p, size_t *litLen, size_t *dist)
{
    // The chunk holding p counts every entry through the chunk's end, so entries after p inside it
    // are taken back out; p = 300 uses chunk 288 and removes entries 301 to 575 that exist.
    const size_t llChunk = 288 * (p / 288);
    const size_t dChunk = 32 * (p / 32);
    std::memcpy(litLen, &store.litLenHistograms[llChunk], 288 * sizeof(size_t));
    for (size_t i = p + 1; i < llChunk + 288 && i < store.entryCount; ++i)
        --litLen[store.entryLitLenCode[i]];
    std::memcpy(dist, &store.distHistograms[dChunk], 32 * sizeof(size_t));
    // Literals never entered the distance counts, so none are removed here.
    for (size_t i = p + 1; i < dChunk + 32 && i < store.entryCount; ++i)
        if (store.entryDist[i] != 0)
            --dist[store.entryDistCode[i]];
}

} // namespace

void DefaultDeflateOptions(DeflateOptions *options) { *options = DeflateOptions(); }

void Lz77StoreInit(const unsigned char *input, Lz77Store *store)
{
    *store = Lz77Store();
    store->input = input;
}

void Lz77StoreFree(Lz77Store *store)
{
    // Keeps the input pointer and drops only the entries.
    const unsigned char *input = store->input;
    *store = Lz77Store();
    store->input = input;
}

void Lz77StoreCopy(const Lz77Store &source, Lz77Store *dest)
{
    // Copy-and-swap: a failed allocation leaves dest as it was.
    Lz77Store copy = source;
    // The histograms hold one chunk per started group: 289 entries keep 576 lit/len and 320
    // distance counts.
    copy.litLenHistograms.resize(288 * ((source.entryCount + 287) / 288));
    copy.distHistograms.resize(32 * ((source.entryCount + 31) / 32));
    *dest = std::move(copy);
}

void Lz77StoreAdd(unsigned length, unsigned dist, size_t pos, Lz77Store *store)
{
    const size_t n = store->entryCount;
    const size_t llStart = 288 * (n / 288);
    const size_t dStart = 32 * (n / 32);
    // A chunk's first entry starts it as a copy of the previous chunk, which keeps the counts
    // cumulative.
    if (n % 288 == 0) {
        store->litLenHistograms.resize(llStart + 288);
        if (n > 0)
            std::copy_n(&store->litLenHistograms[llStart - 288], 288, &store->litLenHistograms[llStart]);
    }
    if (n % 32 == 0) {
        store->distHistograms.resize(dStart + 32);
        if (n > 0)
            std::copy_n(&store->distHistograms[dStart - 32], 32, &store->distHistograms[dStart]);
    }
    store->entryLitLen.push_back(uint16_t(length));
    store->entryDist.push_back(uint16_t(dist));
    store->entryPos.push_back(pos);
    if (dist == 0) {
        // A literal's lit/len symbol is its byte, 0 to 255.
        store->entryLitLenCode.push_back(uint16_t(length));
        store->entryDistCode.push_back(0);
        ++store->litLenHistograms[llStart + length];
    } else {
        const int lc = LengthCode(int(length));
        const int dc = DistanceCode(int(dist));
        store->entryLitLenCode.push_back(uint16_t(lc));
        store->entryDistCode.push_back(uint16_t(dc));
        ++store->litLenHistograms[llStart + size_t(lc)];
        ++store->distHistograms[dStart + size_t(dc)];
    }
    store->entryCount = n + 1;
}

void Lz77StoreAppendAll(const Lz77Store &store, Lz77Store *target)
{
    // Re-adding each entry builds target's chunks on top of its own counts.
    for (size_t i = 0; i < store.entryCount; ++i)
        Lz77StoreAdd(store.entryLitLen[i], store.entryDist[i], store.entryPos[i], target);
}

size_t Lz77StoreByteRange(const Lz77Store &store, size_t lstart, size_t lend)
{
    if (lstart == lend)
        return 0;
    const size_t l = lend - 1;
    // The last entry covers 1 byte if it is a literal, else its length; entries from position 10
    // up to a length-8 match at 50 cover 48 bytes.
    return store.entryPos[l] + (store.entryDist[l] == 0 ? 1 : store.entryLitLen[l])
           - store.entryPos[lstart];
}

void Lz77StoreHistogram(const Lz77Store &store, size_t lstart, size_t lend,
                        size_t *litLenCounts, size_t *distCounts)
{
    // Ranges under 3 * 288 entries are counted directly; longer ones take the histogram through
    // lend - 1 minus the one through lstart - 1.
    if (lstart + 288 * 3 > lend) {
        std::fill_n(litLenCounts, 288, 0);
        std::fill_n(distCounts, 32, 0);
        for (size_t i = lstart; i < lend; ++i) {
            ++litLenCounts[store.entryLitLenCode[i]];
            if (store.entryDist[i] != 0)
                ++distCounts[store.entryDistCode[i]];
        }
        return;
    }
    lz77HistogramAt(store, lend - 1, litLenCounts, distCounts);
    if (lstart > 0) {
        size_t ll[288];
        size_t d[32];
        lz77HistogramAt(store, lstart - 1, ll, d);
        for (int i = 0; i < 288; ++i)
            litLenCounts[i] -= ll[i];
        for (int i = 0; i < 32; ++i)
            distCounts[i] -= d[i];
    }
}

} // namespace ZopfliOnSteroids
