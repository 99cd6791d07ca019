#pragma once
// Collects the image nodes of a subtree in tree order.

#include "sprites/SpriteTreeVisitor.h"

#include <QList>

class SpriteCollectVisitor : public SpriteTreeVisitor
{
public:
    void visitImage(SpriteImageNode *node) override { mSprites.append(node); }
    QList<SpriteImageNode *> sprites() const { return mSprites; }

private:
    QList<SpriteImageNode *> mSprites;
};
