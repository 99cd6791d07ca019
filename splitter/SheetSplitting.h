#pragma once
// Cutting frames out of a sheet and writing one image file per frame below an output folder.
// Every name and size is checked before the first file is written, so a hostile data file
// either writes all its frames inside the folder or nothing at all.

#include "splitter/DetectedFrame.h"

#include <QImage>
#include <QString>

struct SplitResult
{
    bool success = false;
    // Upper-case suffix of the last frame whose format cannot keep transparency, or empty.
    QString opaqueFormat;
};

// Saved images are capped per side; larger source sizes come only from broken data files.
constexpr int kMaxSplitFrameSide = 16384;

// picture: what to cut; pictureWithBackground: used for formats without transparency.
// Stops at the first frame that cannot be written; earlier files stay.
SplitResult splitSheetIntoSprites(const QString &outputDirectory, const FrameList &frames, const QImage &picture,
                                  const QImage &pictureWithBackground);

// The frame turned upright and placed at its offset in an image of its source size; pixels
// outside the sheet read as transparent. Null when the source size is not within
// 1..kMaxSplitFrameSide a side.
QImage extractFrame(const DetectedFrame &frame, const QImage &sheet);

// Why the frame name may not be written below outputDirectory (absolute, "..", a folder or
// file that resolves outside it), or empty when it may.
QString unsafeFrameNameReason(const QString &outputDirectory, const QString &name);

bool supportsTransparency(const QString &fileName);
bool probeTransparency(const QString &format);
