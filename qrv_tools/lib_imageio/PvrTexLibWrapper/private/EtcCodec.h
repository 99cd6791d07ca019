#pragma once
// ETC1, ETC2 RGB8, ETC2 RGB8A1 and ETC2 RGBA8 (EAC alpha) block encoder and decoder.
// Pixels are RGBA8 bytes, rows top to bottom, no padding; blocks are 4 x 4 in row order, edge
// pixels repeated where the image does not fill a block.

#include <QByteArray>
#include <QtGlobal>

namespace GpuTexture {

// Encoder format numbers (the encoder's own scale, not PVR codes).
enum EtcFormat : int { EtcFormatEtc1 = 1, EtcFormatRgb8 = 2, EtcFormatRgb8A1 = 3, EtcFormatRgba8 = 4 };

// Bytes per 4 x 4 block of an encoder format: 16 for RGBA8, 8 otherwise.
int etcBlockBytes(int etcFormat);

// effort 0..100 (larger counts as 100): how many candidates the block search tries. Runs on
// QThread::idealThreadCount threads; the result does not depend on the thread count.
// Throws Error "ETC1/2 encoding error: %d" for an unknown format.
QByteArray encodeEtcImage(const uchar *rgba, int width, int height, int etcFormat, int effort);

// blocks must hold the blocks of width x height; returns width * height * 4 RGBA8 bytes.
QByteArray decodeEtcImage(const uchar *blocks, int width, int height, int etcFormat);

// Reference search trying every base colour of the individual and differential modes: slow,
// for measuring the encoder. ETC1 blocks only; returns the same layout as encodeEtcImage.
QByteArray encodeEtc1Exhaustive(const uchar *rgba, int width, int height);

} // namespace GpuTexture
