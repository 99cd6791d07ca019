// Pruning walk; removes a branch's unseen children in one pass.

#include "sprites/PruneUnseenSeenVisitor.h"

#include "sprites/SpriteBranchNode.h"

void PruneUnseenSeenVisitor::visitChildren(SpriteBranchNode *node)
{
    SpriteTreeVisitor::visitChildren(node);
    std::unordered_set<SpriteTreeNode *> unseen;
    const QList<SpriteTreeNode *> children = node->children();
    for (SpriteTreeNode *child : children)
        if (!child->isSeen())
            unseen.insert(child);
    node->removeChildren(unseen);
}
