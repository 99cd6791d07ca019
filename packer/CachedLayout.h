#pragma once
// A packing result reduced to its layout: sheet sizes and, per placed or left-over sprite, its
// index in the trial's sprite list with position and rotation. The layout cache keeps these
// instead of results, so cached trials hold no sprite images of earlier jobs. A layout is
// restored over the sprites of a trial with an equal key, which lists sprites of the same
// node ids, sizes and shapes in the same order.

#include "sprites/PackedResult.h"

#include <QList>
#include <QSharedPointer>
#include <QSize>

#include <optional>
#include <unordered_map>

class Sprite;

class CachedLayout
{
public:
    // Empty when a packed sprite is not one of sprites: such a result cannot be restored.
    static std::optional<CachedLayout> capture(const PackedResult &result,
                                               const QList<QSharedPointer<Sprite>> &sprites);
    PackedResult restore(const QList<QSharedPointer<Sprite>> &sprites) const;

    // Placed and left-over sprites; measures what the layout costs to keep.
    qsizetype entryCount() const { return mEntryCount; }

private:
    struct Placement
    {
        int index = -1;
        int x = -1;
        int y = -1;
        int rotation = 0;
        int counterClockwise = 0;
    };
    struct Sheet
    {
        QSize size;
        int borderPadding = 0;
        int shapePadding = 0;
        QList<Placement> placed;
        QList<Placement> nonFitting;
    };

    // A standard map, not QHash: QHash allocates inside functions that may not throw, so running
    // out of memory there ends the process instead of the run.
    using SpriteIndex = std::unordered_map<const Sprite *, int>;

    static bool capturePlacements(const QList<PackedSprite> &sprites, const SpriteIndex &indexOf,
                                  QList<Placement> &out);
    static QList<PackedSprite> restorePlacements(const QList<Placement> &placements,
                                                 const QList<QSharedPointer<Sprite>> &sprites);

    QList<Sheet> mSheets;
    QList<Placement> mNonFitting;
    QSize mGridCellSize;
    QSize mRequiredSize;
    int mMultiPackMode = 0;
    qsizetype mEntryCount = 0;
};
