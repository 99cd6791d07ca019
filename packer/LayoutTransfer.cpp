#include "packer/LayoutTransfer.h"

#include "sprites/Animation.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"
#include "sprites/VariationParameters.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int nodeIdOf(const PackedSprite &sprite)
{
    const QSharedPointer<SpriteSource> source = sprite.source();
    return source ? source->nodeId() : -1;
}

double scaleOf(const QSharedPointer<VariationParameters> &parameters)
{
    return parameters ? parameters->scale() : 1.0;
}

int roundAway(double v)
{
    v = v >= 0 ? v + 0.5 : v - 0.5;
    v = std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    return int(v);
}

QList<PackedSprite> replaced(const QList<PackedSprite> &sprites, const QHash<int, PackedSprite> &replacements)
{
    QList<PackedSprite> out;
    for (const PackedSprite &sprite : sprites) {
        const auto it = replacements.constFind(nodeIdOf(sprite));
        if (it != replacements.cend())
            out.append(it.value());
    }
    return out;
}

} // namespace

PackedResult transferLayout(const PackedResult &source, const QHash<int, PackedSprite> &replacements,
                            const QSharedPointer<VariationParameters> &parameters)
{
    PackedResult result;
    result.setNonFittingSprites(replaced(source.nonFittingSprites(), replacements));
    const double factor = scaleOf(parameters) / scaleOf(source.variationParameters());
    for (const PackedTexture &texture : source.textures()) {
        PackedTexture sheet = PackedTexture::create();
        sheet.setBorderPadding(parameters ? parameters->borderPadding() : 0);
        sheet.setShapePadding(parameters ? parameters->shapePadding() : 0);
        sheet.setSize(QSize(roundAway(texture.size().width() * factor), roundAway(texture.size().height() * factor)));
        for (const PackedSprite &sprite : replaced(texture.sprites(), replacements))
            sheet.addSprite(sprite);
        sheet.setNonFittingSprites(replaced(texture.nonFittingSprites(), replacements));
        result.addTexture(sheet);
    }
    result.setVariationParameters(parameters);
    result.setAnimations(source.animations());
    return result;
}

PackedResult createNormalMapResult(const PackedResult &result)
{
    QHash<int, PackedSprite> replacements;
    replacements.reserve(result.allSprites().size());
    for (const PackedSprite &sprite : result.sprites()) {
        if (sprite.sprite() && sprite.sprite()->normalMapSource())
            replacements.insert(sprite.sprite()->sourceId(), PackedSprite::createNormalMapSprite(sprite));
    }
    return transferLayout(result, replacements, result.variationParameters());
}

PackedResult createScaledResult(const QHash<int, QSharedPointer<Sprite>> &spritesById, const PackedResult &result1x,
                                const QSharedPointer<VariationParameters> &variant)
{
    const double factor = scaleOf(variant) / scaleOf(result1x.variationParameters());
    QHash<int, PackedSprite> replacements;
    replacements.reserve(result1x.allSprites().size());
    for (const PackedSprite &sprite : result1x.sprites()) {
        const PackedSprite scaled =
            PackedSprite::createVariantSprite(sprite, spritesById.value(nodeIdOf(sprite)), factor);
        replacements.insert(nodeIdOf(scaled), scaled);
    }
    return transferLayout(result1x, replacements, variant);
}
