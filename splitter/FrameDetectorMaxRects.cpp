#include "FrameDetectorMaxRects.h"

#include "polygon/OutlineTracer.h"
#include "splitter/RectQuadTree.h"

#include <algorithm>

void FrameDetectorMaxRects::setImage(const QImage &image)
{
    const QImage sheet = image.convertToFormat(QImage::Format_ARGB32);
    QList<QRect> regions;
    if (!sheet.isNull())
        regions = sortReadingOrder(mergeRects(traceAreas(sheet), sheet.rect()));
    // Committed only now, so a failed trace leaves the previous state whole.
    FrameDetector::setImage(sheet);
    mRegions = regions;
    mPadding = 0;
    buildFrames();
}

QList<QRect> FrameDetectorMaxRects::traceAreas(const QImage &sheet) const
{
    QList<QRect> boxes;
    OutlineTracer tracer;
    for (const PolygonWithHoles &area : tracer.trace(sheet, 0, 0)) {
        // The outline runs along pixel corners: its far edges lie one past the last pixel.
        boxes.append(area.outline().boundingRect().adjusted(0, 0, -1, -1));
    }
    return boxes;
}

void FrameDetectorMaxRects::setPadding(int padding)
{
    mPadding = padding;
    buildFrames();
}

void FrameDetectorMaxRects::buildFrames()
{
    QList<QRect> rects = mRegions;
    if (mPadding > 0) {
        for (QRect &r : rects)
            r = r.adjusted(-mPadding, -mPadding, mPadding, mPadding) & mImage.rect();
        rects = sortReadingOrder(mergeRects(rects, mImage.rect()));
    }
    mFrames.clear();
    for (const QRect &r : std::as_const(rects))
        mFrames.append(DetectedFrame(r));
}

QList<QRect> FrameDetectorMaxRects::mergeRects(const QList<QRect> &input, const QRect &area)
{
    QList<QRect> rects = input;
    bool changed = true;
    while (changed) {
        changed = false;
        RectQuadTree tree(area, 16);
        for (const QRect &r : std::as_const(rects))
            tree.insert(r);
        for (const QRect &r : std::as_const(rects)) {
            if (!tree.contains(r))
                continue;
            QRect united = r;
            for (const QRect &other : tree.query(r)) {
                united = united.united(other);
                tree.remove(other);
            }
            tree.insert(united);
            changed = changed || united != r;
        }
        rects = tree.items();
    }
    return rects;
}

QList<QRect> FrameDetectorMaxRects::sortReadingOrder(QList<QRect> rects)
{
    std::sort(rects.begin(), rects.end(), [](const QRect &a, const QRect &b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    QList<QRect> ordered;
    int i = 0;
    while (i < rects.size()) {
        QList<QRect> row{rects[i]};
        qint64 limit = qint64(rects[i].top()) + rects[i].height();
        ++i;
        while (i < rects.size() && rects[i].top() < limit) {
            limit = qMin(limit, qint64(rects[i].top()) + rects[i].height());
            row.append(rects[i++]);
        }
        std::stable_sort(row.begin(), row.end(), [](const QRect &a, const QRect &b) { return a.left() < b.left(); });
        ordered += row;
    }
    return ordered;
}
