// Scale limits and the base factor of identical layouts.

#include "sprites/VariationSettings.h"

#include "settings/AutoSDSettingsList.h"
#include "settings/SettingsBase.h"
#include "settings/SpriteSettings.h"
#include "settings/VariantMaths.h"

#include <algorithm>
#include <cmath>

double VariationSettings::clampedScale() const
{
    return clampedSpriteScale(spriteScale);
}

double VariationSettings::largestVariantScale() const
{
    double largest = 0;
    for (const ScalingVariant &v : variants)
        largest = std::max(largest, v.scale * clampedScale());
    return largest;
}

int VariationSettings::variantBaseFactor() const
{
    QList<VariantScale> scales;
    for (const ScalingVariant &v : variants)
        scales.append({v.scale, v.acceptFractionalValues});
    return int(::variantBaseFactor(commonDivisorX, commonDivisorY, scales, clampedScale()));
}

VariationSettings VariationSettings::fromSettings(const SettingsBase &settings)
{
    VariationSettings v;
    v.forceIdenticalLayout = settings.forceIdenticalLayout();
    v.shapePadding = int(settings.shapePadding());
    v.borderPadding = int(settings.borderPadding());
    v.commonDivisorX = int(settings.commonDivisorX());
    v.commonDivisorY = int(settings.commonDivisorY());
    v.maxTextureSize = settings.maxTextureSize();
    v.fixedTextureSize = settings.fixedTextureSize();
    if (const SpriteSettingsPtr &sprites = settings.globalSpriteSettings()) {
        v.spriteScale = sprites->scale();
        v.extrude = int(sprites->extrude());
        v.trimMargin = int(sprites->trimMargin());
    }
    if (const AutoSDSettingsListPtr &variants = settings.autoSDSettings()) {
        for (const AutoSDSettingsPtr &variant : *variants)
            v.variants.append(
                ScalingVariant(variant->scale(), variant->acceptFractionalValues(), variant->maxTextureSize()));
    }
    return v;
}
