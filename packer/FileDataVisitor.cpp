#include "packer/FileDataVisitor.h"

#include "sprites/SpriteTreeNode.h"

void FileDataVisitor::visitNode(SpriteTreeNode *node)
{
    filePaths.append(node->path());
    names.append(node->name());
}
