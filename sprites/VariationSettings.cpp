// Scale limits and the base factor of identical layouts.

#include "sprites/VariationSettings.h"

#include "settings/AutoSDSettingsList.h"
#include "settings/SettingsBase.h"
#include "settings/SpriteSettings.h"

#include <algorithm>
#include <cmath>

namespace {
bool nearlyInteger(double v)
{
    return std::abs(v - std::round(v)) < 0.0001;
}
} // namespace

double VariationSettings::clampedScale() const
{
    // The lower limit is the single-precision 0.01, as stored settings hold it.
    const double low = double(0.01f);
    return std::clamp(spriteScale, low, 10.0);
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
    for (int f = 1; f <= 64; ++f) {
        if (!nearlyInteger(double(f) / commonDivisorX) || !nearlyInteger(double(f) / commonDivisorY))
            continue;
        bool whole = true;
        for (const ScalingVariant &v : variants) {
            if (!v.acceptFractionalValues && !nearlyInteger(f / (1.0 / (v.scale * clampedScale())))) {
                whole = false;
                break;
            }
        }
        if (whole)
            return f;
    }
    return 0;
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
