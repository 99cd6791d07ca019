#pragma once
// Lays sprites out in rows, in a chosen order: left to right until a row is full, then the
// next row below, until the sheet is full. Keeps the order of tile maps and equal-sized
// sprites predictable. The same row filling with a fixed cell size drives the grid.

#include "packer/Algorithm.h"

#include <QCoreApplication>
#include <QList>
#include <QSharedPointer>
#include <QSize>

class Sprite;
class SpriteSizeWithPadding;

class AlgorithmBasic : public Algorithm
{
    Q_DECLARE_TR_FUNCTIONS(AlgorithmBasic)
public:
    AlgorithmBasic();

    PackedResult pack(IAbortCheck *abortCheck, const AlgorithmParameter &parameter,
                      ILogListener *listener) const override;

    // sortBy 1 to 5 (Name .. Circumference); any other value keeps the parameter's order.
    static void packSorted(PackedResult &result, const AlgorithmParameter &parameter,
                           const SpriteSizeWithPadding &size, int sortBy, int order);
    // Fills one sheet and returns the sprites it did not place, in list order. The sheet is
    // returned through texture so the caller decides whether to keep it.
    static QList<QSharedPointer<Sprite>> fillSheet(PackedTexture &texture, const AlgorithmParameter &parameter,
                                                   const SpriteSizeWithPadding &size,
                                                   const QList<QSharedPointer<Sprite>> &sprites);
    // One sheet of the given size with one fixed cell per sprite, in name order.
    static void packFixedCells(PackedResult &result, AlgorithmParameter parameter, const QSize &sheetSize,
                               const QList<QSharedPointer<Sprite>> &sprites, const QSize &cellSize);
};

QList<PackedSprite> toPackedSprites(const QList<QSharedPointer<Sprite>> &sprites);
