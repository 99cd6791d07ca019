#pragma once
// Chunk utilities on whole PNG files: the ancillary chunks at their three places, splicing
// chunks back in, the filter type of every row, the header without decoding.

#include "png_optimiser/codec/KestrinTypes.h"

#include <string>
#include <vector>

namespace ZopfliOnSteroids {

// Places: 0 after IHDR, 1 after PLTE, 2 after the IDAT chunks. 0, or 1 for a malformed chunk.
unsigned CollectChunks(std::vector<std::string> names[3],
                       std::vector<std::vector<unsigned char>> chunks[3],
                       const std::vector<unsigned char> &png);
// 0, or 1 (the file unchanged) for a malformed chunk or a file without IDAT and IEND.
unsigned ReinsertChunks(std::vector<unsigned char> &png,
                        const std::vector<std::vector<unsigned char>> chunks[3]);
// One list per Adam7 pass (7) or one list (not interlaced); 0, or 1 on any failure.
unsigned ReadPassRowFilters(std::vector<std::vector<unsigned char>> &passFilterTypes,
                            const std::vector<unsigned char> &png);
// One filter type per image row; 0, or 1 on any failure.
unsigned ReadRowFilters(std::vector<unsigned char> &filterTypes,
                        const std::vector<unsigned char> &png);
// The IHDR fields only; the result owns no arrays.
KestrinImageInfo PeekPngHeader(const std::vector<unsigned char> &png);

} // namespace ZopfliOnSteroids
