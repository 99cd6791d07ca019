// Region scan, contour following on the pixel-corner lattice and flood fill. The contour
// marks every side it follows on both pixels that share it; the fill crosses only unmarked
// sides, so it stays inside its region and meets every hole through an unmarked side.

#include "polygon/OutlineTracer.h"

#include "polygon/AntialiasedDistanceTransform.h"
#include "polygon/TracerError.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/Error.h"

#include <QColor>

#include <algorithm>

namespace OutlineTracerDetail {

enum Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

} // namespace OutlineTracerDetail

WorkBuffer::WorkBuffer(const QImage &image, int alphaThreshold, int grow)
    : QImage(image.width(), image.height(), QImage::Format_Indexed8)
    , mWidth(image.width())
    , mHeight(image.height())
{
    if (mWidth == 0 || mHeight == 0)
        return;
    if (isNull())
        throw OutOfMemoryError();
    QList<QRgb> colours = OutOfMemorySafe::sizedList<QRgb>(64);
    for (int i = 0; i < 64; ++i)
        colours[i] = ((i & TransparentBit) ? 0xFF000080u : 0xFF00C880u) | (uint(i & 15) << 16);
    setColorTable(colours);
    mBits = bits();
    mStride = bytesPerLine();
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull())
        throw OutOfMemoryError();
    for (int y = 0; y < mHeight; ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *dst = mBits + qsizetype(y) * mStride;
        for (int x = 0; x < mWidth; ++x)
            dst[x] = qAlpha(src[x]) > alphaThreshold ? 0 : TransparentBit;
    }
    if (grow != 0)
        growShrink(grow);
}

WorkBuffer::~WorkBuffer() = default;

void WorkBuffer::growShrink(int distance)
{
    if (distance == 0 || mWidth == 0 || mHeight == 0)
        return;
    const qsizetype count = qsizetype(mWidth) * mHeight;
    QList<double> coverage;
    try {
        coverage.resize(count);
    } catch (const std::bad_alloc &) {
        throw OutOfMemoryError();
    }
    const uchar coveredValue = distance > 0 ? 0 : TransparentBit;
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x)
            coverage[qsizetype(y) * mWidth + x] = (flags(x, y) & TransparentBit) == coveredValue ? 1.0 : 0.0;
    const QList<double> dist = distanceField(coverage, mWidth, mHeight);
    for (int y = 0; y < mHeight; ++y) {
        uchar *row = mBits + qsizetype(y) * mStride;
        for (int x = 0; x < mWidth; ++x) {
            const double d = dist[qsizetype(y) * mWidth + x];
            if (distance > 0 && d <= distance)
                row[x] = 0;
            else if (distance < 0 && d + 0.3 <= -double(distance))
                row[x] = TransparentBit;
        }
    }
}

OutlineTracer::OutlineTracer()
    : mSeeds(1024)
{
}

OutlineTracer::~OutlineTracer()
{
    delete mBuffer;
}

QList<PolygonWithHoles> OutlineTracer::trace(const QImage &image, int alphaThreshold, int grow)
{
    if (qint64(image.height()) * image.width() > 2147483647)
        throw TracerError(QStringLiteral("Sprite image to large, tracer failed"));
    QList<PolygonWithHoles> result;
    delete mBuffer;
    mBuffer = nullptr;
    mBuffer = new WorkBuffer(image, alphaThreshold, grow);
    mScanPosition = QPoint(0, 0);
    mSeeds.clear();
    if (mBuffer->bufferWidth() == 0 || mBuffer->bufferHeight() == 0)
        return result;
    while (findNextStart()) {
        const QPoint start = mScanPosition;
        mSeeds.push(start);
        const QPolygon outline = traceContour(start, 2, &mSeeds);
        QList<QPolygon> holes;
        QPoint holePixel;
        int startCode = 0;
        while (findNextHole(holePixel, startCode)) {
            const QPolygon ring = traceContour(holePixel, startCode, nullptr);
            if (ring.isEmpty())
                continue;
            if (!hasPositiveArea(ring))
                throw TracerError(QStringLiteral("Traced polygon has wrong orientation"));
            holes.append(withNegativeArea(ring));
        }
        result.append(PolygonWithHoles(outline, holes, image.size()));
    }
    return result;
}

bool OutlineTracer::findNextStart()
{
    const WorkBuffer &b = *mBuffer;
    for (int y = mScanPosition.y(); y < b.bufferHeight(); ++y) {
        for (int x = 0; x < b.bufferWidth(); ++x) {
            if (!(b.flags(x, y) & (WorkBuffer::VisitedBit | WorkBuffer::TransparentBit))) {
                mScanPosition = QPoint(x, y);
                return true;
            }
        }
    }
    return false;
}

