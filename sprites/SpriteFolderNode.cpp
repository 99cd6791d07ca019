// Folder nodes of the input tree.

#include "sprites/SpriteFolderNode.h"

#include "sprites/SpriteTreeVisitor.h"

SpriteFolderNode::SpriteFolderNode(const QString &relativePath, const QString &fileName, const QString &folderPath,
                                   bool isSubfolder, bool keepFullName)
    : SpriteBranchNode(relativePath, fileName, FileData(), keepFullName)
    , mFolderPath(folderPath)
    , mIsSubfolder(isSubfolder)
{
}

SpriteFolderNode::~SpriteFolderNode() = default;

void SpriteFolderNode::accept(SpriteTreeVisitor &visitor)
{
    visitor.visitFolder(this);
}
