#pragma once
// Derives results from a layout that is already packed instead of packing again: the
// normal-map sheets of a result, and the layout of a scaling variant that shares the 1x
// layout. Only new result records are built; the source result is never written to.

#include "sprites/PackedResult.h"

#include <QHash>
#include <QList>
#include <QSharedPointer>

class Sprite;
class VariationParameters;

// indexSpritesById is declared with the packer core, which builds the lookup from its sprites.
PackedResult createNormalMapResult(const PackedResult &result);
PackedResult createScaledResult(const QHash<int, QSharedPointer<Sprite>> &spritesById, const PackedResult &result1x,
                                const QSharedPointer<VariationParameters> &variant);
QHash<int, PackedSprite> normalMapSpritesById(const PackedResult &result);
QHash<int, PackedSprite> variantSpritesById(const QHash<int, QSharedPointer<Sprite>> &spritesById,
                                            const PackedResult &result1x,
                                            const QSharedPointer<VariationParameters> &variant);
// Sprites without a replacement are dropped; sheet sizes scale by the ratio of the scales.
PackedResult transferLayout(const PackedResult &source, const QHash<int, PackedSprite> &replacements,
                            const QSharedPointer<VariationParameters> &parameters);
