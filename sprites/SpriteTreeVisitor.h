#pragma once
// Double dispatch over the input tree. The defaults chain from the specific to the general
// (file -> image -> node; folder and sheet -> children), so a visitor overrides only what it
// cares for, and a default walk is depth-first with each branch after its children.

class SpriteTreeNode;
class SpriteImageNode;
class SpriteFileNode;
class SpriteBranchNode;
class SpriteFolderNode;
class SpriteSheetNode;

class SpriteTreeVisitor
{
public:
    virtual void visitNode(SpriteTreeNode *node);
    virtual void visitImage(SpriteImageNode *node);
    virtual void visitFile(SpriteFileNode *node);
    // Walks a copy of the child list, so a visitor may remove children meanwhile.
    virtual void visitChildren(SpriteBranchNode *node);
    virtual void visitFolder(SpriteFolderNode *node);
    virtual void visitSheet(SpriteSheetNode *node);
    virtual ~SpriteTreeVisitor();
};
