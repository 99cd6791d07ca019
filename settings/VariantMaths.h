#pragma once
// Scale limits and the identical-layout base factor, shared by the project settings and the
// scaling-variant parameters so both answer alike.

#include <QList>

// The sprite scale limited to 0.01 (as single precision stores it) .. 10; NaN gives 0.01.
double clampedSpriteScale(double scale);

struct VariantScale
{
    double scale = 1.0;
    bool acceptFractionalValues = false;
};

// Smallest factor up to 64 for which both common divisors and every variant that must keep
// whole pixel sizes give whole numbers; 0 when there is none.
unsigned int variantBaseFactor(int commonDivisorX, int commonDivisorY, const QList<VariantScale> &variants,
                               double clampedScale);
