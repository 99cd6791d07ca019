#include "png_optimiser/ZopfliPng.h"

#include "png_optimiser/codec/KestrinZlib.h"

#include <cstdlib>
#include <cstring>

namespace ZopfliOnSteroids {

// Until the optimal deflate lands, the codec's deflate with the full window stands in for it;
// it keeps the cancel check, so a cancelled optimisation still stops between blocks.
unsigned PngDeflateCallback(unsigned char **out, size_t *outSize, const unsigned char *in,
                            size_t inSize, const KestrinDeflateSettings *settings)
{
    KestrinDeflateSettings builtIn = *settings;
    builtIn.deflate_hook = nullptr;
    builtIn.zlib_encoder_hook = nullptr;
    builtIn.windowsize = 32768;
    builtIn.nice_match_length = 258;
    std::vector<unsigned char> data;
    if (*out && *outSize)
        data.assign(*out, *out + *outSize);
    if (unsigned rc = kestrinDeflate(data, in, inSize, &builtIn))
        return rc;
    unsigned char *buffer = static_cast<unsigned char *>(realloc(*out, data.size() ? data.size() : 1));
    if (!buffer)
        return kKestrinOutOfMemory;
    memcpy(buffer, data.data(), data.size());
    *out = buffer;
    *outSize = data.size();
    return 0;
}

} // namespace ZopfliOnSteroids
