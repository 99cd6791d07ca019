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
    try {
        const auto [indexed, added] = mChildByPath.try_emplace(child->path(), child);
        try {
            mChildren.append(child);
        } catch (...) {
            if (added)
                mChildByPath.erase(indexed);
            throw;
        }
    } catch (...) {
        delete child;
        throw;
    }
}

SpriteTreeNode *SpriteBranchNode::findChildByPath(const QString &path) const
{
    return valueOr(mChildByPath, path, nullptr);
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
    const auto indexed = mChildByPath.find(p);
    if (indexed != mChildByPath.end() && indexed->second == child) {
        mChildByPath.erase(indexed);
        for (SpriteTreeNode *other : std::as_const(mChildren)) {
            if (other->path() == p) {
                mChildByPath.emplace(p, other);
                break;
            }
        }
    }
    delete child;
}

void SpriteBranchNode::removeChildren(const std::unordered_set<SpriteTreeNode *> &children)
{
    if (children.empty())
        return;
    QList<SpriteTreeNode *> kept;
    kept.reserve(mChildren.size());
    QList<SpriteTreeNode *> doomed;
    for (SpriteTreeNode *child : std::as_const(mChildren))
        (children.count(child) ? doomed : kept).append(child);
    if (doomed.isEmpty())
        return;
    mChildren = kept;
    rebuildPathIndex();
    qDeleteAll(doomed);
}

void SpriteBranchNode::rebuildPathIndex()
{
    mChildByPath.clear();
    mChildByPath.reserve(size_t(mChildren.size()));
    for (SpriteTreeNode *child : std::as_const(mChildren))
        mChildByPath.try_emplace(child->path(), child);
}
