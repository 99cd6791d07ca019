#pragma once
// Byte-vector entry points: the codec's C buffers are released here whatever the result.

#include "png_optimiser/codec/KestrinTypes.h"

#include <vector>

unsigned kestrinDecodeToVector(std::vector<unsigned char> &out, unsigned &w, unsigned &h,
                               KestrinCodecState &state, const unsigned char *in, size_t inSize);
unsigned kestrinDecodeToVector(std::vector<unsigned char> &out, unsigned &w, unsigned &h,
                               const unsigned char *in, size_t inSize, unsigned colorType,
                               unsigned bitDepth);
unsigned kestrinEncodeFromVector(std::vector<unsigned char> &out,
                                 const std::vector<unsigned char> &image, unsigned w, unsigned h,
                                 KestrinCodecState &state);
// Decompresses a zlib stream and appends what was produced, also on failure.
unsigned kestrinZlibDecompressToVector(std::vector<unsigned char> &out, const unsigned char *in,
                                       size_t inSize, const KestrinInflateSettings &settings);
