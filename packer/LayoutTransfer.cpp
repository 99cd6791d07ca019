/*
 * Builds a new result from a layout that is already packed. Each placed sprite is swapped for the
 * replacement found under the same source node id. The normal-map and scaled paths first build
 * their replacement maps, then call transferLayout. transferLayout copies sheet names, scales
 * sheet sizes by the ratio of the new scale to the old and takes padding from the new parameters.
 */
#include "packer/LayoutTransfer.h"

#include "sprites/Animation.h"

#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"
#include "sprites/VariationParameters.h"

#include <cmath>
#include <limits>

namespace {

int roundAwayFromZero(double value)
{
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Values beyond the int range
    // clamp to its ends, and a NaN, the only value for which r != r holds, gives 0.
    const double r = value >= 0 ? value + 0.5 : value - 0.5;
    if (!(r < double(std::numeric_limits<int>::max())))
        return r != r ? 0 : std::numeric_limits<int>::max();
    if (r <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(r);
}

double scaleOf(const QSharedPointer<VariationParameters> &parameters)
{
    // Null parameters count as scale 1.
    return parameters ? parameters->scale() : 1.0;
}

int sourceIdOf(const PackedSprite &sprite)
{
    const QSharedPointer<SpriteSource> source = sprite.source();
    // A sprite without a source gets id -1.
    return source ? source->nodeId() : -1;
}

// The source order is kept; sprites without a replacement are dropped.
QList<PackedSprite> replaced(const QList<PackedSprite> &sprites, const PackedSpritesById &replacements)
{
    QList<PackedSprite> out;
    out.reserve(sprites.size());
    for (const PackedSprite &p : sprites) {
        const auto it = replacements.find(sourceIdOf(p));
        if (it != replacements.end())
            out.append(it->second);
    }
    return out;
}

} // namespace

PackedResult createNormalMapResult(const PackedResult &result)
{
    return transferLayout(result, normalMapSpritesById(result), result.variationParameters());
}

PackedResult createScaledResult(const SpritesById &spritesById, const PackedResult &result1x,
                                const QSharedPointer<VariationParameters> &variant)
{
    return transferLayout(result1x, variantSpritesById(spritesById, result1x, variant), variant);
}

PackedSpritesById normalMapSpritesById(const PackedResult &result)
{
    PackedSpritesById map;
    map.reserve(size_t(result.allSprites().size()));
    const QList<PackedSprite> sprites = result.sprites();
    for (const PackedSprite &p : sprites) {
        const QSharedPointer<Sprite> sprite = p.sprite();
        // Sprites without a normal-map source are skipped, so they are absent from the normal-map
        // result.
        if (!sprite || !sprite->normalMapSource())
            continue;
        const PackedSprite n = PackedSprite::createNormalMapSprite(p);
        map.insert_or_assign(n.sprite()->sourceId(), n);
    }
    return map;
}

PackedSpritesById variantSpritesById(const SpritesById &spritesById, const PackedResult &result1x,
                                     const QSharedPointer<VariationParameters> &variant)
{
    PackedSpritesById map;
    map.reserve(size_t(result1x.allSprites().size()));
    // A variant scale of 0.5 over a 1x result at scale 1 gives a factor of 0.5.
    const double factor = scaleOf(variant) / scaleOf(result1x.variationParameters());
    const QList<PackedSprite> sprites = result1x.sprites();
    for (const PackedSprite &p : sprites) {
        const int id = sourceIdOf(p);
        const QSharedPointer<Sprite> s = spriteWithId(spritesById, id);
        // A sprite missing from the variant is left out rather than drawn from nothing.
        if (!s)
            continue;
        const PackedSprite v = PackedSprite::createVariantSprite(p, s, factor);
        // Keyed by the variant sprite's own source id; a later sprite with the same id replaces
        // the earlier one.
        map.insert_or_assign(sourceIdOf(v), v);
    }
    return map;
}

PackedResult transferLayout(const PackedResult &source, const PackedSpritesById &replacements,
                            const QSharedPointer<VariationParameters> &parameters)
{
    PackedResult r;
    r.setNonFittingSprites(replaced(source.nonFittingSprites(), replacements));
    const double factor = scaleOf(parameters) / scaleOf(source.variationParameters());
    const QList<PackedTexture> sourceSheets = source.textures();
    for (const PackedTexture &t : sourceSheets) {
        PackedTexture n = PackedTexture::create(0, 0);
        n.setName(t.name());
        // Padding comes from the new parameters, and is 0 when they are null.
        n.setBorderPadding(parameters ? parameters->borderPadding() : 0);
        n.setShapePadding(parameters ? parameters->shapePadding() : 0);
        const QSize size = t.size();
        // With factor 0.5 a 333 x 200 sheet becomes 167 x 100, since 166.5 rounds up.
        n.setSize(QSize(roundAwayFromZero(size.width() * factor), roundAwayFromZero(size.height() * factor)));
        const QList<PackedSprite> sprites = t.sprites();
        for (const PackedSprite &p : sprites) {
            const auto it = replacements.find(sourceIdOf(p));
            if (it != replacements.end())
                n.addSprite(it->second);
        }
        n.setNonFittingSprites(replaced(t.nonFittingSprites(), replacements));
        r.addTexture(n);
    }
    r.setVariationParameters(parameters);
    // Animations are copied unchanged.
    r.setAnimations(source.animations());
    return r;
}
