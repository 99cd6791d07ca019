// Sheet nodes of the input tree.

#include "sprites/SpriteSheetNode.h"

#include "sprites/SpriteTreeVisitor.h"

SpriteSheetNode::SpriteSheetNode(const QString &sheetName)
    : SpriteBranchNode(QString(), sheetName, FileData(), false)
{
}

SpriteSheetNode::~SpriteSheetNode() = default;

void SpriteSheetNode::accept(SpriteTreeVisitor &visitor)
{
    visitor.visitSheet(this);
}
