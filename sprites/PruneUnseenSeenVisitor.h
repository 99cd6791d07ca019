#pragma once
// Destroys, bottom-up, every node that the last rescan did not meet.

#include "sprites/SpriteTreeVisitor.h"

class PruneUnseenSeenVisitor : public SpriteTreeVisitor
{
public:
    void visitChildren(SpriteBranchNode *node) override;
};
