#pragma once
// Finds which scaling variants any input image is used by, so variants that select no
// sprite can be flagged.

#include "sprites/SpriteTreeVisitor.h"

#include <QList>

class GetUsedVariantsVisitor : public SpriteTreeVisitor
{
public:
    // A count of 0 or below examines no variant.
    explicit GetUsedVariantsVisitor(int variantCount);

    void visitImage(SpriteImageNode *node) override;
    const QList<bool> &usedVariants() const { return mUsed; }

private:
    int mVariantCount;
    QList<bool> mUsed;
};
