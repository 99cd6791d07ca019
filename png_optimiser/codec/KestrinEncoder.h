#pragma once
// The PNG encoder of the Kestrin codec.

#include "png_optimiser/codec/KestrinTypes.h"

// Encodes pixels in the state's raw_format into a newly allocated PNG stream (release with free).
// After a failure past the signature the partial stream is handed back with the code.
unsigned kestrinEncode(unsigned char **out, size_t *outSize, const unsigned char *pixels,
                       unsigned w, unsigned h, KestrinCodecStateRecord *state);
