// Owned child list with a path index.

#include "sprites/SpriteBranchNode.h"

#include "sprites/SpriteTreeVisitor.h"

SpriteBranchNode::SpriteBranchNode(const QString &relativePath, const QString &fileName, const FileData &fileData,
                                   bool keepFullName)
    : SpriteTreeNode(relativePath, fileName, fileData, keepFullName)
{
}

SpriteBranchNode::~SpriteBranchNode()
{
    qDeleteAll(mChildren);
}

void SpriteBranchNode::accept(SpriteTreeVisitor &visitor)
{
    visitor.visitChildren(this);
}

void SpriteBranchNode::appendChild(SpriteTreeNode *child)
{
    // Callers never append a node twice; checking would make building a folder quadratic.
    if (!child)
        return;
    mChildren.append(child);
    const QString p = child->path();
    if (!mChildByPath.contains(p))
        mChildByPath.insert(p, child);
}

SpriteTreeNode *SpriteBranchNode::findChildByPath(const QString &path) const
{
    return mChildByPath.value(path, nullptr);
}

SpriteTreeNode *SpriteBranchNode::findChildByFileName(const QString &fileName) const
{
    for (SpriteTreeNode *child : mChildren)
        if (child->fileName() == fileName)
            return child;
    return nullptr;
}

void SpriteBranchNode::removeChild(SpriteTreeNode *child)
{
    const qsizetype at = mChildren.indexOf(child);
    if (at < 0)
        return;
    mChildren.removeAt(at);
    const QString p = child->path();
    if (mChildByPath.value(p) == child) {
        mChildByPath.remove(p);
        for (SpriteTreeNode *other : std::as_const(mChildren)) {
            if (other->path() == p) {
                mChildByPath.insert(p, other);
                break;
            }
        }
    }
    delete child;
}

void SpriteBranchNode::removeChildren(const QSet<SpriteTreeNode *> &children)
{
    if (children.isEmpty())
        return;
    QList<SpriteTreeNode *> kept;
    kept.reserve(mChildren.size());
    QList<SpriteTreeNode *> doomed;
    for (SpriteTreeNode *child : std::as_const(mChildren))
        (children.contains(child) ? doomed : kept).append(child);
    if (doomed.isEmpty())
        return;
    mChildren = kept;
    rebuildPathIndex();
    qDeleteAll(doomed);
}

void SpriteBranchNode::rebuildPathIndex()
{
    mChildByPath.clear();
    mChildByPath.reserve(mChildren.size());
    for (SpriteTreeNode *child : std::as_const(mChildren)) {
        const QString p = child->path();
        if (!mChildByPath.contains(p))
            mChildByPath.insert(p, child);
    }
}
