#include "packer/SheetSizeCandidates.h"

#include "packer/AlgorithmParameter.h"
#include "packer/SpriteSizeWithPadding.h"
#include "packer/TextureSizeConstraints.h"
#include "settings/SettingsEnums.h"
#include "sprites/Sprite.h"

#include <limits>
#include <unordered_set>

namespace {

int areaKey(const QSize &size)
{
    if (!size.isValid())
        return 0;
    const qint64 area = qint64(size.width()) * size.height();
    return int(qMin<qint64>(area, std::numeric_limits<int>::max()));
}

quint64 sizeId(const QSize &size)
{
    return (quint64(quint32(size.width())) << 32) | quint32(size.height());
}

} // namespace

QList<int> dimensionSteps(int minimum, int maximum)
{
    QList<int> steps;
    qint64 v = minimum;
    while (v < maximum && v > 0) {
        steps.append(int(v));
        v *= 2;
    }
    if (!steps.contains(maximum))
        steps.append(maximum);
    return steps;
}

quint64 largestFittingSpriteArea(const AlgorithmParameter &parameter, const QSize &limit)
{
    const SpriteSizeWithPadding padded(parameter.shapePadding());
    quint64 largest = 0;
    const QList<QSharedPointer<Sprite>> sprites = parameter.sprites();
    for (const QSharedPointer<Sprite> &sprite : sprites) {
        const QSize size = padded(sprite);
        if (size.width() < limit.width() && size.height() < limit.height())
            largest = qMax(largest, quint64(qint64(size.width()) * size.height()));
    }
    return largest;
}

qint64 totalSpriteArea(const AlgorithmParameter &parameter)
{
    const SpriteSizeWithPadding padded(parameter.shapePadding());
    qint64 total = 0;
    const QList<QSharedPointer<Sprite>> sprites = parameter.sprites();
    for (const QSharedPointer<Sprite> &sprite : sprites) {
        const QSize size = padded(sprite);
        total += qint64(size.width()) * size.height();
    }
    return total;
}

qint64 usableArea(const QSize &size, const AlgorithmParameter &parameter)
{
    const qint64 grow = qint64(parameter.shapePadding()) - 2 * qint64(parameter.borderPadding());
    return (size.width() + grow) * (size.height() + grow);
}

CandidateSheetSizes candidateSheetSizes(const AlgorithmParameter &parameter)
{
    const QSize fixed = parameter.fixedTextureSize();
    QSize minimum(1, 1);
    QSize maximum = parameter.maxTextureSize();
    if (fixed.width() > 0) {
        minimum.setWidth(fixed.width());
        maximum.setWidth(fixed.width());
    }
    if (fixed.height() > 0) {
        minimum.setHeight(fixed.height());
        maximum.setHeight(fixed.height());
    }

    const qint64 required = parameter.multiPack() == SettingsBaseEnums::MultiPackAuto
                                ? qint64(qMin<quint64>(largestFittingSpriteArea(parameter, maximum),
                                                       quint64(std::numeric_limits<qint64>::max())))
                                : totalSpriteArea(parameter);

    const QList<int> widths = dimensionSteps(minimum.width(), maximum.width());
    const QList<int> heights = dimensionSteps(minimum.height(), maximum.height());
    CandidateSheetSizes candidates;
    std::unordered_set<quint64> seen;
    for (int w : widths) {
        for (int h : heights) {
            if (parameter.forceSquared() && w != h)
                continue;
            const QSize size = validateFixedTextureSize(QSize(w, h), parameter);
            if (size.isEmpty() || usableArea(size, parameter) < required || !seen.insert(sizeId(size)).second)
                continue;
            candidates[areaKey(size)].append(size);
        }
    }
    if (candidates.empty()) {
        const QSize size = validateFixedTextureSize(maximum, parameter);
        candidates[areaKey(size)].append(size);
    }
    return candidates;
}
