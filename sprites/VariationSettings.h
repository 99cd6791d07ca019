#pragma once
// The project values that scaling-variant parameters are derived from. The packing job fills
// it from the project settings; keeping it a plain value lets the derivation be tested and
// used without a whole project.

#include <QList>
#include <QSize>
#include <QString>

struct ScalingVariant
{
    ScalingVariant(double scale = 1.0, bool acceptFractionalValues = false, QSize maxTextureSize = QSize(-1, -1))
        : scale(scale), acceptFractionalValues(acceptFractionalValues), maxTextureSize(maxTextureSize)
    {
    }
    double scale;
    bool acceptFractionalValues;
    // -1 in a dimension: the project's maximum texture size holds.
    QSize maxTextureSize;
};

class SettingsBase;

struct VariationSettings
{
    static VariationSettings fromSettings(const SettingsBase &settings);

    bool forceIdenticalLayout = false;
    int shapePadding = 0;
    int borderPadding = 0;
    int commonDivisorX = 1;
    int commonDivisorY = 1;
    QSize maxTextureSize = QSize(2048, 2048);
    // A dimension of 0 or less: not fixed.
    QSize fixedTextureSize = QSize(-1, -1);
    // The global sprite settings.
    double spriteScale = 1.0;
    int extrude = 0;
    int trimMargin = 0;
    QList<ScalingVariant> variants;

    // The global sprite scale limited to 0.01 .. 10.
    double clampedScale() const;
    // The largest variant scale times the clamped sprite scale; 0 without variants.
    double largestVariantScale() const;
    // Smallest f in 1..64 that is a multiple of both divisors and whole at the scale of every
    // variant that takes no fractions; 0 when none is.
    int variantBaseFactor() const;
};
