#pragma once
// Colour statistics, the automatic choice of the smallest fitting PNG colour format, and pixel
// and single-colour conversion between any two colour formats.

#include "png_optimiser/codec/KestrinTypes.h"

struct KestrinColorStatistics
{
    unsigned colored = 0;
    unsigned has_key = 0;
    unsigned short key_red = 0, key_green = 0, key_blue = 0;
    unsigned needs_alpha = 0;
    unsigned color_count = 0;
    unsigned char palette[1024] = {};
    unsigned bits = 1;
    size_t pixel_count = 0;
    unsigned allow_palette = 1;
    unsigned allow_grey = 1;
};

void kestrinColorStatisticsInit(KestrinColorStatistics *stats);
unsigned kestrinComputeColorStatistics(KestrinColorStatistics *stats, const unsigned char *pixels,
                                       unsigned w, unsigned h, const KestrinColorFormat *format);
// Adds one colour on the 16-bit scale, as a 1 x 1 RGBA 16 image.
unsigned kestrinAddColorToStatistics(KestrinColorStatistics *stats, unsigned r, unsigned g,
                                     unsigned b, unsigned a);
unsigned kestrinChooseColorFormat(KestrinColorFormat *out, const KestrinColorFormat *raw,
                                  const KestrinColorStatistics *stats);
unsigned kestrinConvert(unsigned char *out, const unsigned char *in,
                        const KestrinColorFormat *outFormat, const KestrinColorFormat *inFormat,
                        unsigned w, unsigned h);
unsigned kestrinConvertRgb(unsigned *rOut, unsigned *gOut, unsigned *bOut, unsigned rIn,
                           unsigned gIn, unsigned bIn, const KestrinColorFormat *outFormat,
                           const KestrinColorFormat *inFormat);
