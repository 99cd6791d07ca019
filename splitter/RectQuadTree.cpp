#include "RectQuadTree.h"

RectQuadTree::RectQuadTree(const QRect &area, int capacity) : mRect(area), mCapacity(capacity) {}

bool RectQuadTree::insert(const QRect &r)
{
    if (r.isEmpty() || !mRect.contains(r))
        return false;
    if (!mDivided) {
        if (mItems.size() < mCapacity) {
            mItems.append(r);
            return true;
        }
        divide();
        const QList<QRect> old = std::exchange(mItems, {});
        for (const QRect &item : old)
            insert(item);
        return insert(r);
    }
    for (const auto &child : mChildren)
        if (child->insert(r))
            return true;
    mItems.append(r);
    return true;
}

void RectQuadTree::divide()
{
    const int hw = mRect.width() / 2, hh = mRect.height() / 2;
    const int x = mRect.x(), y = mRect.y();
    mChildren[0] = std::make_unique<RectQuadTree>(QRect(x, y, hw, hh), mCapacity);
    mChildren[1] = std::make_unique<RectQuadTree>(QRect(x + hw, y, hw, hh), mCapacity);
    mChildren[2] = std::make_unique<RectQuadTree>(QRect(x, y + hh, hw, hh), mCapacity);
    mChildren[3] = std::make_unique<RectQuadTree>(QRect(x + hw, y + hh, hw, hh), mCapacity);
    mDivided = true;
}

bool RectQuadTree::contains(const QRect &r) const
{
    if (!mRect.intersects(r))
        return false;
    if (mItems.contains(r))
        return true;
    if (mDivided)
        for (const auto &child : mChildren)
            if (child->contains(r))
                return true;
    return false;
}

QList<QRect> RectQuadTree::query(const QRect &r) const
{
    QList<QRect> found;
    if (!mRect.intersects(r))
        return found;
    for (const QRect &item : mItems)
        if (item.intersects(r))
            found.append(item);
    if (mDivided)
        for (const auto &child : mChildren)
            found += child->query(r);
    return found;
}

bool RectQuadTree::removeOne(const QRect &r)
{
    if (!mRect.intersects(r))
        return false;
    if (mItems.removeAll(r) > 0)
        return true;
    if (mDivided)
        for (const auto &child : mChildren)
            if (child->removeOne(r))
                return true;
    return false;
}

void RectQuadTree::remove(const QRect &r)
{
    removeOne(r);
}

QList<QRect> RectQuadTree::items() const
{
    QList<QRect> all = mItems;
    if (mDivided)
        for (const auto &child : mChildren)
            all += child->items();
    return all;
}
