// A variant uses an image when its sprite filter selects it; an empty match counts.

#include "exporters/GetUsedVariantsVisitor.h"

#include "sprites/SpriteImageNode.h"

GetUsedVariantsVisitor::GetUsedVariantsVisitor(int variantCount)
    : mVariantCount(qMax(0, variantCount)), mUsed(mVariantCount, false)
{
}

void GetUsedVariantsVisitor::visitImage(SpriteImageNode *node)
{
    for (int v = 0; v < mVariantCount; ++v) {
        if (!mUsed[v] && !node->variantFilterMatch(v).isNull())
            mUsed[v] = true;
    }
}
