#pragma once
// Paints a sheet image from its placed sprites, in 32-bit straight-alpha ARGB, with the
// project's dpi and border treatment. Used by the sheet writers and the size estimate.

#include "qrv_tools/lib_imageio/SheetContent.h"

#include <QImage>

class PackedTexture;
class SettingsBase;
class WorkerPool;

// Throws Error when the result is empty and OutOfMemoryError when it cannot be allocated.
// Paints on pool (the process-wide pool when none is given), the calling thread working too.
QImage renderSheetImage(const SettingsBase &settings, const SheetContent &sheet, WorkerPool *pool = nullptr);
QImage renderSheetImage(const SettingsBase &settings, const PackedTexture &texture, WorkerPool *pool = nullptr);

// Copies one sprite into the sheet, clipped to it. copyAll: transparent sprite pixels replace
// the sheet's too; otherwise they leave it unchanged (overlapping polygon sprites, opaque
// backgrounds). Pixel words are copied unconverted, so premultiplied sprites stay so.
void drawSpriteIntoSheet(QImage &sheet, const QImage &sprite, const QPoint &position, bool copyAll);