void OutlineTracer::markTopEdge(int x, int y)
{
    mBuffer->setFlags(x, y, WorkBuffer::TopEdge);
    if (mBuffer->contains(x, y - 1))
        mBuffer->setFlags(x, y - 1, WorkBuffer::BottomEdge);
}

void OutlineTracer::markRightEdge(int x, int y)
{
    mBuffer->setFlags(x, y, WorkBuffer::RightEdge);
    if (mBuffer->contains(x + 1, y))
        mBuffer->setFlags(x + 1, y, WorkBuffer::LeftEdge);
}

void OutlineTracer::markBottomEdge(int x, int y)
{
    mBuffer->setFlags(x, y, WorkBuffer::BottomEdge);
    if (mBuffer->contains(x, y + 1))
        mBuffer->setFlags(x, y + 1, WorkBuffer::TopEdge);
}

void OutlineTracer::markLeftEdge(int x, int y)
{
    mBuffer->setFlags(x, y, WorkBuffer::LeftEdge);
    if (mBuffer->contains(x - 1, y))
        mBuffer->setFlags(x - 1, y, WorkBuffer::RightEdge);
}

QPolygon OutlineTracer::traceContour(const QPoint &start, int startCode, GInfiniteFifo<QPoint> *queue)
{
    using namespace OutlineTracerDetail;
    WorkBuffer &b = *mBuffer;
    const uchar m = b.flags(start.x(), start.y()) & WorkBuffer::TransparentBit;
    const auto inside = [&b, m](int x, int y) {
        return b.contains(x, y) && (b.flags(x, y) & WorkBuffer::TransparentBit) == m;
    };
    const auto push = [queue](int x, int y) {
        if (queue)
            queue->push(QPoint(x, y));
    };

    const int px = start.x();
    const int py = start.y();
    int x = 0;
    int y = 0;
    int a = Up;
    switch (startCode) {
    case 0: x = px + 1; y = py; a = Right; break;
    case 1: x = px; y = py + 1; a = Left; break;
    case 2: x = px; y = py; a = Up; break;
    case 3: x = px + 1; y = py + 1; a = Down; break;
    default: break;
    }
    const int cx = x;
    const int cy = y;
    const qint64 area = qint64(b.bufferWidth()) * b.bufferHeight();
    const qint64 pointLimit = std::max<qint64>(100, area);
    // A contour crosses every lattice side at most once per direction; a walk longer than
    // that can only come from a broken buffer and would otherwise never end.
    const qint64 stepLimit = 4 * (qint64(b.bufferWidth()) + 2) * (qint64(b.bufferHeight()) + 2);
    qint64 steps = 0;

    QPolygon ring;
    for (;;) {
        const int f = (inside(x - 1, y - 1) ? 1 : 0) | (inside(x, y - 1) ? 2 : 0) | (inside(x - 1, y) ? 4 : 0)
                      | (inside(x, y) ? 8 : 0);
        int g = Up;
        switch (f) {
        case 1: g = Left; markBottomEdge(x - 1, y - 1); break;
        case 2: g = Up; markLeftEdge(x, y - 1); break;
        case 3: g = Left; markBottomEdge(x - 1, y - 1); push(x - 1, y - 1); break;
        case 4: g = Down; markRightEdge(x - 1, y); break;
        case 5: g = Down; markRightEdge(x - 1, y); push(x - 1, y); break;
        case 7: g = Down; markRightEdge(x - 1, y); push(x - 1, y - 1); push(x - 1, y); break;
        case 8: g = Right; markTopEdge(x, y); break;
        case 10: g = Up; markLeftEdge(x, y - 1); push(x, y - 1); break;
        case 11: g = Left; markBottomEdge(x - 1, y - 1); push(x - 1, y - 1); push(x, y - 1); break;
        case 12: g = Right; markTopEdge(x, y); push(x, y); break;
        case 13: g = Right; markTopEdge(x, y); push(x, y); push(x - 1, y); break;
        case 14: g = Up; markLeftEdge(x, y - 1); push(x, y); push(x, y - 1); break;
        case 6:
            // Top-right and bottom-left inside: turn left so both join, unless already traced.
            if (a == Left) {
                if (b.flags(x, y) & WorkBuffer::LeftEdge) {
                    g = Up;
                    markLeftEdge(x, y - 1);
                } else {
                    g = Down;
                    markRightEdge(x - 1, y);
                    push(x - 1, y);
                }
            } else {
                if (b.flags(x, y - 1) & WorkBuffer::LeftEdge) {
                    g = Down;
                    markRightEdge(x - 1, y);
                } else {
                    g = Up;
                    markLeftEdge(x, y - 1);
                    push(x, y - 1);
                }
            }
            break;
        case 9:
            if (a == Up) {
                if (b.flags(x - 1, y - 1) & WorkBuffer::BottomEdge) {
                    g = Right;
                    markTopEdge(x, y);
                } else {
                    g = Left;
                    markBottomEdge(x - 1, y - 1);
                    push(x - 1, y - 1);
                }
            } else {
                if (b.flags(x, y) & WorkBuffer::TopEdge) {
                    g = Left;
                    markBottomEdge(x - 1, y - 1);
                } else {
                    g = Right;
                    markTopEdge(x, y);
                    push(x, y);
                }
            }
            break;
        default: g = Up; break;
        }
        if (g != a) {
            ring.append(QPoint(x, y));
            a = g;
        }
        switch (g) {
        case Up: --y; break;
        case Down: ++y; break;
        case Left: --x; break;
        default: ++x; break;
        }
        if (ring.size() >= pointLimit || ++steps > stepLimit)
            throw TracerError(QStringLiteral("Outline tracer failed to terminate"));
        if (x == cx && y == cy)
            return ring;
    }
}

