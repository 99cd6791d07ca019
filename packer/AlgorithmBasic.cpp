#include "packer/AlgorithmBasic.h"

#include "packer/AlgorithmParameter.h"
#include "packer/SpriteSizeWithPadding.h"
#include "packer/SpriteSorting.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/NaturalCompare.h"
#include "settings/AlgorithmSettings.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"

#include <algorithm>

namespace {

using Basic = AlgorithmBasicSettingsEnums;

void sortForRows(QList<QSharedPointer<Sprite>> &sprites, int sortBy, int order)
{
    if (sortBy < Basic::Name || sortBy > Basic::Circumference)
        return;
    OutOfMemorySafe::detachList(sprites);
    const bool descending = order == Basic::Descending;
    if (sortBy == Basic::Name) {
        std::stable_sort(sprites.begin(), sprites.end(),
                         [descending](const QSharedPointer<Sprite> &a, const QSharedPointer<Sprite> &b) {
                             const int c = naturalCompare(a->source()->fullName(), b->source()->fullName());
                             return descending ? c > 0 : c < 0;
                         });
        return;
    }
    std::stable_sort(sprites.begin(), sprites.end(),
                     [descending, sortBy](const QSharedPointer<Sprite> &a, const QSharedPointer<Sprite> &b) {
                         const int ka = sizeSortKey(a->trimRect().size(), sortBy);
                         const int kb = sizeSortKey(b->trimRect().size(), sortBy);
                         return descending ? kb < ka : ka < kb;
                     });
}

} // namespace

QList<PackedSprite> toPackedSprites(const QList<QSharedPointer<Sprite>> &sprites)
{
    QList<PackedSprite> packed;
    packed.reserve(sprites.size());
    for (const QSharedPointer<Sprite> &sprite : sprites)
        packed.append(PackedSprite(sprite));
    return packed;
}

AlgorithmBasic::AlgorithmBasic()
    : Algorithm(AlgorithmSettingsEnums::Basic, QStringLiteral("Basic"),
                //: Name of a packing algorithm
                tr("Basic"),
                tr("Simple algorithm for tilemaps and atlases"))
{
}

PackedResult AlgorithmBasic::pack(IAbortCheck *abortCheck, const AlgorithmParameter &parameter,
                                  ILogListener *listener) const
{
    Q_UNUSED(abortCheck);
    Q_UNUSED(listener);
    const QSharedPointer<AlgorithmBasicSettings> settings = parameter.algoSettings()->basic();
    const int sortBy = int(settings->sortBy());
    const int order = int(settings->order());
    const SpriteSizeWithPadding size(parameter.shapePadding());
    PackedResult best;
    if (sortBy != Basic::Best) {
        packSorted(best, parameter, size, sortBy, order);
        return best;
    }
    for (int key : {Basic::Name, Basic::Width, Basic::Height, Basic::Area, Basic::Circumference}) {
        PackedResult trial;
        packSorted(trial, parameter, size, key, order);
        if (trial.isEmpty())
            continue;
        bool better = false;
        if (best.isEmpty())
            better = true;
        else if (best.allSpritesFit())
            better = trial.allSpritesFit() && trial.totalBoundingArea() < best.totalBoundingArea();
        else if (trial.allSpritesFit())
            better = true;
        else
            better = trial.totalUsedArea() > best.totalUsedArea();
        if (better)
            best = trial;
    }
    return best;
}

void AlgorithmBasic::packSorted(PackedResult &result, const AlgorithmParameter &parameter,
                                const SpriteSizeWithPadding &size, int sortBy, int order)
{
    QList<QSharedPointer<Sprite>> list = parameter.sprites();
    sortForRows(list, sortBy, order);
    QList<QSharedPointer<Sprite>> leftovers;
    if (parameter.multiPack() == SettingsBaseEnums::MultiPackAuto) {
        while (!list.isEmpty()) {
            PackedTexture texture;
            leftovers = fillSheet(texture, parameter, size, list);
            // A pass that placed nothing ends the run; its empty sheet would only be noise
            // in every data file and image written.
            if (leftovers.size() == list.size())
                break;
            result.addTexture(texture);
            list = leftovers;
            leftovers.clear();
        }
    } else {
        PackedTexture texture;
        leftovers = fillSheet(texture, parameter, size, list);
        result.addTexture(texture);
    }
    result.setNonFittingSprites(toPackedSprites(leftovers));
}

QList<QSharedPointer<Sprite>> AlgorithmBasic::fillSheet(PackedTexture &texture, const AlgorithmParameter &parameter,
                                                        const SpriteSizeWithPadding &size,
                                                        const QList<QSharedPointer<Sprite>> &sprites)
{
    const QSize t = parameter.textureSize();
    const int b = parameter.borderPadding();
    const int s = parameter.shapePadding();
    const qint64 maxX = qint64(t.width()) - b + s;
    const qint64 maxY = qint64(t.height()) - b + s;
    texture = PackedTexture::create(b, s);
    QList<QSharedPointer<Sprite>> leftovers;
    qint64 x = b;
    qint64 rowTop = b;
    qint64 rowHeight = 0;
    bool full = false;
    for (const QSharedPointer<Sprite> &sprite : sprites) {
        // A sprite without image has nothing to place; it is reported, not laid out.
        if (full || sprite->image().isNull()) {
            leftovers.append(sprite);
            continue;
        }
        const QSize p = size(sprite);
        if (qint64(p.width()) + 2 * b - s > t.width() || qint64(p.height()) + 2 * b - s > t.height()) {
            leftovers.append(sprite);
            continue;
        }
        qint64 top = rowTop;
        qint64 height = rowHeight;
        qint64 left = x;
        if (left + p.width() > maxX) {
            top = rowTop + rowHeight;
            left = b;
            height = 0;
            if (top > maxY) {
                leftovers.append(sprite);
                full = true;
                continue;
            }
        }
        if (top + p.height() > maxY) {
            leftovers.append(sprite);
            full = true;
            continue;
        }
        PackedSprite packed(sprite);
        packed.setPosition(int(left), int(top));
        packed.syncAliases();
        packed.setRotation(0);
        packed.syncAliases();
        texture.addSprite(packed);
        rowTop = top;
        x = left + p.width();
        rowHeight = qMax(height, qint64(p.height()));
    }
    texture.setSize(t);
    return leftovers;
}

void AlgorithmBasic::packFixedCells(PackedResult &result, AlgorithmParameter parameter, const QSize &sheetSize,
                                    const QList<QSharedPointer<Sprite>> &sprites, const QSize &cellSize)
{
    parameter.setTextureSize(sheetSize);
    parameter.setSprites(sprites);
    packSorted(result, parameter, SpriteSizeWithPadding(cellSize), Basic::Name, Basic::Ascending);
}
