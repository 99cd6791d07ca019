#pragma once
// Turns the alpha channel of a sprite into polygons with holes: one element per connected
// opaque region, with the rings of the transparent holes inside it. A pixel is opaque when its
// alpha is above the threshold; the opaque area can first be grown or shrunk by a distance in
// pixels. Rings lie on the pixel-corner lattice and hold only the corners where they turn;
// outlines run clockwise on screen (positive doubled area), holes the other way.

#include "polygon/PolygonWithHoles.h"
#include "splitter/GInfiniteFifo.h"

#include <QImage>
#include <QList>
#include <QPoint>

// The tracer's work image: one byte of flags per pixel. Viewed as an image, transparent pixels
// show dark blue, opaque ones green, traced sides add red.
class WorkBuffer : public QImage
{
public:
    enum Flag : uchar {
        TopEdge = 1,
        RightEdge = 2,
        BottomEdge = 4,
        LeftEdge = 8,
        TransparentBit = 16,
        VisitedBit = 32,
    };

    // Throws OutOfMemoryError when the mask or the grow/shrink buffers cannot be allocated.
    WorkBuffer(const QImage &image, int alphaThreshold, int grow);
    ~WorkBuffer() override;

    // Grows (distance > 0) or shrinks the opaque area by an anti-aliased Euclidean distance.
    void growShrink(int distance);

    int bufferWidth() const { return mWidth; }
    int bufferHeight() const { return mHeight; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < mWidth && y < mHeight; }
    uchar flags(int x, int y) const { return mBits[qsizetype(y) * mStride + x]; }
    void setFlags(int x, int y, uchar f) { mBits[qsizetype(y) * mStride + x] |= f; }

private:
    int mWidth = 0;
    int mHeight = 0;
    uchar *mBits = nullptr;
    qsizetype mStride = 0;
};

class OutlineTracer
{
public:
    OutlineTracer();
    virtual ~OutlineTracer();
    OutlineTracer(const OutlineTracer &) = delete;
    OutlineTracer &operator=(const OutlineTracer &) = delete;

    // Regions in the order the row scan meets them. Throws TracerError for an image of more
    // than 2^31 − 1 pixels, a contour that does not close, or a hole of the wrong orientation;
    // OutOfMemoryError when the work buffers cannot be had.
    virtual QList<PolygonWithHoles> trace(const QImage &image, int alphaThreshold, int grow);

    // The flags of the last trace (null before the first).
    const WorkBuffer *buffer() const { return mBuffer; }

private:
    bool findNextStart();
    QPolygon traceContour(const QPoint &start, int startCode, GInfiniteFifo<QPoint> *queue);
    bool findNextHole(QPoint &pixel, int &startCode);
    void markTopEdge(int x, int y);
    void markRightEdge(int x, int y);
    void markBottomEdge(int x, int y);
    void markLeftEdge(int x, int y);

    QPoint mScanPosition;
    GInfiniteFifo<QPoint> mSeeds;
    WorkBuffer *mBuffer = nullptr;
};
