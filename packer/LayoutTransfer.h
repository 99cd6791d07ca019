#pragma once
// Derives results from a layout that is already packed instead of packing again: the
// normal-map sheets of a result, and the layout of a scaling variant that shares the 1x
// layout. Only new result records are built; the source result is never written to.

#include "packer/SpritesById.h"
#include "sprites/PackedResult.h"

#include <QList>
#include <QSharedPointer>

#include <unordered_map>

class VariationParameters;

// Placed sprites by source node id.
using PackedSpritesById = std::unordered_map<int, PackedSprite>;

PackedResult createNormalMapResult(const PackedResult &result);
PackedResult createScaledResult(const SpritesById &spritesById, const PackedResult &result1x,
                                const QSharedPointer<VariationParameters> &variant);
PackedSpritesById normalMapSpritesById(const PackedResult &result);
PackedSpritesById variantSpritesById(const SpritesById &spritesById, const PackedResult &result1x,
                                     const QSharedPointer<VariationParameters> &variant);
// Sprites without a replacement are dropped; sheet sizes scale by the ratio of the scales.
PackedResult transferLayout(const PackedResult &source, const PackedSpritesById &replacements,
                            const QSharedPointer<VariationParameters> &parameters);
