/*
 * Serves as the deflate hook the PNG codec calls to compress filtered image data. It reads
 * ZopfliPNGOptions from the settings' hook context, fills a DeflateJob from them, runs
 * OptimalDeflate into a BitBuffer, and hands the bytes back in a realloc'd block. All failures are
 * reported through return codes and no exception leaves the function.
 */
#include "png_optimiser/ZopfliPng.h"

#include "png_optimiser/DeflateJob.h"
#include "png_optimiser/OptimalDeflate.h"
#include "png_optimiser/ParallelFor.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace ZopfliOnSteroids {

// Running out of memory gives 83 instead of ending the process: a sheet too large for the
// optimal deflate must not take the user's application down with it.
unsigned PngDeflateCallback(unsigned char **out, size_t *outSize, const unsigned char *in,
                            size_t inSize, const KestrinDeflateSettings *settings)
{
    const auto *options = static_cast<const ZopfliPNGOptions *>(settings->hook_context);
    const ZopfliPNGOptions defaults;
    // Without a hook context the default options apply.
    if (!options)
        options = &defaults;
    try {
        DeflateJob job;
        DefaultDeflateOptions(&job.options);
        job.options.logProgress = options->verbose ? 1 : 0;
        // The iteration count is chosen by the size of the filtered data, with 200000 bytes as the
        // threshold between the two options.
        job.options.iterationCount = inSize < 200000 ? options->numIterations : options->numIterationsLarge;
        std::unique_ptr<ParallelFor> parallel;
        // A ParallelFor is created when there is a cancel callback even without a pool, so that
        // the executor can still poll cancellation; in that case tasks run serially. The
        // ParallelFor must outlive the OptimalDeflate call, because job.executor points into it.
        if (options->threadPool || options->cancel) {
            parallel = std::make_unique<ParallelFor>(options->threadPool,
                                                     std::numeric_limits<uint64_t>::max(),
                                                     options->cancel);
            job.executor = parallel->executor();
        }
        BitBuffer buffer;
        // Any bytes already in *out are handed in as the start of the buffer.
        if (*out && *outSize)
            buffer.bytes.assign(*out, *out + *outSize);
        OptimalDeflate(&job, 2, true, in, inSize, &buffer);
        if (job.outOfMemory.load())
            return kKestrinOutOfMemory;
        // Asking for at least one byte means a null return can only be an allocation failure,
        // since realloc to size 0 may also return null. On failure *out keeps its old block.
        auto *bytes = static_cast<unsigned char *>(realloc(*out, buffer.bytes.empty() ? 1 : buffer.bytes.size()));
        if (!bytes)
            return kKestrinOutOfMemory;
        if (!buffer.bytes.empty())
            std::memcpy(bytes, buffer.bytes.data(), buffer.bytes.size());
        *out = bytes;
        *outSize = buffer.bytes.size();
        return 0;
    } catch (const std::bad_alloc &) {
        return kKestrinOutOfMemory;
    } catch (const std::length_error &) {
        return kKestrinOutOfMemory;
    }
}

} // namespace ZopfliOnSteroids
