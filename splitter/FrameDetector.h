#pragma once
// The common face of the splitter's frame sources: give it the sheet, ask for the frames.

#include "splitter/DetectedFrame.h"

#include <QImage>

class FrameDetector
{
public:
    FrameDetector() = default;
    FrameDetector(const FrameDetector &) = delete;
    FrameDetector &operator=(const FrameDetector &) = delete;

    // Keeps the sheet as 32-bit ARGB (not premultiplied).
    virtual void setImage(const QImage &image);
    virtual FrameList detectFrames() = 0;
    virtual ~FrameDetector();

protected:
    QImage mImage;
};
