#pragma once
// The window-wide list of selected sprite-tree items, shared by the tree, the sheet view, the
// sprite editor and the animation preview. Not Qt's selection model: the tree view keeps its
// own, and the side bar keeps the two in step.

#include <QList>
#include <QObject>

#include "ui/TreeItem.h"

class ItemSelectionModel : public QObject
{
    Q_OBJECT
public:
    ItemSelectionModel();

    QList<TreeItem *> selectedItems() const { return mItems; }
    bool isEmpty() const { return mItems.isEmpty(); }
    void setSelectedItems(const QList<TreeItem *> &items);
    void clear();
    // The pointers are only compared: they may already be destroyed.
    void removeItems(const QList<TreeItem *> &items);

signals:
    void selectionChanged(QList<TreeItem *> selection);

private:
    QList<TreeItem *> mItems;
};
