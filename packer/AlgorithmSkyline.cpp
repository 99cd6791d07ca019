#include "packer/AlgorithmSkyline.h"

#include "packer/AbortJob.h"
#include "packer/AlgorithmParameter.h"
#include "packer/SpriteSizeWithPadding.h"
#include "qrv_tools/core/Error.h"
#include "sprites/Sprite.h"

#include <algorithm>

namespace skylinepacking {

struct Segment
{
    int x;
    int y;
    int width;
};

// The top of the skyline under [segments[i].x, + width), or -1 when the span leaves the page;
// waste: the area between that top and the skyline below it.
int spanTop(const std::vector<Segment> &segments, size_t i, int width, int pageWidth, qint64 &waste)
{
    if (segments[i].x + width > pageWidth)
        return -1;
    int top = 0;
    int left = width;
    size_t j = i;
    for (; j < segments.size() && left > 0; ++j) {
        top = std::max(top, segments[j].y);
        left -= segments[j].width;
    }
    waste = 0;
    left = width;
    for (size_t k = i; k < j; ++k) {
        const int covered = std::min(left, segments[k].width);
        waste += qint64(top - segments[k].y) * covered;
        left -= covered;
    }
    return top;
}

void raise(std::vector<Segment> &segments, size_t i, int width, int top)
{
    const int x = segments[i].x;
    const int end = x + width;
    size_t j = i;
    while (j < segments.size() && segments[j].x + segments[j].width <= end)
        ++j;
    if (j < segments.size() && segments[j].x < end) {
        segments[j].width -= end - segments[j].x;
        segments[j].x = end;
    }
    segments.erase(segments.begin() + qsizetype(i), segments.begin() + qsizetype(j));
    segments.insert(segments.begin() + qsizetype(i), Segment{x, top, width});
    // Neighbours at the same height become one segment.
    for (size_t k = (i > 0 ? i - 1 : 0); k + 1 < segments.size() && k <= i + 1;) {
        if (segments[k].y == segments[k + 1].y) {
            segments[k].width += segments[k + 1].width;
            segments.erase(segments.begin() + qsizetype(k) + 1);
        } else {
            ++k;
        }
    }
}

} // namespace skylinepacking

AlgorithmSkyline::AlgorithmSkyline()
    : AlgorithmBinPackBase(Id, QStringLiteral("Skyline"), tr("Skyline"), tr("Fast packing of many similar sprites"))
{
}

std::vector<BinRect> AlgorithmSkyline::packBins(IAbortCheck *abortCheck, const AlgorithmParameter &parameter,
                                                const QSize &usableSize) const
{
    using skylinepacking::Segment;
    const int pageWidth = usableSize.width();
    const int pageHeight = usableSize.height();
    if (pageWidth <= 0 || pageHeight <= 0)
        return {};
    const SpriteSizeWithPadding padded(parameter.shapePadding());
    std::vector<QSize> sizes;
    const QList<QSharedPointer<Sprite>> sprites = parameter.sprites();
    for (const QSharedPointer<Sprite> &sprite : sprites) {
        if (!sprite->image().isNull())
            sizes.push_back(padded(sprite));
    }
    // Tallest first, then widest; equal sizes are interchangeable.
    std::stable_sort(sizes.begin(), sizes.end(), [](const QSize &a, const QSize &b) {
        return a.height() != b.height() ? a.height() > b.height() : a.width() > b.width();
    });

    std::vector<Segment> segments{Segment{0, 0, pageWidth}};
    std::vector<BinRect> placed;
    placed.reserve(sizes.size());
    for (size_t n = 0; n < sizes.size(); ++n) {
        if ((n & 255) == 0 && abortCheck && abortCheck->abortState() != 0)
            throw AbortException();
        const int w = sizes[n].width();
        const int h = sizes[n].height();
        size_t bestIndex = segments.size();
        int bestBottom = 0;
        qint64 bestWaste = 0;
        for (size_t i = 0; i < segments.size(); ++i) {
            qint64 waste = 0;
            const int top = skylinepacking::spanTop(segments, i, w, pageWidth, waste);
            if (top < 0)
                break;
            if (top + h > pageHeight)
                continue;
            // Lowest bottom edge, then the least area lost under the sprite.
            if (bestIndex == segments.size() || top + h < bestBottom
                || (top + h == bestBottom && waste < bestWaste)) {
                bestIndex = i;
                bestBottom = top + h;
                bestWaste = waste;
            }
        }
        if (bestIndex == segments.size())
            continue;
        placed.push_back(BinRect{segments[bestIndex].x, bestBottom - h, w, h, false});
        skylinepacking::raise(segments, bestIndex, w, bestBottom);
    }
    return placed;
}
