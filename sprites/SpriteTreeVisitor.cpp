// Default chain of the tree visitor.

#include "sprites/SpriteTreeVisitor.h"

#include "sprites/SpriteBranchNode.h"
#include "sprites/SpriteFileNode.h"
#include "sprites/SpriteFolderNode.h"
#include "sprites/SpriteSheetNode.h"

void SpriteTreeVisitor::visitNode(SpriteTreeNode *) {}

void SpriteTreeVisitor::visitImage(SpriteImageNode *node)
{
    visitNode(node);
}

void SpriteTreeVisitor::visitFile(SpriteFileNode *node)
{
    visitImage(node);
}

void SpriteTreeVisitor::visitChildren(SpriteBranchNode *node)
{
    const QList<SpriteTreeNode *> children = node->children();
    for (SpriteTreeNode *child : children)
        child->accept(*this);
    visitNode(node);
}

void SpriteTreeVisitor::visitFolder(SpriteFolderNode *node)
{
    visitChildren(node);
}

void SpriteTreeVisitor::visitSheet(SpriteSheetNode *node)
{
    visitChildren(node);
}

SpriteTreeVisitor::~SpriteTreeVisitor() = default;
