#include "settings/VariantMaths.h"

#include "qrv_tools/core/OutOfMemorySafe.h"

#include <cmath>

double clampedSpriteScale(double scale)
{
    const double low = double(0.01f);
    if (scale > 10)
        return 10;
    if (!(scale > low)) // also catches NaN
        return low;
    return scale;
}

unsigned int variantBaseFactor(int commonDivisorX, int commonDivisorY, const QList<VariantScale> &variants,
                               double clampedScale)
{
    QList<double> divisors = OutOfMemorySafe::listOf({double(commonDivisorX), double(commonDivisorY)});
    for (const VariantScale &v : variants) {
        if (!v.acceptFractionalValues)
            divisors.append(1.0 / (v.scale * clampedScale));
    }
    for (unsigned int factor = 1; factor <= 64; ++factor) {
        bool whole = true;
        for (double divisor : divisors) {
            const double q = factor / divisor;
            if (std::abs(q - std::floor(q + 0.5)) >= 0.0001) {
                whole = false;
                break;
            }
        }
        if (whole)
            return factor;
    }
    return 0;
}
