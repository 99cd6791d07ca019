#pragma once
// The PNG decoder of the Kestrin codec.

#include "png_optimiser/codec/KestrinTypes.h"

// Signature and IHDR only; resets the state's png_info first.
unsigned kestrinInspect(unsigned *w, unsigned *h, KestrinCodecStateRecord *state,
                        const unsigned char *in, size_t inSize);
// Decodes into a newly allocated buffer (release with free) in the state's raw_format.
unsigned kestrinDecode(unsigned char **out, unsigned *w, unsigned *h,
                       KestrinCodecStateRecord *state, const unsigned char *in, size_t inSize);
// Reads the one chunk at offset pos into png_info.
unsigned kestrinInspectChunk(KestrinCodecStateRecord *state, size_t pos, const unsigned char *in,
                             size_t inSize);
