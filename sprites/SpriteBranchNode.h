#pragma once
// A node with owned children: the root, sheets and folders. Children are also indexed by
// path, so a rescan finds the node of each of thousands of files without a linear search.

#include "sprites/SpriteTreeNode.h"

#include "qrv_tools/core/StdHash.h"

#include <QList>

#include <unordered_map>
#include <unordered_set>

class SpriteBranchNode : public SpriteTreeNode
{
public:
    SpriteBranchNode(const QString &relativePath, const QString &fileName, const FileData &fileData,
                     bool keepFullName);
    ~SpriteBranchNode() override;

    void accept(SpriteTreeVisitor &visitor) override;

    // Takes ownership, also when it throws (running out of memory): the child is then deleted.
    void appendChild(SpriteTreeNode *child);
    QList<SpriteTreeNode *> children() const { return mChildren; }
    int childCount() const { return int(mChildren.size()); }
    // The first child, in list order, whose path() equals path exactly.
    SpriteTreeNode *findChildByPath(const QString &path) const;
    SpriteTreeNode *findChildByFileName(const QString &fileName) const;
    // Destroys the child with its subtree; ignores a pointer that is not a child.
    void removeChild(SpriteTreeNode *child);
    // Destroys all of these children in one pass (pruning thousands of nodes stays linear).
    void removeChildren(const std::unordered_set<SpriteTreeNode *> &children);

private:
    void rebuildPathIndex();

    QList<SpriteTreeNode *> mChildren;
    // A standard map: the tree is scanned on the editor's worker thread, and Qt's hash grows
    // inside functions that may not throw.
    std::unordered_map<QString, SpriteTreeNode *, QtKeyHash> mChildByPath;
};
