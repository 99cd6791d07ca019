#pragma once
// Marks every node of a subtree unseen before a rescan.

#include "sprites/SpriteTreeVisitor.h"

class ResetSeenVisitor : public SpriteTreeVisitor
{
public:
    void visitNode(SpriteTreeNode *node) override;
    void visitChildren(SpriteBranchNode *node) override;
};
