#pragma once
// Results that reuse a packed layout instead of packing again: the normal-map sheets of a
// result, and the result of another scaling variant under identical layouts (sizes and
// positions scaled by the ratio of the two variants' scales). Only new handles are built;
// the result read is never written.

#include "sprites/PackedResult.h"

#include <QHash>
#include <QSharedPointer>

class Sprite;
class VariationParameters;

PackedResult createNormalMapResult(const PackedResult &result);
PackedResult createScaledResult(const QHash<int, QSharedPointer<Sprite>> &spritesById, const PackedResult &result1x,
                                const QSharedPointer<VariationParameters> &variant);
// Sprites without an entry in replacements are left out.
PackedResult transferLayout(const PackedResult &source, const QHash<int, PackedSprite> &replacements,
                            const QSharedPointer<VariationParameters> &parameters);
