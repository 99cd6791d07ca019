#pragma once
// A quadtree of rectangles for the region merge: overlap candidates come from the tree
// instead of from every pair. A rectangle lives at the deepest node that contains it whole.

#include <QList>
#include <QRect>

#include <array>
#include <memory>

class RectQuadTree
{
public:
    RectQuadTree(const QRect &area, int capacity = 16);

    // False, storing nothing, when the area does not contain r whole.
    bool insert(const QRect &r);
    bool contains(const QRect &r) const;
    // Stored rectangles sharing a pixel with r.
    QList<QRect> query(const QRect &r) const;
    void remove(const QRect &r);
    QList<QRect> items() const;

private:
    void divide();
    bool removeOne(const QRect &r);

    QRect mRect;
    int mCapacity;
    bool mDivided = false;
    QList<QRect> mItems;
    std::array<std::unique_ptr<RectQuadTree>, 4> mChildren;
};
