#pragma once
// The numbers one scaling variant is prepared and packed with. With identical layouts every
// distance of the common 1x layout is a multiple of a base factor that stays whole at the
// scale of every variant without fractions; the 1x values are scaled back per variant.

#include "sprites/VariationSettings.h"

#include <QSharedPointer>
#include <QSize>

class VariationParameters
{
public:
    // Throws Error when identical layout is on and no base factor exists.
    VariationParameters(const VariationSettings &settings, int variantIndex);
    // The 1x parameters of the common layout in identical-layout mode.
    static QSharedPointer<VariationParameters> create(const VariationSettings &settings);

    int variantIndex() const { return mVariantIndex; }
    double scale() const { return mScale; }
    int shapePadding() const { return mShapePadding; }
    int borderPadding() const { return mBorderPadding; }
    int commonDivisorX() const { return mCommonDivisorX; }
    int commonDivisorY() const { return mCommonDivisorY; }
    int extrude() const { return mExtrude; }
    int trimMargin() const { return mTrimMargin; }
    int baseFactor() const { return mBaseFactor; }
    QSize maxTextureSize() const { return mMaxTextureSize; }
    QSize fixedTextureSize() const { return mFixedTextureSize; }

private:
    explicit VariationParameters(const VariationSettings &settings);
    void deriveBaseFactor(const VariationSettings &settings);
    void setScale(const VariationSettings &settings, double fixedSizeFactor);

    int mVariantIndex = 0;
    double mScale = 0;
    int mShapePadding = 0;
    int mBorderPadding = 0;
    int mCommonDivisorX = 0;
    int mCommonDivisorY = 0;
    int mExtrude = 0;
    int mTrimMargin = 0;
    int mBaseFactor = 0;
    QSize mMaxTextureSize;
    QSize mFixedTextureSize;
    int mBaseShapePadding = 0;
    int mBaseBorderPadding = 0;
    int mBaseExtrude = 0;
    int mBaseTrimMargin = 0;
    int mDerivedBaseFactor = 0;
};
