#include "FrameDetector.h"

FrameDetector::~FrameDetector() = default;

void FrameDetector::setImage(const QImage &image)
{
    mImage = image.convertToFormat(QImage::Format_ARGB32);
}
