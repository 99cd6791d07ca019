#include "png_optimiser/codec/KestrinVector.h"

#include "png_optimiser/codec/KestrinDecoder.h"
#include "png_optimiser/codec/KestrinEncoder.h"
#include "png_optimiser/codec/KestrinZlib.h"

#include <cstdlib>
#include <new>

unsigned kestrinDecodeToVector(std::vector<unsigned char> &out, unsigned &w, unsigned &h,
                               KestrinCodecState &state, const unsigned char *in, size_t inSize)
{
    unsigned char *buffer = nullptr;
    unsigned rc = kestrinDecode(&buffer, &w, &h, &state, in, inSize);
    if (!rc && buffer) {
        const size_t size = kestrinRawSize(w, h, &state.raw_format);
        try {
            out.insert(out.end(), buffer, buffer + size);
        } catch (const std::bad_alloc &) {
            rc = state.error = kKestrinOutOfMemory;
        }
    }
    free(buffer);
    return rc;
}

unsigned kestrinDecodeToVector(std::vector<unsigned char> &out, unsigned &w, unsigned &h,
                               const unsigned char *in, size_t inSize, unsigned colorType,
                               unsigned bitDepth)
{
    KestrinCodecState state;
    state.raw_format.color_type = colorType;
    state.raw_format.bit_depth = bitDepth;
    state.decoder.decode_text_chunks = 0;
    state.decoder.keep_unknown_chunks = 0;
    return kestrinDecodeToVector(out, w, h, state, in, inSize);
}

unsigned kestrinEncodeFromVector(std::vector<unsigned char> &out,
                                 const std::vector<unsigned char> &image, unsigned w, unsigned h,
                                 KestrinCodecState &state)
{
    if (image.size() < kestrinRawSize(w, h, &state.raw_format))
        return state.error = 84;
    unsigned char *buffer = nullptr;
    size_t size = 0;
    unsigned rc = kestrinEncode(&buffer, &size, image.data(), w, h, &state);
    if (buffer) {
        try {
            out.insert(out.end(), buffer, buffer + size);
        } catch (const std::bad_alloc &) {
            rc = state.error = kKestrinOutOfMemory;
        }
    }
    free(buffer);
    return rc;
}

unsigned kestrinZlibDecompressToVector(std::vector<unsigned char> &out, const unsigned char *in,
                                       size_t inSize, const KestrinInflateSettings &settings)
{
    std::vector<unsigned char> produced;
    const unsigned rc = kestrinZlibDecompress(produced, 0, in, inSize, &settings);
    try {
        out.insert(out.end(), produced.begin(), produced.end());
    } catch (const std::bad_alloc &) {
        return kKestrinOutOfMemory;
    }
    return rc;
}
