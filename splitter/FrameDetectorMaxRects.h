#pragma once
// Frames from the opaque areas of a sheet: each traced area's box, boxes that share pixels
// merged, an optional padding that grows (and may merge) them, then reading order.

#include "splitter/FrameDetector.h"

#include <QList>
#include <QRect>

class FrameDetectorMaxRects : public FrameDetector
{
public:
    // Traces the sheet and resets the padding to 0. When tracing fails (TracerError,
    // OutOfMemoryError) the error propagates and the detector keeps its previous sheet, regions
    // and frames together.
    void setImage(const QImage &image) override;
    FrameList detectFrames() override { return mFrames; }
    // Rebuilds the frames from the stored regions; a negative padding acts as 0.
    void setPadding(int padding);
    int padding() const { return mPadding; }

    static QList<QRect> mergeRects(const QList<QRect> &rects, const QRect &area);
    static QList<QRect> sortReadingOrder(QList<QRect> rects);

protected:
    // One box per connected opaque area, in the tracer's order.
    virtual QList<QRect> traceAreas(const QImage &sheet) const;

private:
    void buildFrames();

    QList<QRect> mRegions;
    FrameList mFrames;
    int mPadding = 0;
};
