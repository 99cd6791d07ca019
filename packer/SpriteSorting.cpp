#include "packer/SpriteSorting.h"

#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/NaturalCompare.h"
#include "settings/SettingsEnums.h"
#include "sprites/PackedSprite.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"

#include <algorithm>

namespace {

QSharedPointer<SpriteSource> colourSource(const PackedSprite &sprite)
{
    const QSharedPointer<Sprite> s = sprite.sprite();
    return s ? s->source() : QSharedPointer<SpriteSource>();
}

bool lessBySources(const QSharedPointer<SpriteSource> &a, const QSharedPointer<SpriteSource> &b)
{
    const QString sheetA = a ? a->sheetName() : QString();
    const QString sheetB = b ? b->sheetName() : QString();
    if (sheetA == sheetB)
        return naturalCompare(a ? a->fullName() : QString(), b ? b->fullName() : QString()) < 0;
    return naturalCompare(sheetA, sheetB) < 0;
}

} // namespace

int sizeSortKey(const QSize &size, int sortBy)
{
    switch (sortBy) {
    case AlgorithmBasicSettingsEnums::Width: return size.width();
    case AlgorithmBasicSettingsEnums::Height: return size.height();
    case AlgorithmBasicSettingsEnums::Area: return int(quint32(size.width()) * quint32(size.height()));
    default: return int(quint32(size.width()) + quint32(size.height()));
    }
}

void sortSprites(QList<PackedSprite> &sprites, int sortBy, int order)
{
    if (unsigned(sortBy) > unsigned(AlgorithmBasicSettingsEnums::Circumference))
        return;
    OutOfMemorySafe::detachList(sprites);
    const bool descending = order == AlgorithmBasicSettingsEnums::Descending;
    if (sortBy == AlgorithmBasicSettingsEnums::Best || sortBy == AlgorithmBasicSettingsEnums::Name) {
        std::stable_sort(sprites.begin(), sprites.end(), [descending](const PackedSprite &x, const PackedSprite &y) {
            const int c = naturalCompare(x.fullName(), y.fullName());
            return descending ? c > 0 : c < 0;
        });
        return;
    }
    std::stable_sort(sprites.begin(), sprites.end(), [descending, sortBy](const PackedSprite &x, const PackedSprite &y) {
        const int kx = sizeSortKey(x.sourceRect().size(), sortBy);
        const int ky = sizeSortKey(y.sourceRect().size(), sortBy);
        return descending ? ky < kx : kx < ky;
    });
}

bool lessBySheetThenName(const QSharedPointer<Sprite> &a, const QSharedPointer<Sprite> &b)
{
    return lessBySources(a ? a->source() : QSharedPointer<SpriteSource>(),
                         b ? b->source() : QSharedPointer<SpriteSource>());
}

bool lessBySheetThenName(const PackedSprite &a, const PackedSprite &b)
{
    return lessBySources(colourSource(a), colourSource(b));
}

void sortBySheetThenName(QList<QSharedPointer<Sprite>> &sprites)
{
    OutOfMemorySafe::detachList(sprites);
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const QSharedPointer<Sprite> &a, const QSharedPointer<Sprite> &b) {
                         return lessBySheetThenName(a, b);
                     });
}

void sortBySheetThenName(QList<PackedSprite> &sprites)
{
    OutOfMemorySafe::detachList(sprites);
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const PackedSprite &a, const PackedSprite &b) { return lessBySheetThenName(a, b); });
}

void sortNaturally(QStringList &names)
{
    OutOfMemorySafe::detachList(names);
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return naturalCompare(a, b) < 0; });
}
