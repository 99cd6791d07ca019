#pragma once
// PVRTC 1 (2 and 4 bits per pixel, RGB and RGBA) and PVRTC 2 block encoder and decoder.
// Pixels are RGBA8 bytes, rows top to bottom, no padding. Blocks are 4 x 4 (4 bpp) or 8 x 4
// (2 bpp) pixels of 8 bytes, in Morton order when both block counts are powers of two (the
// textures PVRTC is meant for) and in row order otherwise. The two colours of every block are
// interpolated bilinearly across block centres, wrapping at the texture edges.
// PVRTC 2 is written in its bilinear subset (hard-transition flag clear); blocks with the flag
// set are decoded bilinearly as well.

#include <QByteArray>
#include <QtGlobal>

namespace GpuTexture {

// pvr: one of the PVRTC PVR pixel format codes. quality 0..7 (larger counts as 7): more
// refinement passes over the block colours.
QByteArray encodePvrtcImage(quint64 pvr, const uchar *rgba, int width, int height, unsigned quality);

// blocks must hold the blocks of width x height; returns width * height * 4 RGBA8 bytes.
QByteArray decodePvrtcImage(quint64 pvr, const uchar *blocks, int width, int height);

} // namespace GpuTexture
