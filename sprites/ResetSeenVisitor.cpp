// Seen-mark reset walk.

#include "sprites/ResetSeenVisitor.h"

#include "sprites/SpriteBranchNode.h"

void ResetSeenVisitor::visitNode(SpriteTreeNode *node)
{
    node->setSeen(false);
}

void ResetSeenVisitor::visitChildren(SpriteBranchNode *node)
{
    SpriteTreeVisitor::visitChildren(node);
    node->setSeen(false);
}
