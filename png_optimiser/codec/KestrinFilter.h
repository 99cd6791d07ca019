#pragma once
// Scanline filtering: each row gets one of the five filter types, chosen by a strategy.

#include "png_optimiser/codec/KestrinTypes.h"

// in: h rows padded to whole bytes; out: h rows of a filter-type byte and the filtered row.
unsigned kestrinFilterScanlines(unsigned char *out, const unsigned char *in, unsigned w,
                                unsigned h, const KestrinColorFormat *format,
                                const KestrinEncoderSettings *settings);
// Filters one row; prev is the unfiltered row above or none.
void kestrinFilterRow(unsigned char *out, const unsigned char *row, const unsigned char *prev,
                      size_t length, size_t bytewidth, unsigned char type);
// Reverses one filter in place semantics of the decoder: recon from filtered; 36 for a bad type.
unsigned kestrinUnfilterRow(unsigned char *recon, const unsigned char *scanline,
                            const unsigned char *precon, size_t bytewidth, unsigned char type,
                            size_t length);