bool OutlineTracer::findNextHole(QPoint &pixel, int &startCode)
{
    WorkBuffer &b = *mBuffer;
    const int w = b.bufferWidth();
    const int h = b.bufferHeight();
    const auto pushIfFresh = [this, &b](int x, int y) {
        if (b.contains(x, y) && !(b.flags(x, y) & WorkBuffer::VisitedBit))
            mSeeds.push(QPoint(x, y));
    };
    const auto has = [&b](int x, int y, uchar f) { return (b.flags(x, y) & f) == f; };
    while (!mSeeds.isEmpty()) {
        const QPoint p = mSeeds.pop();
        const int x = p.x();
        const int y = p.y();
        const uchar f = b.flags(x, y);
        if (f & (WorkBuffer::VisitedBit | WorkBuffer::TransparentBit))
            continue;
        b.setFlags(x, y, WorkBuffer::VisitedBit);
        if (!(f & WorkBuffer::LeftEdge))
            pushIfFresh(x - 1, y);
        if (!(f & WorkBuffer::RightEdge))
            pushIfFresh(x + 1, y);
        if (!(f & WorkBuffer::TopEdge))
            pushIfFresh(x, y - 1);
        if (!(f & WorkBuffer::BottomEdge))
            pushIfFresh(x, y + 1);

        // Diagonal steps through saddles that a contour joined.
        if (has(x, y, WorkBuffer::BottomEdge | WorkBuffer::RightEdge) && b.contains(x + 1, y + 1)
            && has(x + 1, y + 1, WorkBuffer::TopEdge | WorkBuffer::LeftEdge))
            pushIfFresh(x + 1, y + 1);
        if (has(x, y, WorkBuffer::BottomEdge | WorkBuffer::LeftEdge) && x > 0 && b.contains(x - 1, y + 1)
            && has(x - 1, y + 1, WorkBuffer::TopEdge | WorkBuffer::RightEdge))
            pushIfFresh(x - 1, y + 1);
        if (has(x, y, WorkBuffer::TopEdge | WorkBuffer::RightEdge) && y > 0 && b.contains(x + 1, y - 1)
            && has(x + 1, y - 1, WorkBuffer::BottomEdge | WorkBuffer::LeftEdge))
            pushIfFresh(x + 1, y - 1);
        if (has(x, y, WorkBuffer::TopEdge | WorkBuffer::LeftEdge) && x > 0 && y > 0
            && has(x - 1, y - 1, WorkBuffer::BottomEdge | WorkBuffer::RightEdge))
            pushIfFresh(x - 1, y - 1);

        const auto transparent = [&b](int tx, int ty) { return b.flags(tx, ty) & WorkBuffer::TransparentBit; };
        if (!(f & WorkBuffer::LeftEdge) && x > 0 && transparent(x - 1, y)) {
            pixel = QPoint(x - 1, y);
            startCode = 3;
            return true;
        }
        if (!(f & WorkBuffer::RightEdge) && x < w - 1 && transparent(x + 1, y)) {
            pixel = QPoint(x + 1, y);
            startCode = 2;
            return true;
        }
        if (!(f & WorkBuffer::TopEdge) && y > 0 && transparent(x, y - 1)) {
            pixel = QPoint(x, y - 1);
            startCode = 1;
            return true;
        }
        if (!(f & WorkBuffer::BottomEdge) && y < h - 1 && transparent(x, y + 1)) {
            pixel = QPoint(x, y + 1);
            startCode = 0;
            return true;
        }
    }
    return false;
}
