#pragma once
// The hq2x pixel-art magnifier: each pixel becomes a 2 × 2 block whose four quarters blend the
// pixel with those neighbours that differ from it noticeably (by luma and chroma thresholds).
// Edges between similar colours are smoothed along their direction while sharp colour
// boundaries and dither patterns stay crisp. It works on opaque 24-bit colour only; the sprite
// scaler runs it twice, for colour and for alpha.

#include <QtGlobal>

// Scales width × height words 0x??RRGGBB (the top byte is ignored) into 2·width × 2·height
// words 0x00RRGGBB, rows without padding. Edge pixels see themselves as their outer
// neighbours. The rule table is built once, on first use, safely from any thread.
void hq2xScale(const quint32 *source, quint32 *target, int width, int height);
